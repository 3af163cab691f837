#pragma once
// The chapter list: one entry per row of the chapter table in table order (playing, passed or locked,
// each made from its state's template and reused across showings), with a link between neighbours, so
// Content holds entry, link, entry, ..., entry. Closing it goes back to the adventure hall.
//
// Template fields (besides UIWindow's): Content, the templates prefAdventureChapterItemLock,
// prefAdventureChapterItemPass, prefAdventureChapterItemPlay and prefAdventureChapterPoint, and the button
// btnClose. UIAdventureChapterPoint: objPass, objLock.
#include <vector>

#include "adventure/UIAdventureChapterItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

// The link between two chapter entries: passed once the history chapter reaches the first of them.
class UIAdventureChapterPoint : public engine::Behaviour {
 public:
  TV_CLASS(UIAdventureChapterPoint, engine::Behaviour);
  static engine::FieldList Fields();

  void SetPassed(bool passed);

  engine::Ref<engine::Object> objPass;
  engine::Ref<engine::Object> objLock;
};

class UIAdventureChapterWindow : public UIWindow {
 public:
  TV_CLASS(UIAdventureChapterWindow, UIWindow);
  static engine::FieldList Fields();

  void Show() override;
  // Hides the list and shows the adventure hall and the lobby with its bottom bar.
  void OnClickClose();

  engine::Ref<engine::Transform> Content;
  engine::Ref<UIAdventureChapterItem> prefAdventureChapterItemLock;
  engine::Ref<UIAdventureChapterItem> prefAdventureChapterItemPass;
  engine::Ref<UIAdventureChapterItem> prefAdventureChapterItemPlay;
  engine::Ref<UIAdventureChapterPoint> prefAdventureChapterPoint;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<UIAdventureChapterItem>> playItemList;
  std::vector<engine::Ref<UIAdventureChapterItem>> lockItemList;
  std::vector<engine::Ref<UIAdventureChapterItem>> passItemList;
  std::vector<engine::Ref<UIAdventureChapterPoint>> pointList;

 protected:
  void Awake() override;
};

}  // namespace tv
