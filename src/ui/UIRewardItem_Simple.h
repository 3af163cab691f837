#pragma once
// A static reward tile that can be resized: quality frame, count, and the fragment, crew or normal-icon
// look. The tile's size at creation (originSize) is the base of every scaling, so scaling again does
// not compound.
//
// Template fields: imgQuality, imgRoleFragment, imgRoleFrame, numText, fixContent, imgRole,
// imgRoleQuality, objRoleFragment, objRole, imgNormalIcon (paths).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/ConfigShop.h"
#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIRewardItem_Simple : public engine::Behaviour {
 public:
  TV_CLASS(UIRewardItem_Simple, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float REWARD_ITEM_DELAY = 0.075f;
  static constexpr int32_t SCROLL_LINE_COUNT = 4;

  // Refresh with the pair's id and count; an entry shorter than [id, count] is logged and shows nothing.
  void Refresh(const RewardEntry& reward, float scale, int32_t fontSize);
  // Hides every look and the count, then: the count (not negative) with the font size; the fragment
  // look, the crew look (square head and quality badge) or the normal icon at scale 1; the quality
  // frame; the scale.
  void Refresh(int32_t id, int32_t count, float scale, int32_t fontSize);
  void HideAll();
  // 0 keeps the font size.
  void SetFontSize(int32_t size);
  // 0 keeps the size; else size = originSize × scale and fixContent's scale = scale.
  void SetScale(float scale);

  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgRoleFragment;
  engine::Ref<engine::Image> imgRoleFrame;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::Transform> fixContent;
  engine::Ref<engine::Image> imgRole;
  engine::Ref<engine::Image> imgRoleQuality;
  engine::Ref<engine::Object> objRoleFragment;
  engine::Ref<engine::Object> objRole;
  engine::Ref<engine::Image> imgNormalIcon;
  std::shared_ptr<const ConfigProp> config;  // not filled here
  const std::array<std::string, 4> qualitySpName{"universal_img_role01", "universal_img_role02",
                                                 "universal_img_role03", "universal_img_role04"};
  int32_t propId = 0;
  int32_t propNum = 0;
  float animDelayTime = 0;  // not used by this tile
  engine::Vector2 originSize;

 protected:
  void Awake() override;

 private:
  void ShowRole(int32_t id);
};

}  // namespace tv
