/*
 * Keeps a reward pair and a follow-up callback, draws the pair through the inner tile, and on a
 * click routes it by id to one of two detail views. Awake connects the button and Init supplies
 * the data that OnClickItem reads later.
 */
#include "ui/UIRewardItem_Detail.h"

#include <utility>

#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv {

engine::FieldList UIRewardItem_Detail::Fields() {
  return engine::FieldsOf<UIRewardItem_Detail>()
      .Field("uiRewardItem", &UIRewardItem_Detail::uiRewardItem)
      .Field("buttonAnim", &UIRewardItem_Detail::buttonAnim);
}

void UIRewardItem_Detail::Awake() {
  if (engine::Button* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIRewardItem_Detail::OnClickItem>(this));
}

void UIRewardItem_Detail::Init(const RewardEntry& reward, GotoCallback gotoCallback) {
  m_reward = reward;
  m_gotoCallback = std::move(gotoCallback);
  if (UIRewardItem* tile = uiRewardItem.Get()) tile->Refresh(m_reward);
}

void UIRewardItem_Detail::OnClickItem() {
  // The item path reads both m_reward[0] and m_reward[1], so an entry with one number is refused
  // just like an empty one.
  if (m_reward.size() < 2) {
    engine::Log::Error("UIRewardItem_Detail " + GetObject().Name() + ": clicked without a reward");
    return;
  }
  UI* ui = UI::instance;
  if (!ui) return;
  const int32_t id = m_reward[0];
  if (DataCenter::IsRoleId(id)) {
    if (showRoleDetail) showRoleDetail(id);
    // Returns even when showRoleDetail is empty, so a crew id never falls through to the item
    // window.
    return;
  }
  if (auto* window = ui->GetWindow<UIItemDetailsWindow>())
    window->ShowWindow(id, m_reward[1], m_gotoCallback, 0);
}

}  // namespace tv
