#pragma once
// The star rules of a trial stage: one note per star condition, lit when the stage's stored result holds
// the condition's type number.
//
// Template fields (besides UIWindow's): itemParent, cloneItem, btn_close. UITrialsStarNoteItem: img_star,
// txt_note.
#include <memory>
#include <string_view>
#include <vector>

#include "adventure/UITrialsFunc.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class Trials;
class TrialsStarCondition;

class UITrialsStarNoteItem : public engine::Behaviour {
 public:
  TV_CLASS(UITrialsStarNoteItem, engine::Behaviour);
  static engine::FieldList Fields();

  void RefreshShow(const TrialsStarCondition& condition, bool lit, const UITrialsStarFunc* owner);

  engine::Ref<engine::Image> img_star;
  engine::Ref<engine::Text> txt_note;
  const UITrialsStarFunc* mDelegate = nullptr;
};

class UITrialsStarPreviewWindow : public UIWindow, public UITrialsStarFunc {
 public:
  TV_CLASS(UITrialsStarPreviewWindow, UIWindow);
  static engine::FieldList Fields();

  // Stores the stage, shows the window and lists its conditions (surplus notes hidden).
  void ShowWindow(std::shared_ptr<Trials> trials);
  std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const override;

  engine::Ref<engine::Transform> itemParent;
  engine::Ref<UITrialsStarNoteItem> cloneItem;
  engine::Ref<engine::Button> btn_close;
  std::vector<engine::Ref<UITrialsStarNoteItem>> mItemList;
  std::shared_ptr<Trials> mTrials;

 protected:
  void Awake() override;
};

}  // namespace tv
