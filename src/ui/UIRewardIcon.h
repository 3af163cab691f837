#pragma once
// The icon of any reward id: crew fragments in their fragment look (icon plus the crew member's fragment
// frame), everything else in the normal icon, crew heads there at 0.85 scale. RewardLook holds these
// rules for every reward widget.
//
// Template fields: imgNormalIcon, objRoleFragment, imgRoleFragment, imgRoleFrame (paths).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

// The rules the reward widgets share: id ranges, icon sprites and quality tables.
struct RewardLook {
  RewardLook() = delete;

  static constexpr int32_t kFragmentMin = 20000;
  static constexpr int32_t kFragmentMax = 29999;
  static constexpr int32_t kFragmentOffset = 10000;
  static constexpr float kRoleIconScale = 0.85f;
  static constexpr size_t kQualityCount = 4;

  static bool IsFragmentId(int32_t id) { return id >= kFragmentMin && id <= kFragmentMax; }
  // DataCenter::GetRewardQuality brought into 1..4 (item quality 0 is valid data, crew quality may be 5),
  // so the four-entry tables are never read out of range.
  static int32_t ClampedQuality(int32_t id);
  // The sprite from Common_Normal (UI::GetSprite reports a miss); null without a window manager.
  static void SetSprite(engine::Image* image, std::string_view spriteName);
  // Fills the fragment look (icon and the frame of crew id − 10000) or the normal icon (sprite and scale)
  // for the id, leaving every part's visibility alone. A fragment of an unknown crew member keeps its
  // frame and logs an error.
  static void FillIcon(int32_t id, engine::Image* normalIcon, engine::Image* roleFragment,
                       engine::Image* roleFrame);
  static void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
  }
  template <class C>
  static void SetActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) c->GetObject().SetActive(active);
  }
};

class UIRewardIcon : public engine::Behaviour {
 public:
  TV_CLASS(UIRewardIcon, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the id's look and hides the other one (no count, no quality).
  void RefreshShow(int32_t id);

  engine::Ref<engine::Image> imgNormalIcon;
  engine::Ref<engine::Object> objRoleFragment;
  engine::Ref<engine::Image> imgRoleFragment;
  engine::Ref<engine::Image> imgRoleFrame;
};

}  // namespace tv
