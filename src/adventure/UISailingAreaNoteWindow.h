#pragma once
// An unlocked sea area's name, description and picture (the reward tiles stay hidden). Enter hides the
// window and runs the enter callback; close only hides.
//
// Template fields (besides UIWindow's): infoText, areaIcon, rewardfTrans, rewardItem (the reward tile
// template), nameText, btnEnter, btnClose.
#include <functional>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/TConfigMappedList.h"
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

class UISailingAreaNoteWindow : public UIWindow {
 public:
  TV_CLASS(UISailingAreaNoteWindow, UIWindow);
  static engine::FieldList Fields();

  void ShowWindow(const ConfigRowPtr<ConfigSailingArea>& row, std::function<void()> enterCallback);
  void OnClickEnter();
  void OnClickClose() { Hide(); }

  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::RawImage> areaIcon;
  engine::Ref<engine::Transform> rewardfTrans;
  engine::Ref<UIRewardItem> rewardItem;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<UIRewardItem>> rewardList;
  ConfigRowPtr<ConfigSailingArea> config;
  std::function<void()> m_enterCallback;

 protected:
  void Awake() override;
};

}  // namespace tv
