#pragma once
// Where a silver or gold crew box is opened: free (silver only, when due), one box or ten. It shows the
// costs in keys or diamonds, colours the buttons by what the player can afford, offers to make up missing
// keys with diamonds and sends the player to the diamond shop when diamonds run short. The shop module
// pays and opens (read at each call, never kept), with this window as the one the reveals run on.
//
// The decorative effects show only while the window is on top, and first once the banner's opening
// animation has completed.
//
// Template fields (besides UIWindow's): panelFree, panelPay, panelRefresh, imgOneCost, imgTenCost,
// imgOneBg, imgTenBg, txtOneCost, txtTenCost, txtRefreshTime, txtButtonOne, txtButtonTen, banner,
// effects (a list), btnFree, btnOne, btnTen, btnClose (paths).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigShop.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"
#include "ui/UIWindow.h"

namespace tv {

class UICrewBoxWindow : public UIWindow {
 public:
  TV_CLASS(UICrewBoxWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kFreeNow = "当前可以免费开启1次";
  static constexpr const char* kPropShort = "道具不足。";
  static constexpr const char* kPropShortTitle = "提示";
  // The one-box and the ten-box asks differ by the question mark.
  static constexpr const char* kDiamondShortOne = "钻石不足，是否立刻前往购买？";
  static constexpr const char* kDiamondShortTen = "钻石不足，是否立刻前往购买";
  static constexpr const char* kMakeUpKeys = "缺少{0}个{1}，是否使用{2}钻石补足？";
  static constexpr const char* kMakeUpShort = "钻石数量不足，是否立刻购买？";

  // Keeps the row, hides the effects, shows.
  void ShowWindow(std::shared_ptr<const ConfigShopCrew> row);
  // The banner's opening, the costs, and the refreshes on item changes and free-box claims.
  void Show() override;
  // Hides, then drops the subscriptions.
  void Hide() override;
  void OnClickClose() { Hide(); }
  void OnShowEffectObject() override;
  void OnHideEffectObject() override;

  void RefreshShow();
  void RefreshLeftTime();
  void RefreshFreePanel();
  void RefreshPayPanel();
  // The player holds `count` keys; or the box has a diamond price, no key is held and `count` box prices
  // are affordable.
  bool CanOfferd(int32_t count) const;

  void OnclickFree();
  void OnClickOne();
  void OnClickTen();
  // Offers the keys a ten-box (or one-box) opening lacks for diamonds; on payment opens again.
  void HandleBuyProp(int32_t openType);

  engine::Ref<engine::Object> panelFree;
  engine::Ref<engine::Object> panelPay;
  engine::Ref<engine::Object> panelRefresh;
  engine::Ref<engine::Image> imgOneCost;
  engine::Ref<engine::Image> imgTenCost;
  engine::Ref<engine::Image> imgOneBg;
  engine::Ref<engine::Image> imgTenBg;
  engine::Ref<engine::Text> txtOneCost;
  engine::Ref<engine::Text> txtTenCost;
  engine::Ref<engine::Text> txtRefreshTime;
  engine::Ref<engine::Text> txtButtonOne;
  engine::Ref<engine::Text> txtButtonTen;
  engine::Ref<engine::UiSkeleton> banner;
  std::vector<engine::Ref<engine::Object>> effects;
  engine::Ref<engine::Button> btnFree;
  engine::Ref<engine::Button> btnOne;
  engine::Ref<engine::Button> btnTen;
  engine::Ref<engine::Button> btnClose;

  std::shared_ptr<const ConfigShopCrew> configShopCrew;
  int32_t propId = 0;
  PropSource propSource = PropSource::None;
  bool m_bUpdate = false;
  bool m_bIsHide = false;

 protected:
  void Awake() override;
  // While the silver countdown runs: the free group once the free box is due, else the time left.
  void Update() override;

 private:
  bool IsSilver() const;
  int32_t Keys() const;
  void SetEffects(bool shown);
  void OpenBoxes(int32_t openType);
  void OnShopChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

}  // namespace tv
