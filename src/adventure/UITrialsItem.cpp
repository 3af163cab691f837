/*
 * Fills a trials stage cell and its reward tiles from the stage, the config tables and the
 * player's data. RefreshShow stores the stage and the owner first, because the reward tiles and
 * the later clicks depend on both; it then sets the texts, lock state and stars and goes on to the
 * powers and rewards. Cells and tiles are reused, so what an earlier stage showed must be
 * overwritten or hidden. The owner supplies the sprites and receives the challenge and star
 * clicks. It is held as a plain pointer, so it has to outlive its use by the cell.
 */
#include "adventure/UITrialsItem.h"

#include <algorithm>

#include "adventure/Trials.h"
#include "adventure/TrialsConstant.h"
#include "adventure/UITrialsFunc.h"
#include "adventure/UITrialsWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterTrials.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "framework/Util.h"
#include "sailing/SailingTilePool.h"
#include "ship/DataCenterBoat.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"
#include "ui/UIWindow.h"

namespace tv {

namespace {

template <class C>
void SetShown(const engine::Ref<C>& part, bool shown) {
  if (C* c = part.Get()) c->GetObject().SetActive(shown);
}
// An Object is switched directly, while the template goes through a component's GetObject. For a
// Ref to an Object the compiler prefers this plain overload.
void SetShown(const engine::Ref<engine::Object>& part, bool shown) {
  if (engine::Object* object = part.Get()) object->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}
// The owner does the lookup, so without one the image keeps its present sprite.
void SetSprite(engine::Image* image, const UITrialsStarFunc* sprites, std::string_view name) {
  if (image && sprites) image->SetSprite(sprites->GetAtlasSprite(name));
}

}  // namespace

// A window without an atlas goes straight to the common one, and a sprite in the window's own
// atlas hides a common one of the same name.
std::shared_ptr<engine::Sprite> TrialsWindowSprite(const UIWindow& window, std::string_view spriteName) {
  if (window.spriteAtlas)
    if (auto sprite = window.spriteAtlas->GetSprite(spriteName)) return sprite;
  return window.GetSprite(spriteName, ESpriteAtlasType::Common_Normal);
}

void ShowTrialsReward(int32_t id, int32_t count, const UITrialsStarFunc* sprites, engine::Image* frame,
                      engine::Image* icon, engine::Text* amount, engine::Text* name) {
  // Written before the row is looked up, so the count appears even for an id the table does not
  // have.
  if (amount) amount->SetText(std::to_string(count));
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->propList.GetProp(id) : nullptr;
  if (frame) frame->GetObject().SetActive(row != nullptr);
  if (icon) icon->GetObject().SetActive(row != nullptr);
  if (!row) return;
  // Qualities count from 1 and the frames from 0: quality 3 gives index 2, "universal_img_role03".
  // The clamp keeps the index inside the five names, so 0 gives the first frame and 9 the last.
  const auto quality = static_cast<size_t>(std::clamp(row->quality - 1, 0, 4));
  SetSprite(frame, sprites, kTrialsQualitySpName[quality]);
  SetSprite(icon, sprites, UtilSpritePath::GetPropIconPath(id));
  if (name) name->SetText(row->propName);
}

// ---------------------------------------------------------------- UITrialsRewardItem

engine::FieldList UITrialsRewardItem::Fields() {
  using I = UITrialsRewardItem;
  return engine::FieldsOf<I>()
      .Field("img_frame", &I::img_frame)
      .Field("img_icon", &I::img_icon)
      .Field("txt_amount", &I::txt_amount)
      .Field("btn_item", &I::btn_item);
}

void UITrialsRewardItem::Awake() {
  if (engine::Button* button = btn_item.Get())
    button->onClick.Add(engine::Bind<&UITrialsRewardItem::OnClickItem>(this));
}

void UITrialsRewardItem::RefreshShow(const std::vector<int32_t>& propInfo, UITrialsFunc* owner) {
  // Stored before the length check, so a click after a short entry finds that entry and does
  // nothing, instead of opening the item shown before.
  mPropInfo = propInfo;
  if (mPropInfo.size() < 2) return;
  ShowTrialsReward(mPropInfo[0], mPropInfo[1], owner, img_frame.Get(), img_icon.Get(), txt_amount.Get(),
                   nullptr);
}

void UITrialsRewardItem::OnClickItem() {
  // The window needs both id and count, hence the same length check as in RefreshShow.
  if (mPropInfo.size() < 2 || !UI::instance) return;
  UIItemDetailsWindow* details = UI::instance->GetWindow<UIItemDetailsWindow>();
  if (!details) return;
  details->ShowWindow(
      mPropInfo[0], mPropInfo[1],
      [] {
        // UI::instance is read again because this runs later, when the UI may be gone.
        if (UI::instance) UI::instance->HideWindow<UITrialsWindow>();
      },
      0);
}

// ---------------------------------------------------------------- UITrialsItem

engine::FieldList UITrialsItem::Fields() {
  using I = UITrialsItem;
  // The keys must match the template's names. mRewardList, mTrials and mTrialsDelegate are not
  // among them, as they are filled at run time.
  return engine::FieldsOf<I>()
      .Field("trans_rewardContent", &I::trans_rewardContent)
      .Field("cloneRewardItem", &I::cloneRewardItem)
      .Field("txt_addEffect", &I::txt_addEffect)
      .Field("txt_effects", &I::txt_effects)
      .Field("txt_selfPower", &I::txt_selfPower)
      .Field("txt_recommendPower", &I::txt_recommendPower)
      .Field("txt_levelName", &I::txt_levelName)
      .Field("btn_challenge", &I::btn_challenge)
      .Field("btn_star", &I::btn_star)
      .Field("img_gray", &I::img_gray)
      .Field("txt_challenge", &I::txt_challenge)
      .Field("go_clearance", &I::go_clearance)
      .Field("img_redDot", &I::img_redDot)
      .Field("starImageList", &I::starImageList);
}

void UITrialsItem::Awake() {
  if (engine::Button* button = btn_challenge.Get())
    button->onClick.Add(engine::Bind<&UITrialsItem::OnChallengeBtnClick>(this));
  if (engine::Button* button = btn_star.Get())
    button->onClick.Add(engine::Bind<&UITrialsItem::OnStarBtnClick>(this));
}

void UITrialsItem::RefreshShow(const std::shared_ptr<Trials>& trials, UITrialsFunc* owner) {
  mTrials = trials;
  mTrialsDelegate = owner;
  // A null stage leaves the cell's look as it was, but the stored null makes both buttons do
  // nothing.
  if (!mTrials) return;
  const Trials& stage = *mTrials;
  SetText(txt_levelName, stage.mConfig ? stage.mConfig->name : std::string());

  const std::vector<TrialsEffect>& bonuses = stage.GetEffectList();
  for (size_t k = 0; k < txt_effects.size(); ++k) {
    engine::Text* line = txt_effects[k].Get();
    if (!line) continue;
    line->GetObject().SetActive(k < bonuses.size());
    if (k >= bonuses.size()) continue;
    line->SetText(bonuses[k].GetContent());
    line->SetColor(Util::HexToColor(bonuses[k].GetIsHave() ? kEffectOnColor : kEffectOffColor));
  }

  // Off first, so the dot of an earlier stage cannot remain on a locked one; it returns only when
  // the stage can be challenged and attempts remain.
  SetShown(img_redDot, false);
  if (stage.GetCanChallenge()) {
    SetShown(img_gray, false);
    if (engine::Text* text = txt_challenge.Get()) text->SetColor(canChallengeColor);
    DataCenter* centre = DataCenter::instance;
    // Without the player's trials data the attempts count as 0, which keeps the dot off.
    const int32_t remain =
        centre && centre->m_dataCenterTrials ? centre->m_dataCenterTrials->GetRemainChallengeTimes() : 0;
    SetShown(img_redDot, remain > 0);
  } else {
    SetShown(img_gray, true);
    if (engine::Text* text = txt_challenge.Get()) text->SetColor(notChallengeColor);
  }

  const int32_t stars = stage.GetStar();
  // The two conditions are opposites, so the button and the mark never show together: 2 stars
  // still offer the challenge, 3 show the mark. The lock plays no part here; it shows in the cover
  // and the text colour.
  SetShown(btn_challenge, stars <= 2);
  SetShown(go_clearance, stars > 2);
  // Image k is lit when k is below the star count: with 2 stars, images 0 and 1 are lit and image
  // 2 is dark. The cast keeps the comparison signed, so a negative count would light none.
  for (size_t k = 0; k < starImageList.size(); ++k)
    SetSprite(
        starImageList[k].Get(), owner,
        static_cast<int32_t>(k) < stars ? TrialsConstant::STAR_LIGHT_NAME : TrialsConstant::STAR_DARK_NAME);

  ShowPower(stage);
  ShowRewards(stage);
}

// A missing table, enemy or boat counts as power 0. Equal powers take highPowerColor: 1000 against
// 1000 is high, 999 against 1000 is low.
void UITrialsItem::ShowPower(const Trials& trials) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto enemy =
      tables && trials.mConfig ? tables->enemyList.GetEnemyById(trials.mConfig->enemyId) : nullptr;
  const int32_t enemyPower = enemy ? enemy->GetPower() : 0;
  const DataCenter* centre = DataCenter::instance;
  const int32_t selfPower =
      centre && centre->m_dataCenterBoat ? centre->m_dataCenterBoat->GetTotalPower() : 0;
  SetText(txt_recommendPower, std::to_string(enemyPower));
  SetText(txt_selfPower, std::to_string(selfPower));
  if (engine::Text* text = txt_selfPower.Get())
    text->SetColor(selfPower < enemyPower ? lowerPowerColor : highPowerColor);
}

void UITrialsItem::ShowRewards(const Trials& trials) {
  UITrialsRewardItem* prototype = cloneRewardItem.Get();
  // The prototype is only the pattern for the tiles, so it is hidden itself.
  if (prototype) prototype->GetObject().SetActive(false);
  // Without a content transform the tiles go under the cell's own object.
  engine::Object* parent = trans_rewardContent ? &trans_rewardContent->GetObject() : &GetObject();
  // Both the index of the next tile and, at the end, the number in use. It grows only for entries
  // that exist, so a null entry between two others leaves no gap: they take tiles 0 and 1.
  size_t used = 0;
  if (trials.mConfig && trials.mConfig->reward)
    for (const IntArray& entry : *trials.mConfig->reward) {
      if (!entry) continue;
      UITrialsRewardItem* tile = sailing_tiles::PooledTile(mRewardList, used, prototype, parent);
      if (!tile) break;
      ++used;
      // A reused tile may have been hidden by a stage with fewer rewards, so it is switched on
      // again.
      tile->GetObject().SetActive(true);
      tile->RefreshShow(*entry, mTrialsDelegate);
    }
  // Tiles from index used onward are left over from a stage with more rewards.
  sailing_tiles::HideSpareTiles(mRewardList, used);
}

float UITrialsItem::PlayStarAppearAnim() {
  float longest = 0;
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  for (size_t k = 0; k < starImageList.size(); ++k) {
    engine::Image* star = starImageList[k].Get();
    if (!star) continue;
    engine::Transform& transform = star->GetTransform();
    // Set at once, not by the tween, so a star waiting for its turn is already invisible.
    transform.SetLocalScale({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, kStarStartAngle});
    engine::Sequence sequence = tweens.NewSequence();
    // Turning and growing both start at 0. The scale reaches 2.5 at 0.2 s and settles to 1 at 0.3
    // s, just as the turn ends.
    sequence.Insert(0, engine::TransformTween::LocalRotateZ(transform, 0, kStarRotateTime));
    sequence.Insert(0, engine::TransformTween::Scale(transform, kStarGrowScale, kStarGrowTime));
    sequence.Insert(kStarGrowTime, engine::TransformTween::Scale(transform, 1.0f, kStarSettleTime));
    sequence.SetDelay(static_cast<float>(k) * kStarStagger);
    // Larger than the last star's end: with three stars the last runs from 0.6 to 0.9 s, while the
    // answer is 2 × 0.4 + 0.3 = 1.1. With no star images the answer is 0.
    longest = std::max(longest, static_cast<float>(k) * 0.4f + 0.3f);
  }
  return longest;
}

// Before the first RefreshShow both pointers are null, and the click is ignored.
void UITrialsItem::OnChallengeBtnClick() {
  if (mTrialsDelegate && mTrials) mTrialsDelegate->OnChallenge(*mTrials);
}

void UITrialsItem::OnStarBtnClick() {
  if (mTrialsDelegate && mTrials) mTrialsDelegate->OnClickStarPreview(*mTrials);
}

}  // namespace tv
