#pragma once
// The game's reporter to the analytics service: the start, and the reports built so far (play time, the
// return from the background, the install-attribution data, the login and the account binding). Each report
// goes synchronously to the analytics SDK object of the runtime; while that object does not exist, nothing is
// sent. Main loop only.
#include <cstdint>
#include <string_view>

#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "framework/EnumNames.h"

namespace engine {
class Runtime;
}

namespace tv {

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

  // Starts the analytics service once: when its scene object exists, nothing happens; otherwise the
  // object is made, the service's own logging switched off and the service started (normal mode, the
  // local time zone).
  static void Init(engine::Runtime& runtime);

  // Sends the event under its member's name with "new_user" (0 or 1) added after the given properties,
  // then sets the player property "last_game_time" to the server time. A failure on the way is logged
  // as a warning and goes no further: a report never interrupts the game code that makes it.
  static void Track(engine::Runtime& runtime, AnalyticsEventName eventName,
                    const engine::AnalyticsProperties& properties);
  // The bare event (no properties, no "new_user"), then "last_game_time" as above.
  static void Track(engine::Runtime& runtime, AnalyticsEventName eventName);

  // Sends GameTime {"game_time": seconds} and adds the seconds to the user's running "game_time".
  static void SendGameTime(engine::Runtime& runtime, float seconds);
  // The return from the background, reported as a login of type 2: Login {"login_type": 2}.
  static void SendAppBack(engine::Runtime& runtime);
  // Sets every (name, text) pair once as a player property, in order; a repeated name keeps its first
  // place and takes the later text.
  static void SendAFData(engine::Runtime& runtime, const engine::TextProperties& data);
  // Raw install-attribution data: logged ("归因数据：" + the text), parsed with the attribution SDK's
  // parser, the SDK's install id added under its key ("" without the SDK object) and sent with
  // SendAFData. Empty or unparsable data sends nothing.
  static void SendAttributionData(engine::Runtime& runtime, std::string_view conversionData);
  // A successful login: the login id becomes the user id (decimal); Login {"login_type": 1}; the player
  // property "regist_time" set once to the server time; then the stored install-attribution data (the
  // shared preference entry), when there is any, through SendAttributionData.
  static void SendLogin(engine::Runtime& runtime, int32_t userId);
  // A successful account binding: BindAccount {"bind_type": 1002 Facebook or 1003 Google}.
  static void SendBindAccount(engine::Runtime& runtime, BindAccountType bindType);

  // The application id and receiver endpoint; empty until the deployment settings provide them.
  static constexpr std::string_view kAppId{};
  static constexpr std::string_view kServerUrl{};

 private:
  static void SetLastGameTime(engine::Runtime& runtime, engine::AnalyticsSdk& sdk);
};

}  // namespace tv
