#pragma once
// The animated reward tile: a quality background skeleton that appears and idles, the icon (or fragment
// look) and the count shown a moment later, and a glow for tiles whose row is on screen.
//
// Timing of Refresh (index i): the background plays "appear_tubiao" once after 0.075 × (i + 1) + 0.2 s
// (animDelayTime), then loops "idle_tubiao" on track 0; DelayShowImage runs at animDelayTime + 0.25 s
// and reads the tile's fields when it runs. A second Refresh before that adds a second delayed show;
// neither is cancelled (both show what the last refresh stored).
//
// Template fields: imgNormalIcon, objRoleFragment, imgRoleFragment, imgRoleFrame, numText, bgSpAnim,
// glowSpAnim (paths).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/ConfigShop.h"
#include "data/RewardEntry.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIRewardItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRewardItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float REWARD_ITEM_DELAY = 0.075f;
  static constexpr int32_t kDefaultLineNum = 5;

  // Refresh(id, count, 0, 5); an entry shorter than [id, count] is logged and shows nothing.
  void Refresh(const RewardEntry& reward);
  // Hides every part, stores the reward and its grid cell, fills the (hidden) icon parts and count, and
  // starts the appearance. lineNum ≤ 0 is logged and read as 1.
  void Refresh(int32_t id, int32_t count, int32_t index, int32_t lineNum);
  // For windows that scroll a long list to its end: the rows above a viewport of screenNum tiles are
  // taken off itemPos.y (kept so; once per refresh); a tile still on screen shows its glow, plays
  // "animation" once after (row + column) × 0.075 + extraDelay s and hides it again when done.
  void PlayGlowAnim(int32_t itemCount, int32_t screenNum, int32_t lineNum, float extraDelay);
  // itemPos from dataIndex: (index mod lineNum, index div lineNum); lineNum ≤ 0 read as 1 (logged).
  void CalculateItemPosByIndex(int32_t lineNum);

  engine::Ref<engine::Image> imgNormalIcon;
  engine::Ref<engine::Object> objRoleFragment;
  engine::Ref<engine::Image> imgRoleFragment;
  engine::Ref<engine::Image> imgRoleFrame;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::UiSkeleton> bgSpAnim;
  engine::Ref<engine::UiSkeleton> glowSpAnim;
  std::shared_ptr<const ConfigProp> config;  // not filled here
  const std::array<std::string, 4> qualitySpName{"universal_img_role01", "universal_img_role02",
                                                 "universal_img_role03", "universal_img_role04"};
  const std::array<std::string, 4> qualitySkinName{"green", "blue", "purple", "yellow"};
  int32_t propId = 0;
  int32_t propNum = 0;
  int32_t dataIndex = 0;
  float animDelayTime = 0;
  engine::Vector2 itemPos;

 private:
  void DelayShowImage();
  // The tile's bad lineNum is read as 1.
  int32_t CheckedLineNum(int32_t lineNum) const;
};

}  // namespace tv
