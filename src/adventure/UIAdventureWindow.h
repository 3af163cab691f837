#pragma once
// The map screen over the adventure map: the chapter's name and its four progress bars, the rudder spin
// that draws a case and pays the chapter's cost, the granting of a finished case's rewards and the
// progress it adds. Subscribed to the case events while shown.
//
// A spin pays only once a case came back from the draw; a successful adventure case is recorded in the
// chapter before its rewards are granted, so a quit during the reward display grants nothing twice. Case
// ends of another chapter (a main task's guide case) move no bar.
//
// Template fields (besides UIWindow's): txtChapterName, the bars imgProgressComplete, imgProgressPerfect,
// imgProgressRole, imgProgressItem with their texts txtProgressComplete, txtProgressPerfect,
// txtProgressRole, txtProgressItem, topBanner and the button btnBack.
#include <any>
#include <cstdint>
#include <memory>

#include "adventure/AdventureChapter.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "lobby/UITopBanner.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAdventureWindow : public UIWindow {
 public:
  TV_CLASS(UIAdventureWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kClearedSuffix = "（已通关）";
  static constexpr float kBarSeconds = 0.5f;

  // Shows the screen on the current chapter and subscribes the three case handlers (with the repeat
  // check). A stored current case without a row is cleared; with no case started or waiting to start the
  // spin guard is cleared. The chapter module opens the screen by class, so Show itself does the work.
  void ShowWindow() { Show(); }
  void Show() override;
  void OnClickBack();
  // The rudder's spin: icon type 0 and quality 1 to start with; false while a drawn case runs, when the
  // cost cannot be paid ("道具不足") or when the draw gives no case. A case that came back is paid for
  // and answers true with its icon type and quality, whatever they are.
  virtual bool OnClickRudder(int32_t& iconType, int32_t& quality);
  // The progress trail arrived: the bar of the case's type animates to its new fraction.
  void UpdateEventProgress(int32_t caseId);
  void Hide() override;
  // Bars, texts, name and banner from the chapter.
  void RefreshShow();
  void RefreshChapterName();

  void OnCaseResult(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnMapRewardsEnd(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnCaseComplete(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void HandleCaseProgress(int32_t caseId);

  engine::Ref<engine::Text> txtChapterName;
  engine::Ref<engine::Image> imgProgressComplete;
  engine::Ref<engine::Image> imgProgressPerfect;
  engine::Ref<engine::Image> imgProgressRole;
  engine::Ref<engine::Image> imgProgressItem;
  engine::Ref<engine::Text> txtProgressComplete;
  engine::Ref<engine::Text> txtProgressPerfect;
  engine::Ref<engine::Text> txtProgressRole;
  engine::Ref<engine::Text> txtProgressItem;
  engine::Ref<UITopBanner> topBanner;
  engine::Ref<engine::Button> btnBack;
  std::shared_ptr<AdventureChapter> m_adventureChapter;
  bool isSailing = false;
  EChapterCaseType mCurCaseType{};
  float mNewProgress = 0;

 protected:
  void Awake() override;

 private:
  // The bar and text of a case type; null for Undefined.
  engine::Image* BarOf(EChapterCaseType type) const;
  engine::Text* TextOf(EChapterCaseType type) const;
  void Subscribe(bool on);
  // Clears the record's current case when the case table has no row for it.
  void ClearStoredCaseWithoutRow();
  bool IsShownChapter(int32_t chapterId) const;
};

}  // namespace tv
