#pragma once
// The game cases of the run and the machine that plays one case at a time (a scene singleton in the
// Login scene, kept across scene loads). It builds the case sets once, draws cases for the rudder and
// for the main tasks' guide, keeps an adventure case as the current case of the case record, and runs
// the current case through nine states on a framework state machine whose data "CurrentCaseId" keeps it
// out of Idle and "ReChallenge" skips the rudder wait. Adventure cases talk to the map only through
// paired start and end events, each end event seen one frame after it was fired.
//
// A guide case lives in the machine only (never in the record). While the machine holds a case a guide
// draw or a restart waits and runs in arrival order once the machine is Idle again (the deferred draw
// answers none), and the rudder draw answers (0, 0). A successful case is settled (completed, record
// cleared and saved) before its result event fires, so a quit during the reward display grants nothing
// twice. Main loop only; cases and sets live until the end of the run.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "adventure/GameCase.h"
#include "adventure/GameCaseSet.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "framework/IFsm.h"
#include "framework/IntArray.h"
#include "framework/ModuleRef.h"
#include "framework/OrderedMap.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class DataCenterCase;
class FsmManager;

class GameCaseManager : public SingletonGameObject<GameCaseManager> {
 public:
  TV_CLASS(GameCaseManager, engine::Behaviour);

  static constexpr std::string_view kCurrentCaseId = "CurrentCaseId";
  static constexpr std::string_view kReChallenge = "ReChallenge";

  // Once per run (isInit): the state machine, then one set per row of the case set table in table
  // order. Later calls, such as the start-up's after an account change, do nothing.
  void Init();

  // The case (built on first use and kept); none for an id of 0 or less, and logged without a row.
  GameCase* GetGameCase(int32_t caseId);
  bool GetCaseIsComplete(int32_t caseId) const;
  // Adds to the completed set; not saved.
  void CompleteCase(int32_t caseId);
  GameCaseSet* GetCaseSet(int32_t setId) const;

  // The draw by set, made current; none when nothing was drawn, or while the machine holds a case
  // (the draw then waits for Idle).
  GameCase* SpawnCase(int32_t setId, int32_t chapterId);
  // The rudder draw: icon type and quality of the drawn case, (0, 0) when nothing was drawn or a case is
  // current. Counts the draw and saves the record, except while a case is current.
  void SpawnCase(int32_t setId, int32_t chapterId, int32_t& iconType, int32_t& quality);
  void SpawnSailingCase(int32_t setId, int32_t areaId, int32_t& iconType, int32_t& quality);
  // Restarts a case of a chapter without the rudder wait; waits while the machine holds a case.
  void StartGameCase(int32_t caseId, int32_t chapterId);
  // Stops the current adventure case with NoResult (the record keeps it, so it restarts later); a case
  // waiting for its award is cleared as finished; a running guide case is left alone; waiting restarts
  // are dropped. Nothing without a case.
  void PauseCase();
  // Ends the current case: AdventureCaseCompleteEventArgs with its result, machine data removed, Idle,
  // and an adventure case's record entry cleared and saved.
  void ClearCurrentCase(GameCase& gameCase);

  EGameCaseSetType GetCurCaseSetType() const;
  int32_t GetCurCaseChapter() const { return mCurChapter; }

  // --- counting a rudder draw
  void AdventureCountAdd(int32_t chapterId, int32_t caseId);
  void UpdateAdventureNextRequire(int32_t chapterId);
  bool LastMainCaseIsComplete(int32_t caseSetId) const;

  // The machine runs this case's parts (state RunPart): late part events for other runs are ignored.
  bool IsRunningCasePart(int32_t caseId) const;
  // The case in the machine's data; 0 when none.
  int32_t GetMachineCaseId() const;
  // A case is in the machine, or a paused one has not left its state yet: a draw now waits for Idle.
  bool MachineHoldsCase() const;
  IFsm<GameCaseManager>* CaseFsm() const { return mCaseFsm.get(); }
  DataCenterCase* CaseRecord() const;

  OrderedMap<int32_t, std::unique_ptr<GameCaseSet>> mCaseSets;
  OrderedMap<int32_t, std::unique_ptr<GameCase>> mCases;
  std::shared_ptr<IFsm<GameCaseManager>> mCaseFsm;
  int32_t mCurCaseSetId = 0;
  int32_t mCurChapter = 0;
  bool mBattleLeave = false;
  bool mLeave = false;
  bool isInit = false;

 protected:
  void OnDestroy() override;

 private:
  friend class GameCaseStateIdle;
  struct Deferred {
    bool isRestart = false;
    int32_t id = 0;  // set id of a draw, case id of a restart
    int32_t chapterId = 0;
  };

  void InitState();
  void ParseCaseSet();
  void SetCurCaseId(int32_t caseId);
  // Runs waiting draws and restarts in arrival order until one makes a case current.
  void RunDeferred();
  void FireCaseComplete(int32_t caseId, EGameCaseResultState result) const;

  std::deque<Deferred> mDeferred;
  // The module holding the machine; the machine leaves it when the manager goes.
  ModuleRef<FsmManager> mFsmManager;
};

}  // namespace tv
