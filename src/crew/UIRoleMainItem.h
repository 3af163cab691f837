#pragma once
// One card of the crew list: quality badge and background, square head; an owned member in colour with
// "Lv." + level, its stars, the new badge or the upgrade arrow and its state label; a member not owned
// greyed (mask, grey material) without them. The card is named "UIRoleMainItem" + its index (the
// beginner guide clicks the first by that name). Its entrance starts 50 units lower and transparent and
// rises and fades in over the duration after delay × index.
//
// Template fields: content, canvasGroup, imgQuality, imgQualityBg, imgHead, txtLevel, uiRoleStar,
// objGrey, greyImages (list), greyMaterial (an asset key), objNew, objArrow, imgState, btnItem (paths).
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigRole.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRoleStar.h"

namespace tv {

class BaseRole;
class UIRoleMainWindow;

class UIRoleMainItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleMainItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kNamePrefix = "UIRoleMainItem";
  static constexpr float kEntranceOffset = 50;

  using RoleRows = std::vector<std::shared_ptr<const ConfigRole>>;

  void InitItem(const RoleRows& rows, int32_t index, bool animate, float delay, float duration,
                UIRoleMainWindow* window = nullptr);
  void ShowItem(bool animate, float delay, float duration);
  void RefreshItem();
  void RefreshRedPoint();
  void RefreshState();
  void AddGrey();
  void RemoveGrey();
  void OnClickItem();
  // The owned record of the card's member, looked up now; null when not owned.
  BaseRole* OwnedRole() const;

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgQualityBg;
  engine::Ref<engine::Image> imgHead;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<UIRoleStar> uiRoleStar;
  engine::Ref<engine::Object> objGrey;
  std::vector<engine::Ref<engine::Image>> greyImages;
  std::shared_ptr<engine::Material> greyMaterial;
  engine::Ref<engine::Object> objNew;
  engine::Ref<engine::Object> objArrow;
  engine::Ref<engine::Image> imgState;
  engine::Ref<engine::Button> btnItem;

  std::shared_ptr<const ConfigRole> configRole;
  int32_t index = 0;
  engine::Ref<UIRoleMainWindow> window;
  engine::TweenHandle fadeTween;
  engine::TweenHandle moveTween;

 protected:
  void Awake() override;

 private:
  void StopTweens();
};

}  // namespace tv
