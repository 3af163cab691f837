/*
 * Loads a range of story rows and plays them on the story window. PlayStory fills listStory and
 * raises isPlay; each Update then gives the running row one step and, when that row is finished,
 * takes the next position from its next story id. Once the position runs past the list, EndStory
 * stops playback and hands over to the window.
 */
#include "adventure/StoryManager.h"

#include <utility>

#include "adventure/UIStoryWindow.h"
#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "ui/UI.h"

namespace tv {

void StoryManager::PlayStory(int32_t startId, int32_t endId, CallBack callBack) {
  this->callBack = std::move(callBack);
  this->startId = startId;
  this->endId = endId;
  listStory.clear();
  if (const ConfigTables* tables = ConfigTables::Current()) {
    // The counter is 64-bit so that an endId at the int32 maximum still ends the loop instead of
    // overflowing.
    for (int64_t id = startId; id <= endId; ++id) {
      const auto row = tables->storyList.GetStoryById(static_cast<int32_t>(id));
      if (!row) continue;
      auto cmdList = std::make_shared<StoryCmdList>();
      cmdList->ParseCmdConfig(*row);
      listStory.push_back(std::move(cmdList));
    }
  }
  UIStoryWindow* window = UI::instance ? UI::instance->GetWindow<UIStoryWindow>() : nullptr;
  storyWindow = engine::Ref<UIStoryWindow>(window);
  if (window)
    window->Show();
  else
    engine::Log::Error("StoryManager: no story window");
  isPlay = true;
}

bool StoryManager::IsCanSkip() const {
  for (const auto& row : listStory)
    if (row->isHaveOption) return false;
  return true;
}

void StoryManager::SetNextStory(int32_t id) {
  if (curCmdList) curCmdList->SetNextStoryId(id);
}

void StoryManager::Update(float, float) {
  if (!isPlay) return;
  if (!curCmdList) {
    if (curIndex < 0 || static_cast<size_t>(curIndex) >= listStory.size()) return;
    curCmdList = listStory[static_cast<size_t>(curIndex)];
    // A row reached again by a jump plays from its first command.
    curCmdList->Restart();
  }
  // Held here: a command may end the story (and so clear the running row) while it runs.
  const std::shared_ptr<StoryCmdList> row = curCmdList;
  row->UpdatePlayCmd(*this);
  // When the command has ended the story during its step, EndStory has already reset curIndex to
  // 0, and going on here would move it again.
  if (!isPlay || row != curCmdList || !row->IsFinished()) return;
  if (UIStoryWindow* window = storyWindow.Get()) window->OneLineStoryEnd();
  // Must run before curCmdList is cleared, because the jump is read from the running row.
  curIndex = GetNextCmdIndex();
  curCmdList = nullptr;
  if (static_cast<size_t>(curIndex) >= listStory.size()) EndStory();
}

int32_t StoryManager::GetNextCmdIndex() const {
  const int32_t nextId = curCmdList ? curCmdList->GetNextStoryId() : 0;
  if (nextId > 0) {
    // The id is matched, not the position: with rows 101, 102 and 105 loaded, a jump to 105 gives
    // index 2, while a jump to 104 finds nothing and playback goes on with the following row.
    for (size_t i = 0; i < listStory.size(); ++i)
      if (listStory[i]->storyId == nextId) return static_cast<int32_t>(i);
  }
  return curIndex + 1;
}

void StoryManager::EndStory() {
  curCmdList = nullptr;
  isPlay = false;
  curIndex = 0;
  if (UIStoryWindow* window = storyWindow.Get()) window->OneStoryEnd();
}

void StoryManager::OnEndStoryCallBack() {
  // A copy: the callback may start another story, which replaces the stored one.
  const CallBack run = callBack;
  if (run) run();
}

UIStoryWindow* StoryManager::Window() const {
  return storyWindow.Get();
}

double StoryManager::Now() const {
  if (const UIStoryWindow* window = storyWindow.Get()) return window->GetRuntime().Time();
  return engine::Runtime::Current().Time();
}

}  // namespace tv
