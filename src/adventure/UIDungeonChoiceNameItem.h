#pragma once
// One row of the dungeon screen: the dungeon's name, lock or finished state, the enemy's power and, when
// expanded, its reward tiles and the challenge button. Clicks come from the buttons on its own object.
//
// Template fields: detailsRoot, imgDetailsBg, infoRoot, rewardContent, lockRoot, imgBg, completeNode,
// imgMarkList (a list of paths), imgArrow, txtLevelName, imgLock, txtPowerHigherThen, txtPowerLowerThen,
// rewardClone, btnItem, btnChallenge.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class Dungeon;
class IDungeonNameItemFunc;
class UIDungeonChoiceRewardItem;

class UIDungeonChoiceNameItem : public engine::Behaviour {
 public:
  TV_CLASS(UIDungeonChoiceNameItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kUnlockedBg = "adventure_img_bottom01";
  static constexpr const char* kUnlockedDetailsBg = "adventure_img_bottom02";
  static constexpr const char* kUnlockedArrow = "adventure_btn_arrow01";
  static constexpr const char* kUnlockedMark = "adventure_img_bottom03";
  static constexpr const char* kLockedBg = "adventure_img_bottom04";
  static constexpr const char* kLockedDetailsBg = "adventure_img_bottom05";
  static constexpr const char* kLockedArrow = "adventure_btn_arrow02";
  static constexpr const char* kLockedMark = "adventure_img_bottom06";

  void RefreshShow(int32_t index, std::shared_ptr<const Dungeon> dungeon, IDungeonNameItemFunc* itemDelegate);
  // Details shown, arrow flipped.
  void Choice();
  void CancelChoice();
  void OnClickItem();
  // Only for an unlocked dungeon.
  void OnClickChallenge();

  engine::Ref<engine::Transform> detailsRoot;
  engine::Ref<engine::Image> imgDetailsBg;
  engine::Ref<engine::Transform> infoRoot;
  engine::Ref<engine::Transform> rewardContent;
  engine::Ref<engine::Transform> lockRoot;
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Transform> completeNode;
  std::vector<engine::Ref<engine::Image>> imgMarkList;
  engine::Ref<engine::Image> imgArrow;
  engine::Ref<engine::Text> txtLevelName;
  engine::Ref<engine::Transform> imgLock;
  engine::Ref<engine::Text> txtPowerHigherThen;
  engine::Ref<engine::Text> txtPowerLowerThen;
  engine::Ref<UIDungeonChoiceRewardItem> rewardClone;
  engine::Ref<engine::Button> btnItem;
  engine::Ref<engine::Button> btnChallenge;
  std::vector<engine::Ref<UIDungeonChoiceRewardItem>> mRewardList;
  int32_t mIndex = 0;
  std::shared_ptr<const Dungeon> mDungeon;
  engine::InterfaceRef<IDungeonNameItemFunc> mDelegate;

 protected:
  void Awake() override;

 private:
  void RefreshRewards();
};

}  // namespace tv
