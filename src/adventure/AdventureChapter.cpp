/*
 * Keeps the set of completed cases of one chapter and answers progress questions from it. During
 * play the set grows through CompleteEvent, where a new id may also raise the manager's history
 * chapter and fire the chapter event before the record is saved. The percentage and full-map
 * queries read the set, while the case type comes from the row's lists alone. FromJson rebuilds
 * the set from stored ids and looks the row up again by chapter id.
 */
#include "adventure/AdventureChapter.h"

#include <algorithm>
#include <string_view>

#include "adventure/AdventureManager.h"
#include "adventure/AdventureSave.h"
#include "data/PlayerDataSupport.h"
#include "data/UtilJson.h"
#include "framework/AdventureEventArgs.h"
#include "framework/FrameworkEntry.h"

namespace tv {

namespace {

constexpr std::string_view kId = "id";
constexpr std::string_view kCompleteList = "completeList";

bool Lists(const IntArray& events, int32_t eventId) {
  return events && std::find(events->begin(), events->end(), eventId) != events->end();
}

}  // namespace

bool ChapterCompleteSet::insert(int32_t id) {
  // The hash set decides membership and the vector keeps the order; both must change together, or
  // enumeration and contains would disagree.
  if (!lookup_.insert(id).second) return false;
  ids_.push_back(id);
  return true;
}

void AdventureChapter::CompleteEvent(int32_t eventId) {
  if (!m_completeSet.insert(eventId)) return;
  const std::shared_ptr<AdventureManager> manager = FrameworkEntry::GetModule<AdventureManager>();
  const IntArray noEvents;
  const IntArray& mainLine = m_config ? m_config->completeEvent : noEvents;
  // No row, or a row without a main-line list, counts as all done.
  const bool allDone = !mainLine || std::all_of(mainLine->begin(), mainLine->end(),
                                                [this](int32_t id) { return IsComplete(id); });
  // An earlier chapter finished late changes nothing: with history 5, completing chapter 4 fires
  // no event. The new value is set before the event, so a listener already reads it.
  if (manager->m_historyChapter < GetID() && allDone) {
    manager->m_historyChapter = GetID();
    const std::shared_ptr<AdventureChapter> self = shared_from_this();
    player_data::Fire(self, AdventureChapterCompleteEvent::Create(self));
  }
  // Last, so that the stored record includes the new id and a raised history chapter.
  AdventureSave::self.Save();
}

float AdventureChapter::GetEventPercent(const IntArray& events) const {
  if (!events || events->empty()) return 0.0f;
  // An id listed twice counts twice on both sides: [7, 7, 9] with 7 completed gives 2/3.
  const auto done =
      std::count_if(events->begin(), events->end(), [this](int32_t id) { return IsComplete(id); });
  return static_cast<float>(done) / static_cast<float>(events->size());
}

bool AdventureChapter::GetEventIsContain(const IntArray& events, int32_t eventId) {
  return Lists(events, eventId);
}

bool AdventureChapter::GetIsFullMap() const {
  if (!m_config || !m_config->mapEvents) return true;
  const std::vector<int32_t>& ids = *m_config->mapEvents;
  return std::all_of(ids.begin(), ids.end(), [this](int32_t id) { return IsComplete(id); });
}

EChapterCaseType AdventureChapter::GetCaseType(int32_t caseId) const {
  if (!m_config) return EChapterCaseType::Undefined;
  if (Lists(m_config->completeEvent, caseId)) return EChapterCaseType::Complete;
  if (Lists(m_config->exploreEvents, caseId)) return EChapterCaseType::Explore;
  if (Lists(m_config->recruitEvents, caseId)) return EChapterCaseType::Recruit;
  if (Lists(m_config->treasureEvents, caseId)) return EChapterCaseType::Treasure;
  return EChapterCaseType::Undefined;
}

void AdventureChapter::ToJson(JsonWriter& out) const {
  out.StartObject();
  out.Key(kId);
  out.Int(GetID());
  if (!m_completeSet.empty()) {
    out.Key(kCompleteList);
    out.StartArray();
    for (const int32_t id : m_completeSet) out.Int(id);
    out.EndArray();
  }
  out.EndObject();
}

void AdventureChapter::FromJson(const JsonValue& json) {
  // Both fields are read into locals first, so an error raised by the list leaves this record as
  // it was.
  int32_t id = 0;
  UtilJson::FromJson(json, kId, id);
  std::vector<int32_t> completed;
  UtilJson::FromJson(json, kCompleteList, completed);
  const ConfigTables* tables = player_data::Tables();
  m_config = tables ? tables->adventureChapterList.GetConfig(id) : nullptr;
  mStoredId = id;
  // Emptied first, so reading into a used record replaces its progress. Stored duplicates
  // collapse: [4, 9, 4] becomes 4, 9.
  m_completeSet = {};
  for (const int32_t caseId : completed) m_completeSet.insert(caseId);
}

}  // namespace tv
