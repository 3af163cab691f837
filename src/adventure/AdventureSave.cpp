/*
 * Turns the chapter progress held by AdventureManager into JSON text and back. Saving writes
 * straight from the manager's fields. Loading first fills a local record and hands it to the
 * manager once the whole text has been read, then makes sure a current chapter is chosen. The
 * progress itself stays in the manager; this class holds no copy.
 */
#include "adventure/AdventureSave.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/AdventureManager.h"
#include "data/ConfigTables.h"
#include "data/JsonWriter.h"
#include "data/PlayerDataSupport.h"
#include "data/UtilJson.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"

namespace tv {

AdventureSave AdventureSave::self;

namespace {

constexpr std::string_view kHistoryChapter = "historyChapter";
constexpr std::string_view kChapterList = "chapterList";
constexpr std::string_view kCurrentChapter = "currentChapter";

// What a stored text gives, applied to the module only once all of it has read.
struct ReadProgress {
  int32_t historyChapter = 0;
  OrderedMap<int32_t, std::shared_ptr<AdventureChapter>> chapters;
  std::vector<std::shared_ptr<AdventureChapter>> kept;
  int32_t currentChapter = 0;
};

// Throws JsonReadError at the first element that does not fit, so a caller gets a complete record
// or none. A missing chapter list leaves both chapter collections empty.
ReadProgress Read(const JsonValue& root) {
  ReadProgress read;
  UtilJson::FromJson(root, kHistoryChapter, read.historyChapter);
  if (const std::optional<JsonValue> list = root.Find(kChapterList)) {
    if (!list->IsArray()) throw JsonReadError(std::string(kChapterList), "expected an array");
    for (size_t i = 0; i < list->Size(); ++i) {
      const JsonValue element = list->Element(i);
      if (!element.IsObject())
        throw JsonReadError(std::string(kChapterList) + "." + std::to_string(i), "expected an object");
      auto chapter = std::make_shared<AdventureChapter>();
      try {
        chapter->FromJson(element);
      } catch (const JsonReadError& error) {
        // Rethrows with the element's place in the list, chapterList.2 for the third one, so the
        // error tells which stored chapter failed.
        throw error.Within(std::string(kChapterList) + "." + std::to_string(i));
      }
      // A chapter without a table row stays out of the dictionary, so a stored current id naming
      // it will not be found there. It is held apart so that the next save can still write it.
      if (!chapter->m_config) {
        Log::Warning("AdventureSave: chapter {0} has no row; kept as stored", chapter->GetID());
        read.kept.push_back(std::move(chapter));
      } else if (!read.chapters.try_emplace(chapter->GetID(), chapter).second) {
        Log::Warning("AdventureSave: chapter {0} is stored twice; the first is kept", chapter->GetID());
      }
    }
  }
  UtilJson::FromJson(root, kCurrentChapter, read.currentChapter);
  return read;
}

}  // namespace

std::optional<std::string> AdventureSave::ToJson(std::string* error) {
  const std::shared_ptr<AdventureManager> manager = FrameworkEntry::GetModule<AdventureManager>();
  JsonWriter out;
  out.StartObject();
  out.Key(kHistoryChapter);
  out.Int(manager->m_historyChapter);
  out.Key(kChapterList);
  out.StartArray();
  for (const auto& [id, chapter] : manager->m_chapterDic) chapter->ToJson(out);
  for (const auto& chapter : manager->m_keptChapters) chapter->ToJson(out);
  out.EndArray();
  out.Key(kCurrentChapter);
  out.Int(manager->m_currentChapter ? manager->m_currentChapter->GetID() : 0);
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void AdventureSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void AdventureSave::Load() {
  const std::shared_ptr<AdventureManager> manager = FrameworkEntry::GetModule<AdventureManager>();
  // This branch picks the current chapter itself and returns, so the last-chapter fallback at the
  // end does not apply. The old records are cleared before the first chapter is requested.
  if (LoadString().empty()) {
    manager->m_historyChapter = 0;
    manager->m_chapterDic.clear();
    manager->m_keptChapters.clear();
    manager->m_currentChapter = nullptr;
    const ConfigTables* tables = player_data::Tables();
    if (tables && !tables->adventureChapterList.values().empty())
      manager->m_currentChapter = manager->GetAdventureChapter(tables->adventureChapterList.values().front());
    else
      Log::Error("AdventureSave: the chapter table has no rows");
    return;
  }
  LoadJson([&manager](const JsonValue& root) {
    // Read finishes before the first assignment, so a throw leaves the manager's progress
    // untouched.
    ReadProgress read = Read(root);
    manager->m_historyChapter = read.historyChapter;
    manager->m_chapterDic = std::move(read.chapters);
    manager->m_keptChapters = std::move(read.kept);
    // The search has to use the manager's dictionary, since the local one has just been moved
    // from.
    const auto current = manager->m_chapterDic.find(read.currentChapter);
    manager->m_currentChapter = current == manager->m_chapterDic.end() ? nullptr : current->second;
  });
  if (!manager->m_currentChapter) manager->m_currentChapter = manager->GetLastAdventureChapter();
}

}  // namespace tv
