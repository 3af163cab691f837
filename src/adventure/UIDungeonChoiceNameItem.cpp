/*
 * Fills one row of the dungeon accordion and reports taps by the row's index. RefreshShow stores
 * the index, dungeon and delegate first, because the sprite lookup, the reward pass and both click
 * handlers read them from the fields. The delegate supplies the sprites, says which index is
 * expanded and receives the clicks, so a row keeps no selection state of its own. Choice and
 * CancelChoice touch only the details and the arrow, which lets the list move the expansion
 * without filling rows again.
 */
#include "adventure/UIDungeonChoiceNameItem.h"

#include <string>
#include <utility>

#include "adventure/Dungeon.h"
#include "adventure/IDungeonNameItemFunc.h"
#include "adventure/UIDungeonChoiceRewardItem.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "sailing/SailingTilePool.h"
#include "ship/DataCenterBoat.h"

namespace tv {
namespace {

void SetShown(engine::Component* part, bool shown) {
  if (part) part->GetObject().SetActive(shown);
}

// Flips the arrow through its Y scale, -1 when expanded and 1 when collapsed, keeping x and z.
// Writing fixed values instead of negating the current one means a repeated call with the same
// state changes nothing.
void SetArrow(engine::Image* arrow, bool expanded) {
  if (!arrow) return;
  engine::Transform& transform = arrow->GetTransform();
  const engine::Vector3 scale = transform.LocalScale();
  transform.SetLocalScale({scale.x, expanded ? -1.0f : 1.0f, scale.z});
}

}  // namespace

engine::FieldList UIDungeonChoiceNameItem::Fields() {
  using T = UIDungeonChoiceNameItem;
  return engine::FieldsOf<T>()
      .Field("detailsRoot", &T::detailsRoot)
      .Field("imgDetailsBg", &T::imgDetailsBg)
      .Field("infoRoot", &T::infoRoot)
      .Field("rewardContent", &T::rewardContent)
      .Field("lockRoot", &T::lockRoot)
      .Field("imgBg", &T::imgBg)
      .Field("completeNode", &T::completeNode)
      .Field("imgMarkList", &T::imgMarkList)
      .Field("imgArrow", &T::imgArrow)
      .Field("txtLevelName", &T::txtLevelName)
      .Field("imgLock", &T::imgLock)
      .Field("txtPowerHigherThen", &T::txtPowerHigherThen)
      .Field("txtPowerLowerThen", &T::txtPowerLowerThen)
      .Field("rewardClone", &T::rewardClone)
      .Field("btnItem", &T::btnItem)
      .Field("btnChallenge", &T::btnChallenge);
}

void UIDungeonChoiceNameItem::Awake() {
  engine::Behaviour::Awake();
  // Handlers are added here and not in RefreshShow, which runs again on a reused row and would add
  // another handler each time.
  if (engine::Button* button = btnItem.Get())
    button->onClick.Add(engine::Bind<&UIDungeonChoiceNameItem::OnClickItem>(this));
  if (engine::Button* button = btnChallenge.Get())
    button->onClick.Add(engine::Bind<&UIDungeonChoiceNameItem::OnClickChallenge>(this));
}

void UIDungeonChoiceNameItem::RefreshShow(int32_t index, std::shared_ptr<const Dungeon> dungeon,
                                          IDungeonNameItemFunc* itemDelegate) {
  mIndex = index;
  mDungeon = std::move(dungeon);
  mDelegate = itemDelegate;
  // Without a dungeon the visuals stay as they were, and OnClickChallenge does nothing because
  // mDungeon is now null.
  if (!mDungeon) return;
  const bool unlocked = mDungeon->GetCanChallenge();
  // With no delegate the row counts as collapsed, and the sprite lambda below gives null for every
  // image.
  const bool expanded = mDelegate && mDelegate->GetCurIndex() == mIndex;
  auto sprite = [this](const char* name) { return mDelegate ? mDelegate->GetAtlasSprite(name) : nullptr; };
  SetShown(infoRoot.Get(), unlocked);
  SetShown(lockRoot.Get(), !unlocked);
  SetShown(imgLock.Get(), !unlocked);
  if (engine::Image* bg = imgBg.Get()) bg->SetSprite(sprite(unlocked ? kUnlockedBg : kLockedBg));
  if (engine::Image* bg = imgDetailsBg.Get())
    bg->SetSprite(sprite(unlocked ? kUnlockedDetailsBg : kLockedDetailsBg));
  if (engine::Image* arrow = imgArrow.Get())
    arrow->SetSprite(sprite(unlocked ? kUnlockedArrow : kLockedArrow));
  // Looked up once, since all marks of the row share the same sprite.
  const auto mark = sprite(unlocked ? kUnlockedMark : kLockedMark);
  for (const auto& image : imgMarkList)
    if (engine::Image* marker = image.Get()) marker->SetSprite(mark);
  if (unlocked) RefreshRewards();

  SetShown(detailsRoot.Get(), expanded);
  SetArrow(imgArrow.Get(), expanded);
  const bool finished = mDungeon->GetIsComplete();
  SetShown(completeNode.Get(), finished);
  if (engine::Text* name = txtLevelName.Get()) name->SetText(mDungeon->GetName());

  const ConfigTables* tables = ConfigTables::Current();
  // A missing table or enemy counts as power 0, so the texts read "0" instead of keeping the
  // number of the dungeon shown before.
  const auto enemy = tables ? tables->enemyList.GetEnemyById(mDungeon->GetEnemyId()) : nullptr;
  const int32_t enemyPower = enemy ? enemy->GetPower() : 0;
  const std::string power = std::to_string(enemyPower);
  // Both texts get the enemy's power, as the comparison below leaves just one of them visible.
  if (engine::Text* text = txtPowerHigherThen.Get()) text->SetText(power);
  if (engine::Text* text = txtPowerLowerThen.Get()) text->SetText(power);
  const DataCenter* centre = DataCenter::instance;
  const int32_t shipPower =
      centre && centre->m_dataCenterBoat ? centre->m_dataCenterBoat->GetTotalPower() : 0;
  // A tie is not weaker: ship 800 against enemy 800 shows txtPowerHigherThen, ship 799 shows
  // txtPowerLowerThen. Missing ship data counts as 0.
  const bool weaker = shipPower < enemyPower;
  SetShown(txtPowerLowerThen.Get(), weaker);
  SetShown(txtPowerHigherThen.Get(), !weaker);
}

// Reads mDungeon unchecked, so call it only once a dungeon is set, as RefreshShow does after its
// null test.
void UIDungeonChoiceNameItem::RefreshRewards() {
  const bool finished = mDungeon->GetIsComplete();
  UIDungeonChoiceRewardItem* prototype = rewardClone.Get();
  if (prototype) prototype->GetObject().SetActive(false);
  engine::Object* parent = rewardContent ? &rewardContent->GetObject() : &GetObject();
  // Counts filled tiles, not entries read, so skipped entries leave no gap. For a finished dungeon
  // with [1, 10], [2, 11] and [2], the first is a first-clear reward, the second fills tile 0, the
  // third is too short, and used ends at 1.
  size_t used = 0;
  const IntRows& icons = mDungeon->GetShowIcons();
  if (icons)
    for (const IntArray& pair : *icons) {
      if (!pair || pair->size() < 2) continue;
      // First-clear rewards are not shown once the dungeon is finished.
      if (finished && (*pair)[0] == 1) continue;
      UIDungeonChoiceRewardItem* tile = sailing_tiles::PooledTile(mRewardList, used, prototype, parent);
      // A missing tile leaves `used` alone, so the next entry asks for the same slot.
      if (!tile) continue;
      ++used;
      tile->RefreshShow(*pair, !finished);
    }
  // A reused row may hold more tiles than this dungeon needs; those past `used` must not stay
  // visible.
  sailing_tiles::HideSpareTiles(mRewardList, used);
}

void UIDungeonChoiceNameItem::Choice() {
  SetShown(detailsRoot.Get(), true);
  SetArrow(imgArrow.Get(), true);
}

void UIDungeonChoiceNameItem::CancelChoice() {
  SetArrow(imgArrow.Get(), false);
  SetShown(detailsRoot.Get(), false);
}

// Sends only the index; the row expands when the list calls Choice on it.
void UIDungeonChoiceNameItem::OnClickItem() {
  if (mDelegate) mDelegate->OnClickNameItem(mIndex);
}

void UIDungeonChoiceNameItem::OnClickChallenge() {
  // Asks the dungeon again at the tap, so the answer does not depend on how the row was last
  // drawn.
  if (!mDungeon || !mDelegate || !mDungeon->GetCanChallenge()) return;
  mDelegate->OnClickChallenge(*mDungeon);
}

}  // namespace tv
