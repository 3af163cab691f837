/*
 * Turns game events into analytics SDK calls. A typical report builds a property list, gives it to
 * Track, and then often sets a player property with the current value read from the player
 * records. Except for the start in Init, the SDK calls run inside WithSdk, which finds the SDK
 * object and stops errors, so Init has to run before a report can be sent. The records have to be
 * up to date before a report is made, because levels and counts are read from them at that moment.
 * The new-user flag lives in a per-runtime State that Track reads.
 */
#include "platform/AnalyticsTools.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "crew/DataCenterRole.h"
#include "data/ConfigAdventure.h"
#include "data/ConfigEnums.h"
#include "data/ConfigPort.h"
#include "data/ConfigShop.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DeploymentSettings.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "framework/EnumText.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "platform/AttributionTools.h"
#include "ship/DataCenterBoat.h"

namespace tv {
namespace {

using engine::AnalyticsProperties;

// Runs the report with the runtime's SDK; nothing without one, and an error on the way becomes a warning.
template <class Body>
void WithSdk(engine::Runtime& runtime, std::string_view what, Body&& body) {
  // Looked up afresh for each report, so one made before Init has created the object is dropped
  // without a log line and not sent later.
  engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
  if (!sdk) return;
  // A throw skips the rest of the body: when sending an event fails, for example, "last_game_time"
  // is not set either. Later WithSdk calls of the same report still run.
  try {
    body(*sdk);
  } catch (const std::exception& error) {
    Log::Warning("AnalyticsTools.{0}: {1}", std::string(what), std::string(error.what()));
  }
}

}  // namespace

AnalyticsTools::State& AnalyticsTools::GetState(engine::Runtime& runtime) {
  // The state belongs to the runtime, so Track and MarkNewUser see the same flag when they are
  // given the same runtime.
  return runtime.Service<State>();
}

void AnalyticsTools::Init(engine::Runtime& runtime) {
  // Done before the early return below, so a runtime that already has the SDK object still gets
  // its reporter.
  if (!runtime.FindService<IAnalyticsTools>())
    runtime.SetService<IAnalyticsTools>(std::make_shared<AnalyticsToolsService>(runtime));
  if (engine::AnalyticsSdk::Exists(runtime)) return;
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Create(runtime);
  // Switched off before Start, so the setting already holds while the service starts.
  sdk.EnableLogging(false);
  sdk.Start(AppId(runtime), ServerUrl(runtime), engine::AnalyticsMode::Normal,
            runtime.GetClocks().zone->Name());
}

const std::string& AnalyticsTools::AppId(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().ANALYTICS_APP_ID;
}

const std::string& AnalyticsTools::ServerUrl(engine::Runtime& runtime) {
  return runtime.Service<DeploymentSettings>().ANALYTICS_SERVER_URL;
}

// ---------------------------------------------------------------- identity and player properties

void AnalyticsTools::Login(engine::Runtime& runtime, std::string_view loginId) {
  // Capturing by reference is fine here and in the reports below, because WithSdk runs the body
  // before it returns and does not keep it.
  WithSdk(runtime, "Login", [&](engine::AnalyticsSdk& sdk) { sdk.Login(loginId); });
}

void AnalyticsTools::Identify(engine::Runtime& runtime, std::string_view distinctId) {
  WithSdk(runtime, "Identify", [&](engine::AnalyticsSdk& sdk) { sdk.Identify(distinctId); });
}

void AnalyticsTools::UserSet(engine::Runtime& runtime, const AnalyticsProperties& properties) {
  WithSdk(runtime, "UserSet", [&](engine::AnalyticsSdk& sdk) { sdk.UserSet(properties); });
}

void AnalyticsTools::UserSetOnce(engine::Runtime& runtime, const AnalyticsProperties& properties) {
  WithSdk(runtime, "UserSetOnce", [&](engine::AnalyticsSdk& sdk) { sdk.UserSetOnce(properties); });
}

void AnalyticsTools::UserAdd(engine::Runtime& runtime, const AnalyticsProperties& properties) {
  // Adds to running totals, so sending the same report twice counts it twice, unlike UserSet,
  // which can be repeated without harm.
  WithSdk(runtime, "UserAdd", [&](engine::AnalyticsSdk& sdk) { sdk.UserAdd(properties); });
}

void AnalyticsTools::EnaleAllAutoTrack(engine::Runtime& runtime, std::string_view deviceId) {
  WithSdk(runtime, "EnaleAllAutoTrack", [&](engine::AnalyticsSdk& sdk) {
    // The id is set before automatic tracking is switched on, so that the automatic events start
    // under it.
    const std::string id = deviceId.empty() ? sdk.DistinctDeviceId() : std::string(deviceId);
    sdk.Identify(id);
    sdk.EnableAutoTrack();
  });
}

// ---------------------------------------------------------------- events

void AnalyticsTools::Track(engine::Runtime& runtime, AnalyticsEventName eventName,
                           const AnalyticsProperties& properties) {
  // The event name is part of the label, so a failing AddProp event is logged as
  // "AnalyticsTools.Track AddProp: " and the error text.
  WithSdk(runtime, "Track " + ToText(eventName), [&](engine::AnalyticsSdk& sdk) {
    // Works on a copy, so "new_user" does not reach the caller's list. SendGameTime relies on
    // this: it passes the same list to UserAdd afterwards, where only "game_time" may be added up.
    AnalyticsProperties withUser = properties;
    withUser.Set("new_user", GetState(runtime).isNewUser ? 1 : 0);
    sdk.Track(ToText(eventName), withUser, AppId(runtime));
    SetLastGameTime(runtime, sdk);
  });
}

void AnalyticsTools::Track(engine::Runtime& runtime, AnalyticsEventName eventName) {
  WithSdk(runtime, "Track " + ToText(eventName), [&](engine::AnalyticsSdk& sdk) {
    sdk.Track(ToText(eventName), AnalyticsProperties(), AppId(runtime));
    SetLastGameTime(runtime, sdk);
  });
}

void AnalyticsTools::SetLastGameTime(engine::Runtime& runtime, engine::AnalyticsSdk& sdk) {
  // Uses the SDK object it is given, since it already runs inside Track's WithSdk; an error here
  // is logged under that event's label.
  sdk.UserSet(AnalyticsProperties().Set("last_game_time", UtilTime::GetServerTime(runtime)));
}

void AnalyticsTools::SendOpenBox(engine::Runtime& runtime, int32_t boxId, std::string_view openType) {
  Track(runtime, AnalyticsEventName::OpenBox,
        AnalyticsProperties().Set("item_id", boxId).Set("openType", std::string(openType)));
}

void AnalyticsTools::SendAddProp(engine::Runtime& runtime, int32_t propId, std::string_view propName,
                                 int32_t changeCount, PropSource source) {
  Track(runtime, AnalyticsEventName::AddProp,
        AnalyticsProperties()
            .Set("item_id", propId)
            .Set("item_name", std::string(propName))
            .Set("add_num", changeCount)
            .Set("source", ToText(source)));
  // The event above keeps the sign of the change in "add_num"; the player totals updated here
  // split it into separate "get" and "consume" keys.
  UserSetPropNum(runtime, propId, changeCount);
}

void AnalyticsTools::SendAddCrew(engine::Runtime& runtime, int32_t roleId, std::string_view propName,
                                 int32_t quality, PropSource source) {
  Track(runtime, AnalyticsEventName::AddCrew,
        AnalyticsProperties()
            .Set("item_id", roleId)
            .Set("item_num", std::string(propName))
            .Set("add_num", 1)
            .Set("quality", quality)
            .Set("source", ToText(source)));
  // The role id is passed as an item id, so this has an effect only when the item table has a row
  // with that id.
  UserSetPropNum(runtime, roleId, 1);
  const DataCenterRole* rosterRecord = records::Roster();
  if (!rosterRecord) return;
  const DataCenterRole& roster = *rosterRecord;
  AnalyticsProperties counts;
  // Only a legendary member can change this count, so it is sent only for one; the total below
  // changes with each new member. Without a roster neither is sent, but the event has already gone
  // out.
  if (quality == static_cast<int32_t>(EPropQualityType::Legendary))
    counts.Set("total__ssr_hero", static_cast<int32_t>(roster.GetRolesByQuality(quality).size()));
  counts.Set("total_hero", static_cast<int32_t>(roster.dicRoles.size()));
  UserSet(runtime, counts);
}

void AnalyticsTools::SendBuildLevelUp(engine::Runtime& runtime, const ConfigPortBuilding& row) {
  Track(runtime, AnalyticsEventName::BuildLevelUp, AnalyticsProperties().Set("build_id", row.buildingId));
  // The property key comes from the building type's member name plus "_lv", so each type has its
  // own level property and renaming an EPortBuilding member changes the reported key.
  UserSet(runtime,
          AnalyticsProperties().Set(ToText(static_cast<EPortBuilding>(row.type)) + "_lv", row.level));
}

void AnalyticsTools::SendDungeon(engine::Runtime& runtime, const ConfigDungeon& dungeon, int32_t result) {
  Track(runtime, AnalyticsEventName::Dungeon,
        AnalyticsProperties().Set("dungeon_id", dungeon.id).Set("result", result));
  const DataCenterDungeon* dungeons = records::Dungeons();
  // A failed battle sends only the event. After a success the progress is kept per dungeon type,
  // so type 2 sets "dungeon_progress_2". The value comes from the dungeon record and not from the
  // given row, so the record must already include this success.
  if (result != 1 || !dungeons) return;
  UserSet(runtime, AnalyticsProperties().Set("dungeon_progress_" + std::to_string(dungeon.type),
                                             dungeons->GetMaxLevelByType(dungeon.type)));
}

void AnalyticsTools::SendBoatLevelUp(engine::Runtime& runtime) {
  const DataCenterBoat* boat = records::Boat();
  // Without a boat record the level is 0, and both the event and the property are still sent with
  // it.
  const int32_t level = boat ? boat->GetBoatLevel() : 0;
  Track(runtime, AnalyticsEventName::BoatLevelUp, AnalyticsProperties().Set("boat_lv", level));
  UserSet(runtime, AnalyticsProperties().Set("boat_lv", level));
}

void AnalyticsTools::SendUserLevelUp(engine::Runtime& runtime) {
  const DataCenterUser* user = records::User();
  // The level is read here and not passed in, so the user record must hold the new level before
  // this is called; without a record 0 is reported.
  const int32_t level = user ? user->m_iLevel : 0;
  Track(runtime, AnalyticsEventName::UserLevelUp, AnalyticsProperties().Set("lv", level));
  UserSet(runtime, AnalyticsProperties().Set("cur_lv", level));
}

void AnalyticsTools::SendCompleteGuide(engine::Runtime& runtime, int32_t stepId) {
  Track(runtime, AnalyticsEventName::CompleteGuide, AnalyticsProperties().Set("guide_id", stepId));
}

void AnalyticsTools::SendCompleteMainStage(engine::Runtime& runtime, int32_t stageIndex) {
  Track(runtime, AnalyticsEventName::CompleteMainStage, AnalyticsProperties().Set("stage_id", stageIndex));
  UserSet(runtime, AnalyticsProperties().Set("cur_main_state", stageIndex));
  // Runs outside WithSdk, so the attribution report is made even when there is no analytics SDK
  // object.
  AttributionTools::SendMainStage(runtime, stageIndex);
}

void AnalyticsTools::SendChallengeMainStage(engine::Runtime& runtime, int32_t stageIndex, int32_t result) {
  Track(runtime, AnalyticsEventName::ChallengeMainStage,
        AnalyticsProperties().Set("stage_id", stageIndex).Set("result", result));
}

void AnalyticsTools::SendCompleteMainTask(engine::Runtime& runtime, int32_t taskId) {
  Track(runtime, AnalyticsEventName::CompleteMainTask, AnalyticsProperties().Set("task_id", taskId));
  UserSet(runtime, AnalyticsProperties().Set("cur_main_task", taskId));
}

void AnalyticsTools::SendStartInfull(engine::Runtime& runtime, const ConfigInfull& row) {
  Track(runtime, AnalyticsEventName::StartInfull,
        AnalyticsProperties().Set("payId", row.payId).Set("price", row.USDPrice));
}

void AnalyticsTools::SendInfullSuccess(engine::Runtime& runtime, const ConfigInfull& row,
                                       std::string_view orderNumber) {
  // The same "payId" and "price" keys as in SendStartInfull let a start and its success be
  // compared; the order number comes only with the success.
  Track(runtime, AnalyticsEventName::InfullSuccess,
        AnalyticsProperties()
            .Set("payId", row.payId)
            .Set("price", row.USDPrice)
            .Set("centerOrder", std::string(orderNumber)));
}

void AnalyticsTools::SendTradingGoods(engine::Runtime& runtime, int32_t propId, int32_t count,
                                      int32_t priceType, int32_t price, float discount) {
  // The discount is a factor and not a percentage off: a price of 25 with discount 0.5 gives 12.5,
  // reported as 12. A discount of 1 leaves the price as it is.
  const float priceNum = discount * static_cast<float>(price);
  Track(runtime, AnalyticsEventName::TradingGoods,
        AnalyticsProperties()
            .Set("propId", propId)
            .Set("propNum", count)
            .Set("priceType", priceType)
            .Set("priceNum", engine::Mathf::TruncateToInt(priceNum))
            .Set("discount", discount));
}

void AnalyticsTools::SendTrials(engine::Runtime& runtime, int32_t trialIndex, int32_t result, int32_t stars) {
  Track(runtime, AnalyticsEventName::Trials,
        AnalyticsProperties().Set("trials_id", trialIndex).Set("result", result).Set("star", stars));
  const DataCenterTrials* record = records::Trials();
  // A failed trial sends only the event. The totals are read from the record, so the record must
  // already include this result.
  if (result != 1 || !record) return;
  const DataCenterTrials& trials = *record;
  UserSet(runtime, AnalyticsProperties()
                       .Set("trials_complete_index", trials.mCompleteIndex)
                       .Set("trials_total_star", trials.TotalStar()));
}

void AnalyticsTools::SendGameTime(engine::Runtime& runtime, float seconds) {
  // One list serves both calls: the event carries the seconds of this report, and UserAdd sums
  // them, so reports of 30 and 45 raise the player's total by 75.
  const AnalyticsProperties properties = AnalyticsProperties().Set("game_time", seconds);
  Track(runtime, AnalyticsEventName::GameTime, properties);
  UserAdd(runtime, properties);
}

void AnalyticsTools::SendAppBack(engine::Runtime& runtime) {
  Track(runtime, AnalyticsEventName::Login, AnalyticsProperties().Set("login_type", 2));
}

void AnalyticsTools::SendCreateAccount(engine::Runtime& runtime) {
  // Goes through the bare Track, so the event carries no "new_user" even when the flag is set.
  Track(runtime, AnalyticsEventName::CreateAccount);
}

void AnalyticsTools::SendStartGame(engine::Runtime& runtime) {
  Track(runtime, AnalyticsEventName::StartGame);
}

void AnalyticsTools::SendTest(engine::Runtime& runtime) {
  Track(runtime, AnalyticsEventName::Test);
}

void AnalyticsTools::SendLogin(engine::Runtime& runtime, int32_t userId) {
  // The calls below would each do nothing without the SDK, but the stored attribution data would
  // still be read, logged and parsed; this return prevents that.
  if (!engine::AnalyticsSdk::Exists(runtime)) return;
  // The login id is set first, so that the event and the properties below are sent under this
  // user.
  Login(runtime, std::to_string(userId));
  Track(runtime, AnalyticsEventName::Login, AnalyticsProperties().Set("login_type", 1));
  // Set once, so later logins keep the time of the first one.
  UserSetOnce(runtime, AnalyticsProperties().Set("regist_time", UtilTime::GetServerTime(runtime)));
  const std::optional<std::string> attribution = PlayerPrefsUtil::GetString(PlayerPrefsUtil::AttributionData);
  if (attribution) SendAttributionData(runtime, *attribution);
}

void AnalyticsTools::SendBindAccount(engine::Runtime& runtime, BindAccountType bindType) {
  Track(runtime, AnalyticsEventName::BindAccount,
        AnalyticsProperties().Set("bind_type", static_cast<int32_t>(bindType)));
}

// ---------------------------------------------------------------- player properties

void AnalyticsTools::UserSetFormationCount(engine::Runtime& runtime) {
  const DataCenterRole* roster = records::Roster();
  if (!roster) return;
  int32_t seated = 0;
  for (const auto& [roleId, role] : roster->dicRoles)
    if (role.roleState.IsInState(ERoleState::formation)) ++seated;
  // With nobody in formation the property is not set to 0; it keeps the number reported last.
  if (seated == 0) return;
  UserSet(runtime, AnalyticsProperties().Set("cur_formation", seated));
}

void AnalyticsTools::UserSetPropNum(engine::Runtime& runtime, int32_t propId, int32_t changeCount) {
  // Ids without an item row stop here, which is what filters the role ids coming from SendAddCrew.
  const ConfigProp* row = ConfigTables::PropRow(propId);
  const DataCenterProp* inventory = records::Props();
  if (!row || !inventory) return;
  const DataCenterProp& props = *inventory;
  const bool isBox = DataCenter::IsBoxId(propId);
  const std::string propKey = "Prop" + std::to_string(propId);
  // Boxes share one set of keys without an id, while other items have keys of their own. The held
  // count is read now, so the inventory must already include the change.
  if (isBox)
    UserSet(runtime, AnalyticsProperties().Set("curBox", props.GetSameTypePropCount(row->type)));
  else
    UserSet(runtime, AnalyticsProperties().Set("cur" + propKey, props.GetPropCount(propId)));
  // Widened to 64 bits before the absolute value is taken, because the lowest 32-bit number has no
  // positive counterpart in 32 bits. For a non-box item 1001, a change of -3 adds 3 to
  // "consumeProp1001"; for a box, +2 adds 2 to "getBox". A change of 0 counts as "get" and adds 0.
  const int64_t amount = std::llabs(static_cast<int64_t>(changeCount));
  UserAdd(runtime, AnalyticsProperties().Set(
                       (changeCount < 0 ? "consume" : "get") + (isBox ? "Box" : propKey), amount));
}

void AnalyticsTools::SendAFData(engine::Runtime& runtime, const engine::TextProperties& data) {
  WithSdk(runtime, "SendAFData", [&](engine::AnalyticsSdk& sdk) {
    AnalyticsProperties properties;
    for (const auto& [name, text] : data) properties.Set(name, text);
    // Set once, because SendLogin sends the stored data again at each login and the first values
    // should stay.
    sdk.UserSetOnce(properties);
  });
}

void AnalyticsTools::SendAttributionData(engine::Runtime& runtime, std::string_view conversionData) {
  if (conversionData.empty()) return;
  Log::Error("归因数据：" + std::string(conversionData));
  std::optional<engine::TextProperties> data = engine::AttributionSdk::ParseConversionText(conversionData);
  if (!data) return;
  engine::AttributionSdk* sdk = engine::AttributionSdk::Find(runtime);
  // SetProperty writes the install id into the parsed list, so it has to run before the list is
  // sent.
  AttributionTools::SetProperty(*data, engine::AttributionSdk::InstallIdKey(), sdk ? sdk->InstallId() : "");
  SendAFData(runtime, *data);
}

// ---------------------------------------------------------------- the records' reporter

void AnalyticsToolsService::SendAddProp(int32_t propId, std::string_view propName, int32_t changeCount,
                                        PropSource source) {
  // The service holds its runtime by reference only, so it must not be called after that runtime
  // is gone.
  AnalyticsTools::SendAddProp(runtime_, propId, propName, changeCount, source);
}

void AnalyticsToolsService::SendUserLevelUp() {
  AnalyticsTools::SendUserLevelUp(runtime_);
}

void AnalyticsToolsService::MarkNewUser() {
  // The flag is only ever set here, not cleared, and events sent earlier are not changed, so it
  // has to be set before the first event that should carry it.
  AnalyticsTools::GetState(runtime_).isNewUser = true;
}

void AnalyticsToolsService::SendAddCrew(int32_t roleId, std::string_view propName, int32_t quality,
                                        PropSource source) {
  AnalyticsTools::SendAddCrew(runtime_, roleId, propName, quality, source);
}

void AnalyticsToolsService::SendCompleteMainStage(int32_t stageIndex) {
  // Takes the full path of the static operation: the event, the player property and the
  // attribution report.
  AnalyticsTools::SendCompleteMainStage(runtime_, stageIndex);
}

}  // namespace tv
