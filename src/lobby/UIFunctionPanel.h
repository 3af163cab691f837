#pragma once
// The lobby's side panel of live activities: the new-player, limited and triggered gifts, the check-in,
// the seven-day tasks, the battle pass, the month card and the daily tasks, each entry a button with its
// red dot. It is shown only on the Sail and Town tabs (LobbyBtnEventArgs) and slides its three groups in
// each time it is; while active it refreshes its entries once per second of game time.
//
// The two gift dots share one per-user time (PlayerPrefsUtil::NewGiftRedPoint): they show until a gift
// window is opened, then stay off until the next 00:00 UTC.
//
// Template fields: the dots, the entry buttons (btnRegularTask only for its click: the daily-task entry
// is never hidden), the caption and countdown texts, the two triggered-gift looks and the three slide
// groups, all paths.
#include <any>
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"

namespace tv {

class RedDotNode;

class UIFunctionPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIFunctionPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // How far the slide groups wait outside their resting places.
  static constexpr float kHiddenOffset = 200;
  // The pay ids of the new-player and limited gifts, whose purchase changes the gift entries.
  static constexpr int32_t kGiftPayIdFirst = 601;
  static constexpr int32_t kGiftPayIdLast = 603;

  // --- called by the lobby window
  // The entries and their texts, then the current counts of the four dot nodes already known.
  void ShowPanel();
  void RegistEvent();
  void UnRegisterEvent();
  // Both gift dots from the stored time.
  void RefreshRedPoint();

  // --- refreshes
  // Hides the gift, check-in and pass entries, then shows each whose rule holds.
  void RefreshButton();
  void RefreshSevenTaskButton();
  void RefreshSevenTaskRedPoint();
  void RefreshTriggerGift();
  // The limited gift's countdown while it is on sale.
  void RefreshLeftTime();
  void RefreshMonthCard();

  // --- entries
  void OnClickNewGift();
  void OnClickLimitGift();
  void OnClickTriggerGift();
  void OnClickSevenCheckin();
  void OnClickSevenTask();
  void OnClickBattlePass();
  void OnClickMonthCard();
  void OnClickRegularTask();

  // Whether the gift dots show: the stored time lies before today's 00:00 UTC.
  static bool GiftRedPointShown();

  // --- template
  engine::Ref<engine::Object> imgNewGiftRedPoint;
  engine::Ref<engine::Object> imgLimitGiftRedPoint;
  engine::Ref<engine::Object> imgSevenTaskRedPoint;
  engine::Ref<engine::Object> imgSevenCheckinRedPoint;
  engine::Ref<engine::Object> imgMonthCardRedPoint;
  engine::Ref<engine::Object> imgRegularTaskRedPoint;
  engine::Ref<engine::Object> imgBattlePassRedPoint;
  engine::Ref<engine::Button> btnNewGift;
  engine::Ref<engine::Button> btnLimitGift;
  engine::Ref<engine::Button> btnSevenCheckin;
  engine::Ref<engine::Button> btnSevenTask;
  engine::Ref<engine::Button> btnTriggerGift;
  engine::Ref<engine::Button> btnBattlePass;
  engine::Ref<engine::Button> btnMonthCard;
  engine::Ref<engine::Button> btnRegularTask;
  engine::Ref<engine::RectTransform> transMonthCardText;
  engine::Ref<engine::Text> txtNewGiftLeftTime;
  engine::Ref<engine::Text> txtTriggerGiftTime;
  engine::Ref<engine::Text> txtMonthCardCountdown;
  engine::Ref<engine::Object> objTrigger1;
  engine::Ref<engine::Object> objTrigeer2;
  engine::Ref<engine::RectTransform> transLeftPanel1;
  engine::Ref<engine::RectTransform> transLeftPanel2;
  engine::Ref<engine::RectTransform> transRightPanel1;

  // --- state
  float m_fDeltaTime = 0;
  bool m_allowShow = false;
  std::shared_ptr<RedDotNode> redDotNodeSevenCheckin;
  std::shared_ptr<RedDotNode> redDotNodeMonthCard;
  std::shared_ptr<RedDotNode> redDotRegularTassk;
  std::shared_ptr<RedDotNode> redDotBattlePass;
  float leftPanel1PosX = 0;
  float leftPanel2PosX = 0;
  float rightPanel1PosX = 0;
  bool isPlayingShowAnim = false;

 protected:
  // Records the resting places, puts the groups in their hidden ones and binds the entries.
  void Awake() override;
  void Update() override;

 private:
  void OnInfullSuccess(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnSevenTaskButtonEvent(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnLobbyBtn(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnSevenCheckinRedDot(int32_t count);
  void OnMonthCardRedDot(int32_t count);
  void OnRegularTaskRedDot(int32_t count);
  void OnBattlePassRedDot(int32_t count);
  // The panel object on and sliding in, or off with the groups back in their hidden places.
  void ApplyAllowShow();
  void PutGroupsHidden();
  void PlayShowAnim();
  // Stores the server time as the gift windows' last opening and hides both gift dots.
  void MarkGiftSeen();
};

}  // namespace tv
