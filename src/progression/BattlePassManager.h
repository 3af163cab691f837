#pragma once
// The battle-pass module (created on first request): the pass of the running season, made by
// BattlePassSave::Load at login and absent while no season runs. Every change is saved (while the season
// is open) and announced with BattlePassEventArgs, which also keeps the "BattlePass" badge current after
// Init. The inventory reaches the module through IBattlePassManager (item 1004), by a small forwarder the
// runtime owns; a destroyed module's forwarder reports to nobody. Main loop only.
#include <any>
#include <cstdint>
#include <memory>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEventArgs.h"
#include "progression/DataBattlePass.h"

namespace tv {

class BattlePassManager final : public FrameworkModule {
 public:
  TV_CLASS(BattlePassManager, FrameworkModule);

  BattlePassManager();
  ~BattlePassManager() override;

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  // Drops the badge subscription while the event bus still exists.
  void Shutdown() override;

  // Set-up at the lobby login step, after the records have loaded: keeps the badge current.
  void Init();
  // A pass exists and its season has not ended.
  bool IsBattlePassOpen() const;
  bool IsMax() const;
  // Item 1004 granted; ignored without a pass.
  void AddExp(int32_t exp);
  // The pass's experience; 0 without a pass.
  int32_t GetExp() const;
  // Completes the current level for its diamond price; false at the top level, without the level's row
  // (logged) or with too few diamonds.
  bool BuyLevel();
  // Debug: only while the season runs, below the top level, for 0..maxLevel.
  void SetLevel(int32_t level);
  // Each saves and announces only when something was claimed.
  bool ClaimReward(int32_t level);
  bool ClaimAll();
  bool ClaimRepeatReward();
  bool HaveUnClaimedReward() const;
  // After a successful purchase of the season's pay id; not saved, the purchase history restores it.
  void ActivateBattlePass();
  // Moves the "BattlePass" badge, when registered, to HaveUnClaimedReward (1 or 0).
  void CheckRedDot();

  std::shared_ptr<DataBattlePass> dataBattlePass;

 private:
  class ExpForwarder;
  // Saves and announces a change.
  void Changed();
  void OnBattlePass(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  std::shared_ptr<ExpForwarder> expForwarder_;
};

}  // namespace tv
