/*
 * Plays the level-up popup as a chain of steps, each started by the one before. ShowWindow fills
 * in the texts and picture, resets the countdown state and starts the animations; events of the
 * badge reveal the remaining parts, and the end of its opening animation starts the countdown that
 * Update runs down. The close button and the countdown both end in Hide, which restores the music
 * volume and clears the pending level-up. Callbacks hold a Ref to the window, as they can fire
 * after it has gone.
 */
#include "platform/UIUserLevelUpWindow.h"

#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilityText.h"
#include "sailing/SailingManager.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

namespace {

constexpr std::string_view kUpgradeSound = "ui_player_upgrade";

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// autoCloseTime is listed so that the template can replace its default; the running counters are
// not.
engine::FieldList UIUserLevelUpWindow::Fields() {
  return engine::FieldsOf<UIUserLevelUpWindow>()
      .Extend(UIWindow::Fields())
      .Field("txtOrigin", &UIUserLevelUpWindow::txtOrigin)
      .Field("txtCurrent", &UIUserLevelUpWindow::txtCurrent)
      .Field("imgRole", &UIUserLevelUpWindow::imgRole)
      .Field("txtAutoClose", &UIUserLevelUpWindow::txtAutoClose)
      .Field("skeletonBadge", &UIUserLevelUpWindow::skeletonBadge)
      .Field("skeletonGlow", &UIUserLevelUpWindow::skeletonGlow)
      .Field("skeletonSparkles", &UIUserLevelUpWindow::skeletonSparkles)
      .Field("bgGlow", &UIUserLevelUpWindow::bgGlow)
      .Field("imgBg", &UIUserLevelUpWindow::imgBg)
      .Field("button", &UIUserLevelUpWindow::button)
      .Field("autoCloseTime", &UIUserLevelUpWindow::autoCloseTime);
}

std::string UIUserLevelUpWindow::CountDownText(float seconds) {
  return "<color=#FF1E2EFF>" + Utility::Text::Format("{0}", seconds) + "秒</color>后自动关闭";
}

void UIUserLevelUpWindow::Awake() {
  UIWindow::Awake();
  if (button) button->onClick.Add(engine::Bind<&UIUserLevelUpWindow::OnClickClose>(this));
}

void UIUserLevelUpWindow::Start() {
  UIWindow::Start();
  const engine::Ref<UIUserLevelUpWindow> self(this);
  // Builds a handler for one part from a pointer to its member, so the part is looked up when the
  // event fires and not when it is registered.
  const auto showing = [self](engine::Ref<engine::Object> UIUserLevelUpWindow::*part) {
    return [self, part] {
      if (UIUserLevelUpWindow* window = self.Get()) SetShown(window->*part, true);
    };
  };
  engine::UiSkeleton* badge = skeletonBadge.Get();
  DynamicEffectManager::RegisterEvent(badge, "beijingguang", showing(&UIUserLevelUpWindow::bgGlow));
  DynamicEffectManager::RegisterEvent(badge, "diban", showing(&UIUserLevelUpWindow::imgBg));
  DynamicEffectManager::RegisterEvent(badge, "click_to_close", [self] {
    if (UIUserLevelUpWindow* window = self.Get(); window && window->button)
      window->button->GetObject().SetActive(true);
  });
}

void UIUserLevelUpWindow::ShowWindow(int32_t oldLevel, int32_t newLevel) {
  const engine::Ref<UIUserLevelUpWindow> self(this);
  // Comes before the music is lowered, so the early return below leaves the volume untouched.
  Show();
  // Finishing a closing under way runs hide hooks, which may have removed the window.
  if (!self || IsDestroyPending()) return;
  if (txtOrigin) txtOrigin->SetText("Lv." + std::to_string(oldLevel));
  if (txtCurrent) txtCurrent->SetText("Lv." + std::to_string(newLevel));
  const DataCenterUser* user = records::User();
  const bool male = user && user->m_iSex == 1;
  if (imgRole)
    if (auto sprite = GetSprite(male ? "player_img_upgrade_male" : "player_img_upgrade_female",
                                ESpriteAtlasType::Window))
      imgRole->SetSprite(std::move(sprite));

  // Counts down on a copy, so autoCloseTime keeps its full value for the next showing.
  m_iCurrentCloseTime = autoCloseTime;
  m_fDelta = 0.0f;
  if (txtAutoClose) txtAutoClose->GetObject().SetActive(false);
  // Stops a countdown left from an earlier showing from running during the new opening animation.
  m_bCountDown = false;

  PlayAnimation();

  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  audio.SetCategoryVolume(kMusicCategory, kMusicVolumeWhileShown);
  audio.PlaySound(kUpgradeSound);
}

void UIUserLevelUpWindow::PlayAnimation() {
  // Hides what the badge's events will show again; without this, a second showing would start with
  // the parts already visible.
  SetShown(bgGlow, false);
  SetShown(imgBg, false);
  if (button) button->GetObject().SetActive(false);
  DynamicEffectManager::Play(skeletonGlow.Get(), "levelupguang", false);

  const engine::Ref<engine::UiSkeleton> sparkles = skeletonSparkles;
  // "lizi_appear" plays first, and its completion starts the looping "lizi_idle".
  DynamicEffectManager::PlaySkeletonAnimationCallBack(sparkles.Get(), "lizi_appear", [sparkles] {
    DynamicEffectManager::Play(sparkles.Get(), "lizi_idle", true);
  });
  const engine::Ref<UIUserLevelUpWindow> self(this);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(skeletonBadge.Get(), "appear", [self] {
    if (UIUserLevelUpWindow* window = self.Get()) window->StartCountDown();
  });
}

void UIUserLevelUpWindow::StartCountDown() {
  DynamicEffectManager::Play(skeletonBadge.Get(), "idle", true);
  if (txtAutoClose) {
    txtAutoClose->GetObject().SetActive(true);
    txtAutoClose->SetText(CountDownText(m_iCurrentCloseTime));
  }
  m_bCountDown = true;
}

void UIUserLevelUpWindow::Update() {
  UIWindow::Update();
  if (!m_bCountDown) return;
  m_fDelta += GetRuntime().DeltaTime();
  if (m_fDelta < 1.0f) return;
  // Set to 0, not reduced by a second: the rest of a long frame is dropped.
  m_fDelta = 0.0f;
  // With 2 seconds the text shows 2, then 1 after the first full second; the next step reaches 0
  // and hides the window.
  m_iCurrentCloseTime -= 1.0f;
  if (txtAutoClose) txtAutoClose->SetText(CountDownText(m_iCurrentCloseTime));
  if (m_iCurrentCloseTime <= 0.0f) Hide();
}

void UIUserLevelUpWindow::Hide() {
  UIWindow::Hide();
  // Goes back to a fixed 1, not to the volume the category had before the popup.
  GetRuntime().Service<engine::AudioManager>().SetCategoryVolume(kMusicCategory, 1.0f);
  FrameworkEntry::GetModule<SailingManager>()->dataUserLevelUpInfo.reset();
}

}  // namespace tv
