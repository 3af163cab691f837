#pragma once
// The chapter card: the chapter's name, note, cover and possible rewards (one reward item per id of the
// row's output, reused across showings). Entering hides the card, runs the enter callback, makes the
// chapter current and opens its map.
//
// Template fields (besides UIWindow's): txtName, txtNote, imgFace, Content, rewardItem (the reward-item
// template) and the buttons btnEnter and btnClose.
#include <functional>
#include <memory>
#include <vector>

#include "data/ConfigAdventure.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRewardItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAdventureChapterNoteWindow : public UIWindow {
 public:
  TV_CLASS(UIAdventureChapterNoteWindow, UIWindow);
  static engine::FieldList Fields();

  using EnterCallback = std::function<void()>;  // empty: none

  void ShowWindow(std::shared_ptr<const ConfigAdventureChapter> config, EnterCallback enterCallback);
  void OnClickEnter();
  void OnClickClose() { Hide(); }

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtNote;
  engine::Ref<engine::RawImage> imgFace;
  engine::Ref<engine::Transform> Content;
  engine::Ref<UIRewardItem> rewardItem;
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<engine::Button> btnClose;
  std::shared_ptr<const ConfigAdventureChapter> m_config;
  EnterCallback m_enterCallback;
  std::vector<engine::Ref<UIRewardItem>> outputList;

 protected:
  void Awake() override;
};

}  // namespace tv
