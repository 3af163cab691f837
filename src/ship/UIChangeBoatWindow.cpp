/*
 * Stages the new-ship celebration as a sequence driven by animation events. Start ties the named
 * events of both skeletons to SKGHandleEvent. Each Show first picks the picture and text for the
 * ship's stage, then PlayAnim hides the pieces and restarts the skeletons, whose events bring the
 * pieces back one by one. The mask is the gate shared by both ends: RefreshBoat raises it, the
 * "click" event lowers it, and OnClickClose checks it before it hides the window and runs the
 * stored action.
 */
#include "ship/UIChangeBoatWindow.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/tween/UiTween.h"
#include "framework/ResLoader.h"
#include "ship/DataCenterBoat.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

namespace {

// Each name here has its branch in SKGHandleEvent; a name without one would be registered and then
// ignored.
constexpr const char* kEvents[] = {"click", "congratulation", "ships", "chuan"};

}  // namespace

engine::FieldList UIChangeBoatWindow::Fields() {
  using W = UIChangeBoatWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("skeletonDiKuang", &W::skeletonDiKuang)
      .Field("skeletonUI", &W::skeletonUI)
      .Field("txtShips", &W::txtShips)
      .Field("txtClose", &W::txtClose)
      .Field("txtCongratulations", &W::txtCongratulations)
      .Field("imgBoat", &W::imgBoat)
      .Field("mask", &W::mask)
      .Field("btnClose", &W::btnClose);
}

void UIChangeBoatWindow::Awake() {
  UIWindow::Awake();
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIChangeBoatWindow::OnClickClose>(this));
}

void UIChangeBoatWindow::Start() {
  UIWindow::Start();
  // The frame animation carries none of the events, so only the main one is held to them.
  for (const char* name : kEvents) {
    // The handler keeps only the pointer to the name, which stays valid after the loop because it
    // points at a string literal.
    DynamicEffectManager::RegisterEvent(skeletonDiKuang.Get(), name, [this, name] { SKGHandleEvent(name); });
    DynamicEffectManager::RegisterRequiredEvent(skeletonUI.Get(), name,
                                                [this, name] { SKGHandleEvent(name); });
  }
}

void UIChangeBoatWindow::ShowWindow(Action callBack) {
  // Replaced at each call, so an empty callBack also clears the action of an earlier opening.
  action = std::move(callBack);
  Show();
}

void UIChangeBoatWindow::Show() {
  UIWindow::Show();
  RefreshBoat();
  PlayAnim();
}

void UIChangeBoatWindow::RefreshBoat() {
  const DataCenterBoat* boat = records::Boat();
  // Without a ship record the stage is 0, which takes neither picture and leaves the last one in
  // place.
  const int32_t stage = boat ? boat->GetBoatStage() : 0;
  if (stage == 2 || stage == 3) {
    if (engine::Image* picture = imgBoat.Get())
      picture->SetSprite(ResLoader::LoadSprite(std::string(stage == 3 ? kLargeBoat : kMediumBoat)));
    CrewUi::SetText(txtShips, stage == 3 ? "提升为大型帆船" : "提升为中型帆船");
  }
  CrewUi::SetActive(mask, true);
}

void UIChangeBoatWindow::PlayAnim() {
  for (engine::UiSkeleton* skeleton : {skeletonDiKuang.Get(), skeletonUI.Get()}) {
    DynamicEffectManager::Play(skeleton, "appear", false);
    // Queued on the same track 0 as "appear", so the looping "idle" takes over when that single
    // run ends.
    if (engine::AnimationState* state = skeleton ? skeleton->State() : nullptr)
      state->Queue(0, "idle", true, 0);
  }
  CrewUi::SetActive(txtShips, false);
  // The hint is hidden by alpha rather than switched off, so that "click" can fade it from 0 to 1
  // in 0.2 seconds.
  if (engine::CanvasGroup* hint = txtClose.Get()) hint->SetAlpha(0);
  CrewUi::SetActive(txtCongratulations, false);
  CrewUi::SetActive(imgBoat, false);
}

void UIChangeBoatWindow::SKGHandleEvent(std::string_view eventName) {
  if (eventName == "click") {
    if (engine::CanvasGroup* hint = txtClose.Get()) engine::UiTween::Fade(*hint, 1, 0.2f);
    CrewUi::SetActive(mask, false);
  } else if (eventName == "congratulation") {
    CrewUi::SetActive(txtCongratulations, true);
  } else if (eventName == "ships") {
    CrewUi::SetActive(txtShips, true);
  } else if (eventName == "chuan") {
    CrewUi::SetActive(imgBoat, true);
  }
}

void UIChangeBoatWindow::OnClickClose() {
  if (engine::Object* blocker = mask.Get(); blocker && blocker->IsActiveSelf()) return;
  Hide();
  // Runs after Hide, so whatever the action starts is not covered by this window.
  if (action) action();
}

}  // namespace tv
