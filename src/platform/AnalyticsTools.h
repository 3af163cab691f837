#pragma once
// The game's reporter to the analytics service: the start, the identity, one operation per reported game
// event, and the player properties that go with them. Each report goes synchronously to the analytics SDK
// object of the runtime; while that object does not exist, nothing is sent. No report ever fails its
// caller: an error on the way is logged as a warning and goes no further. Main loop only.
//
// The player records report through IAnalyticsTools, which Init installs as the runtime's service.
#include <cstdint>
#include <string_view>

#include "data/IAnalyticsTools.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "framework/EnumNames.h"
#include "framework/GameEnums.h"

namespace engine {
class Runtime;
}

namespace tv {

class ConfigDungeon;
class ConfigInfull;
class ConfigPortBuilding;

// The event's name is the member's name as written.
enum class AnalyticsEventName : int32_t {
  Test = 0,
  Login = 1,
  StartGame = 2,
  CompleteGuide = 3,
  CompleteMainStage = 4,
  CompleteMainTask = 5,
  CreateAccount = 6,
  UserLevelUp = 7,
  BoatLevelUp = 8,
  OpenBox = 9,
  BuildLevelUp = 10,
  Dungeon = 11,
  AddProp = 12,
  AddCrew = 13,
  ChallengeMainStage = 14,
  StartInfull = 15,
  InfullSuccess = 16,
  TradingGoods = 17,
  Trials = 18,
  BindAccount = 19,
  GameTime = 20,
  AFData = 21,
  AppBack = 22,
};

template <>
struct EnumNames<AnalyticsEventName> {
  using E = AnalyticsEventName;
  static constexpr EnumMember<E> members[] = {{"Test", E::Test},
                                              {"Login", E::Login},
                                              {"StartGame", E::StartGame},
                                              {"CompleteGuide", E::CompleteGuide},
                                              {"CompleteMainStage", E::CompleteMainStage},
                                              {"CompleteMainTask", E::CompleteMainTask},
                                              {"CreateAccount", E::CreateAccount},
                                              {"UserLevelUp", E::UserLevelUp},
                                              {"BoatLevelUp", E::BoatLevelUp},
                                              {"OpenBox", E::OpenBox},
                                              {"BuildLevelUp", E::BuildLevelUp},
                                              {"Dungeon", E::Dungeon},
                                              {"AddProp", E::AddProp},
                                              {"AddCrew", E::AddCrew},
                                              {"ChallengeMainStage", E::ChallengeMainStage},
                                              {"StartInfull", E::StartInfull},
                                              {"InfullSuccess", E::InfullSuccess},
                                              {"TradingGoods", E::TradingGoods},
                                              {"Trials", E::Trials},
                                              {"BindAccount", E::BindAccount},
                                              {"GameTime", E::GameTime},
                                              {"AFData", E::AFData},
                                              {"AppBack", E::AppBack}};
};

// The kind of account an analytics binding report names.
enum class BindAccountType : int32_t { FACEBOOK = 1002, GOOGLE = 1003 };

class AnalyticsTools {
 public:
  AnalyticsTools() = delete;

  // Per runtime, so each test world starts with a fresh one.
  struct State {
    // Reported as "new_user" 1 with every event; only the maker of a fresh analytics user id sets it.
    bool isNewUser = false;
  };
  static State& GetState(engine::Runtime& runtime);

  // Installs the records' reporter (an AnalyticsToolsService, unless the runtime has an IAnalyticsTools
  // already), then starts the analytics service once: when its scene object exists, nothing more
  // happens; otherwise the object is made, the service's own logging switched off and the service
  // started with the deployment's application id and endpoint (normal mode, the local time zone).
  static void Init(engine::Runtime& runtime);

  // The deployment's analytics application id and receiver endpoint.
  static const std::string& AppId(engine::Runtime& runtime);
  static const std::string& ServerUrl(engine::Runtime& runtime);

  // --- identity and player properties: thin calls of the SDK
  static void Login(engine::Runtime& runtime, std::string_view loginId);
  static void Identify(engine::Runtime& runtime, std::string_view distinctId);
  static void UserSet(engine::Runtime& runtime, const engine::AnalyticsProperties& properties);
  static void UserSetOnce(engine::Runtime& runtime, const engine::AnalyticsProperties& properties);
  static void UserAdd(engine::Runtime& runtime, const engine::AnalyticsProperties& properties);
  // The device id (the SDK's distinct device id when empty) becomes the distinct id; then every automatic
  // event is switched on.
  static void EnaleAllAutoTrack(engine::Runtime& runtime, std::string_view deviceId);

  // Sends the event under its member's name with "new_user" (0 or 1) added after the given properties,
  // then sets the player property "last_game_time" to the server time.
  static void Track(engine::Runtime& runtime, AnalyticsEventName eventName,
                    const engine::AnalyticsProperties& properties);
  // The bare event (no properties, no "new_user"), then "last_game_time" as above.
  static void Track(engine::Runtime& runtime, AnalyticsEventName eventName);

  // --- the game's events (property keys and orders as the service's reports expect them)
  // openType: the EBoxOpenSource member name.
  static void SendOpenBox(engine::Runtime& runtime, int32_t boxId, std::string_view openType);
  // A grant (positive change) or spend (negative) of an item, then its item-count properties.
  static void SendAddProp(engine::Runtime& runtime, int32_t propId, std::string_view propName,
                          int32_t changeCount, PropSource source);
  // A new crew member (after it joined, so the counts include it); propName is what the roster passes.
  static void SendAddCrew(engine::Runtime& runtime, int32_t roleId, std::string_view propName,
                          int32_t quality, PropSource source);
  static void SendBuildLevelUp(engine::Runtime& runtime, const ConfigPortBuilding& row);
  // result: the battle response, 1 success, 2 failure.
  static void SendDungeon(engine::Runtime& runtime, const ConfigDungeon& dungeon, int32_t result);
  static void SendBoatLevelUp(engine::Runtime& runtime);
  static void SendUserLevelUp(engine::Runtime& runtime);
  static void SendCompleteGuide(engine::Runtime& runtime, int32_t stepId);
  // Also the install-attribution MainStage event.
  static void SendCompleteMainStage(engine::Runtime& runtime, int32_t stageIndex);
  static void SendChallengeMainStage(engine::Runtime& runtime, int32_t stageIndex, int32_t result);
  static void SendCompleteMainTask(engine::Runtime& runtime, int32_t taskId);
  static void SendStartInfull(engine::Runtime& runtime, const ConfigInfull& row);
  static void SendInfullSuccess(engine::Runtime& runtime, const ConfigInfull& row,
                                std::string_view orderNumber);
  // priceNum: discount × price in single precision, truncated.
  static void SendTradingGoods(engine::Runtime& runtime, int32_t propId, int32_t count, int32_t priceType,
                               int32_t price, float discount);
  // result: 1 success, 0 failure.
  static void SendTrials(engine::Runtime& runtime, int32_t trialIndex, int32_t result, int32_t stars);
  // GameTime {"game_time": seconds}, then the seconds added to the user's running "game_time".
  static void SendGameTime(engine::Runtime& runtime, float seconds);
  // The return from the background, reported as a login of type 2: Login {"login_type": 2}.
  static void SendAppBack(engine::Runtime& runtime);
  static void SendCreateAccount(engine::Runtime& runtime);
  static void SendStartGame(engine::Runtime& runtime);
  static void SendTest(engine::Runtime& runtime);
  // A successful login: the login id becomes the user id (decimal); Login {"login_type": 1}; the player
  // property "regist_time" set once to the server time; then the stored install-attribution data (the
  // shared preference entry), when there is any, through SendAttributionData.
  static void SendLogin(engine::Runtime& runtime, int32_t userId);
  // A successful account binding: BindAccount {"bind_type": 1002 Facebook or 1003 Google}.
  static void SendBindAccount(engine::Runtime& runtime, BindAccountType bindType);

  // --- player properties
  // "cur_formation" = the owned crew in the formation state; nothing without any.
  static void UserSetFormationCount(engine::Runtime& runtime);
  // Only for an id with an item-table row: "curBox" (a treasure box: the held count of every item of its
  // type) or "curProp" + id set, then |change| added to "get"/"consume" + "Box"/"Prop" + id.
  static void UserSetPropNum(engine::Runtime& runtime, int32_t propId, int32_t changeCount);
  // Sets every (name, text) pair once as a player property, in order; a repeated name keeps its first
  // place and takes the later text.
  static void SendAFData(engine::Runtime& runtime, const engine::TextProperties& data);
  // Raw install-attribution data: logged ("归因数据：" + the text), parsed with the attribution SDK's
  // parser, the SDK's install id added under its key ("" without the SDK object) and sent with
  // SendAFData. Empty or unparsable data sends nothing.
  static void SendAttributionData(engine::Runtime& runtime, std::string_view conversionData);

 private:
  static void SetLastGameTime(engine::Runtime& runtime, engine::AnalyticsSdk& sdk);
};

// The player records' reporter: each call goes to the AnalyticsTools operation of the same name on the
// runtime it was made for.
class AnalyticsToolsService final : public IAnalyticsTools {
 public:
  explicit AnalyticsToolsService(engine::Runtime& runtime) : runtime_(runtime) {}

  void SendAddProp(int32_t propId, std::string_view propName, int32_t changeCount,
                   PropSource source) override;
  void SendUserLevelUp() override;
  // Sets isNewUser, so every later event reports "new_user" 1.
  void MarkNewUser() override;
  void SendAddCrew(int32_t roleId, std::string_view propName, int32_t quality, PropSource source) override;
  void SendCompleteMainStage(int32_t stageIndex) override;

 private:
  engine::Runtime& runtime_;
};

}  // namespace tv
