#pragma once
// The adventure chapters module (created on first request): the chapter records by chapter id in the
// order they were registered, the current chapter (the one whose map opens) and the history chapter
// (the highest chapter whose main-line cases are all completed; it never decreases). AdventureSave stores
// and loads these fields; the screens, the rudder and the task conditions read them directly.
//
// Records are made when loaded or first asked for, and making one saves nothing. Stored chapters whose
// row the table lacks (tables are filtered by version) are kept apart as read and written back after
// the known records. Without a usable current record the current chapter is GetLastAdventureChapter's.
// Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

#include "adventure/AdventureChapter.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

class AdventureManager final : public FrameworkModule {
 public:
  TV_CLASS(AdventureManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}
  void Init() {}

  // The record of the chapter after the history chapter; else the history chapter's; else the table's
  // first row's. Created when missing; none (logged) for an empty table.
  std::shared_ptr<AdventureChapter> GetLastAdventureChapter();
  // The row's record, registered with nothing completed when missing; none for no row.
  std::shared_ptr<AdventureChapter> GetAdventureChapter(const ConfigRowPtr<ConfigAdventureChapter>& config);
  // The completed share of the listed ids in the chapter's record; 0 when it has none.
  float GetAdventureChapterPercent(int32_t chapterId, const IntArray& events) const;
  // Makes another record current and saves the adventure record; the current one (or none) changes
  // nothing.
  void SetCurrentChapter(const std::shared_ptr<AdventureChapter>& chapter);

  // Makes the map when none exists (going on without it when its template cannot be loaded), shows the
  // lobby without its bottom buttons and the map screen, hides the hall, then opens the current chapter.
  void OpenMap();
  // Makes the map as OpenMap does, shows the lobby on its Adventure tab, hides the map screen, shows the
  // chapter list, then closes the map.
  void HideMap();

  int32_t m_historyChapter = 0;
  OrderedMap<int32_t, std::shared_ptr<AdventureChapter>> m_chapterDic;
  std::shared_ptr<AdventureChapter> m_currentChapter;
  // Stored chapters without a row, in stored order.
  std::vector<std::shared_ptr<AdventureChapter>> m_keptChapters;
};

}  // namespace tv
