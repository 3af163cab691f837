/*
 * Shows the text of one explore row and reports the end of that explore as an event. Both ways
 * out, a missing row and the player's confirmation, fire ExploreEndEventArgs with the explore id,
 * so whoever waits for the end gets it either way.
 */
#include "adventure/UIExploreWindow.h"

#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/AdventureEventArgs.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList UIExploreWindow::Fields() {
  using W = UIExploreWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("mainDisplay", &W::mainDisplay)
      .Field("txtDescription", &W::txtDescription)
      .Field("imgIcon", &W::imgIcon)
      .Field("txtPropAmount", &W::txtPropAmount)
      .Field("btnConfirm", &W::btnConfirm);
}

void UIExploreWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UIExploreWindow::OnClickConfirm>(this));
}

void UIExploreWindow::ShowWindow(int32_t caseId, EGameCaseSetType /*setType*/, int32_t exploreId) {
  mExploreId = exploreId;
  const ConfigTables* tables = player_data::Tables();
  // Naming the int32_t alternative fixes which kind of key is built from the id.
  const ConfigRowPtr<ConfigExplore> row =
      tables ? tables->exploreDic.Find(ConfigKey(std::in_place_type<int32_t>, exploreId)) : nullptr;
  if (!row) {
    Log::Error("[游戏事件] (探索) 事件Id{0} 配置的探索id:{1}不存在", caseId, exploreId);
    player_data::Fire(this, ExploreEndEventArgs::Create(exploreId));
    return;
  }
  // Only the description is filled here, so the icon and amount from the template are hidden.
  if (engine::Image* icon = imgIcon.Get()) icon->GetObject().SetActive(false);
  if (engine::Text* amount = txtPropAmount.Get()) amount->GetObject().SetActive(false);
  mConfig = row;
  mWaitingConfirm = true;
  Show();
  if (engine::Text* description = txtDescription.Get()) description->SetText(row->description);
}

void UIExploreWindow::OnClickConfirm() {
  if (!mWaitingConfirm) return;
  // Cleared, and the window hidden, before the event goes out: if a listener opens the next
  // explore at once, later steps here would undo its new showing.
  mWaitingConfirm = false;
  Hide();
  player_data::Fire(this, ExploreEndEventArgs::Create(mExploreId));
}

}  // namespace tv
