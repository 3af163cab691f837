/*
 * Drives the crew box window from one shop row: the row decides silver or gold, and that picks the
 * banner animations, the key item and the source passed on with a diamond payment. ShowWindow must
 * store the row before Show runs, because Show derives propId from it and the key counts depend on
 * propId. After that, RefreshShow chooses between the free and the pay panel, on show and on each
 * subscribed event, while Update polls only the silver countdown. A tap goes through OpenBoxes to
 * the shop module, whose result decides whether a toast, a jump to the diamond shop or an offer to
 * make up keys follows.
 */
#include "progression/UICrewBoxWindow.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LobbyEventArgs.h"
#include "framework/PlayerEventArgs.h"
#include "framework/Util.h"
#include "framework/UtilityText.h"
#include "lobby/JumpManager.h"
#include "progression/ShopManager.h"
#include "progression/UIShopItem_CrewBox.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

// The same id serves for the diamond icon, the player's balance and the payment string.
constexpr int32_t kDiamondId = 2;
constexpr int32_t kOneBoxKeys = 1;
// Ten boxes cost nine keys, and the diamond price follows the same count: at 100 diamonds a box
// the ten-box button asks 900.
constexpr int32_t kTenBoxKeys = 9;
constexpr const char* kAffordableCost = "D9996A";

struct ButtonLook {
  const char* background;
  const char* text;
};
constexpr ButtonLook kOneAffordable{"universal_btn_bottom01", "983402"};
constexpr ButtonLook kTenAffordable{"universal_btn_bottom04", "4B548F"};
constexpr ButtonLook kUnaffordable{"universal_btn_bottom02", "4D4D4D"};

// Only the background needs the UI instance; the text colours are set without it. The cost turns
// red when it can't be paid, whatever the look says.
void SetLook(const engine::Ref<engine::Image>& background, const engine::Ref<engine::Text>& buttonText,
             const engine::Ref<engine::Text>& costText, const ButtonLook& look, bool affordable) {
  if (engine::Image* image = background.Get(); image && UI::instance)
    image->SetSprite(UI::instance->GetSprite(look.background, ESpriteAtlasType::Common_Grid));
  CrewUi::SetColor(buttonText, look.text);
  if (engine::Text* cost = costText.Get())
    cost->SetColor(affordable ? Util::HexToColor(kAffordableCost) : engine::Color::Red());
}

}  // namespace

engine::FieldList UICrewBoxWindow::Fields() {
  using W = UICrewBoxWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("panelFree", &W::panelFree)
      .Field("panelPay", &W::panelPay)
      .Field("panelRefresh", &W::panelRefresh)
      .Field("imgOneCost", &W::imgOneCost)
      .Field("imgTenCost", &W::imgTenCost)
      .Field("imgOneBg", &W::imgOneBg)
      .Field("imgTenBg", &W::imgTenBg)
      .Field("txtOneCost", &W::txtOneCost)
      .Field("txtTenCost", &W::txtTenCost)
      .Field("txtRefreshTime", &W::txtRefreshTime)
      .Field("txtButtonOne", &W::txtButtonOne)
      .Field("txtButtonTen", &W::txtButtonTen)
      .Field("banner", &W::banner)
      .Field("effects", &W::effects)
      .Field("btnFree", &W::btnFree)
      .Field("btnOne", &W::btnOne)
      .Field("btnTen", &W::btnTen)
      .Field("btnClose", &W::btnClose);
}

void UICrewBoxWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnFree.Get())
    button->onClick.Add(engine::Bind<&UICrewBoxWindow::OnclickFree>(this));
  if (engine::Button* button = btnOne.Get())
    button->onClick.Add(engine::Bind<&UICrewBoxWindow::OnClickOne>(this));
  if (engine::Button* button = btnTen.Get())
    button->onClick.Add(engine::Bind<&UICrewBoxWindow::OnClickTen>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UICrewBoxWindow::OnClickClose>(this));
}

// Without a row this is false, so the window falls back to the gold animations and key.
bool UICrewBoxWindow::IsSilver() const {
  return configShopCrew && configShopCrew->goodsType == ShopManager::kSilverGoodsType;
}

// Counts the key chosen by the last Show; before the first one propId is still 0. Missing player
// records count as no keys.
int32_t UICrewBoxWindow::Keys() const {
  const DataCenterProp* props = records::Props();
  return props ? props->GetPropCount(propId) : 0;
}

// Leaves m_bIsHide alone, so callers that change whether the window is covered must set the flag
// themselves.
void UICrewBoxWindow::SetEffects(bool shown) {
  for (const auto& effect : effects) CrewUi::SetActive(effect, shown);
}

void UICrewBoxWindow::ShowWindow(std::shared_ptr<const ConfigShopCrew> row) {
  configShopCrew = std::move(row);
  SetEffects(false);
  Show();
}

void UICrewBoxWindow::Show() {
  // The base show may end with this window destroyed, so the reference is taken first and checked
  // before any member is touched.
  const engine::Ref<UICrewBoxWindow> self(this);
  UIWindow::Show();
  if (!self || IsDestroyPending()) return;
  // The base show brought the effects up; they wait for the banner's opening.
  SetEffects(false);
  // Cleared before the banner starts, since its callback reads the flag to decide about the
  // effects.
  m_bIsHide = false;
  const bool silver = IsSilver();
  const char* idle = silver ? "baiyin_idle" : "huangjin_idle";
  // The callback can arrive after the window is gone or covered. The idle loop starts in either
  // case while the window exists, but the effects wait for OnShowEffectObject if something covers
  // it by then.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      banner.Get(), silver ? "baiyin_appear" : "huangjin_appear", [self, idle] {
        UICrewBoxWindow* window = self.Get();
        if (!window) return;
        DynamicEffectManager::Play(window->banner.Get(), idle, true);
        if (!window->m_bIsHide) window->SetEffects(true);
      });
  // Must come before RefreshShow, which counts keys and picks the cost icon by propId.
  propId = silver ? ShopManager::kSilverKeyId : ShopManager::kGoldKeyId;
  propSource = silver ? PropSource::CrewBox_Silver : PropSource::CrewBox_Gold;
  RefreshShow();
  if (EventComponent* bus = EventComponent::instance) {
    const auto handler = engine::Bind<&UICrewBoxWindow::OnShopChange>(this);
    bus->Subscribe(PropChangeEventArgs::EventId, handler, true);
    bus->Subscribe(ShopCrewBoxEventArgs::EventId, handler, true);
  }
}

void UICrewBoxWindow::Hide() {
  UIWindow::Hide();
  if (EventComponent* bus = EventComponent::instance) {
    // Builds the same binding as Show; the object and the method must match there and here for the
    // removal to find it.
    const auto handler = engine::Bind<&UICrewBoxWindow::OnShopChange>(this);
    bus->Unsubscribe(PropChangeEventArgs::EventId, handler);
    bus->Unsubscribe(ShopCrewBoxEventArgs::EventId, handler);
  }
}

void UICrewBoxWindow::OnShowEffectObject() {
  SetEffects(true);
  m_bIsHide = false;
}

// Setting the flag also holds back a banner animation that is still running: its callback would
// otherwise light the effects under the covering window.
void UICrewBoxWindow::OnHideEffectObject() {
  SetEffects(false);
  m_bIsHide = true;
}

// Gold has no free box, so it hides the countdown group and goes straight to the costs. Silver
// keeps that group in both states, as it shows either the free notice or the time left.
void UICrewBoxWindow::RefreshShow() {
  if (!configShopCrew) return;
  if (!IsSilver()) {
    CrewUi::SetActive(panelRefresh, false);
    RefreshPayPanel();
    return;
  }
  CrewUi::SetActive(panelRefresh, true);
  if (FrameworkEntry::GetModule<ShopManager>()->CanClaimFreeBox()) {
    RefreshFreePanel();
  } else {
    RefreshPayPanel();
    RefreshLeftTime();
  }
}

void UICrewBoxWindow::Update() {
  UIWindow::Update();
  // m_bUpdate is also set for gold, because both kinds share RefreshPayPanel; the silver test is
  // what keeps gold out of the polling.
  if (!m_bUpdate || !IsSilver()) return;
  if (FrameworkEntry::GetModule<ShopManager>()->CanClaimFreeBox())
    RefreshFreePanel();
  else
    RefreshLeftTime();
}

void UICrewBoxWindow::RefreshLeftTime() {
  CrewUi::SetText(txtRefreshTime, UIShopItem_CrewBox::FreeCountdownText());
}

// Stops the polling, so the switch from countdown to free happens once. It starts again when
// RefreshPayPanel next runs, for example from the event after a claim.
void UICrewBoxWindow::RefreshFreePanel() {
  m_bUpdate = false;
  CrewUi::SetActive(panelFree, true);
  CrewUi::SetActive(panelPay, false);
  CrewUi::SetText(txtRefreshTime, kFreeNow);
}

void UICrewBoxWindow::RefreshPayPanel() {
  // Set ahead of the row check, so this runs even when no costs can be filled in.
  m_bUpdate = true;
  CrewUi::SetActive(panelFree, false);
  CrewUi::SetActive(panelPay, true);
  if (!configShopCrew) return;
  const int32_t keys = Keys();
  const int64_t price = configShopCrew->diamond;
  // Diamonds are shown only when no key is held at all. With 3 keys the buttons read 3/1 and 3/9,
  // even if the box has a diamond price; the missing 6 are then a matter for HandleBuyProp. A box
  // without a price shows 0/1 and 0/9.
  if (price > 0 && keys == 0) {
    const std::string icon = UtilSpritePath::GetPropIconPath(kDiamondId);
    CrewUi::SetSprite(imgOneCost, icon);
    CrewUi::SetSprite(imgTenCost, icon);
    CrewUi::SetText(txtOneCost, Utility::Text::Format("{0}", price));
    CrewUi::SetText(txtTenCost, Utility::Text::Format("{0}", price * kTenBoxKeys));
  } else {
    const std::string icon = UtilSpritePath::GetPropIconPath(propId);
    CrewUi::SetSprite(imgOneCost, icon);
    CrewUi::SetSprite(imgTenCost, icon);
    CrewUi::SetText(txtOneCost, Utility::Text::Format("{0}/{1}", keys, kOneBoxKeys));
    CrewUi::SetText(txtTenCost, Utility::Text::Format("{0}/{1}", keys, kTenBoxKeys));
  }
  // Each button is judged by itself: with 3 keys one box looks affordable while ten gets the
  // unaffordable look and a red cost.
  const bool one = CanOfferd(kOneBoxKeys);
  SetLook(imgOneBg, txtButtonOne, txtOneCost, one ? kOneAffordable : kUnaffordable, one);
  const bool ten = CanOfferd(kTenBoxKeys);
  SetLook(imgTenBg, txtButtonTen, txtTenCost, ten ? kTenAffordable : kUnaffordable, ten);
}

// Mirrors the choice of currency in RefreshPayPanel, so the colour fits the cost shown; change
// both together. With no keys, a price of 100 and 500 diamonds, one box passes (500 >= 100) and
// ten fails (500 < 900). With 3 keys ten fails whatever the diamonds. This only colours the
// buttons; OpenBoxes leaves the decision to the shop module.
bool UICrewBoxWindow::CanOfferd(int32_t count) const {
  const int32_t keys = Keys();
  if (keys >= count) return true;
  if (!configShopCrew || configShopCrew->diamond <= 0 || keys != 0) return false;
  const DataCenterProp* props = records::Props();
  const int64_t diamonds = props ? props->GetPropCount(kDiamondId) : 0;
  return diamonds >= int64_t{count} * configShopCrew->diamond;
}

void UICrewBoxWindow::OnclickFree() {
  // Nothing is refreshed here: the panel changes when the claim's event reaches OnShopChange.
  FrameworkEntry::GetModule<ShopManager>()->ClaimFreeBox(this);
}

void UICrewBoxWindow::OnClickOne() {
  OpenBoxes(ShopManager::kOpenOne);
}

void UICrewBoxWindow::OnClickTen() {
  OpenBoxes(ShopManager::kOpenTen);
}

// Also called again by HandleBuyProp after a payment, so every opening passes through the shop
// module's own check.
void UICrewBoxWindow::OpenBoxes(int32_t openType) {
  const EShopOpenBoxResult result =
      FrameworkEntry::GetModule<ShopManager>()->OpenShopBox(configShopCrew.get(), openType, this);
  const engine::Ref<UICrewBoxWindow> self(this);
  switch (result) {
    case EShopOpenBoxResult::success:
      break;
    case EShopOpenBoxResult::propBuy:
      HandleBuyProp(openType);
      break;
    case EShopOpenBoxResult::propNotEnough:
      if (UI::instance)
        if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>())
          toast->ShowWindow(kPropShort, kPropShortTitle);
      break;
    case EShopOpenBoxResult::diamondNotEnough:
      UIAlertWindow::Open(
          openType == ShopManager::kOpenOne ? kDiamondShortOne : kDiamondShortTen,
          [self] {
            if (UICrewBoxWindow* window = self.Get()) window->Hide();
            JumpManager::Jump_Shop(EShopGoods::diamond);
          },
          [] {});
      break;
  }
}

// Works out the shortfall at the moment of asking: for ten boxes with 4 keys held, need is 9 - 4 =
// 5, and at 100 diamonds a key the price is 500.
void UICrewBoxWindow::HandleBuyProp(int32_t openType) {
  if (!configShopCrew) return;
  const int32_t need = (openType == ShopManager::kOpenOne ? kOneBoxKeys : kTenBoxKeys) - Keys();
  const int64_t price = int64_t{need} * configShopCrew->diamond;
  const ConfigProp* key = ConfigTables::PropRow(propId);
  const std::string message = Utility::Text::Format(kMakeUpKeys, need, key ? key->propName : "", price);
  const engine::Ref<UICrewBoxWindow> self(this);
  UIAlertWindow::Open(
      message,
      [self, openType, need, price] {
        UICrewBoxWindow* window = self.Get();
        DataCenterProp* props = records::Props();
        if (!window || !props) return;
        // The payment comes first and its result guards the keys: they are added only once the
        // diamonds have been taken. Both strings use the "id,count" form.
        if (props->JudgeAndDescProp(Utility::Text::Format("{0},{1}", kDiamondId, price),
                                    window->propSource)) {
          props->AddProp(Utility::Text::Format("{0},{1}", window->propId, need));
          // With the missing keys added, the same opening is asked for again.
          window->OpenBoxes(openType);
          return;
        }
        UIAlertWindow::Open(
            kMakeUpShort,
            [self] {
              JumpManager::Jump_Shop(EShopGoods::diamond);
              // The reference is resolved again after the jump instead of reusing the pointer from
              // before it.
              if (UICrewBoxWindow* shown = self.Get()) shown->Hide();
            },
            [] {});
      },
      [] {});
}

void UICrewBoxWindow::OnShopChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshShow();
}

}  // namespace tv
