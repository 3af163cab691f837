#pragma once
// One day card of the seven-day check-in: the day's name and reward (an item with its count, or a crew
// member with its frame and quality badge), the cover of a signed-in day and the "today" highlight, whose
// two skeleton halves loop the small or, on the last day's large card, the large pair. A tap claims
// today's card through the window, previews a later day's reward and does nothing on a signed-in day.
//
// Template fields: skeletonBottom, skeletonTop, img_bg, img_icon, txt_title, txt_amount, go_roleNode,
// img_roleFrame, go_mask, img_roleIcon, img_quality, go_signedInNode, go_current, iconOnceScale,
// roleOnceScale (paths); the Button on the card's own object is the tap.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/ConfigTask.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/SevenDayScreens.h"
#include "ui/UIEffect_OnceScale.h"

namespace tv {

class UISevenCheckInItem;

// What a card asks of the window that holds it.
class UISevenCheckinFunc {
 public:
  virtual ~UISevenCheckinFunc() = default;
  virtual void OnClickCard(UISevenCheckInItem& card) = 0;
  // The window's own atlas, else Common_Normal.
  virtual std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view name) const = 0;
  // Runs once when the window's opening has finished.
  virtual void RegisterScaleEffectAction(std::function<void()> action) = 0;
};

class UISevenCheckInItem : public engine::Behaviour {
 public:
  TV_CLASS(UISevenCheckInItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::array<const char*, 7> DAYS_NAME = SevenDayScreens::kDayNames;
  static constexpr std::array<const char*, 5> qualitySpName{"universal_img_role01", "universal_img_role02",
                                                            "universal_img_role03", "universal_img_role04",
                                                            "universal_img_role05"};
  static constexpr engine::Vector2 mSkeletonBottomSmallPos{-3.6f, 7};
  static constexpr engine::Vector2 mSkeletonUpSmallPos{-4, 10};
  static constexpr engine::Vector2 mSkeletonBottomLargePos{0, 8};
  static constexpr engine::Vector2 mSkeletonUpLargePos{2, 9};
  static constexpr float kSmallCurrentWidth = 246;
  static constexpr float kLargeCurrentWidth = 466;
  static constexpr float kLargeCardWidth = 428;

  // The frame of a crew quality, the quality held to 1-5.
  static const char* QualityFrame(int32_t quality);
  // Whether the row's card can be claimed now: an earlier UTC day since the last check-in, and the next
  // day in line. False without a user record.
  static bool IsClaimable(const ConfigSevenCheckin& row);

  // Stores the row and the window, registers the pop, then draws the card.
  void RefreshShow(std::shared_ptr<const ConfigSevenCheckin> row, UISevenCheckinFunc* window);
  // Both halves shown or hidden, back to their set-up pose, placed and looping the chosen form's pair.
  void SetCurrentState(bool visible, bool large);
  void RefreshItem();
  // Both pops, for a day not yet signed in.
  void PlayScaleAnim();
  void OnClickCard();

  // --- template
  engine::Ref<engine::UiSkeleton> skeletonBottom;
  engine::Ref<engine::UiSkeleton> skeletonTop;
  engine::Ref<engine::Image> img_bg;
  engine::Ref<engine::Image> img_icon;
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Text> txt_amount;
  engine::Ref<engine::Object> go_roleNode;
  engine::Ref<engine::Image> img_roleFrame;
  engine::Ref<engine::Object> go_mask;
  engine::Ref<engine::Image> img_roleIcon;
  engine::Ref<engine::Image> img_quality;
  engine::Ref<engine::Object> go_signedInNode;
  engine::Ref<engine::Object> go_current;
  engine::Ref<UIEffect_OnceScale> iconOnceScale;
  engine::Ref<UIEffect_OnceScale> roleOnceScale;
  // --- state
  std::shared_ptr<const ConfigSevenCheckin> mConfig;
  engine::InterfaceRef<UISevenCheckinFunc> mDelegate;

 protected:
  void Awake() override;

 private:
  // The row's reward as [id, count]; null (logged) for a reward shorter than that.
  const std::vector<int32_t>* Reward() const;
  void PreviewReward() const;
};

}  // namespace tv
