#pragma once
// One skill of the detail screen's information tab: icon, name, description at the member's level
// (tighter line spacing when it runs tall), "Lv." + level, the raise button's look and the bond mark of a
// bond skill. Raising refuses with a toast when no points are left (checked first) or the skill is at its
// maximum; a bond skill's icon leads to its collection and back to the detail window.
//
// Template fields: imgIcon, txtName, txtDesc, txtLevel, btnUp, imgUp, txtUp, objBond, imgBg, objLine,
// btnIcon (paths).
#include <cstdint>
#include <memory>

#include "data/ConfigRole.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class BaseRole;
class UIRoleDetailWindow;

class UISkillLevelUpItem : public engine::Behaviour {
 public:
  TV_CLASS(UISkillLevelUpItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kLineSpacing = 1.11f;
  static constexpr float kTallLineSpacing = 0.85f;
  static constexpr float kTallHeight = 90;
  static constexpr const char* kNoPoints = "技能点不足，请提升船员星级";
  static constexpr const char* kMaxLevel = "当前技能已经满级";
  static constexpr const char* kTipTitle = "小贴士";

  void RefreshShow(const BaseRole& role, std::shared_ptr<const ConfigSkill> skill, bool last,
                   UIRoleDetailWindow* window);
  static bool IsBindingSkill(const ConfigSkill& skill);
  void OnClickUp();
  void OnClickIcon();

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnUp;
  engine::Ref<engine::Image> imgUp;
  engine::Ref<engine::Text> txtUp;
  engine::Ref<engine::Object> objBond;
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Object> objLine;
  engine::Ref<engine::Button> btnIcon;

  std::shared_ptr<const ConfigSkill> configSkill;
  engine::Ref<UIRoleDetailWindow> window;

 protected:
  void Awake() override;
};

}  // namespace tv
