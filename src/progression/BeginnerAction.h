#pragma once
// The steps of a running beginner guide, one per table row: a guide step (GuideAction) points the
// overlay at a control and waits for the player's tap; a lock step (LockAction) holds the input lock until
// its unlock conditions hold. Both can be paused under reward pop-ups. A guide step is also replayed
// after a restart (the Recover operations) by clicking its control for the player.
//
// A step that holds its input lock while its control cannot be found gives the lock up after
// kLockGiveUpSeconds of unscaled time held, with one error line: the game never stays frozen on a missing
// control. It keeps looking; a replayed step counts as done, so the replay goes on.
#include <cstdint>
#include <memory>
#include <string>

#include "data/ConfigTask.h"

namespace engine {
class Transform;
}

namespace tv {

enum class EBeginnerTaskStatus : int32_t { Inactive = 0, Running = 1, Success = 2 };

class BeginnerAction {
 public:
  using RowPtr = std::shared_ptr<const ConfigBeginnerGuide>;

  explicit BeginnerAction(RowPtr config) : m_config(std::move(config)) {}
  virtual ~BeginnerAction() = default;

  // The frame's unscaled seconds reach the updates, which count how long a lock is held.
  virtual void OnStart() {}
  virtual void OnUpdate(float /*realElapseSeconds*/) {}
  virtual void OnEnd() {}
  virtual void OnRecoverStart() {}
  virtual void OnRecoverUpdate(float /*realElapseSeconds*/) {}
  virtual void OnRecoverEnd() {}
  virtual void OnPause() {}
  virtual void OnResume() {}

  int32_t StepId() const { return m_config ? m_config->stepId : 0; }

  EBeginnerTaskStatus status = EBeginnerTaskStatus::Inactive;
  RowPtr m_config;
  bool m_isPause = false;
};

class GuideAction : public BeginnerAction, public std::enable_shared_from_this<GuideAction> {
 public:
  static constexpr float kLockGiveUpSeconds = 10.0f;

  using BeginnerAction::BeginnerAction;
  ~GuideAction() override;

  // Locks "GuideAction_" + step id.
  void OnStart() override;
  // Until the control is found: asks the resolver; the control releases the lock and shows the overlay.
  void OnUpdate(float realElapseSeconds) override;
  // With the overlay up it hides its backdrop; otherwise the lock is released (and taken again on resume).
  void OnPause() override;
  void OnResume() override;
  // Locks "GuideAction_Recover_" + step id, then clicks the control once it is found.
  void OnRecoverStart() override;
  void OnRecoverUpdate(float realElapseSeconds) override;

  // The overlay's tap: the step is done.
  void Complete() { status = EBeginnerTaskStatus::Success; }

  bool m_success = false;

 private:
  void Resolve(bool recovering);
  void TakeLock(const std::string& name);
  void ReleaseLock();
  // Counts the held lock's time; past the limit logs and gives the lock up for good. True then.
  bool GiveUpAfter(float realElapseSeconds);
  std::string ClickText() const;

  std::string m_lockName;
  bool m_lockHeld = false;
  bool m_lockGivenUp = false;
  float m_lockSeconds = 0.0f;
};

class LockAction : public BeginnerAction {
 public:
  using BeginnerAction::BeginnerAction;
  ~LockAction() override;

  // Locks "LockAction_" + step id.
  void OnStart() override;
  // Once the unlock conditions hold (none: at once): unlocked and done.
  void OnUpdate(float realElapseSeconds) override;
  void OnPause() override;
  void OnResume() override;

 private:
  std::string LockName() const { return "LockAction_" + std::to_string(StepId()); }
  bool m_lockHeld = false;
};

// A step of a type the game does not define: logged, and done as soon as it starts.
class UnknownAction : public BeginnerAction {
 public:
  using BeginnerAction::BeginnerAction;
  void OnStart() override;
};

}  // namespace tv
