#pragma once
// The testers' options, shown by the debug console (engine::DebugConsole): values that edit the player's
// data or switch debug behaviour, and buttons that start test battles or drive the platform services.
// One instance for the run (Install); entered values are kept only for the run. Every option reaches its
// module at the moment it is used, so an account change, which makes the modules anew, is followed.
// Built only with the debug switch. Main loop only.
#include <cstdint>
#include <string>

#include "data/ConfigEnums.h"
#include "ship/ShipSceneEnums.h"

namespace engine {
class DebugConsole;
class Runtime;
}  // namespace engine

namespace tv {

class BillingResult;
class GoogleSignResult;
class FacebookLoginResult;
struct DeviceInfo;

class DebugOptions {
 public:
  // The enemy team of the fixed test battle.
  static constexpr const char* kTestEnemyName = "测试敌方";
  // The members both sides of the fixed test battle field.
  static constexpr int32_t kTestBattleCrew[] = {13012, 13013, 13014, 13012, 13013, 13014};
  static constexpr const char* kProduct199 = "com.tav.pelagon.stones_1.99";
  static constexpr const char* kProduct499 = "com.tav.pelagon.stones_4.99";
  static constexpr const char* kDeleteAccountAsk = "将删除服务器上的当前账号并重新登录，是否继续？";

  DebugOptions(engine::Runtime& runtime, engine::DebugConsole& console);
  ~DebugOptions();
  DebugOptions(const DebugOptions&) = delete;
  DebugOptions& operator=(const DebugOptions&) = delete;

  // Registers every option with the console, in the console's order.
  void Register();
  // Tells the console the named option's value changed, so it reads it again.
  void OnPropertyChanged(const std::string& name);

  // --- the options' own values (entered in the console)
  int32_t _addEntityId = 0;
  int32_t _addEntityAmount = 0;
  int32_t _changeLevel = 0;
  int32_t roleId = 0;
  int32_t roleLevel = 1;
  int32_t starLevel = 0;
  int32_t boatLevel = 0;
  ETimePeriod timePeriod = ETimePeriod::dayTime;
  EPortBuilding ePortBuilding = EPortBuilding::Default;
  int32_t portBuildingLv = 0;
  int32_t triggerRoleId = 0;
  bool billingSetupFinished = false;
  std::string _billingSetupFinishedMsg = "未初始化";
  std::string _productState = "未购买";
  std::string _googleSignInResult = "未初始化";
  std::string _deviceInfo = "未获取";
  bool _isFacebookLoginInit = false;
  std::string _facebookLoginResult = "未登陆";

  // --- operations the options run (tests call them too)
  void OnLevelValueChanged(int32_t level);
  // Ignores values outside the main stages' list positions.
  void OnMainStageLevelValueChanged(int32_t index);
  void AddTestProps();
  void StartTestBattle();
  void BillingSetup();
  void GoogleSignInSetup();
  void GetDeviceInfo();
  void FacebookLoginSetup();
  // Asks first: the account on the server is deleted only after the tester confirms.
  void ReloadAndDeleteGuest();

  void OnBillingConnected(const BillingResult& result);
  void OnProductPurchased(const BillingResult& result);
  void OnProductConsumed(const BillingResult& result);
  void OnSignInFinished(const GoogleSignResult& result);
  void OnGetDeviceFinished(const DeviceInfo& info);
  void OnFacebookLoginFinished(const FacebookLoginResult& result);

 private:
  void RegisterPlayerOptions();
  void RegisterWorldOptions();
  void RegisterPlatformOptions();
  // The billing buttons: before a successful set-up they only log.
  void Purchase(const char* product);
  void Consume(const char* product);

  engine::Runtime& runtime_;
  engine::DebugConsole& console_;
  // The device information test's stopwatch (the runtime's monotonic clock).
  double swStart_ = 0;
};

namespace debug {

// Makes the run's one DebugOptions (a runtime service beside the debug console) and registers its options.
DebugOptions& Install(engine::Runtime& runtime);

}  // namespace debug

}  // namespace tv
