/*
 * Implements what a guide step does while it runs: hold a named input lock, wait for something,
 * then report Success through its status. A guide step polls the resolver on each update until its
 * control is found, then frees the lock and hands itself to the overlay, whose tap completes it;
 * in a replay it clicks the control itself. A lock step polls its unlock conditions instead. Each
 * lock taken must be released once under the same name, which the held flags and the destructors
 * ensure.
 */
#include "progression/BeginnerAction.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "framework/Log.h"
#include "progression/BeginnerManager.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "progression/UtilGuide.h"
#include "ui/LockWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

void Lock(const std::string& name) {
  if (LockWindow::instance) LockWindow::instance->Lock(name);
}

void Unlock(const std::string& name) {
  if (LockWindow::instance) LockWindow::instance->Unlock(name);
}

UIBeginnerGuideWindow* Overlay() {
  return UI::instance ? UI::instance->GetWindow<UIBeginnerGuideWindow>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------------- guide step

GuideAction::~GuideAction() {
  ReleaseLock();
}

// Does nothing once the lock was given up, so a later resume cannot freeze the input again. The
// name is remembered because start and replay use different ones and the release must match.
void GuideAction::TakeLock(const std::string& name) {
  if (m_lockGivenUp || m_lockHeld) return;
  m_lockName = name;
  m_lockHeld = true;
  Lock(name);
}

void GuideAction::ReleaseLock() {
  if (!m_lockHeld) return;
  m_lockHeld = false;
  Unlock(m_lockName);
}

std::string GuideAction::ClickText() const {
  std::string text;
  if (m_config && m_config->click)
    for (const std::string& part : *m_config->click) text += (text.empty() ? "" : ".") + part;
  return text;
}

bool GuideAction::GiveUpAfter(float realElapseSeconds) {
  if (!m_lockHeld) return m_lockGivenUp;
  // The time adds up over pauses, since releasing the lock does not reset it: 4 seconds held, a
  // pause and 6 more seconds reach the limit of 10.
  m_lockSeconds += realElapseSeconds;
  if (m_lockSeconds < kLockGiveUpSeconds) return false;
  Log::Error("新手引导点击配置异常，点击目标未找到，click=" + ClickText());
  ReleaseLock();
  m_lockGivenUp = true;
  return true;
}

void GuideAction::OnStart() {
  TakeLock("GuideAction_" + std::to_string(StepId()));
}

void GuideAction::OnUpdate(float realElapseSeconds) {
  if (m_success) return;
  // The result is ignored on purpose: a live step goes on looking after the lock is gone, unlike a
  // replayed one.
  GiveUpAfter(realElapseSeconds);
  Resolve(false);
}

void GuideAction::OnRecoverStart() {
  status = EBeginnerTaskStatus::Running;
  TakeLock("GuideAction_Recover_" + std::to_string(StepId()));
}

void GuideAction::OnRecoverUpdate(float realElapseSeconds) {
  if (m_success) return;
  // A replay that cannot find its control moves on, so the lobby's pop-ups go on.
  if (GiveUpAfter(realElapseSeconds)) {
    status = EBeginnerTaskStatus::Success;
    return;
  }
  Resolve(true);
}

void GuideAction::Resolve(bool recovering) {
  static const UtilGuide::ClickPath kNone;
  const UtilGuide::ClickPath& click = m_config && m_config->click ? *m_config->click : kNone;
  // The callbacks hold the step weakly, so one that runs after the guide dropped the step does
  // nothing. This needs the step to be owned by a shared_ptr.
  const std::weak_ptr<GuideAction> weak = weak_from_this();
  UtilGuide::GetClickTransform(
      click,
      [weak] {
        // From here on the updates stop asking the resolver, and pause and resume address the
        // overlay instead of the lock.
        if (const auto self = weak.lock()) self->m_success = true;
      },
      [weak, recovering](engine::Transform* target) {
        const auto self = weak.lock();
        if (!self) return;
        self->ReleaseLock();
        if (recovering) {
          // A replayed step succeeds even with a null target; only the click is left out.
          if (target) {
            engine::PointerEvent click;
            engine::EventSystem::Execute<engine::PointerClickHandler>(&target->GetObject(), click);
          }
          self->status = EBeginnerTaskStatus::Success;
          return;
        }
        if (UIBeginnerGuideWindow* overlay = Overlay()) {
          overlay->ShowWindow(self, target);
        } else {
          // Without an overlay no tap could ever complete the step, so it is finished here to keep
          // the guide moving.
          self->status = EBeginnerTaskStatus::Success;
        }
      });
}

void GuideAction::OnPause() {
  if (m_success) {
    if (UIBeginnerGuideWindow* overlay = Overlay()) overlay->OnPause();
  } else {
    ReleaseLock();
  }
}

void GuideAction::OnResume() {
  if (m_success) {
    if (UIBeginnerGuideWindow* overlay = Overlay()) overlay->OnResume();
  } else {
    TakeLock("GuideAction_" + std::to_string(StepId()));
  }
}

// ------------------------------------------------------------------------------------- lock step

LockAction::~LockAction() {
  // Covers a step dropped while it still holds the lock, which would otherwise stay in place with
  // nobody left to release it.
  if (m_lockHeld) Unlock(LockName());
}

void LockAction::OnStart() {
  m_lockHeld = true;
  Lock(LockName());
}

void LockAction::OnUpdate(float /*realElapseSeconds*/) {
  if (!BeginnerManager::CheckCondition(m_config ? m_config->unlock_screen : IntRows(), true)) return;
  // The lock may already be released by a pause, so it is undone only if held.
  if (m_lockHeld) {
    m_lockHeld = false;
    Unlock(LockName());
  }
  status = EBeginnerTaskStatus::Success;
}

void LockAction::OnPause() {
  if (!m_lockHeld) return;
  m_lockHeld = false;
  Unlock(LockName());
}

void LockAction::OnResume() {
  if (m_lockHeld) return;
  m_lockHeld = true;
  Lock(LockName());
}

void UnknownAction::OnStart() {
  Log::Error("新手引导步骤类型配置异常，type={0}，stepId={1}", m_config ? m_config->type : 0, StepId());
  status = EBeginnerTaskStatus::Success;
}

}  // namespace tv
