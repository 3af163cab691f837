/*
 * Draws one check-in card from its config row and decides what a tap on it does. RefreshShow comes
 * first: it stores the row and the window that RefreshItem, PlayScaleAnim and OnClickCard read
 * later. Whether a day is signed in, claimable or still ahead is not kept on the card but worked
 * out from the user record at each call, so the picture follows a check-in only after the next
 * RefreshShow. The claim itself is left to the window.
 */
#include "progression/UISevenCheckInItem.h"

#include <algorithm>
#include <vector>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "progression/UISevenCheckInWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/RectTransformExtension.h"
#include "ui/UI.h"

namespace tv {

namespace {

engine::RectTransform* RectOf(engine::Object& object) {
  return dynamic_cast<engine::RectTransform*>(&object.GetTransform());
}

void SetWidth(engine::Object* object, float width) {
  if (engine::RectTransform* rect = object ? RectOf(*object) : nullptr)
    RectTransformExtension::SetSizeWidth(*rect, width);
}

// The old tracks are cleared and the pose reset before the new loop starts, so a card redrawn in
// the other form keeps nothing of its earlier animation. A hidden half goes through the same
// steps; a missing one is skipped.
void PlaceHalf(engine::UiSkeleton* half, bool visible, engine::Vector2 position, const char* animation) {
  if (!half) return;
  half->GetObject().SetActive(visible);
  if (engine::SkeletonPose* pose = half->Pose()) pose->ResetToSetup();
  if (engine::AnimationState* state = half->State()) state->ClearAll();
  if (engine::RectTransform* rect = RectOf(half->GetObject())) rect->SetAnchoredPosition(position);
  DynamicEffectManager::Play(half, animation, true);
}

}  // namespace

engine::FieldList UISevenCheckInItem::Fields() {
  using C = UISevenCheckInItem;
  return engine::FieldsOf<C>()
      .Field("skeletonBottom", &C::skeletonBottom)
      .Field("skeletonTop", &C::skeletonTop)
      .Field("img_bg", &C::img_bg)
      .Field("img_icon", &C::img_icon)
      .Field("txt_title", &C::txt_title)
      .Field("txt_amount", &C::txt_amount)
      .Field("go_roleNode", &C::go_roleNode)
      .Field("img_roleFrame", &C::img_roleFrame)
      .Field("go_mask", &C::go_mask)
      .Field("img_roleIcon", &C::img_roleIcon)
      .Field("img_quality", &C::img_quality)
      .Field("go_signedInNode", &C::go_signedInNode)
      .Field("go_current", &C::go_current)
      .Field("iconOnceScale", &C::iconOnceScale)
      .Field("roleOnceScale", &C::roleOnceScale);
}

void UISevenCheckInItem::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UISevenCheckInItem::OnClickCard>(this));
}

const char* UISevenCheckInItem::QualityFrame(int32_t quality) {
  // The frames are stored from index 0 while qualities count from 1: quality 3 takes index 2, 0 is
  // held to 1 and takes index 0, and 9 is held to 5 and takes index 4.
  const int32_t clamped = std::clamp(quality, 1, static_cast<int32_t>(qualitySpName.size()));
  return qualitySpName[static_cast<size_t>(clamped - 1)];
}

bool UISevenCheckInItem::IsClaimable(const ConfigSevenCheckin& row) {
  const DataCenterUser* user = records::User();
  // Both tests are needed. With m_checkinDays at 2 only the row of day 3 passes; right after that
  // claim day 4 is next in line, but the day difference is 0, so it has to wait.
  return user && UtilTime::GetAbsDaysDifference(user->m_lastCheckinTime, UtilTime::GetServerTime()) != 0 &&
         row.day == user->m_checkinDays + 1;
}

const std::vector<int32_t>* UISevenCheckInItem::Reward() const {
  // The pointer reaches into the row held by mConfig, so callers use it at once and must not keep
  // it past a RefreshShow, which may let that row go.
  if (mConfig && mConfig->reward && mConfig->reward->size() >= 2) return &*mConfig->reward;
  Log::Error("[签到] 第{0}天的奖励不足两个数", mConfig ? mConfig->day : 0);
  return nullptr;
}

void UISevenCheckInItem::RefreshShow(std::shared_ptr<const ConfigSevenCheckin> row,
                                     UISevenCheckinFunc* window) {
  mConfig = std::move(row);
  mDelegate = window;
  if (!mConfig) return;
  if (window) {
    // The window runs the action later, when this card may be gone, so the closure holds a Ref and
    // tests it instead of capturing this.
    const engine::Ref<UISevenCheckInItem> self(this);
    window->RegisterScaleEffectAction([self] {
      if (UISevenCheckInItem* card = self.Get()) card->PlayScaleAnim();
    });
  }
  const bool claimable = IsClaimable(*mConfig);
  // The large form goes by the day number, whereas the window picks the large card's parent by
  // position in the table. Both fall on the same card only if the last row is the one with day 7
  // or above.
  const bool large = mConfig->day >= 7;
  if (engine::Image* background = img_bg.Get(); background && window)
    background->SetSprite(window->GetAtlasSprite(large ? "check_in_img_bottom05" : "check_in_img_bottom03"));
  SetCurrentState(claimable, large);
  if (claimable) SetWidth(go_current.Get(), large ? kLargeCurrentWidth : kSmallCurrentWidth);
  if (large) {
    SetWidth(&GetObject(), kLargeCardWidth);
    SetWidth(go_signedInNode.Get(), kLargeCardWidth);
  }
  // Has to follow the sprite change above, because the native size is taken from the sprite the
  // image holds.
  if (engine::Image* background = img_bg.Get()) background->FitNativeSize();
  CrewUi::SetText(txt_title, SevenDayScreens::DayName(mConfig->day));
  const DataCenterUser* user = records::User();
  // The count covers all days up to itself: at 3, the cards of days 1 to 3 get the cover and day 4
  // does not.
  CrewUi::SetActive(go_signedInNode, user && user->m_checkinDays >= mConfig->day);
  RefreshItem();
}

void UISevenCheckInItem::SetCurrentState(bool visible, bool large) {
  CrewUi::SetActive(go_current, visible);
  PlaceHalf(skeletonBottom.Get(), visible, large ? mSkeletonBottomLargePos : mSkeletonBottomSmallPos,
            large ? "large_down" : "small_down");
  PlaceHalf(skeletonTop.Get(), visible, large ? mSkeletonUpLargePos : mSkeletonUpSmallPos,
            large ? "large_up" : "small_up");
}

void UISevenCheckInItem::RefreshItem() {
  const std::vector<int32_t>* reward = Reward();
  // With a reward that is too short the icons and the amount stay as they were.
  if (!reward) return;
  const int32_t id = (*reward)[0];
  const std::string icon = DataCenter::GetRewardIcon(id);
  const bool crew = DataCenter::IsRoleId(id);
  // Both sides are switched on every draw, since a reused card may have shown the other kind of
  // reward before.
  CrewUi::SetActive(go_roleNode, crew);
  CrewUi::SetActive(img_icon, !crew);
  CrewUi::SetActive(txt_amount, !crew);
  if (crew) {
    CrewUi::SetSprite(img_roleIcon, icon);
    CrewUi::SetSprite(img_roleFrame, QualityFrame(DataCenter::GetRewardQuality(id)));
    const ConfigTables* tables = ConfigTables::Current();
    if (const auto role = tables ? tables->roleList.GetRoleById(id) : nullptr)
      CrewUi::SetSprite(img_quality, role->GetQualityIconPath(), true);
    else
      Log::Error("[签到] 角色配置不存在 roleId = {0}", id);
    return;
  }
  CrewUi::SetSprite(img_icon, icon);
  if (engine::Image* image = img_icon.Get()) {
    // Set for both cases, so a card that showed a box at full size goes back to 0.9 for another
    // item.
    const float scale = DataCenter::IsBoxId(id) ? 1.0f : 0.9f;
    image->GetTransform().SetLocalScale({scale, scale, scale});
  }
  CrewUi::SetText(txt_amount, "x" + std::to_string((*reward)[1]));
}

void UISevenCheckInItem::PlayScaleAnim() {
  const DataCenterUser* user = records::User();
  // The record is read again here because a check-in may have happened between registering the pop
  // and the end of the window's opening.
  if (!mConfig || !user || user->m_checkinDays >= mConfig->day) return;
  if (UIEffect_OnceScale* pop = iconOnceScale.Get()) pop->Play();
  if (UIEffect_OnceScale* pop = roleOnceScale.Get()) pop->Play();
}

void UISevenCheckInItem::OnClickCard() {
  const DataCenterUser* user = records::User();
  if (!mConfig || !user) return;
  if (IsClaimable(*mConfig)) {
    if (UISevenCheckinFunc* window = mDelegate.Get()) window->OnClickCard(*this);
    return;
  }
  // What remains after this test is a day still ahead. With three days signed in, the last of them
  // today, cards 1 to 3 do nothing and card 4 onwards shows its preview.
  if (user->m_checkinDays >= mConfig->day) return;
  PreviewReward();
}

void UISevenCheckInItem::PreviewReward() const {
  const std::vector<int32_t>* reward = Reward();
  if (!reward) return;
  // The callback captures nothing and finds the window through UI::instance, so it does not depend
  // on this card still existing.
  SevenDayScreens::ShowRewardPreview((*reward)[0], (*reward)[1], [] {
    if (UI* ui = UI::instance) ui->HideWindow<UISevenCheckInWindow>();
  });
}

}  // namespace tv
