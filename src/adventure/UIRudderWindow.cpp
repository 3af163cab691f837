/*
 * Connects the rudder with the spin cost, the adventure screen and the chapter list. ShowWindow
 * fills the cost, resets the rudder and subscribes to formation events, and Hide ends that
 * subscription, so the two belong together. A spin passes through OnClickCompass to the adventure
 * screen, and the rudder is animated only if that screen accepts. The rudder's isCanRotate flag
 * gates both spins and the map button.
 */
#include "adventure/UIRudderWindow.h"

#include <cstdint>
#include <string>

#include "adventure/AdventureChapter.h"
#include "adventure/AdventureManager.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/IntArray.h"
#include "framework/Log.h"
#include "framework/ShipEventArgs.h"
#include "ship/DataCenterBoat.h"
#include "ui/CommonSprite.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {

engine::FieldList UIRudderWindow::Fields() {
  using W = UIRudderWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("rudderController", &W::rudderController)
      .Field("content", &W::content)
      .Field("imgCost", &W::imgCost)
      .Field("txtCost", &W::txtCost)
      .Field("btnMap", &W::btnMap);
}

void UIRudderWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* map = btnMap.Get()) map->onClick.Add(engine::Bind<&UIRudderWindow::OnClickMap>(this));
}

void UIRudderWindow::ShowWindow() {
  Show();
  RefreshOutSeaUI();
  // Follows RefreshOutSeaUI, which activates the rudder's object, so the reset applies to an
  // active rudder.
  if (RudderController* rudder = rudderController.Get()) rudder->ResetInit();
  ListenFormation(true);
}

void UIRudderWindow::Hide() {
  UIWindow::Hide();
  // Without this a hidden window would go on reacting to formation events.
  ListenFormation(false);
}

void UIRudderWindow::RefreshOutSeaUI() {
  const std::shared_ptr<AdventureManager> adventure = FrameworkEntry::GetModule<AdventureManager>();
  const AdventureChapter* chapter = adventure ? adventure->m_currentChapter.get() : nullptr;
  const IntRows* cost = chapter && chapter->m_config ? &chapter->m_config->consumeItem : nullptr;
  // Each step from chapter to config to first entry yields null when something is absent, so one
  // test below covers them all. A first entry of [7, 5] shows the sprite "icon7" and the text "5".
  const IntArray* first = cost && *cost && !(*cost)->empty() ? &(*cost)->front() : nullptr;
  if (first && *first && (*first)->size() >= 2) {
    if (engine::Image* icon = imgCost.Get())
      SetCommonSprite(*icon, kCostIconPrefix + std::to_string((**first)[0]));
    if (engine::Text* count = txtCost.Get()) count->SetText(std::to_string((**first)[1]));
  } else if (chapter && chapter->m_config) {
    // Logged only when a chapter has its config but no usable cost; with no current chapter
    // nothing is logged. Icon and count keep their former content in both cases.
    Log::Error("UIRudderWindow: chapter {0} has no spin cost [item id, count]", chapter->GetID());
  }
  // Runs whether or not a cost was found.
  if (RudderController* rudder = rudderController.Get()) rudder->GetObject().SetActive(true);
}

void UIRudderWindow::ListenFormation(bool on) {
  EventComponent* events = EventComponent::instance;
  if (!events) return;
  // Bound from the same method and object for both calls, so that Unsubscribe can match what
  // Subscribe was given.
  const auto handler = engine::Bind<&UIRudderWindow::RoleFormation>(this);
  if (on)
    events->Subscribe(RoleFormationEventArgs::EventId, handler, true);
  else
    events->Unsubscribe(RoleFormationEventArgs::EventId, handler);
}

void UIRudderWindow::RoleFormation(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* formation = dynamic_cast<const RoleFormationEventArgs*>(e.get());
  engine::CanvasGroup* group = content.Get();
  if (!formation || !group) return;
  // State 1 makes the content transparent and 2 opaque again; other values leave it alone. Only
  // the alpha changes, so the object stays active.
  if (formation->formationState == 1) group->SetAlpha(0);
  if (formation->formationState == 2) group->SetAlpha(1);
}

void UIRudderWindow::LockRudder() {
  UIRudderWindow* window = UI::instance ? UI::instance->FindWindow<UIRudderWindow>() : nullptr;
  if (RudderController* rudder = window ? window->rudderController.Get() : nullptr)
    rudder->isCanRotate = false;
}

void UIRudderWindow::OnClickCompass() {
  const DataCenter* center = DataCenter::instance;
  // Tested before the lock, so the tip appears even while the rudder is locked. Missing ship data
  // does not count as an empty captain room.
  if (center && center->m_dataCenterBoat && center->m_dataCenterBoat->IsCaptainRoomEmpty()) {
    UIAlertWindow::Open(kCaptainEmptyTips);
    return;
  }
  RudderController* rudder = rudderController.Get();
  if (!rudder || !rudder->isCanRotate) return;
  UIAdventureWindow* screen = UI::instance ? UI::instance->FindWindow<UIAdventureWindow>() : nullptr;
  if (!screen) return;
  int32_t iconType = 0;
  int32_t quality = 1;
  // Held across OnClickRudder, which runs other screens' code; the rudder is looked up again
  // afterwards in case it has gone.
  const engine::Ref<RudderController> kept(rudder);
  // A refusal ends the request before any animation starts.
  if (!screen->OnClickRudder(iconType, quality)) return;
  if (RudderController* still = kept.Get()) still->StartLightAnim(iconType, quality);
}

void UIRudderWindow::OnClickMap() {
  const RudderController* rudder = rudderController.Get();
  // Uses the same flag as a spin, so LockRudder also blocks the chapter list.
  if (!rudder || !rudder->isCanRotate || !UI::instance) return;
  UI::instance->ShowWindow<UIAdventureChapterWindow>();
}

}  // namespace tv
