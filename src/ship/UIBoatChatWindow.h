#pragma once
// The ship's one speech bubble: a crew member's behaviour actor shows a line over its figure through it.
// The bubble belongs to one owner at a time, from a SetContent that found it free until that owner's
// HideChat; meanwhile every other line (the owner's own included) is dropped. An owner that is destroyed
// frees it. The adventure hall hides the window while it is shown. While a target is set the bubble
// follows it through the ship camera every frame; a target that is destroyed hides the bubble and frees
// it. Hiding the window keeps owner and target.
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class Role;

class UIBoatChatWindow : public UIWindow {
 public:
  TV_CLASS(UIBoatChatWindow, UIWindow);
  static engine::FieldList Fields();

  // Shows `content` in the bubble over `go` for `owner`; ignored while any owner holds the bubble.
  void SetContent(engine::Object* go, Role* owner, const std::string& content);
  // Hides the bubble and forgets target and owner, only when `role` is the owner.
  void HideChat(const Role* role);
  void SetOwner(Role* newOwner);
  Role* GetOwner() const;
  // offsetY from the ship's zoom: (s − 1) × 40 above scale 1, else 0.
  void ResetOffsetY();

  // The bubble (hidden while nobody talks) and its line.
  engine::Ref<engine::Object> chatContent;
  engine::Ref<engine::Text> chatText;
  // What the bubble follows (the crew figure) and who holds it.
  engine::Ref<engine::Object> targetGo;
  engine::Ref<Role> owner;
  engine::Ref<engine::RectTransform> rectTrans;
  engine::Vector3 targetPos;
  engine::Ref<engine::RectTransform> canvasRt;
  float resolutionRatioWidth = 0;
  float resolutionRatioHeight = 0;
  float widthRatio = 1;
  float heightRatio = 1;
  float offsetY = 0;

 protected:
  // The base set-up, the bubble hidden, and the canvas-to-screen ratios of this moment.
  void Awake() override;
  // The bubble over its target.
  void Update() override;

 private:
  void Clear();
  bool following_ = false;
};

}  // namespace tv
