#pragma once
// One entry of the bond-skill window: the owner's head, quality and levels, the skill's icon, name and
// level, and the progress of its seated partners, with the active look or the inactive one. Clicking the
// owner opens the owner's detail; clicking the activate part opens the bond's collection; both hide the
// bond window and come back to it.
//
// Template fields: imgHead, imgQualityBg, imgQuality, imgSkillIcon, txtSkillName, txtSkillLevel,
// txtRoleLevel, txtProgress, objActive, imgPicture, objLine, btnOwner, btnActivate (paths).
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class RoleBindingSkill;
class UIBindingSkillWindow;

class UIBindingSkillItem : public engine::Behaviour {
 public:
  TV_CLASS(UIBindingSkillItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kActivePicture = "crew_bondage_img_role";
  static constexpr const char* kInactivePicture = "crew_bondage_img_role02";
  // Seven digits: read as the opaque colour DFB556.
  static constexpr const char* kActiveColor = "DFB556D";
  static constexpr const char* kInactiveColor = "FF263A";

  // Draws the bond skill (kept, not copied); the last entry has no separator line. An owner not owned
  // shows progress 0 and "Lv.1".
  void RefreshItem(std::shared_ptr<const RoleBindingSkill> skill, bool last, UIBindingSkillWindow* window);
  void OnClickOwner();
  void OnClickActivate();

  engine::Ref<engine::Image> imgHead;
  engine::Ref<engine::Image> imgQualityBg;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgSkillIcon;
  engine::Ref<engine::Text> txtSkillName;
  engine::Ref<engine::Text> txtSkillLevel;
  engine::Ref<engine::Text> txtRoleLevel;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Object> objActive;
  engine::Ref<engine::Image> imgPicture;
  engine::Ref<engine::Object> objLine;
  engine::Ref<engine::Button> btnOwner;
  engine::Ref<engine::Button> btnActivate;

  std::shared_ptr<const RoleBindingSkill> bindingSkill;
  engine::Ref<UIBindingSkillWindow> window;

 protected:
  void Awake() override;
};

}  // namespace tv
