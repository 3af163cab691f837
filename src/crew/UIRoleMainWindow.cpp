/*
 * Turns a tab index into a sorted list of config rows and draws it on pooled cards. A tab click
 * replaces m_RoleDatas, Resort orders it and InitShow binds row i to card i, so a change of order
 * needs a rebuild. Show forces this path for tab 0 through m_bForceRefresh, which InitShow clears.
 * Show and Hide are a pair: events arriving between them rebuild the cards without the entrance or
 * only refresh a red dot.
 */
#include "crew/UIRoleMainWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/RoleRedDotManager.h"
#include "crew/UIRoleCollectWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Delegate.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "lobby/JumpManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"

namespace tv {
namespace {

// Invoke and CancelInvokes in InitShow must use the same name, or a pending stop could not be
// cancelled.
constexpr const char* kStopSoundInvoke = "StopListSound";

}  // namespace

engine::FieldList UIRoleMainWindow::Fields() {
  using W = UIRoleMainWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("dropdown", &W::dropdown)
      .Field("qualityBtns", &W::qualityBtns)
      .Field("scrollRect", &W::scrollRect)
      .Field("grid", &W::grid)
      .Field("itemPrefab", &W::itemPrefab)
      .Field("btnCollect", &W::btnCollect)
      .Field("objCollectRedDot", &W::objCollectRedDot)
      .Field("btnTeam", &W::btnTeam)
      .Field("objTeamRedDot", &W::objTeamRedDot)
      .Field("btnHome", &W::btnHome)
      .Field("btnBack", &W::btnBack);
}

void UIRoleMainWindow::Awake() {
  UIWindow::Awake();
  // Tab index to the quality passed to GetRolesByQuality: tab 1 asks for 2, tab 3 for 4. A tab
  // index without an entry here gives an empty list in OnClickQualityBtn.
  dicQuality = {{0, 0}, {1, 2}, {2, 3}, {3, 4}};
  if (engine::Dropdown* sort = dropdown.Get())
    sort->onValueChanged.Add(engine::Bind<&UIRoleMainWindow::OnSortChanged>(this));
  for (const auto& button : qualityBtns) {
    UIRoleMainQualityBtn* tab = button.Get();
    engine::Button* control = tab ? tab->GetObject().GetComponent<engine::Button>() : nullptr;
    if (!control) continue;
    // The handler holds a Ref and a copied index, so each click looks the window up again and
    // needs no raw pointer.
    const engine::Ref<UIRoleMainWindow> self(this);
    const int32_t index = tab->index;
    control->onClick.Add([self, index] {
      if (UIRoleMainWindow* window = self.Get()) window->OnClickQualityBtn(index);
    });
  }
  if (btnCollect) btnCollect->onClick.Add(engine::Bind<&UIRoleMainWindow::OnClickIllustratedBook>(this));
  if (btnTeam) btnTeam->onClick.Add(engine::Bind<&UIRoleMainWindow::OnClickTeam>(this));
  if (btnHome) btnHome->onClick.Add(engine::Bind<&UIRoleMainWindow::OnClickHome>(this));
  if (btnBack) btnBack->onClick.Add(engine::Bind<&UIRoleMainWindow::OnClickBack>(this));
  // Rows that fit the scroll area, from the grid's cells.
  const engine::GridLayoutGroup* cells = grid.Get();
  const auto* area =
      scrollRect ? dynamic_cast<const engine::RectTransform*>(&scrollRect->GetTransform()) : nullptr;
  if (cells && area) {
    // The cast below drops a partly visible row: height 1000, top padding 20 and cells of 200 plus
    // 10 spacing give 980 / 210, so 4 lines and 12 cards at 3 per line. Without a grid or scroll
    // area the line count stays 0.
    const float row = cells->CellSize().y + cells->Spacing().y;
    if (row > 0)
      m_iMaxLine =
          static_cast<int32_t>((area->GetRect().height - static_cast<float>(cells->Padding().top)) / row);
  }
  m_fMaxItemCount = m_fRolePerLine * m_iMaxLine;
}

void UIRoleMainWindow::ShowWindow(HideAction hide) {
  m_HideCallBack = std::move(hide);
  Show();
}

void UIRoleMainWindow::Show() {
  UIWindow::Show();
  // Must be set before the tab click below: tab 0 may still be current from the last showing, and
  // OnClickQualityBtn would return without rebuilding.
  m_bForceRefresh = true;
  Subscribe();
  const RedDotComponent* redDots = RedDotComponent::instance;
  const auto node = redDots ? redDots->GetNode(kCollectPath) : nullptr;
  RefreshCollectRedDot(node ? node->GetCount() : 0);
  RefreshTeamRedDot();
  OnClickQualityBtn(0);
}

void UIRoleMainWindow::Hide() {
  UIWindow::Hide();
  if (const DataCenter* dataCenter = DataCenter::instance; dataCenter && dataCenter->m_dataCenterRole)
    for (const BaseRole* role : dataCenter->m_dataCenterRole->listRoles()) {
      if (!PlayerPrefsUtil::GetBool(PlayerPrefsUtil::RoleNewRedPoint, role->Id)) continue;
      PlayerPrefsUtil::SetBool(PlayerPrefsUtil::RoleNewRedPoint, role->Id, false);
      RoleRedDotManager::ChangeRedPoint(role->Id);
    }
  Unsubscribe();
  // Runs last, so the action finds this window hidden and unsubscribed.
  if (m_HideCallBack) m_HideCallBack();
}

void UIRoleMainWindow::Subscribe() {
  if (EventComponent* bus = EventComponent::instance) {
    bus->Subscribe(RoleInfoChangeEventArgs::EventId, engine::Bind<&UIRoleMainWindow::OnRoleInfoChange>(this),
                   true);
    bus->Subscribe(UserExpEventArgs::EventId, engine::Bind<&UIRoleMainWindow::OnUserExp>(this), true);
    bus->Subscribe(BoatLevelUpEventArgs::EventId, engine::Bind<&UIRoleMainWindow::OnBoatChange>(this), true);
    bus->Subscribe(BoatRoomChangeEventArgs::EventId, engine::Bind<&UIRoleMainWindow::OnBoatChange>(this),
                   true);
  }
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    // Listening again would add a second copy of the same listener.
    redDots->RemoveListen(kCollectPath, engine::Bind<&UIRoleMainWindow::OnCollectRedDot>(this));
    redDots->AddListen(kCollectPath, engine::Bind<&UIRoleMainWindow::OnCollectRedDot>(this));
  }
}

void UIRoleMainWindow::Unsubscribe() {
  if (EventComponent* bus = EventComponent::instance) {
    // Each handler is matched by a newly bound delegate on the same method and object, so this
    // list must mirror the one in Subscribe.
    bus->Unsubscribe(RoleInfoChangeEventArgs::EventId,
                     engine::Bind<&UIRoleMainWindow::OnRoleInfoChange>(this));
    bus->Unsubscribe(UserExpEventArgs::EventId, engine::Bind<&UIRoleMainWindow::OnUserExp>(this));
    bus->Unsubscribe(BoatLevelUpEventArgs::EventId, engine::Bind<&UIRoleMainWindow::OnBoatChange>(this));
    bus->Unsubscribe(BoatRoomChangeEventArgs::EventId, engine::Bind<&UIRoleMainWindow::OnBoatChange>(this));
  }
  // Only this window's listener: others on the node stay.
  if (RedDotComponent* redDots = RedDotComponent::instance)
    redDots->RemoveListen(kCollectPath, engine::Bind<&UIRoleMainWindow::OnCollectRedDot>(this));
}

void UIRoleMainWindow::RefreshCollectRedDot(int32_t count) {
  CrewUi::SetActive(objCollectRedDot, count > 0);
}

void UIRoleMainWindow::RefreshTeamRedDot() {
  const DataCenter* dataCenter = DataCenter::instance;
  CrewUi::SetActive(objTeamRedDot, dataCenter && dataCenter->m_dataCenterBoat &&
                                       dataCenter->m_dataCenterBoat->HaveFormationRedDot());
}

void UIRoleMainWindow::OnClickQualityBtn(int32_t index) {
  if (index == m_iCurrentIndex && !m_bForceRefresh) return;
  m_iCurrentIndex = index;
  for (const auto& button : qualityBtns)
    if (UIRoleMainQualityBtn* tab = button.Get()) tab->index == index ? tab->Show() : tab->Hide();
  const ConfigTables* tables = ConfigTables::Current();
  const auto quality = dicQuality.find(index);
  // With no tables or an unknown tab the list becomes empty, and InitShow then hides the pooled
  // cards.
  m_RoleDatas = tables && quality != dicQuality.end() ? tables->roleList.GetRolesByQuality(quality->second)
                                                      : RoleRows{};
  Resort();
  InitShow(true);
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void UIRoleMainWindow::OnSortChanged(int32_t index) {
  // The drop-down's options must stand in the order of ERoleSortType's values, since the index is
  // cast directly.
  mRoleSortType = static_cast<ERoleSortType>(index);
  Resort();
  InitShow(true);
}

void UIRoleMainWindow::Resort() {
  m_RoleDatas = DataCenterRole::GetSortedRoles(std::move(m_RoleDatas), mRoleSortType);
}

double UIRoleMainWindow::SoundStopDelay() const {
  // With 12 cards per screen, 30 rows count as 12 and give 0.5 + 0.05 × 11 = 1.05 seconds, while 5
  // rows give 0.5 + 0.05 × 4 = 0.7. An empty list gives 0.45.
  const int32_t shown = std::min<int32_t>(m_fMaxItemCount, static_cast<int32_t>(m_RoleDatas.size()));
  return m_fAimTime + m_fDelayTime * static_cast<float>(shown - 1);
}

void UIRoleMainWindow::InitShow(bool animate) {
  m_bForceRefresh = false;
  engine::Object& parent = grid ? grid->GetObject() : GetObject();
  for (size_t i = 0; i < m_RoleDatas.size(); ++i)
    if (UIRoleMainItem* card = CrewUi::Pooled(m_UIRoleItems, i, itemPrefab, parent))
      card->InitItem(m_RoleDatas, static_cast<int32_t>(i), animate, m_fDelayTime, m_fAimTime, this);
  // After a switch from 30 rows to 8, cards 8 to 29 are left over from the longer list and have to
  // be hidden.
  CrewUi::HideFrom(m_UIRoleItems, m_RoleDatas.size());
  for (size_t i = 0; i < m_RoleDatas.size() && i < m_UIRoleItems.size(); ++i)
    if (UIRoleMainItem* card = m_UIRoleItems[i].Get()) card->RefreshItem();
  if (!animate) return;
  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  audio.StopSound(kListCue);
  audio.PlaySound(kListCue);
  // A stop still pending from the last entrance would cut the new cue short: after a tab change
  // 0.3 seconds into a 1.05 second entrance it would fire 0.75 seconds later.
  CancelInvokes(kStopSoundInvoke);
  const engine::Ref<UIRoleMainWindow> self(this);
  Invoke(
      kStopSoundInvoke,
      [self] {
        if (UIRoleMainWindow* window = self.Get())
          window->GetRuntime().Service<engine::AudioManager>().StopSound(kListCue);
      },
      SoundStopDelay());
}

void UIRoleMainWindow::RefreshItem(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= m_UIRoleItems.size()) return;
  // Hidden cards are spares beyond the current rows, so an index inside the pool can still have
  // nothing to redraw.
  if (UIRoleMainItem* card = m_UIRoleItems[static_cast<size_t>(index)].Get();
      card && card->GetObject().IsActiveSelf())
    card->RefreshItem();
}

void UIRoleMainWindow::OnRoleInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  // The change may affect the sort order, so the rows are sorted before cards are bound to them;
  // the tab's rows are not fetched again.
  Resort();
  InitShow(false);
  const auto* change = dynamic_cast<const RoleInfoChangeEventArgs*>(e.get());
  // Compares by the numeric order of RoleInfoEventType, so renumbering it changes which events
  // refresh the team dot. An event of another class still rebuilds the list but skips this.
  if (change &&
      static_cast<int32_t>(change->roleInfoEventType) <= static_cast<int32_t>(RoleInfoEventType::ADD_ROLE))
    RefreshTeamRedDot();
}

void UIRoleMainWindow::OnUserExp(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const UserExpEventArgs*>(e.get());
  const ConfigTables* tables = ConfigTables::Current();
  // Redraws only when the level step raises the crew level limit; the order is kept, so there is
  // no Resort.
  if (change && tables && tables->userLevelList.IsRoleLevelLimitUp(change->originLevel, change->currentLevel))
    InitShow(false);
}

void UIRoleMainWindow::OnBoatChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshTeamRedDot();
}

void UIRoleMainWindow::OnCollectRedDot(int32_t count) {
  RefreshCollectRedDot(count);
}

void UIRoleMainWindow::OnClickIllustratedBook() {
  if (!UI::instance) return;
  if (UIRoleCollectWindow* collect = UI::instance->GetWindow<UIRoleCollectWindow>()) {
    collect->backCallBack = nullptr;
    collect->Show();
  }
}

void UIRoleMainWindow::OnClickTeam() {
  GetRuntime().Service<engine::AudioManager>().StopSound(kListCue);
  // The jump comes first and is made even without a UI instance; the formation window then gets a
  // callback that calls Jump_Crew.
  JumpManager::Jump_Sailing();
  if (!UI::instance) return;
  if (UIFormationWindow* formation = UI::instance->GetWindow<UIFormationWindow>())
    formation->ShowWindow(EFormationType::role, [] { JumpManager::Jump_Crew(); }, {});
}

void UIRoleMainWindow::OnClickHome() {
  if (UI::instance) UI::instance->JumpUI(kRudderWindow);
}

void UIRoleMainWindow::OnClickBack() {
  Hide();
}

}  // namespace tv
