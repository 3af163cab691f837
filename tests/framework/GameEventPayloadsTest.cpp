/*
 * Checks the framework's event payload classes for the three things that code raising and handling
 * events relies on. Ids must differ between classes and be the same for the instances of one
 * class, Create must put its arguments in the right fields, and a plain constructor must leave the
 * fields empty. IdsOf collects the ids of a type list for the first test, while the other two
 * tests build single payloads and read their fields back. Several rules are static_asserts, so
 * breaking them stops the build rather than a run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/AdventureEventArgs.h"
#include "framework/BattleEventArgs.h"
#include "framework/GameEventArgs.h"
#include "framework/LobbyEventArgs.h"
#include "framework/PlayerEventArgs.h"
#include "framework/PortEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "framework/UnfiredEventArgs.h"

namespace {

using namespace tv;

// A behaviour state of the crew engine, named by descriptor.
struct RoleStateStandIn : engine::Reflected {};

// Folds over the comma operator, which runs the lambda once per type from left to right, so the
// ids come back in the order of the type list. Every listed type must be default constructible,
// because one instance is made of each to compare its Id() with the class constant.
template <class... Payloads>
std::vector<int32_t> IdsOf() {
  std::vector<int32_t> ids;
  (
      [&] {
        static_assert(std::is_base_of_v<GameEventArgs, Payloads>);
        // Copies the constant into the vector without looking for duplicates; the caller finds
        // those with a set.
        ids.push_back(Payloads::EventId);
        EXPECT_EQ(std::make_shared<Payloads>()->Id(), Payloads::EventId);
      }(),
      ...);
  return ids;
}

TEST(GameEventPayloadsTest, EveryClassHasItsOwnIdSharedByItsInstances) {
  const std::vector<int32_t> ids =
      IdsOf<AdventureMapLeaveLocationStartEventArgs, AdventureMapLeaveLocationEndEventArgs,
            AdventureMapShowCaseStartEventArgs, AdventureMapShowCaseEndEventArgs,
            AdventureMapArriveLocationStartEventArgs, AdventureMapArriveLocationEndEventArgs,
            AdventureMapBattleStartEventArgs, AdventureMapBattleEndEventArgs, ExploreEndEventArgs,
            RudderRotateStartEventArgs, RudderRotateEndEventArgs, RudderRotateEndCaseEventArgs,
            CaseResultEventArgs, AdventureMapRewardsStartEventArgs, AdventureMapRewardsEndEventArgs,
            AdventureAwardCompleteEventArgs, AdventureCaseCompleteEventArgs, AdventureChapterCompleteEvent,
            BattleResultEventArgs, DungeonCompleteEventArgs, TrialsCompleteEventArgs,
            MainStageCompleteEventArgs, SailCreateBoxEventArgs, SailOpenBoxEventArgs, BoatChangeAIEventArgs,
            BoatStopCurrentAIEventArgs, BoatLevelUpEventArgs, BoatRoomChangeEventArgs, PowerChangeEventArgs,
            RoleFormationEventArgs, PropChangeEventArgs, RoleInfoChangeEventArgs, UserExpEventArgs,
            UserBaseInfoChangeEventArgs, DailyFirstLoginEventArgs, CollectionInfoChangeEventArgs,
            RoleCollectEventArgs, CreateUserEventArgs, PortBuildingOutputEventArgs,
            PortBuildingGetOutputEventArgs, PortBuildingUpgradeEvent, PortBuildingRoleDispatchEventArgs,
            TradingBuyEventArgs, LobbyBtnEventArgs, FunctionUnlockEventArgs, InfullSuccessEventArgs,
            MainTaskEventArgs, RegularTaskEventArgs, SevenTaskEventArgs, BattlePassEventArgs,
            ShopCrewBoxEventArgs, JoinChatInPortEventArgs, PlotEndEventArgs>();
  // The vector's size is the length of the type list, and the set drops repeated values, so the
  // two sizes agree only if no two classes share an id. With one clash the set would hold 52.
  // Adding a class to the list means raising both numbers.
  EXPECT_EQ(ids.size(), 53u);
  EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 53u);

  // Equal arguments rule out the contents as the reason for a difference: the pointers compare by
  // address, so Create made two objects, and the id depends on the class alone.
  const auto first = PropChangeEventArgs::Create(1, 0, 5, 5, 0);
  const auto second = PropChangeEventArgs::Create(1, 0, 5, 5, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Id(), second->Id());
}

TEST(GameEventPayloadsTest, CreateFillsTheFieldsInTheGamesOrder) {
  // Neighbouring arguments that could be swapped without a compile error get different values,
  // such as {3, 4} and {5} for the two positions, so a mix-up in Create shows in the checks below.
  const auto result =
      CaseResultEventArgs::Create(7, IntRows{{IntArray{{1, 2}}}}, std::nullopt, EGameCaseResultState::Fail,
                                  EGameCaseSetType::Guide, true, "style", IntArray{{3, 4}}, IntArray{{5}}, 2);
  EXPECT_EQ(result->mCaseId, 7);
  EXPECT_EQ(result->mEffects, (IntRows{{IntArray{{1, 2}}}}));
  EXPECT_EQ(result->mOutputs, std::nullopt) << "none stays none";
  EXPECT_EQ(result->mResult, EGameCaseResultState::Fail) << "fourth argument";
  EXPECT_EQ(result->mSetType, EGameCaseSetType::Guide) << "fifth argument";
  EXPECT_TRUE(result->mIsDisposable);
  EXPECT_EQ(result->mMapStyle, "style");
  EXPECT_EQ(result->mMapPosition, (IntArray{{3, 4}}));
  EXPECT_EQ(result->mOutputPosition, (IntArray{{5}}));
  EXPECT_EQ(result->mBattleResult, 2) << "last argument";

  // Declared before the events that point at its type descriptor, so it is destroyed after them.
  engine::TypeRegistry registry;
  const engine::TypeInfo& state = registry.Register<RoleStateStandIn>("RoleState_Animation");
  // The state travels as the descriptor's address, not as a name, and leaving out the second
  // argument gives an empty text.
  const auto plain = BoatChangeAIEventArgs::Create(&state);
  EXPECT_EQ(plain->t, &state);
  EXPECT_EQ(plain->parma, "");
  EXPECT_EQ(BoatChangeAIEventArgs::Create(&state, "win")->parma, "win");

  // A queued event keeps its chapter or building alive through an account change.
  static_assert(std::is_same_v<decltype(AdventureChapterCompleteEvent::adventureChapter),
                               std::shared_ptr<AdventureChapter>>);
  static_assert(
      std::is_same_v<decltype(PortBuildingUpgradeEvent::portBuilding), std::shared_ptr<PortBuilding>>);

  const auto output = PortBuildingGetOutputEventArgs::Create(nullptr, 12, PropSource::Port_QuickProduce);
  EXPECT_EQ(output->getCount, 12);
  EXPECT_EQ(output->propSource, PropSource::Port_QuickProduce);

  const auto role = RoleInfoChangeEventArgs::Create(10001, RoleInfoEventType::STAR_UP, IntArray{{1, 3}});
  EXPECT_EQ(role->roleInfoEventType, RoleInfoEventType::STAR_UP);
  EXPECT_EQ(role->parameters, (IntArray{{1, 3}}));
  EXPECT_EQ(
      RoleInfoChangeEventArgs::Create(1, RoleInfoEventType::ADD_ROLE, std::vector<int32_t>{})->parameters,
      IntArray{std::vector<int32_t>{}})
      << "an empty array is not none";

  // The two lists differ in length, so storing the first one in both fields would be noticed.
  const auto room = BoatRoomChangeEventArgs::Create(2, {10001}, {10001, 10002});
  EXPECT_EQ(room->currentRoleIds, (std::vector<int32_t>{10001, 10002}));
}

TEST(GameEventPayloadsTest, ConstructorsSetNothingAndUnstoredArgumentsStayOut) {
  const BoatRoomChangeEventArgs room;
  EXPECT_TRUE(room.originRoleIds.empty());
  EXPECT_TRUE(room.currentRoleIds.empty());
  const AdventureMapShowCaseStartEventArgs show;
  EXPECT_EQ(show.mStylePosition, std::nullopt);
  EXPECT_EQ(show.mOutputs, std::nullopt);
  EXPECT_EQ(BoatChangeAIEventArgs().t, nullptr);

  // Different indexes, 3 and 99, must still give one id.
  const auto chat = JoinChatInPortEventArgs::Create(3);
  EXPECT_EQ(chat->Id(), JoinChatInPortEventArgs::Create(99)->Id());
  // A member added for the index would make the class larger than its base and stop the build
  // here.
  static_assert(sizeof(JoinChatInPortEventArgs) == sizeof(GameEventArgs), "the index is not stored");
}

}  // namespace
