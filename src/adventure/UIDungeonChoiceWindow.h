#pragma once
// The dungeon screen: the dungeons of one type as an accordion (one row per dungeon in unlock order, the
// expanded row 286 taller), the type's name and attempts, the challenge and its result, and the dungeon
// formation. Opened by a hall entry (its attempts refreshed on closing after a win) or by a jump (none).
//
// Template fields (besides UIWindow's): txtDungeonName, scrollContent, txtTimes, mNameItemClone, btnClose,
// btnFormation.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "adventure/IDungeonNameItemFunc.h"
#include "engine/assets/FieldList.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class BattleResult;
class Dungeon;
class DungeonType;
class IAdventureHallItem;
class UIDungeonChoiceNameItem;

class UIDungeonChoiceWindow : public UIWindow, public IDungeonNameItemFunc {
 public:
  TV_CLASS(UIDungeonChoiceWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float kRowHeight = 130;
  static constexpr float kDetailsHeight = 286;

  // Nothing for a type id without a type; otherwise shows the type's dungeons. `hallItem` may be null;
  // one that is no scene component must outlive the screen's showing.
  void ShowWindow(int32_t typeId, IAdventureHallItem* hallItem);
  void RefreshShow();
  void RefreshListShow();
  void ChoiceNameItem(int32_t index);
  void OnClickClose();
  void OnClickFormation();
  void OnBattleResult(const BattleResult& result);
  // The adventure view again: lobby Adventure tab, ship scene, hall, this screen.
  void ShowAllUI();

  // IDungeonNameItemFunc
  int32_t GetCurIndex() const override { return mCurChoiceIndex; }
  void OnClickNameItem(int32_t index) override { ChoiceNameItem(index); }
  std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const override;
  void OnClickChallenge(const Dungeon& dungeon) override;

  engine::Ref<engine::Text> txtDungeonName;
  engine::Ref<engine::RectTransform> scrollContent;
  engine::Ref<engine::Text> txtTimes;
  engine::Ref<UIDungeonChoiceNameItem> mNameItemClone;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnFormation;
  int32_t mCurChoiceIndex = -1;
  std::vector<engine::Ref<UIDungeonChoiceNameItem>> mDungeonItemList;
  std::vector<std::shared_ptr<Dungeon>> mDungeons;
  std::shared_ptr<DungeonType> mDungeonType;
  engine::InterfaceRef<IAdventureHallItem> mDelegate;
  bool mIsUpdateTimes = false;
  // The dungeon whose battle is running.
  std::shared_ptr<Dungeon> mChallengeDungeon;

 protected:
  void Awake() override;
};

}  // namespace tv
