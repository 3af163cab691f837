#pragma once
// The nine states of the case machine (GameCaseManager). One transition per update at most. Every state
// but Idle reads its case from "CurrentCaseId" on entry; entered without it, a state reports NoResult
// and goes Idle, and an update without it goes Idle silently. Waiting states clear their flag on entry,
// subscribe their handler then and stay subscribed; a handler only sets the flag. Settlement listens for
// the award too: the result's listener may award the case within the result's own delivery, before End
// is entered, and End takes an award heard then.
#include <any>
#include <memory>

#include "framework/FsmState.h"
#include "framework/GameEventArgs.h"

namespace tv {

class GameCase;
class GameCaseManager;

class GameCaseStateBase : public FsmState<GameCaseManager> {
 public:
  ~GameCaseStateBase() override;

 protected:
  void OnEnter(IFsm<GameCaseManager>* fsm) override;
  void OnUpdate(IFsm<GameCaseManager>* fsm, float elapseSeconds, float realElapseSeconds) override;
  // The state's own entry and update, reached only while the machine holds a case.
  virtual void Enter(IFsm<GameCaseManager>* /*fsm*/) {}
  virtual void Tick(IFsm<GameCaseManager>* /*fsm*/) {}
  virtual bool IsIdle() const { return false; }

  GameCase* mGameCase = nullptr;
};

class GameCaseStateIdle final : public GameCaseStateBase {
 protected:
  void Tick(IFsm<GameCaseManager>* fsm) override;
  bool IsIdle() const override { return true; }
  void OnUpdate(IFsm<GameCaseManager>* fsm, float elapseSeconds, float realElapseSeconds) override;
};

class GameCaseStateLeaveLocation final : public GameCaseStateBase {
 public:
  ~GameCaseStateLeaveLocation() override;

 protected:
  void Enter(IFsm<GameCaseManager>* fsm) override;
  void Tick(IFsm<GameCaseManager>* fsm) override;

 private:
  void OnEnd(const std::any&, const std::shared_ptr<GameEventArgs>&) { mIsBoatDisappearFinished = true; }
  bool mIsBoatDisappearFinished = false;
};

class GameCaseStateCheckStart final : public GameCaseStateBase {
 public:
  ~GameCaseStateCheckStart() override;

 protected:
  void Enter(IFsm<GameCaseManager>* fsm) override;
  void Tick(IFsm<GameCaseManager>* fsm) override;

 private:
  void OnEnd(const std::any&, const std::shared_ptr<GameEventArgs>&) { mAnimFinished = true; }
  bool mRechallenge = false;
  bool mAnimFinished = false;
};

class GameCaseStateAppearAnim final : public GameCaseStateBase {
 public:
  ~GameCaseStateAppearAnim() override;

 protected:
  void Enter(IFsm<GameCaseManager>* fsm) override;
  void Tick(IFsm<GameCaseManager>* fsm) override;

 private:
  void OnEnd(const std::any&, const std::shared_ptr<GameEventArgs>&) { mIsShowCaseFinished = true; }
  bool mIsShowCaseFinished = false;
};

class GameCaseStateArriveLocation final : public GameCaseStateBase {
 public:
  ~GameCaseStateArriveLocation() override;

 protected:
  void Enter(IFsm<GameCaseManager>* fsm) override;
  void Tick(IFsm<GameCaseManager>* fsm) override;

 private:
  void OnEnd(const std::any&, const std::shared_ptr<GameEventArgs>&) { mIsBoatAppearFinished = true; }
  bool mIsBoatAppearFinished = false;
};

class GameCaseStateRunPart final : public GameCaseStateBase {
 public:
  // The case whose parts run; none outside this state.
  const GameCase* RunningCase() const { return mGameCase; }

 protected:
  void Enter(IFsm<GameCaseManager>* fsm) override;
  void Tick(IFsm<GameCaseManager>* fsm) override;
  void OnLeave(IFsm<GameCaseManager>* fsm, bool isShutdown) override;
};

class GameCaseStateCheckComplete final : public GameCaseStateBase {
 protected:
  void Tick(IFsm<GameCaseManager>* fsm) override;
};

class GameCaseStateSettlement final : public GameCaseStateBase {
 public:
  ~GameCaseStateSettlement() override;
  // Whether the case's award was heard while the case was settled; asking forgets it.
  bool TakeAward(int32_t caseId);

 protected:
  void Enter(IFsm<GameCaseManager>* fsm) override;
  void Tick(IFsm<GameCaseManager>* fsm) override;

 private:
  void OnAwardComplete(const std::any&, const std::shared_ptr<GameEventArgs>& e);
  bool mAwarded = false;
};

class GameCaseStateEnd final : public GameCaseStateBase {
 public:
  ~GameCaseStateEnd() override;
  // The successful adventure case waiting for its award; none otherwise.
  GameCase* AwaitingAward() const;

 protected:
  void Enter(IFsm<GameCaseManager>* fsm) override;
  void Tick(IFsm<GameCaseManager>* fsm) override;

 private:
  void OnAwardComplete(const std::any&, const std::shared_ptr<GameEventArgs>& e);
  void Award();
  bool mComplete = false;
};

}  // namespace tv
