/*
 * Connects the plug-in managers with the game's login, device and payment code. Each service
 * follows one path: an Init method subscribes a handler and starts the client, a later call sends
 * a request, and the handler passes the answer to a stored callback, to PayManager or to the
 * shared data. The Init method must therefore run before the requests of its service. Store ids
 * link the two sides of billing, since purchases and prices are matched to product rows by them.
 */
#include "platform/ThirdSDK.h"

#include <memory>
#include <string>
#include <utility>

#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsSdk.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "platform/KRV_CommonManager.h"
#include "platform/KRV_FacebookLoginManager.h"
#include "platform/KRV_GoogleSignInManager.h"
#include "platform/KRV_PurchaseManager.h"
#include "platform/PayManager.h"

namespace tv {
namespace {

// Adds the handler after removing an earlier subscription of it, so a repeated set-up leaves one.
template <class Event, class Handler>
void SubscribeOnce(Event& event, const Handler& handler) {
  // Works only for handlers that compare equal when built again, as engine::Bind of the same
  // method and object does. On the first set-up there is nothing to remove.
  event.Remove(handler);
  event.Add(handler);
}

// Null until Config exists; callers must check.
ConfigInfullList* InfullList() {
  return Config::instance ? &Config::instance->infullList : nullptr;
}

// Null stands for both a missing table and an unknown store id, so callers need only one check.
ConfigInfullList::RowPtr RowOfStoreId(const std::string& storeId) {
  const ConfigInfullList* list = InfullList();
  return list ? list->GetInfullConfigByGoogleId(storeId) : nullptr;
}

}  // namespace

void ThirdSDK::Awake() {
  SingletonGameObject<ThirdSDK>::Awake();
  // Only a root object asks to be kept; one under a parent is left to whatever happens to that
  // parent.
  if (!GetObject().Parent()) GetRuntime().KeepAcrossScenes(&GetObject());
}

// ---------------------------------------------------------------- device information

void ThirdSDK::InitDeviceInfo(DeviceInfoCallback callback) {
  // The callback and the handler are in place before the request, so even an answer given during
  // GetDeviceInfo finds them.
  onDeviceInfoCB = std::move(callback);
  KRV_CommonClient& client = KRV_CommonManager::Client(GetRuntime());
  SubscribeOnce(client.ActionGetDeviceFinished(), engine::Bind<&ThirdSDK::OnGetDeviceFinished>(this));
  client.GetDeviceInfo();
}

void ThirdSDK::OnGetDeviceFinished(const DeviceInfo& info) {
  engine::Runtime& runtime = GetRuntime();
  // One answer is enough for each InitDeviceInfo: once removed, this handler does not rewrite the
  // phone record on later device queries.
  KRV_CommonManager::Client(runtime).ActionGetDeviceFinished().Remove(
      engine::Bind<&ThirdSDK::OnGetDeviceFinished>(this));

  // Without a DataCenter the values go into a throw-away record, so the device id is still settled
  // and the waiting callback still runs.
  DataCenterPhone scratch;
  DataCenterPhone& phone = DataCenter::instance ? DataCenter::instance->m_dataCenterPhone : scratch;
  phone.systemVersion = info.systemVersion;
  phone.model = info.model;
  phone.brand = info.brand;
  phone.uuid = info.uuid;
  phone.isp = info.isp;
  phone.netType = info.netType;
  phone.countryCode = info.countryCode;
  phone.languageCode = info.languageCode;
  phone.gaid = info.gaid;
  phone.versionCode = info.versionCode;
  phone.versionName = info.versionName;
  phone.platform = "ANDROID";

  // The stored id wins over the reported one: with "A" stored and "B" reported, phone.uuid ends as
  // "A". Only when nothing is stored does the reported id, or the analytics id in place of an
  // empty one, become the stored id.
  const std::optional<std::string> stored = PlayerPrefsUtil::GetString(PlayerPrefsUtil::PhoneImei);
  if (!stored) {
    if (phone.uuid.empty()) {
      engine::AnalyticsSdk* sdk = engine::AnalyticsSdk::Find(runtime);
      if (sdk) phone.uuid = sdk->DistinctDeviceId();
    }
    PlayerPrefsUtil::SetString(PlayerPrefsUtil::PhoneImei, phone.uuid);
  } else {
    phone.uuid = *stored;
  }

  if (onDeviceInfoCB) {
    // The member is cleared before the call, so a callback that starts InitDeviceInfo again can
    // store a new callback without losing it on return.
    DeviceInfoCallback callback = std::move(onDeviceInfoCB);
    onDeviceInfoCB = nullptr;
    callback();
  }
}

// ---------------------------------------------------------------- billing

void ThirdSDK::InitGooglePay() {
  engine::Runtime& runtime = GetRuntime();
  // All six handlers are subscribed before Connect, so no answer to the connection can arrive
  // unheard.
  SubscribeOnce(KRV_PurchaseManager::ActionBillingSetupFinished(runtime),
                engine::Bind<&ThirdSDK::OnBillingConnected>(this));
  SubscribeOnce(KRV_PurchaseManager::ActionProductConsumed(runtime),
                engine::Bind<&ThirdSDK::OnProductConsumed>(this));
  SubscribeOnce(KRV_PurchaseManager::ActionPurchaseFailed(runtime),
                engine::Bind<&ThirdSDK::OnPurchaseFailed>(this));
  SubscribeOnce(KRV_PurchaseManager::ActionProductPurchased(runtime),
                engine::Bind<&ThirdSDK::OnPurchaseSuccess>(this));
  SubscribeOnce(KRV_PurchaseManager::ActionQueryProductDetailsFinished(runtime),
                engine::Bind<&ThirdSDK::OnQueryProductDetails>(this));
  SubscribeOnce(KRV_PurchaseManager::ActionQueryPurchasesFinished(runtime),
                engine::Bind<&ThirdSDK::OnQueryPurchasesFinished>(this));

  // Rows a and c sold once and row b as a subscription give "a,c" and "b". The comma goes in only
  // before a second or later id, so neither list starts or ends with one.
  std::string inAppIds;
  std::string subscriptionIds;
  if (const ConfigInfullList* list = InfullList()) {
    for (const auto& row : list->values()) {
      std::string& ids = row->IsSubscription() ? subscriptionIds : inAppIds;
      if (!ids.empty()) ids += ',';
      ids += row->googlePlayItemId;
    }
  }
  KRV_PurchaseManager::Client(runtime).Connect(inAppIds, subscriptionIds, inAppIds, "");
}

// Logs the outcome of the set-up, good or bad, and unsubscribes itself; the next InitGooglePay
// adds it again. The other billing handlers stay subscribed.
void ThirdSDK::OnBillingConnected(const BillingResult& result) {
  KRV_PurchaseManager::ActionBillingSetupFinished(GetRuntime())
      .Remove(engine::Bind<&ThirdSDK::OnBillingConnected>(this));
  Log::Info("InApp OnPurchaseInitiatedResult: " + std::to_string(result.Response));
}

// Consuming needs no follow-up here, so the result is dropped.
void ThirdSDK::OnProductConsumed(const BillingResult&) {}

void ThirdSDK::OnPurchaseFailed(const BillingResult& result) {
  // A purchase the player cancelled is no error: it takes its own path in PayManager and is not
  // logged.
  if (result.Response == BillingResponseCodes::BILLING_RESPONSE_RESULT_USER_CANCELED) {
    PayManager::HandleFailResult();
    return;
  }
  PayManager::OnPayFailed("GooglePay Failed");
  const ConfigInfullList* list = InfullList();
  const bool hasRow = list && list->IsExist(PayManager::s_curItemId);
  // An item already owned ends the payment as failed but is not logged as an error, nor is a
  // failure whose current item has no product row.
  if (result.Response != BillingResponseCodes::BILLING_RESPONSE_RESULT_ITEM_ALREADY_OWNED && hasRow)
    Log::Error("充值失败 Code " + std::to_string(result.Response) + ",商品id" +
               std::to_string(PayManager::s_curItemId));
}

void ThirdSDK::OnPurchaseSuccess(const BillingResult& result) {
  // A purchased answer always carries its purchase (one without is raised as a failure).
  if (!result.Purchase()) return;
  const GooglePurchaseTemplate& purchase = *result.Purchase();
  const ConfigInfullList::RowPtr row = RowOfStoreId(purchase.SKU);
  if (!row) {
    Log::Error("未找到计费点" + purchase.SKU);
    // The purchase stays held for a later query; the running purchase must not stay paying for good.
    if (PayManager::s_bPaying) PayManager::OnPayFailed("GooglePay Failed");
    return;
  }
  // The row tells the request whether this is a subscription and which pay id it belongs to.
  // Nothing is consumed here; that takes a separate ConsumeInventory call.
  HttpMsgReq::SendSubmitGPReceiptReq(purchase.OriginalJson, purchase.Signature, purchase.DeveloperPayload,
                                     row->IsSubscription(), false, row->payId, GetRuntime());
}

void ThirdSDK::OnQueryProductDetails() {
  // Prices that arrive while there is no Config have nowhere to go and are dropped.
  ConfigInfullList* list = InfullList();
  if (!list) return;
  AndroidInventory& inventory = KRV_PurchaseManager::Client(GetRuntime()).Inventory();
  for (const auto& row : list->values()) {
    const GoogleProductTemplate& product = inventory.GetProductDetails(row->googlePlayItemId);
    list->SetLocalPrice(row->googlePlayItemId, product.LocalizedPrice(), product.PriceCurrencyCode());
  }
}

void ThirdSDK::ConsumeInventory(const std::string& storeId) {
  KRV_PurchaseManager::Client(GetRuntime()).Consume(storeId);
}

// Only sends the query. The answer reaches OnQueryPurchasesFinished through the subscription made
// in InitGooglePay, which must have run before.
void ThirdSDK::ResumeStorePurchases() {
  KRV_PurchaseManager::Client(GetRuntime()).QueryPurchases();
}

// Takes the purchases from the client's inventory, not from the result passed in.
void ThirdSDK::OnQueryPurchasesFinished(const BillingResult&) {
  const AndroidInventory& inventory = KRV_PurchaseManager::Client(GetRuntime()).Inventory();
  for (const GooglePurchaseTemplate& purchase : inventory.Purchases()) {
    // Skips purchases not yet paid and those with an empty DeveloperPayload, which have no order
    // number to resume.
    if (purchase.State != GooglePurchaseState::PURCHASED || purchase.DeveloperPayload.empty()) continue;
    const ConfigInfullList::RowPtr row = RowOfStoreId(purchase.SKU);
    if (!row) {
      Log::Error("未找到计费点" + purchase.SKU);
      // One unknown store id must not keep the remaining purchases from being resumed.
      continue;
    }
    PayManager::ResumeStorePurchase(purchase, *row);
  }
}

// ---------------------------------------------------------------- Google sign-in

void ThirdSDK::InitGoogle() {
  engine::Runtime& runtime = GetRuntime();
  KRV_SignInClient& client = KRV_GoogleSignInManager::Client(runtime);
  // Subscribed before Init, so a result raised during the start is not missed.
  SubscribeOnce(client.ActionSignInFinished(), engine::Bind<&ThirdSDK::OnSignInFinished>(this));
  client.Init(DataGameParam::GetGoogleClientId(runtime));
}

void ThirdSDK::GoogleLogin(GoogleLoginCallback callback) {
  // A new login replaces the callback of an earlier one, which then gets no result.
  googleLoginCB = std::move(callback);
  KRV_GoogleSignInManager::Client(GetRuntime()).SignIn();
}

void ThirdSDK::OnSignInFinished(const GoogleSignResult& result) {
  Log::Info("OnSignInFinished: " + std::to_string(result.Response) + " " + result.Message);
  // Unlike the device callback this one is not cleared, so it also gets later results until
  // GoogleLogin replaces it.
  if (googleLoginCB) googleLoginCB(result);
}

void ThirdSDK::GoogleLoginOut(bool isReload) {
  // The sign-out is requested first, so a reload never starts the login ahead of it.
  KRV_GoogleSignInManager::Client(GetRuntime()).SignOut();
  BecomeGuest(isReload);
}

// ---------------------------------------------------------------- Facebook login

void ThirdSDK::InitFB() {
  engine::Runtime& runtime = GetRuntime();
  SubscribeOnce(KRV_FacebookLoginManager::ActionLoginFinished(runtime),
                engine::Bind<&ThirdSDK::OnFacebookLoginFinished>(this));
  KRV_FacebookLoginManager::Client(runtime).Init();
}

void ThirdSDK::FBLogin(FBLoginCallback callback) {
  // Stored before the client is called, so a result that comes at once goes to the new callback.
  fbLoginCB = std::move(callback);
  KRV_FacebookLogin& client = KRV_FacebookLoginManager::Client(GetRuntime());
  client.Logout();
  client.Login();
}

void ThirdSDK::OnFacebookLoginFinished(const FacebookLoginResult& result) {
  // Stays stored after the call, as the Google callback does.
  if (fbLoginCB) fbLoginCB(result);
}

void ThirdSDK::FBLoginOut(bool isReload) {
  KRV_FacebookLoginManager::Client(GetRuntime()).Logout();
  BecomeGuest(isReload);
}

// Writes the guest type to the live user and to the stored preferences, which outlast this run.
// Both come before the reload, so a login starting over finds guest in either place.
void ThirdSDK::BecomeGuest(bool isReload) {
  constexpr int32_t kGuest = static_cast<int32_t>(ELoginType::Guest);
  if (DataCenter::instance) DataCenter::instance->m_dataCenterUser->SetLoginType(kGuest);
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, kGuest);
  if (isReload) FrameworkEntry::GetModule<LoginManager>()->ReloadLogin();
}

}  // namespace tv
