#pragma once
// A reward tile that opens the details of what it shows when clicked: the crew detail screen for crew
// ids, else the item popup with the goto action. The click comes from the Button on the tile's object
// (bound at creation).
//
// Template fields: uiRewardItem, buttonAnim (paths).
#include <functional>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "ui/ButtonAnim.h"
#include "ui/UIRewardItem.h"

namespace tv {

class UIRewardItem_Detail : public engine::Behaviour {
 public:
  TV_CLASS(UIRewardItem_Detail, engine::Behaviour);
  static engine::FieldList Fields();

  using GotoCallback = std::function<void()>;  // empty: none

  // Keeps both and refreshes the tile with the pair.
  void Init(const RewardEntry& reward, GotoCallback gotoCallback);
  // Crew ids: showRoleDetail(id); else UIItemDetailsWindow::ShowWindow(id, count, the goto action, 0).
  // Nothing before Init (logged) or without the window manager.
  void OnClickItem();

  // Opens the crew detail screen of a crew id (UIRoleDetailWindow::ShowWindow(id, none)); the crew
  // folder installs it when it registers its screens. Empty: a crew tile opens nothing.
  static inline std::function<void(int32_t roleId)> showRoleDetail;

  engine::Ref<UIRewardItem> uiRewardItem;
  engine::Ref<ButtonAnim> buttonAnim;
  RewardEntry m_reward;
  GotoCallback m_gotoCallback;

 protected:
  void Awake() override;
};

}  // namespace tv
