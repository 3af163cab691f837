/*
 * Turns the cells of one story row into commands and carries them out on the story window.
 * OnCreate parses the command's cells and returns false when the row has nothing for it, so it has
 * to succeed before Begin is used. Begin passes the parsed values to the window and, where the
 * step takes time, either starts a timer or sets the manager's wait; Run then polls for
 * completion, and End removes what was shown. Faulty cells are logged or replaced by defaults
 * instead of stopping the story.
 */
#include "adventure/StoryCmd.h"

#include <optional>
#include <string_view>

#include "adventure/StoryManager.h"
#include "adventure/UIStoryWindow.h"
#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "framework/FrameworkException.h"
#include "framework/LenientNumber.h"
#include "framework/UtilString.h"

namespace tv {
namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one, so parts[0] exists
// for every caller. The parts are views into the text, which has to outlive them.
std::vector<std::string_view> SplitParts(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The exception from ToEnum ends here as a warning and an empty result, so each caller picks its
// own fallback: a scene uses the middle, a camera step is dropped.
std::optional<EStoryScenePos> ReadScenePos(std::string_view text, int32_t storyId, std::string_view column) {
  try {
    return UtilString::ToEnum<EStoryScenePos>(text);
  } catch (const FrameworkException&) {
    engine::Log::Warning("story " + std::to_string(storyId) + ": " + std::string(column) + " position '" +
                         std::string(text) + "' is not a position");
    return std::nullopt;
  }
}

// "id" or "id,name" of one side; (0, "") for an empty cell.
void ReadSpeaker(std::string_view cell, int32_t storyId, int32_t& id, std::string& name) {
  id = 0;
  name.clear();
  if (cell.empty()) return;
  const std::vector<std::string_view> parts = SplitParts(cell, ',');
  // An unreadable id leaves 0, and StoryCmd_Role::Begin does not show a speaker whose id is 0. The
  // name is still filled in below.
  if (const std::optional<int32_t> number = LenientNumber::ParseInt32(parts[0])) {
    id = *number;
  } else {
    engine::Log::Warning("story " + std::to_string(storyId) + ": speaker '" + std::string(cell) +
                         "' has no figure id");
  }
  // Only exactly two parts with a non-empty second one override the name. "12,Ann" gives Ann,
  // while "12", "12," and "12,Ann,x" take the avatar table's name for 12, or an empty one if there
  // is none.
  if (parts.size() == 2 && !parts[1].empty()) {
    name = std::string(parts[1]);
    return;
  }
  const ConfigTables* tables = ConfigTables::Current();
  if (tables) name = tables->GetAvatarName(id).value_or(std::string());
}

// The window is asked for on every use and not stored in a command, so each caller checks for null
// itself.
UIStoryWindow* WindowOf(StoryManager& manager) {
  return manager.Window();
}

}  // namespace

// ---------------------------------------------------------------- shared waits

void StoryCmdTimed::StartWaiting(StoryManager& manager, double seconds) {
  waitTime = seconds;
  // The start is read from the manager's clock, the same one Run compares with, so both ends of
  // the wait are on one time base.
  beginTime = manager.Now();
}

void StoryCmdTimed::Run(StoryManager& manager) {
  // A wait of 0 is already over at the first Run, since an elapsed time of 0 meets the comparison.
  if (manager.Now() - beginTime >= waitTime) isComplete = true;
}

void StoryCmdWaiting::Run(StoryManager& manager) {
  // Begin has to call SetWait before the first Run, or the command would count as complete
  // straight away.
  if (!manager.IsWait()) isComplete = true;
}

// ---------------------------------------------------------------- video

bool StoryCmd_Video::OnCreate(const ConfigStory& config) {
  videoName = config.video;
  return !videoName.empty();
}

void StoryCmd_Video::Begin(StoryManager& manager) {
  UIStoryWindow* window = WindowOf(manager);
  // With no window there is no video to wait for, so the wait is 0 and the story moves on at the
  // next Run.
  StartWaiting(manager, window ? window->PlayVideo(videoName) : 0.0);
}

void StoryCmd_Video::End(StoryManager& manager) {
  if (UIStoryWindow* window = WindowOf(manager)) window->EndPlayVideo();
}

// ---------------------------------------------------------------- music and sound

bool StoryCmd_Bgm::OnCreate(const ConfigStory& config) {
  bgmName = config.bgm;
  return !bgmName.empty();
}

bool StoryCmd_Sound::OnCreate(const ConfigStory& config) {
  soundName = config.sound;
  return !soundName.empty();
}

// ---------------------------------------------------------------- scene and pan

bool StoryCmd_Scene::OnCreate(const ConfigStory& config) {
  if (config.scene.empty()) return false;
  const std::vector<std::string_view> parts = SplitParts(config.scene, ',');
  sceneName = std::string(parts[0]);
  // "harbour,Left" sets both values, "harbour" alone leaves scenePos at its initial value, and an
  // unreadable position becomes Middle. Further parts are ignored.
  if (parts.size() > 1)
    scenePos = ReadScenePos(parts[1], config.storyId, "scene").value_or(EStoryScenePos::Middle);
  return true;
}

void StoryCmd_Scene::Begin(StoryManager& manager) {
  UIStoryWindow* window = WindowOf(manager);
  // Unlike the video, a scene without a window still takes its usual time, which keeps the pace of
  // the story.
  StartWaiting(manager, window ? window->ShowScene(sceneName, scenePos) : UIStoryWindow::kSceneTime);
}

bool StoryCmd_Camera::OnCreate(const ConfigStory& config) {
  if (config.cameraAnim.empty()) return false;
  for (const std::string_view step : SplitParts(config.cameraAnim, ';')) {
    const std::vector<std::string_view> parts = SplitParts(step, ',');
    // Steps without exactly two parts are skipped silently, which also covers the empty step after
    // a trailing semicolon.
    if (parts.size() != 2) continue;
    const std::optional<EStoryScenePos> pos = ReadScenePos(parts[0], config.storyId, "cameraAnim");
    const std::optional<float> seconds = LenientNumber::ParseFloat(parts[1]);
    if (!seconds)
      engine::Log::Warning("story " + std::to_string(config.storyId) + ": cameraAnim duration '" +
                           std::string(parts[1]) + "' is not a number");
    // Both values must be valid before either is stored, because the two lists are matched by
    // index. "Left,2;Right,x;Right,1.5" gives the positions Left, Right and the times 2, 1.5.
    if (!pos || !seconds) continue;
    listDirector.push_back(*pos);
    listTime.push_back(*seconds);
  }
  return true;
}

void StoryCmd_Camera::Begin(StoryManager& manager) {
  UIStoryWindow* window = WindowOf(manager);
  double total = 0;
  if (window) {
    total = window->PlayCameraAnim(listDirector, listTime);
  } else {
    // Without a window the wait is the sum of the step times, such as 2 + 1.5 = 3.5 seconds.
    for (const float seconds : listTime) total += seconds;
  }
  StartWaiting(manager, total);
}

// ---------------------------------------------------------------- effect

bool StoryCmd_Effect::OnCreate(const ConfigStory& config) {
  // Zero and negative numbers mean that the row has no effect.
  if (config.effect <= 0) return false;
  effectType = static_cast<EStoryEffect>(config.effect);
  return true;
}

void StoryCmd_Effect::Begin(StoryManager& manager) {
  UIStoryWindow* window = WindowOf(manager);
  StartWaiting(manager, window ? window->PlayEffect(effectType) : UIStoryEffectManager::kDefaultTime);
}

// ---------------------------------------------------------------- item

bool StoryCmd_Item::OnCreate(const ConfigStory& config) {
  itemName = config.item;
  return !itemName.empty();
}

// No duration is measured here; the item stays up until the manager's wait is lifted, and End then
// hides it.
void StoryCmd_Item::Begin(StoryManager& manager) {
  if (UIStoryWindow* window = WindowOf(manager)) window->ShowItem(itemName);
  manager.SetWait();
}

void StoryCmd_Item::End(StoryManager& manager) {
  if (UIStoryWindow* window = WindowOf(manager)) window->HideItem();
}

// ---------------------------------------------------------------- speakers

bool StoryCmd_Role::OnCreate(const ConfigStory& config) {
  // One filled side is enough. ReadSpeaker gives the empty side id 0, and Begin makes no ShowRole
  // call for it.
  if (config.leftRole.empty() && config.rightRole.empty()) return false;
  ReadSpeaker(config.leftRole, config.storyId, leftId, leftName);
  ReadSpeaker(config.rightRole, config.storyId, rightId, rightName);
  return true;
}

void StoryCmd_Role::Begin(StoryManager& manager) {
  UIStoryWindow* window = WindowOf(manager);
  if (!window) return;
  if (leftId > 0) window->ShowRole(EStoryScenePos::Left, leftId, leftName);
  if (rightId > 0) window->ShowRole(EStoryScenePos::Right, rightId, rightName);
}

// ---------------------------------------------------------------- dialogue and choices

bool StoryCmd_Dialogue::OnCreate(const ConfigStory& config) {
  if (config.dialogue.empty()) return false;
  dialogue = config.dialogue;
  // Both numbers start at 0, so missing or unreadable ones stay defined: "3" gives 3 and 0, "x,5"
  // gives 0 and 5. Parts beyond the array's size are ignored.
  txtAnim = {0, 0};
  if (!config.txtAnim.empty()) {
    const std::vector<std::string_view> parts = SplitParts(config.txtAnim, ',');
    for (size_t i = 0; i < parts.size() && i < txtAnim.size(); ++i)
      txtAnim[i] = LenientNumber::ParseInt32(parts[i]).value_or(0);
  }
  return true;
}

void StoryCmd_Dialogue::Begin(StoryManager& manager) {
  if (UIStoryWindow* window = WindowOf(manager)) window->PlayDialogue(dialogue, txtAnim);
  manager.SetWait();
}

bool StoryCmd_Option::OnCreate(const ConfigStory& config) {
  // Option A is required: a row with only B or C filled creates no choice.
  if (config.optionA.empty()) return false;
  listOption = {config.optionA};
  listOptionJump = {config.optionAJump};
  // Text and jump are pushed together so that they share an index. That index is not the column:
  // with B empty and C filled, C is at index 1.
  if (!config.optionB.empty()) {
    listOption.push_back(config.optionB);
    listOptionJump.push_back(config.optionBJump);
  }
  if (!config.optionC.empty()) {
    listOption.push_back(config.optionC);
    listOptionJump.push_back(config.optionCJump);
  }
  return true;
}

void StoryCmd_Option::Begin(StoryManager& manager) {
  if (UIStoryWindow* window = WindowOf(manager)) window->ShowOption(listOption, listOptionJump);
  manager.SetWait();
}

void StoryCmd_Option::End(StoryManager& manager) {
  if (UIStoryWindow* window = WindowOf(manager)) window->HideOption();
}

// ---------------------------------------------------------------- factory

std::unique_ptr<StoryCmd> CreateStoryCmd(EStoryCmdType type) {
  switch (type) {
    case EStoryCmdType::Video:
      return std::make_unique<StoryCmd_Video>();
    case EStoryCmdType::Bgm:
      return std::make_unique<StoryCmd_Bgm>();
    case EStoryCmdType::Scene:
      return std::make_unique<StoryCmd_Scene>();
    case EStoryCmdType::Camera:
      return std::make_unique<StoryCmd_Camera>();
    case EStoryCmdType::Effect:
      return std::make_unique<StoryCmd_Effect>();
    case EStoryCmdType::Sound:
      return std::make_unique<StoryCmd_Sound>();
    case EStoryCmdType::Item:
      return std::make_unique<StoryCmd_Item>();
    case EStoryCmdType::Role:
      return std::make_unique<StoryCmd_Role>();
    case EStoryCmdType::Dialogue:
      return std::make_unique<StoryCmd_Dialogue>();
    case EStoryCmdType::Option:
      return std::make_unique<StoryCmd_Option>();
    default:
      // Types without a class here give null, so the caller has to check the result before calling
      // OnCreate.
      return nullptr;
  }
}

}  // namespace tv
