/*
 * Decides what a profile change costs, shows that cost, and reports a refusal through a prompt or
 * a passing tip. ReadCost makes the id and count pair that ShowCost puts on the widgets, using
 * SetCommonSprite for the background. The prompt and the tip leave callbacks that run later, so
 * these hold a Ref and look their target up again.
 */
#include "platform/ProfileScreenSupport.h"

#include <utility>

#include "data/Config.h"
#include "data/DataCenter.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Ref.h"
#include "engine/tween/UiTween.h"
#include "framework/Log.h"
#include "framework/UtilString.h"
#include "lobby/JumpManager.h"
#include "ui/UI.h"

namespace tv::profile_screen {
namespace {

// The name ties a pending hide to its cancel: ShowTip must use the same one for both.
constexpr const char* kHideTipInvoke = "HideTips";

std::string WorldParam(std::string_view name, std::string_view fallback) {
  return Config::instance ? Config::instance->wordParamDic.GetParamValue(name, fallback)
                          : std::string(fallback);
}

}  // namespace

void SetCommonSprite(engine::Image* image, std::string_view spriteName, bool nativeSize,
                     ESpriteAtlasType atlas) {
  if (!image) return;
  // With no UI to supply a sprite the image is cleared, so it does not go on showing an earlier
  // one.
  if (spriteName.empty() || !UI::instance) {
    image->SetSprite(nullptr);
    return;
  }
  image->SetSprite(UI::instance->GetSprite(spriteName, atlas));
  if (nativeSize) image->FitNativeSize();
}

RewardEntry ReadCost(int32_t permitId, std::string_view paramName) {
  // A held permit settles the cost before the parameter is read.
  if (DataCenter::instance && DataCenter::instance->m_dataCenterProp->HasProp(permitId)) return {permitId, 1};
  const std::string text = WorldParam(paramName, kDefaultCost);
  const IntArray numbers = UtilString::SplitToInt(text, ",");
  // "1,500" gives item 1, count 500; numbers after the second are ignored.
  if (numbers && numbers->size() >= 2) return {(*numbers)[0], (*numbers)[1]};
  Log::Warning(std::string(paramName) + " is not \"id,count\"; the default cost applies");
  const IntArray fallback = UtilString::SplitToInt(kDefaultCost, ",");
  return {(*fallback)[0], (*fallback)[1]};
}

void ShowCost(const RewardEntry& cost, UIPropIcon* icon, engine::Text* count, engine::Image* bottom) {
  if (cost.size() < 2) return;
  if (icon) icon->RefreshShow(cost[0]);
  if (count) count->SetText(std::to_string(cost[1]));
  SetCommonSprite(bottom, UtilSpritePath::GetQualityBottom(cost[0]));
}

void AskToBuyDiamonds(UIWindow& window) {
  const engine::Ref<UIWindow> kept(&window);
  UIAlertWindow::Open(
      kNotEnoughDiamonds,
      [kept] {
        if (UIWindow* shown = kept.Get()) shown->Hide();
        JumpManager::Jump_Shop(EShopGoods::diamond);
      },
      [] {});
}

void ShowTip(engine::Behaviour& owner, engine::CanvasGroup* panel, engine::Text* label,
             const std::string& text) {
  if (label) label->SetText(text);
  if (!panel) return;
  panel->GetObject().SetActive(true);
  engine::UiTween::Fade(*panel, 1.0f, kTipFadeSeconds);
  // With tips at 0 s and 1.5 s, the first hide would cut the second tip short at 2 s; cancelled,
  // the panel fades out at 3.5 s.
  owner.CancelInvokes(kHideTipInvoke);
  const engine::Ref<engine::CanvasGroup> group(panel);
  owner.Invoke(
      kHideTipInvoke,
      [group] {
        if (engine::CanvasGroup* shown = group.Get()) engine::UiTween::Fade(*shown, 0.0f, kTipFadeSeconds);
      },
      kTipStaySeconds);
}

}  // namespace tv::profile_screen
