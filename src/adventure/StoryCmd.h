#pragma once
// The commands of one story row: each reads its column(s) of the row (OnCreate says whether the row
// fills it), and is then played by the story player as Begin, Run once per frame until complete, End.
// Timed commands wait in the engine's scaled time from their Begin; Item, Dialogue and Option wait for
// the player's waiting flag to be cleared. The window operations they call return the seconds to wait.
// Bad cells (a speaker or a pan step that does not read) are logged and left out; nothing else is lost.
// Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigAdventure.h"
#include "framework/EnumNames.h"

namespace tv {

class StoryManager;

// The order in which a row's commands are created and played; the last three create no command.
enum class EStoryCmdType : int32_t {
  Null = -1,
  Video = 0,
  Bgm = 1,
  Scene = 2,
  Camera = 3,
  Effect = 4,
  Sound = 5,
  Item = 6,
  Role = 7,
  Dialogue = 8,
  Option = 9,
  Count = 10,
  Wait = 11,
};

enum class EStoryScenePos : int32_t { Left = 1, Right = 2, Middle = 3 };

enum class EStoryEffect : int32_t {
  Shake = 1,
  OpenEye = 2,
  CloseEye = 3,
  BlurOn = 4,
  BlurOff = 5,
  BlackMaskOn = 6,
  BlackMaskOff = 7,
};

// The extra text animations of a dialogue line, played by their member names.
enum class EDialogAnim : int32_t { None = 0, BoxShake = 1, Shock = 2, Tessily = 3, Joyful = 4 };

template <>
struct EnumNames<EStoryScenePos> {
  using E = EStoryScenePos;
  static constexpr EnumMember<E> members[] = {{"Left", E::Left}, {"Right", E::Right}, {"Middle", E::Middle}};
};

template <>
struct EnumNames<EDialogAnim> {
  using E = EDialogAnim;
  static constexpr EnumMember<E> members[] = {{"None", E::None},
                                              {"BoxShake", E::BoxShake},
                                              {"Shock", E::Shock},
                                              {"Tessily", E::Tessily},
                                              {"Joyful", E::Joyful}};
};

class StoryCmd {
 public:
  virtual ~StoryCmd() = default;

  virtual EStoryCmdType GetCmdType() const { return EStoryCmdType::Null; }
  // True when the row fills this command.
  virtual bool OnCreate(const ConfigStory&) { return false; }
  virtual void Begin(StoryManager&) {}
  // Called every frame from the frame of Begin on, until isComplete.
  virtual void Run(StoryManager&) { isComplete = true; }
  virtual void End(StoryManager&) {}

  int32_t storyId = 0;
  bool isComplete = false;
};

// A command that completes once waitTime seconds of scaled time have passed since beginTime.
class StoryCmdTimed : public StoryCmd {
 public:
  void Run(StoryManager& manager) override;

  double beginTime = 0;
  double waitTime = 1;

 protected:
  void StartWaiting(StoryManager& manager, double seconds);
};

// A command that completes once the player's waiting flag is cleared.
class StoryCmdWaiting : public StoryCmd {
 public:
  void Run(StoryManager& manager) override;
};

class StoryCmd_Video final : public StoryCmdTimed {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Video; }
  bool OnCreate(const ConfigStory& config) override;
  // Waits the clip's length (0 when the clip is missing).
  void Begin(StoryManager& manager) override;
  void End(StoryManager& manager) override;

  std::string videoName;
};

// Music is not played: the command completes at once.
class StoryCmd_Bgm final : public StoryCmd {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Bgm; }
  bool OnCreate(const ConfigStory& config) override;

  std::string bgmName;
};

class StoryCmd_Scene final : public StoryCmdTimed {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Scene; }
  // "name" or "name,position"; a position that does not read is logged and the default kept.
  bool OnCreate(const ConfigStory& config) override;
  void Begin(StoryManager& manager) override;

  std::string sceneName;
  EStoryScenePos scenePos = EStoryScenePos::Middle;
};

class StoryCmd_Camera final : public StoryCmdTimed {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Camera; }
  // Steps "direction,seconds" separated by ";"; a step of another shape is ignored, one whose parts do
  // not read is logged and ignored. Created for any filled cell, even without a valid step.
  bool OnCreate(const ConfigStory& config) override;
  // Waits the sum of the step durations.
  void Begin(StoryManager& manager) override;

  std::vector<EStoryScenePos> listDirector;
  std::vector<float> listTime;
};

class StoryCmd_Effect final : public StoryCmdTimed {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Effect; }
  bool OnCreate(const ConfigStory& config) override;
  void Begin(StoryManager& manager) override;

  EStoryEffect effectType = EStoryEffect::Shake;
};

// Sounds are not played: the command completes at once.
class StoryCmd_Sound final : public StoryCmd {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Sound; }
  bool OnCreate(const ConfigStory& config) override;

  std::string soundName;
};

class StoryCmd_Item final : public StoryCmdWaiting {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Item; }
  bool OnCreate(const ConfigStory& config) override;
  void Begin(StoryManager& manager) override;
  void End(StoryManager& manager) override;

  std::string itemName;
};

class StoryCmd_Role final : public StoryCmd {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Role; }
  // Each side "id" or "id,name": the name is the second part when there are exactly two parts and it is
  // not empty, else the figure's name from the tables. An id that does not read is logged and left 0.
  bool OnCreate(const ConfigStory& config) override;
  // Shows the left speaker when leftId > 0, then the right one when rightId > 0; completes at once.
  void Begin(StoryManager& manager) override;

  int32_t leftId = 0;
  std::string leftName;
  int32_t rightId = 0;
  std::string rightName;
};

class StoryCmd_Dialogue final : public StoryCmdWaiting {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Dialogue; }
  // txtAnim "shake,animation" (missing or unreadable numbers 0).
  bool OnCreate(const ConfigStory& config) override;
  void Begin(StoryManager& manager) override;

  std::string dialogue;
  std::vector<int32_t> txtAnim{0, 0};
};

class StoryCmd_Option final : public StoryCmdWaiting {
 public:
  EStoryCmdType GetCmdType() const override { return EStoryCmdType::Option; }
  // Choice A, then B and C when filled, each with its jump.
  bool OnCreate(const ConfigStory& config) override;
  void Begin(StoryManager& manager) override;
  void End(StoryManager& manager) override;

  std::vector<std::string> listOption;
  std::vector<int32_t> listOptionJump;
};

// The command object of a type; null for the types that make none.
std::unique_ptr<StoryCmd> CreateStoryCmd(EStoryCmdType type);

}  // namespace tv
