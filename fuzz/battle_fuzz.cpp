// A whole battle between two sides derived from the bytes: monster stats near the int32 limits, skill
// rows with any effect numbers, parameter lists of any length and sign, any rates, temporary additions,
// side kinds, and a seed with a forced prefix of draws. Checks what every record must hold: at most 50
// half-rounds, every snapshot's HP between 0 and the side's maximum, a winner of 1 or 2, and JSON that
// parses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "battle/Fighter.h"
#include "data/ConfigTables.h"
#include "data/JsonReader.h"
#include "data/RecordFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkModule.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "fuzz/FuzzRuntime.h"
#include "port/PortManager.h"

namespace {

// Hands out the input front to back and yields 0 once it is used up, so even an empty input builds
// a complete battle and every count read from it stays bounded. It does not own the bytes.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Mostly small numbers, often the edges.
  int32_t Int() {
    static constexpr int32_t kEdges[] = {0,
                                         1,
                                         -1,
                                         5,
                                         50,
                                         95,
                                         100,
                                         150,
                                         1000,
                                         std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::min(),
                                         2'000'000'000,
                                         -2'000'000'000};
    const uint8_t kind = Byte();
    if (kind < 128) return kind;
    // There are 13 edges, so kind 128 picks index 11, which is 2'000'000'000.
    if (kind < 200) return kEdges[kind % std::size(kEdges)];
    uint32_t raw = 0;
    // The bytes are gathered in an unsigned value, where shifting into the top bit is well
    // defined; the first byte read ends up highest.
    for (int i = 0; i < 4; ++i) raw = raw << 8 | Byte();
    return static_cast<int32_t>(raw);
  }
  // Gives zero to six comma-separated numbers, the first fixed at 1. A length byte of 10 means 10
  // % 7 = 3 entries: 1 and two values from Int().
  std::string List() {
    const uint8_t length = Byte() % 7;
    if (length == 0) return "";
    std::string text = "1";
    for (uint8_t i = 1; i < length; ++i) text += "," + std::to_string(Int());
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Calls abort itself, so the checks also hold in builds where assert is compiled out.
void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The entry point is called many times in one process; the static initialiser makes the
  // registration run just once, before any table is loaded.
  static const bool registered = [] {
    tv::framework::RegisterTypes();
    tv::Register<tv::PortManager>();
    return true;
  }();
  (void)registered;
  static engine::Runtime& runtime = *fuzz_support::NewFuzzRuntime();
  engine::LogCapture quiet;
  Bytes in(data, size);

  tv::ConfigTables tables;
  std::string skills =
      "skillId\tskillName\tskillDesc\ticonName\tskillType\teffectId1\teff1Attr\teffectId2\teff2Attr\tuseRate"
      "\t"
      "maxLevel\tcondition\tquality\tfightingCapacity\n";
  // Up to seven rows get the ids 2000 to 2006, while monsters below draw from 2000 to 2007, so a
  // monster can name a skill that has no row.
  const int skillCount = in.Byte() % 8;
  for (int i = 0; i < skillCount; ++i) {
    const int32_t type = 1 + in.Byte() % 3;
    // Effect numbers run from -2 to 22.
    const int32_t effect1 = static_cast<int32_t>(in.Byte() % 25) - 2;
    // Reads from the input are kept in statements of their own, since the order of two reads
    // inside one expression is unspecified and the same bytes could then build different rows.
    const std::string list1 = in.List();
    const int32_t effect2 = static_cast<int32_t>(in.Byte() % 25) - 2;
    const std::string list2 = in.List();
    skills += std::to_string(2000 + i) + "\ts\t\ti\t" + std::to_string(type) + "\t" +
              std::to_string(effect1) + "\t" + list1 + "\t" + std::to_string(effect2) + "\t" + list2 +
              "\t1," + std::to_string(in.Int()) + "\t3\t\t1\t1,10\n";
  }
  tables.skillList.LoadContent(skills, runtime);
  std::string monsters =
      "monsterId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\t"
      "modelName\tmonsterType\tprefabName\n";
  for (int32_t id = 50001; id <= 50004; ++id) {
    std::string list;
    for (int i = in.Byte() % 4; i > 0; --i)
      list += (list.empty() ? "" : "|") + std::to_string(2000 + in.Byte() % 8);
    // Read before the row is put together so that HP takes its bytes ahead of attack. A negative
    // value is written as 0 below.
    const int32_t hp = in.Int();
    monsters += std::to_string(id) + "\tm\t\t\t" + std::to_string(in.Int()) + "\t" +
                std::to_string(hp < 0 ? 0 : hp) + "\t" + list + "\t1\tm\t1\tm\n";
  }
  tables.monsterList.LoadContent(monsters, runtime);

  const auto side = [&] {
    tv::DataFigherParam param;
    // Up to four ids from 50000 to 50005; the table holds only 50001 to 50004, so both ends name
    // monsters that do not exist, and an id may repeat.
    for (int i = in.Byte() % 5; i > 0; --i) param.listId.push_back(50000 + in.Byte() % 6);
    param.fighterType = static_cast<tv::EFighterType>(in.Byte() % 4);
    if (in.Byte() % 2) {
      param.tempAttrAdd.emplace();
      for (int i = in.Byte() % 4; i > 0; --i) {
        std::vector<int32_t> row;
        // j counts down, so j == 2 is the next to last value and stays within 1 to 4. A row of
        // three is any, 1 to 4, any; a row of one has no such value.
        for (int j = in.Byte() % 4; j > 0; --j) row.push_back(j == 2 ? 1 + in.Byte() % 4 : in.Int());
        param.tempAttrAdd->emplace_back(row);
      }
    }
    return param;
  };
  // The sides are built in separate statements, which fixes that the left one takes its bytes
  // first.
  tv::Fighter left(side());
  tv::Fighter right(side());

  engine::Random random(in.Byte());
  // Zero to 31 draws are forced ahead of those that come from the seed.
  for (int i = in.Byte() % 32; i > 0; --i) random.Force({0});  // 0 fits every draw
  const tv::DataBattle record = tv::Battle(random, runtime).StartBattle(left, right, {});

  Check(!record.listRound.empty() && record.listRound.size() <= 50);
  Check(record.winner == 1 || record.winner == 2);
  for (const tv::DataRound& round : record.listRound) {
    // The lower bound is normally 0. Should the maximum itself be negative, say -5, the bound
    // drops to -5 as well, and the snapshot must equal it.
    Check(round.leftFighter_HP <= record.leftFighter_HP &&
          round.leftFighter_HP >= std::min(0, record.leftFighter_HP));
    Check(round.rightFighter_HP <= record.rightFighter_HP &&
          round.rightFighter_HP >= std::min(0, record.rightFighter_HP));
  }
  const auto json = tv::RecordJson::ToJson(record);
  // The first operand guards the dereference: a record that fails to convert aborts in Check
  // without being parsed.
  Check(json && tv::JsonDocument::Parse(*json).has_value());
  return 0;
}
