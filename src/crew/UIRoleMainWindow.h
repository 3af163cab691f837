#pragma once
// The crew list: every configured crew member, owned or not, as a grid of pooled cards filtered by a
// quality tab and sorted by the drop-down's order (owned first). Every show rebuilds tab 0 with the
// entrance; while shown, crew changes re-sort and rebuild without entrance, and the collection and
// formation buttons keep their red dots current. Hiding clears every owned member's new-crew flag.
//
// The sound cue "ui_hero_list" plays with each entrance and stops once about one screen of cards has
// come in: 0.5 + 0.05 × (min(cards per screen, rows) − 1) seconds later.
//
// Template fields (besides UIWindow's): dropdown, qualityBtns (list), scrollRect, grid, itemPrefab (the
// inactive card copied for each row), btnCollect, objCollectRedDot, btnTeam, objTeamRedDot, btnHome,
// btnBack (paths).
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "crew/RoleSortCamparator.h"
#include "crew/UIRoleMainItem.h"
#include "crew/UIRoleMainQualityBtn.h"
#include "data/ConfigRole.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRoleMainWindow : public UIWindow {
 public:
  TV_CLASS(UIRoleMainWindow, UIWindow);
  static engine::FieldList Fields();

  using HideAction = std::function<void()>;  // empty: none
  using RoleRows = std::vector<std::shared_ptr<const ConfigRole>>;

  static constexpr const char* kListCue = "ui_hero_list";
  static constexpr const char* kCollectPath = "Crew/CrewCollect";
  static constexpr const char* kRudderWindow = "UIRudderWindow";

  // Keeps the action and shows.
  void ShowWindow(HideAction hide);
  // The window shows; a forced rebuild of tab 0, the subscriptions and both buttons' red dots.
  void Show() override;
  // The window hides; the set new-crew flags of owned members cleared (their lobby red dots
  // recomputed); the subscriptions dropped; the hide action runs.
  void Hide() override;
  // Redraws the card at that index (nothing when there is none).
  void RefreshItem(int32_t index);
  // Nothing for the current tab unless a rebuild is forced.
  void OnClickQualityBtn(int32_t index);
  // The drop-down: its index is the sort type; re-sorts and rebuilds with the entrance.
  void OnSortChanged(int32_t index);
  // Every row a card (with or without the entrance), extra cards hidden, all redrawn.
  void InitShow(bool animate = true);
  // Seconds from an entrance until the list's sound stops.
  double SoundStopDelay() const;
  void OnClickIllustratedBook();
  void OnClickTeam();
  void OnClickHome();
  void OnClickBack();

  // --- template
  engine::Ref<engine::Dropdown> dropdown;
  std::vector<engine::Ref<UIRoleMainQualityBtn>> qualityBtns;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GridLayoutGroup> grid;
  engine::Ref<UIRoleMainItem> itemPrefab;
  engine::Ref<engine::Button> btnCollect;
  engine::Ref<engine::Object> objCollectRedDot;
  engine::Ref<engine::Button> btnTeam;
  engine::Ref<engine::Object> objTeamRedDot;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnBack;
  // --- state
  RoleRows m_RoleDatas;
  std::vector<engine::Ref<UIRoleMainItem>> m_UIRoleItems;
  ERoleSortType mRoleSortType = ERoleSortType::Capacity;
  int32_t m_iCurrentIndex = -1;
  bool m_bForceRefresh = false;
  std::map<int32_t, int32_t> dicQuality;
  float m_fDelayTime = 0.05f;
  float m_fAimTime = 0.5f;
  int32_t m_fRolePerLine = 3;
  int32_t m_iMaxLine = 0;
  int32_t m_fMaxItemCount = 0;
  HideAction m_HideCallBack;

 protected:
  void Awake() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void RefreshCollectRedDot(int32_t count);
  void RefreshTeamRedDot();
  void Resort();
  void OnRoleInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnUserExp(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnBoatChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnCollectRedDot(int32_t count);
};

}  // namespace tv
