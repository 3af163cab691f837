#pragma once
// The star tab of the crew detail screen: current attack and HP, and either the highest-star layout or
// the next star's attack and HP, the skill points it grants, the price entries of the current star row
// and the star button. Star-up spends the price and raises the star only when the spend succeeded; the
// effect and its cue follow only then. When general star-up items are needed a confirm dialog asks
// first, and its confirm acts on the member shown when the button was pressed.
//
// Template fields: attrBlock, txtAttack, txtHp, objBottom, objMax, txtMax, txtNextAttack, txtNextHp,
// txtSkillPoint, consumeParent, consumePrefab, btnStarUp, imgStarUp, txtStarUp, redDots (list) (paths).
#include <cstdint>
#include <vector>

#include "crew/UILevelUpConsumeItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class BaseRole;
class UIRoleDetailWindow;

class UIRoleDetailStarUpPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleDetailStarUpPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float normalOffsetY = 372;
  static constexpr float maxOffsetY = 408;
  static constexpr const char* kMaxOwned = "你已经达到满星！！";
  static constexpr const char* kMaxPreview = "当前展示属性为船员满星属性";
  static constexpr const char* kConfirmUniversal = "本次升星需要消耗通用升星道具,是否确认使用";

  void SetWindow(UIRoleDetailWindow* owner) { window = engine::Ref<UIRoleDetailWindow>(owner); }
  void RefreshShow(const BaseRole& role, bool owned);
  void OnClickStarUp();
  // Spends and raises the owned member of that crew id; the effect and "ui_hero_upstar" when it did.
  void StarUp(int32_t roleId);

  engine::Ref<engine::RectTransform> attrBlock;
  engine::Ref<engine::Text> txtAttack;
  engine::Ref<engine::Text> txtHp;
  engine::Ref<engine::Object> objBottom;
  engine::Ref<engine::Object> objMax;
  engine::Ref<engine::Text> txtMax;
  engine::Ref<engine::Text> txtNextAttack;
  engine::Ref<engine::Text> txtNextHp;
  engine::Ref<engine::Text> txtSkillPoint;
  engine::Ref<engine::Transform> consumeParent;
  engine::Ref<UILevelUpConsumeItem> consumePrefab;
  engine::Ref<engine::Button> btnStarUp;
  engine::Ref<engine::Image> imgStarUp;
  engine::Ref<engine::Text> txtStarUp;
  std::vector<engine::Ref<engine::Object>> redDots;

  std::vector<engine::Ref<UILevelUpConsumeItem>> consumeItems;
  engine::Ref<UIRoleDetailWindow> window;

 protected:
  void Awake() override;
};

}  // namespace tv
