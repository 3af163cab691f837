/*
 * Runs the shipyard screen: it shows the ship's level, type, costs and room panels, asks for a
 * level-up and plays what follows. Refreshes read the live ship record anew instead of keeping a
 * copy. A tap on the button only makes the request; the level-up event disables the button and
 * redraws, PlayAnim lets the active room panel queue its effects, and that panel calls back
 * PlayUnlockAnim and finally FinishAnim, which enables the button again. Events are subscribed in
 * Show and dropped in Hide, so the two must stay paired.
 */
#include "ship/UIBoatWindow.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "framework/Util.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIChangeBoatWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

namespace {

// The ship class by stage; other stages keep the text.
const char* BoatTypeText(int32_t stage) {
  switch (stage) {
    case 1:
      return "小型帆船";
    case 2:
      return "中型帆船";
    case 3:
      return "大型帆船";
    default:
      return nullptr;
  }
}

// The toast of a refused level-up; none for a success and for the top level, where there is nothing to
// ask for and the screen shows no button.
const char* RefusalText(EBoatLevelUpResult result) {
  switch (result) {
    case EBoatLevelUpResult::NoProp:
      return "所需材料不足";
    case EBoatLevelUpResult::DockLevel:
      return "船坞等级不足";
    case EBoatLevelUpResult::UserLevel:
      return "船长等级不足";
    default:
      return nullptr;
  }
}

void SetButtonEnabled(const engine::Ref<engine::Button>& button, bool enabled) {
  if (engine::Button* b = button.Get()) b->SetInteractable(enabled);
}

}  // namespace

engine::FieldList UIBoatWindow::Fields() {
  using W = UIBoatWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("panelConsumption", &W::panelConsumption)
      .Field("uIBoatLevelUpConsumption", &W::uIBoatLevelUpConsumption)
      .Field("uITopBanner", &W::uITopBanner)
      .Field("txtLevel", &W::txtLevel)
      .Field("txtBoatType", &W::txtBoatType)
      .Field("imgLevelUp", &W::imgLevelUp)
      .Field("txtLevelUp", &W::txtLevelUp)
      .Field("txtConditions", &W::txtConditions)
      .Field("txtBoxMax", &W::txtBoxMax)
      .Field("panels", &W::panels)
      .Field("panelMax", &W::panelMax)
      .Field("panelNormal", &W::panelNormal)
      .Field("objUnlock", &W::objUnlock)
      .Field("objLevelUp", &W::objLevelUp)
      .Field("skeletonUnlock", &W::skeletonUnlock)
      .Field("btnLevelUp", &W::btnLevelUp)
      .Field("btnBack", &W::btnBack)
      .Field("uiRoomDetailInfo", &W::uiRoomDetailInfo);
}

void UIBoatWindow::Awake() {
  UIWindow::Awake();
  // Kept as a member so that subscribing and unsubscribing pass the same handler.
  boatLevelUpHandler = engine::Bind<&UIBoatWindow::BoatLevelUp>(this);
  if (btnLevelUp) btnLevelUp->onClick.Add(engine::Bind<&UIBoatWindow::OnClickLevelUp>(this));
  if (btnBack) btnBack->onClick.Add(engine::Bind<&UIBoatWindow::OnClickBack>(this));
}

ConfigBoatList::RowPtr UIBoatWindow::configBoat() const {
  const DataCenterBoat* boat = records::Boat();
  return boat ? boat->GetCurrentLevelConfig() : nullptr;
}

void UIBoatWindow::ShowWindow(BackAction callBack) {
  backCallBack = std::move(callBack);
  Show();
}

void UIBoatWindow::Show() {
  UIWindow::Show();
  // The first-time wiring comes before RefreshShow and runs once, because InitShow adds tap
  // handlers to the room tiles and repeating it would stack them.
  if (m_bFirstInit) {
    m_bFirstInit = false;
    InitShow();
  }
  CrewUi::SetActive(skeletonUnlock, false);
  // Closing the screen in the middle of the level-up effects can leave the button disabled, as
  // FinishAnim has not run yet, so each opening starts with it enabled.
  SetButtonEnabled(btnLevelUp, true);
  RefreshShow();
  SubscribeEvent();
}

void UIBoatWindow::Hide() {
  UIWindow::Hide();
  UnSubscribeEvent();
  // Dropped so that a later plain Show does not keep the back action of an earlier ShowWindow.
  backCallBack = nullptr;
}

void UIBoatWindow::InitShow() {
  for (const auto& panel : panels)
    if (UIBoatRoomsPanel* stagePanel = panel.Get()) stagePanel->InitShow(*this);
  if (UIBoatRoomDetailInfo* detail = uiRoomDetailInfo.Get()) detail->HideRoomDetailInfo();
}

void UIBoatWindow::RefreshShow() {
  RefreshBoatInfo();
  RefreshBaseInfo();
  if (UITopBanner* banner = uITopBanner.Get()) banner->RefreshShow(true, true, true);
}

void UIBoatWindow::RefreshBoatInfo() {
  for (const auto& panel : panels)
    if (UIBoatRoomsPanel* stagePanel = panel.Get()) stagePanel->RefreshShow();
}

void UIBoatWindow::RefreshBaseInfo() {
  RefreshBtnInfo();
  RefreshConsumption();
  RefreshLevel();
  RefreshBoxMax();
  RefreshBoatType();
}

void UIBoatWindow::RefreshBtnInfo() {
  const DataCenterBoat* boat = records::Boat();
  // Changes only the look. The button still takes taps while it looks disabled, which is how
  // OnClickLevelUp gets to explain a refusal.
  const bool can = boat && boat->CanBoatLevelUp();
  if (engine::Image* look = imgLevelUp.Get())
    look->SetSprite(UI::instance
                        ? UI::instance->GetSprite(can ? CrewUi::kEnabledButton : CrewUi::kDisabledButton,
                                                  ESpriteAtlasType::Common_Grid)
                        : nullptr);
  CrewUi::SetColor(txtLevelUp, can ? CrewUi::kEnabledText : CrewUi::kDisabledText);
}

void UIBoatWindow::RefreshConsumption() {
  const DataCenterBoat* boat = records::Boat();
  // At the top level, or without a record, the whole cost panel is hidden and the condition text
  // is left as it was.
  if (!boat || boat->IsBoatMaxLevel()) {
    CrewUi::SetActive(panelConsumption, false);
    return;
  }
  CrewUi::SetActive(panelConsumption, true);
  const auto row = configBoat();
  size_t shown = 0;
  if (row && row->levelUpProp && panelConsumption) {
    // Cells are reused across refreshes by position. If three were made earlier and this level
    // costs two items, shown ends at 2 and HideFrom hides the third. A cost without a value is
    // passed on as an empty row, so its cell still takes a place.
    for (const IntArray& cost : *row->levelUpProp) {
      UIBoatLevelUpConsumptionItem* cell =
          CrewUi::Pooled(consumptionItems, shown, uIBoatLevelUpConsumption, *panelConsumption.Get());
      if (!cell) break;
      cell->RefreshShow(cost.value_or(std::vector<int32_t>{}));
      ++shown;
    }
  }
  CrewUi::HideFrom(consumptionItems, shown);
  RefreshConditions();
}

void UIBoatWindow::RefreshConditions() {
  const DataCenterBoat* boat = records::Boat();
  const std::string note = boat ? boat->GetBoatLevelUpNote() : std::string();
  CrewUi::SetActive(txtConditions, !note.empty());
  if (!note.empty()) CrewUi::SetText(txtConditions, note);
}

void UIBoatWindow::RefreshLevel() {
  const DataCenterBoat* boat = records::Boat();
  if (!boat) return;
  CrewUi::SetText(txtLevel, "Lv." + std::to_string(boat->GetBoatLevel()));
  const bool top = boat->IsBoatMaxLevel();
  CrewUi::SetActive(panelNormal, !top);
  CrewUi::SetActive(panelMax, top);
}

void UIBoatWindow::RefreshBoxMax() {
  const DataCenterBoat* boat = records::Boat();
  CrewUi::SetText(txtBoxMax, std::to_string(boat ? boat->GetBoxMax() : 0));
}

void UIBoatWindow::RefreshBoatType() {
  const DataCenterBoat* boat = records::Boat();
  // Without a record the stage counts as 0, which has no text, so the label keeps what it showed.
  if (const char* text = BoatTypeText(boat ? boat->GetBoatStage() : 0)) CrewUi::SetText(txtBoatType, text);
}

void UIBoatWindow::OnClickBack() {
  // Must run before Hide, which clears it.
  if (backCallBack) backCallBack();
  Hide();
}

void UIBoatWindow::OnClickLevelUp() {
  DataCenterBoat* boat = records::Boat();
  if (!boat) return;
  // The result is used only for the toast. A success gives no text, and its redraw comes with the
  // level-up event.
  const char* refusal = RefusalText(boat->BoatLevelUp(ERefresh::Yes));
  if (!refusal || !UI::instance) return;
  if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>()) toast->ShowWindow(refusal, "提示");
}

void UIBoatWindow::ShowRoomDetail(const std::shared_ptr<DataBoatRoom>& room) {
  UIBoatRoomDetailInfo* detail = uiRoomDetailInfo.Get();
  if (!detail) return;
  detail->SetCurrent(room);
  detail->ShowRoomDetailInfo();
}

void UIBoatWindow::SubscribeEvent() {
  EventComponent* events = EventComponent::instance;
  if (!events) return;
  events->Subscribe(BoatLevelUpEventArgs::EventId, boatLevelUpHandler, true);
  events->Subscribe(PropChangeEventArgs::EventId, engine::Bind<&UIBoatWindow::PropChange>(this), true);
  events->Subscribe(UserExpEventArgs::EventId, engine::Bind<&UIBoatWindow::UserLevelUp>(this), true);
}

void UIBoatWindow::UnSubscribeEvent() {
  EventComponent* events = EventComponent::instance;
  if (!events) return;
  events->Unsubscribe(BoatLevelUpEventArgs::EventId, boatLevelUpHandler);
  // This new binding has to match the one given to Subscribe, so method and object must be the
  // same in both places.
  events->Unsubscribe(PropChangeEventArgs::EventId, engine::Bind<&UIBoatWindow::PropChange>(this));
  events->Unsubscribe(UserExpEventArgs::EventId, engine::Bind<&UIBoatWindow::UserLevelUp>(this));
}

void UIBoatWindow::BoatLevelUp(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& /*e*/) {
  SetButtonEnabled(btnLevelUp, false);
  RefreshBaseInfo();
  const DataCenterBoat* boat = records::Boat();
  UIChangeBoatWindow* celebration =
      boat && boat->IsNewStage() && UI::instance ? UI::instance->GetWindow<UIChangeBoatWindow>() : nullptr;
  // On a new stage the panels must switch before the animations: PlayAnim skips inactive panels
  // and would miss the new stage's one. Within a stage the tiles wait, and a raised one is redrawn
  // when its panel sorts it for the effects.
  if (boat && boat->IsNewStage()) RefreshBoatInfo();
  if (celebration) {
    // Set before the window opens, so the animations are in place whenever it runs them.
    celebration->action = [this] { PlayAnim(); };
    celebration->Show();
  } else {
    // Without the celebration window the animations start at once, so the button still comes back.
    PlayAnim();
  }
  GetRuntime().Service<engine::AudioManager>().PlaySound(kHullCue);
}

// A changed item count bears on the cost cells, the conditions and the button's look, so the rest
// is not redrawn.
void UIBoatWindow::PropChange(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& /*e*/) {
  RefreshConsumption();
  RefreshBtnInfo();
}

void UIBoatWindow::UserLevelUp(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* exp = dynamic_cast<const UserExpEventArgs*>(e.get());
  // Experience gained without a new level, say 9 to 9, is ignored; 9 to 10 refreshes, since the
  // captain's level can be what refuses a level-up.
  if (!exp || exp->originLevel >= exp->currentLevel) return;
  RefreshConsumption();
  RefreshBtnInfo();
}

void UIBoatWindow::PlayAnim() {
  for (const auto& panel : panels) {
    UIBoatRoomsPanel* stagePanel = panel.Get();
    if (stagePanel && stagePanel->GetObject().IsActiveInTree()) stagePanel->BoatLevelUp();
  }
}

void UIBoatWindow::PlayUnlockAnim(bool isUnlock, std::function<void()> callBack) {
  // Both objects go off first, as an earlier run may have left the other one on. When one ship
  // level both opens and raises rooms, the unlock version is played.
  CrewUi::SetActive(objLevelUp, false);
  CrewUi::SetActive(objUnlock, false);
  CrewUi::SetActive(skeletonUnlock, true);
  CrewUi::SetActive(isUnlock ? objUnlock : objLevelUp, true);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      skeletonUnlock.Get(), isUnlock ? "jiesuo_down" : "shengji_down", std::move(callBack));
}

void UIBoatWindow::FinishAnim() {
  SetButtonEnabled(btnLevelUp, true);
}

}  // namespace tv
