#pragma once
// The world of the chapter tests: the sailing screens' world (data centre, event bus, shipped UI root and
// lobby window) with the chapter rows below, the chapter module, and a recorder of chapter-complete
// events as "Complete(<chapter>)".
//
// Chapters: 1 (main line 11, 12; explore 13, 14; map 11), 2 (main line 21; map empty), 3 (main line 31,
// 32), 4 (main line 41). The screens of the map (map screen, hall, chapter list) are listed by the
// window manager without templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "adventure/AdventureChapter.h"
#include "adventure/AdventureManager.h"
#include "adventure/AdventureMap.h"
#include "adventure/AdventureMapSave.h"
#include "adventure/AdventureSave.h"
#include "adventure/RegisterTypes.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "framework/AdventureEventArgs.h"
#include "framework/FrameworkEntry.h"
#include "tests/sailing/SailingParts.h"
#include "tests/support/EventLogSupport.h"
#include "ui/RegisterRichTextTypes.h"

namespace adventure_test {

class ChapterEventLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) { SubscribeTo(bus, {tv::AdventureChapterCompleteEvent::EventId}); }
  std::shared_ptr<tv::AdventureChapter> last;

 private:
  void Record(const tv::GameEventArgs& e) override {
    if (const auto* complete = dynamic_cast<const tv::AdventureChapterCompleteEvent*>(&e)) {
      last = complete->adventureChapter;
      lines_.push_back("Complete(" + std::to_string(last ? last->GetID() : -1) + ")");
    }
  }
};

class AdventureChapterTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  sailing_test::Sailing& sail = sailing_test::AddSailing(world);
  sailing_test::SailingScreens& screens = sailing_test::AddSailingScreens(world);

  AdventureChapterTest() {
    tv::ui::RegisterRichTextTypes();
    tv::adventure::RegisterTypes();
    // clang-format off
    Chapters({
        {{"chapterId", 1}, {"name", "Bay"}, {"poolId", 1}, {"completeEvent", "11,12"}, {"exploreEvents", "13,14"},
         {"recruitEvents", 15}, {"treasureEvents", 16}, {"mapEvents", 11}},
        {{"chapterId", 2}, {"name", "Strait"}, {"poolId", 1}, {"completeEvent", 21}},
        {{"chapterId", 3}, {"name", "Reef"}, {"poolId", 1}, {"completeEvent", "31,32"}},
        {{"chapterId", 4}, {"name", "Cape"}, {"poolId", 1}, {"completeEvent", 41}},
    });
    // clang-format on
    adventure_ = tv::FrameworkEntry::GetModule<tv::AdventureManager>();
    events_.Subscribe(*tv::EventComponent::instance);
    log().Clear();
  }
  // Empties the map record, one static instance (a world starts with it empty).
  static void ResetMapRecord() {
    tv::AdventureMapSave& record = tv::AdventureMapSave::Get();
    record.mMapCurChapter = 0;
    record.mBoatPosition.clear();
    record.mBoatScale.clear();
  }

  void Chapters(const std::vector<testing_support::Row<tv::ConfigAdventureChapter>>& rows) {
    world.Fill(progress.config->adventureChapterList, rows);
  }
  tv::AdventureManager& adventure() { return *adventure_; }
  std::shared_ptr<tv::AdventureChapter> Chapter(int32_t chapterId) {
    return adventure_->GetAdventureChapter(progress.config->adventureChapterList.GetConfig(chapterId));
  }
  // Whether the record's stored text was logged as unreadable.
  bool LoggedUnreadable(std::string_view record) {
    const std::string prefix = "存档数据无法解析，key=" + std::string(record) + "，";
    for (const std::string& line : log().Texts(engine::LogLevel::Error))
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // Delivers the queued events.
  void Deliver() { tv::FrameworkEntry::Update(0.1f, 0.1f); }

  std::shared_ptr<tv::AdventureManager> adventure_;
  ChapterEventLog events_;
};

}  // namespace adventure_test
