#include "progression/BattlePassSave.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ConfigTables.h"
#include "data/JsonWriter.h"
#include "data/ProgressRecordSupport.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilTime.h"
#include "progression/BattlePassManager.h"
#include "sailing/SailingRecordText.h"

namespace tv {

BattlePassSave BattlePassSave::self;

namespace {

constexpr std::string_view kSeason = "season";
constexpr std::string_view kLevel = "level";
constexpr std::string_view kExp = "exp";
constexpr std::string_view kGettedFree = "gettedFree";
constexpr std::string_view kGettedPay = "gettedPay";
constexpr std::string_view kExtraFreeCount = "extraFreeCount";
constexpr std::string_view kExtraPayCount = "extraPayCount";

std::string LevelsText(const std::vector<int32_t>& levels) {
  JsonWriter out;
  out.StartArray();
  for (const int32_t level : levels) out.Int(level);
  out.EndArray();
  return out.Take().value_or("[]");
}

// The stored list of the member, levels without a row of the season left out; empty when absent or
// unreadable (logged).
std::vector<int32_t> ReadLevels(const JsonValue& root, std::string_view key, int32_t seasonId) {
  std::vector<int32_t> levels;
  const std::optional<JsonValue> member = root.Find(key);
  if (!member) return levels;
  const std::optional<JsonDocument> document =
      sailing_record::ParseNested(EGameSaveType::BattlePass, *member, key);
  if (!document) return levels;
  const JsonValue list = document->Root();
  if (!list.IsArray()) {
    sailing_record::LogNested(EGameSaveType::BattlePass, key, "expected an array");
    return levels;
  }
  const ConfigTables* tables = ConfigTables::Current();
  for (size_t i = 0; i < list.Size(); ++i) {
    const std::optional<int32_t> level = list.Element(i).Int32();
    if (!level) {
      sailing_record::LogNested(EGameSaveType::BattlePass, key, "expected 32-bit integers");
      return {};
    }
    if (tables && tables->battlePassRewardList.GetBattlePassReward(seasonId, *level))
      levels.push_back(*level);
  }
  return levels;
}

}  // namespace

std::optional<std::string> BattlePassSave::ToJson(std::string* error) {
  const std::shared_ptr<DataBattlePass> pass = FrameworkEntry::GetModule<BattlePassManager>()->dataBattlePass;
  if (!pass) return std::nullopt;
  JsonWriter out;
  out.StartObject();
  out.Key(kSeason);
  out.Int(pass->configBattlePassSeason->seasonId);
  out.Key(kLevel);
  out.Int(pass->level);
  out.Key(kExp);
  out.Int(pass->exp);
  out.Key(kGettedFree);
  out.String(LevelsText(pass->gettedFree));
  out.Key(kGettedPay);
  out.String(LevelsText(pass->gettedPay));
  out.Key(kExtraFreeCount);
  out.Int(pass->extraFreeCount);
  out.Key(kExtraPayCount);
  out.Int(pass->extraPayCount);
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void BattlePassSave::Save() {
  if (!FrameworkEntry::GetModule<BattlePassManager>()->IsBattlePassOpen()) return;
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void BattlePassSave::Load() {
  const std::shared_ptr<BattlePassManager> manager = FrameworkEntry::GetModule<BattlePassManager>();
  manager->dataBattlePass.reset();
  const ConfigTables* tables = ConfigTables::Current();
  const auto season =
      tables ? tables->battlePassSeasonList.GetMatchSeason(UtilTime::GetServerTime()) : nullptr;
  if (!season) return;
  std::shared_ptr<DataBattlePass> pass = DataBattlePass::Create(season);
  manager->dataBattlePass = pass;
  LoadJson([&pass](const JsonValue& root) {
    int32_t seasonId = 0;
    progress_records::ReadInt(root, kSeason, seasonId);
    if (seasonId != pass->configBattlePassSeason->seasonId) return;
    DataBattlePass read = *pass;
    progress_records::ReadInt(root, kLevel, read.level);
    progress_records::ReadInt(root, kExp, read.exp);
    read.gettedFree = ReadLevels(root, kGettedFree, seasonId);
    read.gettedPay = ReadLevels(root, kGettedPay, seasonId);
    progress_records::ReadInt(root, kExtraFreeCount, read.extraFreeCount);
    progress_records::ReadInt(root, kExtraPayCount, read.extraPayCount);
    *pass = std::move(read);
  });
}

}  // namespace tv
