#pragma once
// The story player: plays the story rows from a start id to an end id, one row at a time and within a row
// one command at a time, on the story window, then calls the caller back once the window's closing
// sequence has finished. A framework module, updated every frame.
//
// Timing: one command begins per frame at most, so a row of n commands that complete at once takes n
// frames and the next row begins in the frame after. Timed commands wait in the engine's scaled time.
// A row that becomes the running row starts from its first command (a row reached again by a jump plays
// again); the choice made in a row stays its next story id for the rest of the story.
//
// One story at a time: a caller waits for its callback before it starts another. PlayStory keeps the
// row position (0 and none at start and after every EndStory). Skipping is offered, when the window shows,
// only for stories without choices; a skip ends the story at once without ending the running command.
// Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "adventure/StoryCmdList.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class UIStoryWindow;

class StoryManager : public FrameworkModule {
 public:
  TV_CLASS(StoryManager, FrameworkModule);

  using CallBack = std::function<void()>;  // empty: none

  // Loads the rows startId..endId that exist (missing ids skipped), shows the story window and plays.
  void PlayStory(int32_t startId, int32_t endId, CallBack callBack);
  // No loaded row has choices.
  bool IsCanSkip() const;
  void SetContinue() { isWaiting = false; }
  bool IsWait() const { return isWaiting; }
  void SetWait() { isWaiting = true; }
  // The running row's next story id (a choice's jump).
  void SetNextStory(int32_t id);
  // Ends playback at once and starts the window's closing sequence.
  void EndStory();
  // The caller's callback, if any (the window's closing sequence ends with it).
  void OnEndStoryCallBack();

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override {}

  // The scaled seconds the story commands count in.
  double Now() const;
  // The window the story plays on; null before the first story or once it is gone.
  UIStoryWindow* Window() const;

  int32_t startId = 0;
  int32_t endId = 0;
  engine::Ref<UIStoryWindow> storyWindow;
  // Shared, so a row being played outlives a reload of the list.
  std::vector<std::shared_ptr<StoryCmdList>> listStory;
  int32_t curIndex = 0;
  std::shared_ptr<StoryCmdList> curCmdList;
  bool isPlay = false;
  bool isWaiting = false;
  CallBack callBack;

 private:
  // The first loaded row of the running row's next story id, else the row after the running one.
  int32_t GetNextCmdIndex() const;
};

}  // namespace tv
