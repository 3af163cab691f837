#pragma once
// The adventure hall of the lobby's Adventure tab: one entry per dungeon type (UIAdventureHallItem,
// cloned from mItemClone under dungeonItemRoot and reused), the crew trials entry with its attempts and
// red dot, and the way into the chapter list. While the hall is shown the crew's speech bubbles are
// hidden; red-dot listeners live from Show to Hide.
//
// Template fields (besides UIWindow's): dungeonItemRoot, mItemClone, adventureGroup (the chapter-list
// entry's group), txtTrialsTimes, imgTrialsRedDot, and the buttons btnTrials (the trials entry,
// "root/copyScroll/Viewport/Content/adventureRoot") and btnChapterList (the chapter-list entry).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "adventure/IAdventureHallItem.h"
#include "adventure/IAdventureHallWindow.h"
#include "adventure/UIAdventureHallItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class RedDotNode;

class UIAdventureHallWindow : public UIWindow, public IAdventureHallWindow, public IAdventureHallItem {
 public:
  TV_CLASS(UIAdventureHallWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kTrialsRedDotPath = "Adventure/AdventureTrials";

  void Show() override;
  void Hide() override;
  // The trials screen with the hall as its callback.
  void OnClickAdventureItem();
  // Hides the hall and the lobby's bottom bar and shows the chapter list (the mirror of its close).
  void OnClickChapterList();
  std::shared_ptr<engine::Sprite> GetUISprite(std::string_view spriteName) const override;
  // Refreshes the trials entry: attempts left over the daily limit, and its red dot.
  void RefreshTimes() override;

  engine::Ref<engine::Transform> dungeonItemRoot;
  engine::Ref<UIAdventureHallItem> mItemClone;
  engine::Ref<engine::CanvasGroup> adventureGroup;
  engine::Ref<engine::Text> txtTrialsTimes;
  engine::Ref<engine::Object> imgTrialsRedDot;
  engine::Ref<engine::Button> btnTrials;
  engine::Ref<engine::Button> btnChapterList;
  std::shared_ptr<RedDotNode> mTrialsRedDotNode;
  std::vector<engine::Ref<UIAdventureHallItem>> mDungeonItemList;

 protected:
  void Awake() override;

 private:
  void RefreshDungeonItems();
  void OnTrialsRedDot(int32_t count);
};

}  // namespace tv
