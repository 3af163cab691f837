/*
 * Builds one row's commands and steps through them: curCmd is a raw pointer into listCmd, set
 * while a command runs and null between commands, and curIndex moves on only after End.
 */
#include "adventure/StoryCmdList.h"

#include "adventure/StoryManager.h"

namespace tv {

void StoryCmdList::ParseCmdConfig(const ConfigStory& config) {
  configStory = config;
  storyId = config.storyId;
  listCmd.clear();
  isHaveOption = false;
  isHaveDialogue = false;
  for (int32_t type = static_cast<int32_t>(EStoryCmdType::Video);
       type <= static_cast<int32_t>(EStoryCmdType::Option); ++type) {
    std::unique_ptr<StoryCmd> cmd = CreateStoryCmd(static_cast<EStoryCmdType>(type));
    if (!cmd || !cmd->OnCreate(config)) continue;
    if (cmd->GetCmdType() == EStoryCmdType::Dialogue) isHaveDialogue = true;
    if (cmd->GetCmdType() == EStoryCmdType::Option) isHaveOption = true;
    listCmd.push_back(std::move(cmd));
  }
  nextStoryId = config.nextJump;
  curIndex = 0;
  curCmd = nullptr;
  // IsFinished compares with this count, so a row that fills no command is finished from the
  // start.
  cmdCount = static_cast<int32_t>(listCmd.size());
}

void StoryCmdList::Restart() {
  curIndex = 0;
  curCmd = nullptr;
}

void StoryCmdList::UpdatePlayCmd(StoryManager& manager) {
  if (!curCmd) {
    if (IsFinished()) return;
    curCmd = listCmd[static_cast<size_t>(curIndex)].get();
    // Command objects are reused when a row is replayed, so the flag left true by the previous run
    // must be cleared before Begin.
    curCmd->isComplete = false;
    curCmd->Begin(manager);
  }
  curCmd->Run(manager);
  if (!curCmd->isComplete) return;
  curCmd->End(manager);
  curCmd = nullptr;
  ++curIndex;
}

bool StoryCmdList::IsHaveCmd(EStoryCmdType type) const {
  for (const auto& cmd : listCmd)
    if (cmd->GetCmdType() == type) return true;
  return false;
}

}  // namespace tv
