#pragma once
// The player's progress in one adventure chapter: the chapter's row and the ids of its cases completed
// with success, in the order they were completed. Records are shared: the manager keeps them, and the
// chapter-complete event carries the one just completed. Main loop only.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "data/TConfigMappedList.h"
#include "framework/IntArray.h"

namespace tv {

// Which of the chapter row's case lists a case id belongs to (the first that names it).
enum class EChapterCaseType : int32_t { Undefined = 0, Complete = 1, Explore = 2, Recruit = 3, Treasure = 4 };

// Completed case ids: a set that enumerates in insertion order.
class ChapterCompleteSet {
 public:
  // False when the id was already in the set.
  bool insert(int32_t id);
  bool contains(int32_t id) const { return lookup_.contains(id); }
  size_t size() const { return ids_.size(); }
  bool empty() const { return ids_.empty(); }
  std::vector<int32_t>::const_iterator begin() const { return ids_.begin(); }
  std::vector<int32_t>::const_iterator end() const { return ids_.end(); }

 private:
  std::vector<int32_t> ids_;
  std::unordered_set<int32_t> lookup_;
};

class AdventureChapter : public std::enable_shared_from_this<AdventureChapter> {
 public:
  // No row and nothing completed (filled by FromJson).
  AdventureChapter() = default;
  explicit AdventureChapter(ConfigRowPtr<ConfigAdventureChapter> config) : m_config(std::move(config)) {}

  // The row's chapterId; without a row, the id it was read with (0 for a new record).
  int32_t GetID() const { return m_config ? m_config->chapterId : mStoredId; }
  // Records a case completed with success: a known id changes nothing; otherwise the id is added, the
  // history chapter rises to this chapter when its main-line cases are now all done (firing
  // AdventureChapterCompleteEvent), and the adventure record is saved.
  void CompleteEvent(int32_t eventId);
  // The completed share of the ids listed; 0 for an empty or absent list.
  float GetEventPercent(const IntArray& events) const;
  // Whether the id is listed (the completed set is not consulted).
  static bool GetEventIsContain(const IntArray& events, int32_t eventId);
  bool IsComplete(int32_t eventId) const { return m_completeSet.contains(eventId); }
  // Every id of the row's mapEvents is completed (true for an empty list).
  bool GetIsFullMap() const;
  EChapterCaseType GetCaseType(int32_t caseId) const;

  // One element of the adventure record's "chapterList": {"id": n} and "completeList" unless empty.
  void ToJson(JsonWriter& out) const;
  // Reads the element's "id" and "completeList"; the row is the chapter table's (none for an id without
  // one: the record then only carries what it read, to be written back). Raises JsonReadError for a
  // "completeList" that is no list of integers.
  void FromJson(const JsonValue& json);

  ConfigRowPtr<ConfigAdventureChapter> m_config;
  ChapterCompleteSet m_completeSet;

 private:
  int32_t mStoredId = 0;
};

}  // namespace tv
