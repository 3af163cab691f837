#pragma once
// The screen the story player plays on: background picture (changed behind a black fade, panned
// sideways), video layer, item picture, a left and a right speaker with name plates, the dialogue box with
// its typing text, up to three choice buttons, the skip button and the screen effects. The operations the
// story commands call answer how many seconds the command waits. Loaded once and reused; the portraits in
// use and the portrait pool survive between stories.
//
// Timing: the scene change, the dialogue hide after a row and the closing sequence run in scaled time on
// this window (routines and a delayed call). The closing sequence ends with the window hidden and then the
// story player's callback; a new closing sequence replaces a running one.
//
// Taps come from the buttons on the window's own objects: the dialogue area (a Button on objDialogue), the
// skip button and each choice's button.
//
// Template fields (besides UIWindow's): objBg, imgBg, objLeftName, objRghitName, txtLeftName,
// txtRightName, objDialogue, txtDialogue, transLeftRole, transRightRole, objOption, listOption, objVideo,
// videoPlayer, roleManager, effectManager, objItem, imgItem, btnSkip, dialogueItem, dialogueBoxAnit.
// UIOptionBtnItem: txtOption.
#include <cstdint>
#include <string>
#include <vector>

#include "adventure/StoryCmd.h"
#include "adventure/UIDialogueItem.h"
#include "adventure/UIStoryEffectManager.h"
#include "adventure/UIStoryRoleItem.h"
#include "adventure/UIStoryRoleManager.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

// One choice button: its text and the story id it jumps to.
class UIOptionBtnItem : public engine::Behaviour {
 public:
  TV_CLASS(UIOptionBtnItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Sets the running row's next story to jumpId, then lets the story go on.
  void OnClickOption();

  engine::Ref<engine::Text> txtOption;
  int32_t jumpId = 0;

 protected:
  void Awake() override;
};

class UIStoryWindow : public UIWindow {
 public:
  TV_CLASS(UIStoryWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float CAMERA_SPEED = 540.0f;
  static constexpr float kScenePosOffset = 1080.0f;
  static constexpr double kSceneTime = 1.2;
  static constexpr double kDialogueHideDelay = 0.5;
  static constexpr std::string_view kShakeState = "dialog_shout_shake";
  static constexpr std::string_view kTapCue = "ui_common_tab";

  // Every part hidden, the skip button shown when the story can be skipped, effects reset.
  void Show() override;

  // --- called by the story commands; the seconds they return are what the command waits
  // The clip "Story/Video/<name>.mp4" played on the video layer: its length, 0 when it is missing.
  double PlayVideo(const std::string& videoName);
  void EndPlayVideo();
  // Black fade, the picture "Story/Bg/<name>" at its native size placed for the position, fade back: 1.2.
  double ShowScene(const std::string& sceneName, EStoryScenePos pos);
  // One step per (position, seconds): to x0 + CAMERA_SPEED × seconds for Left, x0 − CAMERA_SPEED × seconds
  // otherwise, x0 being the background's x now. The sum of the seconds.
  double PlayCameraAnim(const std::vector<EStoryScenePos>& listDirector, const std::vector<float>& listTime);
  double PlayEffect(EStoryEffect effect);
  double ShowItem(const std::string& itemName);
  void HideItem();
  // The side's portrait for the id (the same id keeps its portrait, another gives it back to the pool),
  // faded in, and the side's name plate with the name.
  double ShowRole(EStoryScenePos side, int32_t roleId, const std::string& name);
  // Both portraits faded out, both name plates hidden.
  void HideRole();
  // Cancels a pending dialogue hide and shows the line; txtAnim is [shake, extra animation].
  double PlayDialogue(const std::string& text, const std::vector<int32_t>& txtAnim);
  void HideDialogue();
  double ShowOption(const std::vector<std::string>& options, const std::vector<int32_t>& jumps);
  void HideOption();
  // A row ended: speakers fade out; the dialogue box hides 0.5 s later unless a new line comes first.
  void OneLineStoryEnd();
  // The story ended: starts the closing sequence.
  void OneStoryEnd();

  // --- input
  // A tap on the dialogue area or on the shown item picture: the player goes on, with the tap cue.
  void OnClickDialogue();
  void OnClickSkip();

  engine::Ref<engine::Object> objBg;
  engine::Ref<engine::RawImage> imgBg;
  engine::Ref<engine::Object> objLeftName;
  engine::Ref<engine::Object> objRghitName;
  engine::Ref<engine::Text> txtLeftName;
  engine::Ref<engine::Text> txtRightName;
  engine::Ref<engine::Object> objDialogue;
  engine::Ref<engine::Text> txtDialogue;
  engine::Ref<engine::Transform> transLeftRole;
  engine::Ref<engine::Transform> transRightRole;
  engine::Ref<engine::Object> objOption;
  std::vector<engine::Ref<UIOptionBtnItem>> listOption;
  engine::Ref<engine::Object> objVideo;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<UIStoryRoleManager> roleManager;
  engine::Ref<UIStoryEffectManager> effectManager;
  engine::Ref<engine::Object> objItem;
  engine::Ref<engine::RawImage> imgItem;
  engine::Ref<engine::Button> btnSkip;
  engine::Ref<UIDialogueItem> dialogueItem;
  engine::Ref<engine::StateAnimator> dialogueBoxAnit;
  engine::Ref<UIStoryRoleItem> leftRoleItem;
  engine::Ref<UIStoryRoleItem> rightRoleItem;

 protected:
  void Awake() override;

 private:
  engine::Routine SceneRoutine(std::string sceneName, EStoryScenePos pos);
  engine::Routine CloseRoutine();
  // Hides every part of the screen: background, dialogue box, choices, skip button and name plates.
  void HideParts();

  engine::RoutineHandle closeRoutine;
};

}  // namespace tv
