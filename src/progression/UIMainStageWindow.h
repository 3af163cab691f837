#pragma once
// The main-stage strip shown with the sailing screen on the lobby's Sail tab: a row of stage nodes
// around the current stage (the current one always at X 538), with a coming-soon node after the last
// stage; after a won battle the row slides one place to the left. Tapping a node opens the stage's
// details; jumps open them through HandleChallenge. Its template marks it culling, as the sailing
// window's does: shown after the lobby on the same layer, it is part of the Sail tab.
//
// Template fields (besides UIWindow's): listContent (the nodes' parent), stageNodeClone (the node
// template), transContent (the panel that slides in on every show).
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "progression/IMainStageFunc.h"
#include "ui/UIWindow.h"

namespace tv {

class MainStage;
class UIMainStageNode;

class UIMainStageWindow : public UIWindow, public IMainStageFunc {
 public:
  TV_CLASS(UIMainStageWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr int32_t MAX_SHOW = 5;
  static constexpr int32_t START_POS = 226;
  static constexpr int32_t SPACE = 156;
  // How far above its resting place the panel starts its slide.
  static constexpr float kShowOffsetY = 200;
  // The wait after a won battle before the row moves.
  static constexpr float kSlideDelay = 0.5f;

  // The panel starts 200 units up, the nodes are rebuilt, formation changes are heard, and the panel
  // slides down with the lobby's panel animation (isPlayingShowAnim until it lands).
  void Show() override;
  void Hide() override;
  bool IsShowAnimationPlaying() const override;

  // Opens the stage's details unless the strip is moving; clickObject is the node tapped (null from a
  // jump: no zoom from it).
  void HandleChallenge(const std::shared_ptr<MainStage>& stage, engine::Object* clickObject);
  // Lays the nodes out around the current stage.
  void RefreshList();

  // --- IMainStageFunc
  void ClickItem(const std::shared_ptr<MainStage>& stage, engine::Object* clickObject) override;
  // A win refreshes the won and the new current stage's states, then after 0.5 s slides every node (hidden
  // ones too) one place left, or, when the last stage was won, lays the row out again in place.
  void BattleResult(const std::shared_ptr<MainStage>& stage, int32_t result) override;
  // Once every node has finished, the row is laid out again and taps are taken again.
  void MoveLeftFinished() override;
  // The window's own atlas, else Common_Grid, else Common_Normal (only that last miss is logged).
  std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const override;

  // --- template
  engine::Ref<engine::Transform> listContent;
  engine::Ref<UIMainStageNode> stageNodeClone;
  engine::Ref<engine::RectTransform> transContent;
  // --- state
  std::vector<engine::Ref<UIMainStageNode>> mStageList;
  bool isAnim = false;
  int32_t mFinishedCount = 0;
  bool isPlayingShowAnim = false;
  float transContentPosY = 0;

 private:
  void Subscribe(bool on);
  void OnRoleFormation(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void SlideLeft();
};

}  // namespace tv
