#pragma once
// The shop module (created on first request): the crew boxes paid with keys or diamonds, the free silver
// box and its badge "Shop/box", the daily-limited packs' counters and what the purchase flow records of
// every verified purchase. Its state is DataShop, replaced by every load of ShopSave.
//
// A paid or free opening draws, converts and grants every box before OpenShopBox or ClaimFreeBox returns;
// only the reveals of what came out (new crew one by one, then the special items) run as a routine on the
// window that asked, and end with it. Without an active window the reveals are skipped: a routine cannot
// run there, and the goods must not wait for one.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigShop.h"
#include "data/RewardEntry.h"
#include "engine/core/Routine.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/ModuleRef.h"
#include "progression/DataShop.h"

namespace tv {

class SailingManager;
class UIWindow;

enum class EShopOpenBoxResult : int32_t { success = 0, diamondNotEnough = 1, propNotEnough = 2, propBuy = 3 };

// What an opening leaves to show: the new crew in first-seen order and the special items as [id, count].
struct ShopBoxReveal {
  std::vector<int32_t> newRoles;
  std::vector<RewardEntry> specialProps;
};

class ShopManager final : public FrameworkModule {
 public:
  TV_CLASS(ShopManager, FrameworkModule);

  static constexpr const char* kRedDotPath = "Shop/box";
  static constexpr int32_t kSilverKeyId = 12;
  static constexpr int32_t kGoldKeyId = 13;
  static constexpr int32_t kSilverGoodsType = 1;
  static constexpr int32_t kGoldGoodsType = 2;
  // Box counts of the two openings.
  static constexpr int32_t kOpenOne = 1;
  static constexpr int32_t kOpenTen = 2;

  // After Init: one badge refresh per second of scaled time.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded: binds the sailing module and registers
  // the free box's badge check.
  void Init();
  // The badge "Shop/box" holds 1 exactly while a free box is due.
  void CheckRedPoint();

  // A new player's first free box is due at once; then `interval` minutes of the silver row after each
  // claim. Never without a silver row.
  bool CanClaimFreeBox() const;
  // The server second the next free box falls due (the last 32-bit second when it lies beyond); 0 without
  // a silver row.
  int32_t GetFreeBoxTime() const;
  // Nothing unless due; otherwise records the claim and saves, grants one silver box, starts the reveals
  // on openWindow and fires ShopCrewBoxEventArgs.
  void ClaimFreeBox(UIWindow* openWindow);
  // Debug: the last free box at that server second (0 makes it due).
  void SetFreeTime(int32_t time);
  // Pays (all or nothing) and opens one (kOpenOne) or ten (kOpenTen) boxes of the row; see the cost rules
  // in the source. Without a row: propNotEnough.
  EShopOpenBoxResult OpenShopBox(const ConfigShopCrew* configShopCrew, int32_t openType,
                                 UIWindow* openWindow);
  // Draws, converts and grants the boxes (sailing's opening, counted and announced per box) and gives
  // what is left to reveal.
  ShopBoxReveal OpenBox(int32_t boxId, int32_t boxCount);

  DataLimitInfull* GetLimitInfull(int32_t payId);
  // The player's purchase history has no record of the pay id.
  bool IsFirstBuy(int32_t payId) const;
  // Records one verified purchase: the daily limit when the pack has one, the history (count, date, the
  // double mark when isDouble), InfullSuccessEventArgs with the pay id, and the shop record's save when
  // the limit counted it.
  void AddPayIdBuyCount(int32_t payId, bool isDouble);

  DataShop dataShop;
  ModuleRef<SailingManager> sailingManager;
  bool m_bInit = false;
  float deltaTime = 0.0f;

 private:
  // The box item of a paid opening: "first_shopBox" for the first single gold box.
  int32_t PaidBoxId(const ConfigShopCrew& row, int32_t boxCount) const;
  // Runs the reveals on the window as a routine; skipped (logged) without an active window.
  static void StartReveals(UIWindow* openWindow, ShopBoxReveal reveal);
  static engine::Routine Reveals(ShopBoxReveal reveal);
};

}  // namespace tv
