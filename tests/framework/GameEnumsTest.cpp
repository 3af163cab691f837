/*
 * Checks the tables that tie game enum values to their names, and the conversions built on them.
 * One template walks a whole table in both directions for each enum, and the later tests pin
 * chosen spellings and numbers. The last test covers formatting and values that have no name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/GameEnums.h"
#include "framework/UtilString.h"
#include "framework/UtilityText.h"

namespace {

using namespace tv;

// Every member of the table reads back from its name, and the table holds exactly the listed count.
template <NamedEnum E>
void ExpectTableRoundTrips(size_t count) {
  // The count is written out by hand, so adding a member to a table also means changing the number
  // passed in below.
  EXPECT_EQ(std::size(EnumNames<E>::members), count);
  for (const auto& member : EnumNames<E>::members) {
    // Going both ways also exposes duplicates: if two names shared one value, ToText could give
    // back only one of them.
    EXPECT_EQ(UtilString::ToEnum<E>(member.name), member.value) << member.name;
    EXPECT_EQ(ToText(member.value), member.name);
  }
}

TEST(GameEnumsTest, TablesListEveryMemberOnce) {
  ExpectTableRoundTrips<EGameCaseResultState>(3);
  ExpectTableRoundTrips<EGameCaseSetType>(4);
  ExpectTableRoundTrips<EEnterBattleType>(5);
  ExpectTableRoundTrips<EBattleResponse>(3);
  ExpectTableRoundTrips<RoleInfoEventType>(6);
  ExpectTableRoundTrips<EPropQualityType>(5);
  ExpectTableRoundTrips<EBoxOpenSource>(3);
  ExpectTableRoundTrips<EFormationType>(4);
  ExpectTableRoundTrips<ELobbyBtnType>(5);
  ExpectTableRoundTrips<EFunction>(26);
  ExpectTableRoundTrips<PropSource>(35);
}

TEST(GameEnumsTest, ValuesAndSpellingsAreTheGames) {
  struct Case {
    std::string text;
    int32_t value;
    std::string expected;
  };
  // The number in each row labels a failure; the numeric values themselves are asserted after the
  // loop.
  const Case cases[] = {
      {ToText(EGameCaseResultState::NoResult), 2, "NoResult"},
      {ToText(EGameCaseSetType::Guide), 3, "Guide"},
      {ToText(EEnterBattleType::Trials), 4, "Trials"},
      {ToText(EBattleResponse::Fail), 2, "Fail"},
      {ToText(RoleInfoEventType::CHANGE_STATE), 5, "CHANGE_STATE"},
      {ToText(EPropQualityType::Legendary), 4, "Legendary"},
      {ToText(EBoxOpenSource::QuickOpenBox), 2, "QuickOpenBox"},
      {ToText(EFormationType::count), 3, "count"},
      {ToText(ELobbyBtnType::None), -1, "None"},
      {ToText(ELobbyBtnType::Town), 3, "Town"},
      {ToText(EFunction::Port), 1, "Port"},
      {ToText(EFunction::Adventure), 3, "Adventure"},
      {ToText(EFunction::TenBoxOpen), 26, "TenBoxOpen"},
      {ToText(PropSource::Advanture), 8, "Advanture"},
      {ToText(PropSource::Port_QuickProduce), 4, "Port_QuickProduce"},
      {ToText(PropSource::ShopOpenBox), 33, "ShopOpenBox"},
      {ToText(PropSource::None), 34, "None"},
  };
  // Spellings are compared exactly as the table has them, including "Advanture" and the lower-case
  // "count".
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.value;
  EXPECT_EQ(static_cast<int32_t>(ELobbyBtnType::None), -1);
  EXPECT_EQ(static_cast<int32_t>(EFunction::Adventure), 3);
  EXPECT_EQ(static_cast<int32_t>(PropSource::Advanture), 8);
  EXPECT_EQ(static_cast<int32_t>(PropSource::None), 34);
  // The int32_t casts above keep the full value only while this is the underlying type.
  static_assert(std::is_same_v<std::underlying_type_t<PropSource>, int32_t>);
}

TEST(GameEnumsTest, FormatsWriteMemberNamesAndNumbersForUnlistedValues) {
  // The formatter takes enum values directly and writes their table names, not their numbers.
  EXPECT_EQ(Utility::Text::Format("{0}/{1}", PropSource::Advanture, EFunction::BattlePass),
            "Advanture/BattlePass");
  // Port is 1 and Adventure is 3, so 2 falls in a gap and the text falls back to the number.
  EXPECT_EQ(ToText(static_cast<EFunction>(2)), "2") << "2 names no feature";
  // Numeric text converts even when no member has that value, so the result of ToEnum need not be
  // a listed member.
  EXPECT_EQ(UtilString::ToEnum<EFunction>("2"), static_cast<EFunction>(2));
  // A sign is accepted, and a number that does belong to a member gives that member.
  EXPECT_EQ(UtilString::ToEnum<ELobbyBtnType>("-1"), ELobbyBtnType::None);
}

}  // namespace
