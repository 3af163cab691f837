#pragma once
// The scene component through which start-up and login reach billing, sign-in and device information:
// it starts store billing and copies the store's prices into the purchase-product rows, starts Google
// sign-in and Facebook login and hands their results to the login code, signs out of them, fills the
// device record from the plug-in's device information, and passes the store's purchase results on to the
// purchase flow (PayManager). A scene-level single service on the first scene, kept across scene changes;
// nothing makes it on demand. Main loop only.
//
// The Init operations run again on every pass of the start-up chain: each removes its handlers before
// adding them, so every handler stays subscribed once.
#include <functional>
#include <string>

#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "platform/BillingResult.h"
#include "platform/DeviceInfo.h"
#include "platform/FacebookLoginResult.h"
#include "platform/GoogleSignResult.h"

namespace tv {

// Which platform the build runs on: fixed for the Android build.
struct PlatformAPI {
  static constexpr bool IsAndroid = true;
  static constexpr bool IsIOS = false;
  static constexpr bool IsEditor = false;
};

class ThirdSDK : public SingletonGameObject<ThirdSDK> {
 public:
  TV_CLASS(ThirdSDK, engine::Behaviour);

  using FBLoginCallback = std::function<void(const FacebookLoginResult&)>;
  using GoogleLoginCallback = std::function<void(const GoogleSignResult&)>;
  using DeviceInfoCallback = std::function<void()>;

  // Keeps the callback (called once, when the device information has arrived) and asks the plug-in.
  void InitDeviceInfo(DeviceInfoCallback callback);
  // Fills the device record ("platform" "ANDROID"); the first device id seen on this device stays the
  // game's device id ("phoneImei"), an empty one taking the analytics SDK's distinct device id.
  void OnGetDeviceFinished(const DeviceInfo& info);

  // Subscribes the billing handlers (the held-purchases one included) and connects the billing client
  // with the purchase-product rows' store ids in table order.
  void InitGooglePay();
  void OnBillingConnected(const BillingResult& result);
  void OnProductConsumed(const BillingResult& result);
  void OnPurchaseFailed(const BillingResult& result);
  // Sends the receipt of a purchase whose store id has a product row; without one the purchase stays
  // held and a running purchase ends as failed.
  void OnPurchaseSuccess(const BillingResult& result);
  // Copies each product row's store price and currency (the template defaults for an undescribed id).
  void OnQueryProductDetails();
  void ConsumeInventory(const std::string& storeId);

  // Asks the store for the purchases it still holds; the answer hands each paid one with an order number
  // and a product row to PayManager::ResumeStorePurchase (see OnQueryPurchasesFinished).
  void ResumeStorePurchases();
  void OnQueryPurchasesFinished(const BillingResult& result);

  // Subscribes OnSignInFinished and starts sign-in with the deployment's OAuth client id.
  void InitGoogle();
  // The callback gets the result on the main loop.
  void GoogleLogin(GoogleLoginCallback callback);
  void OnSignInFinished(const GoogleSignResult& result);
  // Signs out and leaves the player a guest; with isReload the login starts over.
  void GoogleLoginOut(bool isReload);

  void InitFB();
  // Logs out first, then in; the callback gets the result on the main loop.
  void FBLogin(FBLoginCallback callback);
  void OnFacebookLoginFinished(const FacebookLoginResult& result);
  // Logs out and leaves the player a guest; with isReload the login starts over.
  void FBLoginOut(bool isReload);

  // The login code's handlers of the running sign-ins and the launch's device-information callback.
  FBLoginCallback fbLoginCB;
  GoogleLoginCallback googleLoginCB;
  DeviceInfoCallback onDeviceInfoCB;

 protected:
  void Awake() override;

 private:
  // Login type 5 (guest) in the profile and in "loginType"; with isReload, LoginManager::ReloadLogin.
  static void BecomeGuest(bool isReload);
};

}  // namespace tv
