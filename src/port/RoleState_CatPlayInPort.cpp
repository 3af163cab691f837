/*
 * Plays in two phases split by startTalk: the first loop, then a timed rest that ends the play for
 * both sides.
 */
#include "port/RoleState_CatPlayInPort.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "port/PortMap.h"
#include "port/PortRole_Cat.h"

namespace tv {

void RoleState_CatPlayInPort::EnterState() {
  startTalk = false;
  stateTime = 0;
  entry = PlayNamed("idle2", true);
  Role* cat = Actor();
  cat->ShowChat("o(^x^)o");
  if (const PortMap* map = Map(); map && map->IsActive())
    cat->GetRuntime().Service<engine::AudioManager>().PlaySound("ui_hero_click_cat");
  if (entry)
    OnAnimationComplete(entry, [this] { FirstLoopOver(); });
  else
    FirstLoopOver();
}

void RoleState_CatPlayInPort::FirstLoopOver() {
  Actor()->HideChat();
  startTalk = true;
}

void RoleState_CatPlayInPort::UpdateState(float elapseSeconds) {
  // The clock stands still until the first loop is over, so the 2 s come on top of it.
  if (!startTalk || HasMovedOn()) return;
  stateTime += elapseSeconds;
  if (!(stateTime > 2)) return;
  // Taken out and cleared before the call, so a callback set during it is not wiped.
  std::function<void()> endOfPlay = std::move(endCatPlayCallBack);
  endCatPlayCallBack = nullptr;
  if (endOfPlay) endOfPlay();
  if (auto* cat = dynamic_cast<PortRole_Cat*>(Actor())) cat->isFree = true;
  MoveOn();
}

}  // namespace tv
