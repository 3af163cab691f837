/*
 * Converts the battle pass held by the manager to a JSON record and back. Saving reads the
 * manager's pass directly; loading first gives the manager a fresh pass for the running season and
 * then overlays the stored values if they belong to that season. The claim lists pass through the
 * task_save text helpers in both directions, and the same key constants serve writer and reader,
 * so renaming one loses the value in existing records.
 */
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
#include "progression/TaskSaveText.h"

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

// The stored list of the member, levels without a row of the season left out; empty when absent or
// unreadable (logged).
std::vector<int32_t> ReadLevels(const JsonValue& root, std::string_view key, int32_t seasonId) {
  std::vector<int32_t> levels = task_save::ReadList(root, key, "BattlePassSave");
  const ConfigTables* tables = ConfigTables::Current();
  // Without config tables no level can be confirmed, so the whole list is dropped.
  std::erase_if(levels, [&](int32_t level) {
    return !tables || !tables->battlePassRewardList.GetBattlePassReward(seasonId, level);
  });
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
  out.String(task_save::ListText(pass->gettedFree));
  out.Key(kGettedPay);
  out.String(task_save::ListText(pass->gettedPay));
  out.Key(kExtraFreeCount);
  out.Int(pass->extraFreeCount);
  out.Key(kExtraPayCount);
  out.Int(pass->extraPayCount);
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void BattlePassSave::Save() {
  // An open season implies a pass, so ToJson finds one below.
  if (!FrameworkEntry::GetModule<BattlePassManager>()->IsBattlePassOpen()) return;
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void BattlePassSave::Load() {
  const std::shared_ptr<BattlePassManager> manager = FrameworkEntry::GetModule<BattlePassManager>();
  // Dropped before the season lookup, so that a reload between seasons does not leave the previous
  // pass in place.
  manager->dataBattlePass.reset();
  const ConfigTables* tables = ConfigTables::Current();
  const auto season =
      tables ? tables->battlePassSeasonList.GetMatchSeason(UtilTime::GetServerTime()) : nullptr;
  if (!season) return;
  std::shared_ptr<DataBattlePass> pass = DataBattlePass::Create(season);
  // Installed before the record is read: if there is no record or it is another season's, the
  // fresh pass simply stays.
  manager->dataBattlePass = pass;
  // The callback holds `pass` by reference, so it relies on LoadJson running it before Load
  // returns.
  LoadJson([&pass](const JsonValue& root) {
    int32_t seasonId = 0;
    progress_records::ReadInt(root, kSeason, seasonId);
    if (seasonId != pass->configBattlePassSeason->seasonId) return;
    // Values are collected in a copy of the fresh pass and moved back in one go at the end. The
    // move assigns into the object the manager already shares, so its pointer stays valid.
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
