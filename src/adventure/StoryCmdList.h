#pragma once
// One loaded story row: its commands in command-type order and the position of the one being played.
// The story player makes it the running row, advances it once per frame (one command begins per frame at
// most) and, when it is finished, follows nextStoryId (the row's next jump, or the choice made in it).
// Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

#include "adventure/StoryCmd.h"
#include "data/ConfigAdventure.h"

namespace tv {

class StoryManager;

class StoryCmdList {
 public:
  // Creates every command type from Video to Option and keeps those the row fills, in that order.
  void ParseCmdConfig(const ConfigStory& config);
  // Back to the first command with none running, as when the row starts again; nextStoryId stays.
  void Restart();
  // Begins the command at curIndex when none runs, then runs it; a completed command ends and the index
  // moves on. Nothing once every command has been played.
  void UpdatePlayCmd(StoryManager& manager);
  bool IsFinished() const { return curIndex >= cmdCount; }
  bool IsHaveCmd(EStoryCmdType type) const;
  int32_t GetNextStoryId() const { return nextStoryId; }
  void SetNextStoryId(int32_t id) { nextStoryId = id; }

  int32_t storyId = 0;
  std::vector<std::unique_ptr<StoryCmd>> listCmd;
  bool isHaveOption = false;
  bool isHaveDialogue = false;
  ConfigStory configStory;
  int32_t curIndex = 0;
  StoryCmd* curCmd = nullptr;
  int32_t cmdCount = 0;
  int32_t nextStoryId = 0;
};

}  // namespace tv
