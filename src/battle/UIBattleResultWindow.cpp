/*
 * Turns a finished battle's record into an outcome, presents it, and hands that outcome to the
 * loading window when the player leaves. ShowWindow fills mBattleResult and dataBattle first,
 * because the layout, star and reward steps read those two instead of taking arguments. A victory
 * runs layout, then grant and tiles, then Reveal, which holds back the leave controls until the
 * tiles have had their time; a defeat brings them back within the same call. The click handlers
 * all end in QuitBattle, with a jump or an empty one. The tiles in listRewardItem form a pool
 * carried from one showing to the next.
 */
#include "battle/UIBattleResultWindow.h"

#include <algorithm>
#include <utility>

#include "adventure/TrialsConstant.h"
#include "adventure/TrialsManager.h"
#include "battle/BattleActManager.h"
#include "battle/UIBattleLoadWindow.h"
#include "battle/UIBattleWindow.h"
#include "data/DataCenter.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/BattleEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "lobby/JumpManager.h"
#include "progression/GiftManager.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"

namespace tv {

namespace {
// Invoke and CancelInvokes must use the same name, or a new showing could not cancel the reveal
// left over from the last one.
constexpr const char* kRevealInvoke = "Reveal";
constexpr const char* kMusicCategory = "music";
constexpr float kMusicVolume = 0.5f;
constexpr float kNewTileScale = 0.95f;

// The index is clamped, so a table shorter than the line count repeats its last entry: with 3
// entries, index 4 reads entry 2.
template <class T>
T At(const std::vector<T>& table, int32_t index) {
  // This must come before the clamp, whose upper bound would be -1 for an empty table; a missing
  // table gives zero instead.
  if (table.empty()) return T{};
  return table[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(table.size()) - 1))];
}

void SetPosY(engine::RectTransform* rect, float y) {
  if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}
// The vector is a pair, not a point: x carries the height and y the anchored position. The width
// is kept.
void SetHeightAndY(engine::RectTransform* rect, engine::Vector2 heightAndY) {
  if (!rect) return;
  rect->SetSizeDelta({rect->SizeDelta().x, heightAndY.x});
  SetPosY(rect, heightAndY.y);
}
// Gives null when the component is missing or its transform is not a RectTransform; SetPosY
// ignores null, so callers pass the result straight on.
engine::RectTransform* RectOf(engine::Component* component) {
  return component ? dynamic_cast<engine::RectTransform*>(&component->GetTransform()) : nullptr;
}
void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
  if (component) component->GetObject().SetActive(shown);
}

// A reward whose rows are all empty counts as no reward, so neither the note nor a grant follows
// from it.
bool HasReward(const DataBattle& record) {
  if (!record.reward) return false;
  return std::any_of(record.reward->begin(), record.reward->end(),
                     [](const IntArray& row) { return row.has_value(); });
}
}  // namespace

engine::FieldList UIBattleResultWindow::Fields() {
  using W = UIBattleResultWindow;
  // The strings are the names the template uses and must match it letter for letter, including the
  // spelling of scorllPosY.
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("winBg", &W::winBg)
      .Field("objWin", &W::objWin)
      .Field("objLose", &W::objLose)
      .Field("rewardScrollRectTransform", &W::rewardScrollRectTransform)
      .Field("rewardItem", &W::rewardItem)
      .Field("transItemFather", &W::transItemFather)
      .Field("txtEffect", &W::txtEffect)
      .Field("winAnim", &W::winAnim)
      .Field("loseAnim", &W::loseAnim)
      .Field("btnConfirm", &W::btnConfirm)
      .Field("maskClose", &W::maskClose)
      .Field("btnAdventure", &W::btnAdventure)
      .Field("btnCrew", &W::btnCrew)
      .Field("btnPort", &W::btnPort)
      .Field("btnSailing", &W::btnSailing)
      .Field("bgGlow", &W::bgGlow)
      .Field("objTitle", &W::objTitle)
      .Field("objTxtTip", &W::objTxtTip)
      .Field("objSplitLine", &W::objSplitLine)
      .Field("objStarList", &W::objStarList)
      .Field("objStarNoteList", &W::objStarNoteList)
      .Field("starImageList", &W::starImageList)
      .Field("starNoteImages", &W::starNoteImages)
      .Field("starNoteTexts", &W::starNoteTexts)
      .Field("glowPosY", &W::glowPosY)
      .Field("titlePosY", &W::titlePosY)
      .Field("txtTipPosY", &W::txtTipPosY)
      .Field("scorllPosY", &W::scorllPosY)
      .Field("bgPosY", &W::bgPosY)
      .Field("btnConfirmPosY", &W::btnConfirmPosY)
      .Field("splitLinePosY", &W::splitLinePosY)
      .Field("txtEffectPosY", &W::txtEffectPosY)
      .Field("txtEffectH_limit", &W::txtEffectH_limit)
      .Field("starScrollPosY", &W::starScrollPosY)
      .Field("starSplitLinePosY", &W::starSplitLinePosY)
      .Field("starListPosY", &W::starListPosY)
      .Field("starNoteListPosY", &W::starNoteListPosY);
}

void UIBattleResultWindow::Awake() {
  UIWindow::Awake();
  if (btnConfirm) btnConfirm->onClick.Add(engine::Bind<&UIBattleResultWindow::OnClickSure>(this));
  if (maskClose) maskClose->onClick.Add(engine::Bind<&UIBattleResultWindow::OnClickSure>(this));
  if (btnAdventure) btnAdventure->onClick.Add(engine::Bind<&UIBattleResultWindow::OnClickAdventure>(this));
  if (btnCrew) btnCrew->onClick.Add(engine::Bind<&UIBattleResultWindow::OnClickCrew>(this));
  if (btnPort) btnPort->onClick.Add(engine::Bind<&UIBattleResultWindow::OnClickPort>(this));
  if (btnSailing) btnSailing->onClick.Add(engine::Bind<&UIBattleResultWindow::OnClickSailing>(this));
}

// The result object is reused, so every field set here overwrites what the previous battle left.
void UIBattleResultWindow::FillResult(const DataBattle& record, BattleResult& result) {
  // Any winner value other than 1 counts as a failure.
  result.Response = record.winner == 1 ? EBattleResponse::Success : EBattleResponse::Fail;
  result.Round = static_cast<int32_t>(record.listRound.size());
  // back() on an empty list is undefined behaviour, so a record without rounds reports 0 remaining
  // HP.
  result.RemainHp = record.listRound.empty() ? 0 : record.listRound.back().leftFighter_HP;
  result.TotalHp = record.leftFighter_HP;
  result.ShipCrewIds = record.leftId;
  // Jump sets this to true on the way out; without the reset a later battle would inherit it.
  result.isHaveJump = false;
}

int32_t UIBattleResultWindow::RewardLines(const DataBattle& record) {
  if (!record.reward) return 0;
  const auto count = static_cast<int32_t>(record.reward->size());
  // Adding 4 before the integer division rounds up: 11 entries give 15 / 5 = 3 lines, 10 give 14 /
  // 5 = 2, and 23 give 5, which is cut to 4.
  return std::min((count + SCROLL_LINE_COUNT - 1) / SCROLL_LINE_COUNT, kMaxLines);
}

void UIBattleResultWindow::ShowWindow(const DataBattle& record) {
  // Has to run before ShowVictory, since TrialLayout tests the star conditions against
  // mBattleResult.
  FillResult(record, mBattleResult);
  Show();
  dataBattle = record;
  GetRuntime().Service<engine::AudioManager>().SetCategoryVolume(kMusicCategory, kMusicVolume);
  // Drops a reveal still pending from an earlier showing, which would bring the leave controls
  // back too early. It must precede ShowVictory, which schedules the new one.
  CancelInvokes(kRevealInvoke);
  if (dataBattle.winner == 1)
    ShowVictory();
  else
    ShowDefeat();

  // Victories and defeats are both counted and announced, after the grant has been made; a missing
  // data centre or event bus skips just its own step.
  if (DataCenter* center = DataCenter::instance)
    center->m_dataCenterUser->AddBattleCount(static_cast<int32_t>(dataBattle.enterType), dataBattle.subType,
                                             dataBattle.winner);
  if (EventComponent* bus = EventComponent::instance)
    bus->Fire(this,
              BattleResultEventArgs::Create(dataBattle.enterType, dataBattle.subType, dataBattle.winner));
}

// The leave controls are hidden first and come back through Reveal. The grant has to precede
// Reveal, which counts the tiles that are active at that moment.
void UIBattleResultWindow::ShowVictory() {
  GetRuntime().Service<engine::AudioManager>().PlaySound("ui_battle_victory");
  SetShown(objWin.Get(), true);
  SetShown(objLose.Get(), false);
  SetLeaveShown(false);
  // Set before the layout, because NormalLayout measures the height of this text.
  if (engine::Text* note = txtEffect.Get()) note->SetText(HasReward(dataBattle) ? dataBattle.effectNote : "");
  const int32_t lines = RewardLines(dataBattle);
  if (dataBattle.enterType == EEnterBattleType::Trials)
    TrialLayout(lines);
  else
    NormalLayout(lines);
  GrantAndShowReward();
  PlayTitle(winAnim.Get(), 1);
  Reveal();
}

// Needs no layout or reveal, so the player can leave as soon as this call is done.
void UIBattleResultWindow::ShowDefeat() {
  GetRuntime().Service<engine::AudioManager>().PlaySound("ui_battle_fail");
  SetShown(objWin.Get(), false);
  SetShown(objLose.Get(), true);
  PlayTitle(loseAnim.Get(), 0);
  // A missing gift module is logged and swallowed here; otherwise the exception would skip
  // SetLeaveShown and leave the player without a way out.
  try {
    FrameworkEntry::GetModule<GiftManager>()->TriggerGift(0);
  } catch (const FrameworkException& e) {
    engine::Log::Error(std::string("UIBattleResultWindow: no gift offer: ") + e.what());
  }
  SetLeaveShown(true);
}

// Plays the appearing animation once and then loops the idle one. The index picks from both name
// arrays: 0 is the defeat pair, 1 the victory pair.
void UIBattleResultWindow::PlayTitle(engine::UiSkeleton* title, int32_t index) {
  if (!title) return;
  // The callback runs later, so it holds a Ref to the title and its own copy of the idle name and
  // does not touch the window.
  const engine::Ref<engine::UiSkeleton> titleRef(title);
  const std::string idle = arrIdleAnim[static_cast<size_t>(index)];
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      title, arrShowAnim[static_cast<size_t>(index)],
      [titleRef, idle] { DynamicEffectManager::Play(titleRef.Get(), idle, true); });
}

// Places the parts from the tables by line count, then tightens the panel if the note is shorter
// than its allowance.
void UIBattleResultWindow::NormalLayout(int32_t lines) {
  SetShown(objStarList.Get(), false);
  SetShown(objStarNoteList.Get(), false);
  SetShown(objTxtTip.Get(), true);
  SetPosY(bgGlow.Get(), At(glowPosY, lines));
  SetPosY(objTitle.Get(), At(titlePosY, lines));
  SetPosY(objTxtTip.Get(), At(txtTipPosY, lines));
  SetHeightAndY(rewardScrollRectTransform.Get(), At(scorllPosY, lines));
  SetHeightAndY(winBg.Get(), At(bgPosY, lines));
  SetPosY(RectOf(btnConfirm.Get()), At(btnConfirmPosY, lines));
  SetPosY(objSplitLine.Get(), At(splitLinePosY, lines));
  SetPosY(RectOf(txtEffect.Get()), At(txtEffectPosY, lines));
  if (engine::Text* note = txtEffect.Get()) {
    // The unused part of the note's allowance is taken off the panel. With a limit of 120 and a
    // text height of 80, spare is 40: the background gets 40 shorter and the button moves up by
    // 40. A spare of 1 or less changes nothing. Both adjustments build on the table values set
    // above, so repeated showings do not add up.
    const float spare = At(txtEffectH_limit, lines) - note->PreferredHeight();
    if (spare > 1) {
      if (engine::RectTransform* bg = winBg.Get())
        bg->SetSizeDelta({bg->SizeDelta().x, bg->SizeDelta().y - spare});
      if (engine::RectTransform* button = RectOf(btnConfirm.Get()))
        SetPosY(button, button->AnchoredPosition().y + spare);
    }
  }
}

// Shares the glow, title, background and button tables with NormalLayout but has its own for the
// scroll area, split line and stars. The panel is not shrunk to the note here.
void UIBattleResultWindow::TrialLayout(int32_t lines) {
  SetShown(objTxtTip.Get(), false);
  SetShown(objStarList.Get(), true);
  SetShown(objStarNoteList.Get(), true);
  SetPosY(bgGlow.Get(), At(glowPosY, lines));
  SetPosY(objTitle.Get(), At(titlePosY, lines));
  SetHeightAndY(rewardScrollRectTransform.Get(), At(starScrollPosY, lines));
  SetHeightAndY(winBg.Get(), At(bgPosY, lines));
  SetPosY(RectOf(btnConfirm.Get()), At(btnConfirmPosY, lines));
  SetPosY(objSplitLine.Get(), At(starSplitLinePosY, lines));
  SetPosY(objStarList.Get(), At(starListPosY, lines));
  SetPosY(objStarNoteList.Get(), At(starNoteListPosY, lines));

  // Held for the rest of the method because stage is a plain pointer obtained from this module.
  std::shared_ptr<TrialsManager> trials;
  try {
    trials = FrameworkEntry::GetModule<TrialsManager>();
  } catch (const FrameworkException& e) {
    engine::Log::Error(std::string("UIBattleResultWindow: no trials module: ") + e.what());
  }
  const Trials* stage = trials ? trials->GetTrials(trials->mCurChallengeIndex) : nullptr;
  // The positions are already set at this point, so without a stage the window still works; the
  // stars and their notes just keep their previous look.
  if (!stage) {
    engine::Log::Error("UIBattleResultWindow: no trial stage for the star conditions");
    return;
  }
  const auto& conditions = stage->GetStarConditions();
  // Condition i belongs to star i, note image i and note text i. The lists may be shorter than the
  // conditions, hence the bounds checks below.
  for (size_t i = 0; i < conditions.size(); ++i) {
    if (!conditions[i]) continue;
    const bool lit = conditions[i]->IsSatisfied(mBattleResult);
    const char* sprite = lit ? TrialsConstant::STAR_LIGHT_NAME : TrialsConstant::STAR_DARK_NAME;
    // Both image lists get the same sprite; if it cannot be found, the image keeps its current
    // one.
    for (const auto* images : {&starImageList, &starNoteImages})
      if (i < images->size() && (*images)[i]) {
        if (auto found = GetSprite(sprite, ESpriteAtlasType::Common_Normal)) (*images)[i]->SetSprite(found);
      }
    if (i < starNoteTexts.size() && starNoteTexts[i]) {
      starNoteTexts[i]->SetColor(lit ? TrialsConstant::STAR_TEXT_LIGHT_COLOR
                                     : TrialsConstant::STAR_TEXT_DARK_COLOR);
      starNoteTexts[i]->SetText(conditions[i]->GetNote());
    }
  }
}

// Every call with a reward grants it again, so it must run once per battle. The grant comes before
// the tiles, so a missing tile template costs the player the display but not the items.
void UIBattleResultWindow::GrantAndShowReward() {
  const bool hasReward = HasReward(dataBattle);
  if (hasReward) {
    if (DataCenter* center = DataCenter::instance)
      center->m_dataCenterProp->AddProp(dataBattle.reward, PropSource::MainStage);
    else
      engine::Log::Error("UIBattleResultWindow: no data centre; the reward is not granted");
  }
  size_t shown = 0;
  if (hasReward) {
    for (const IntArray& row : *dataBattle.reward) {
      // A tile needs the row's first two values, so shorter or empty rows are passed over without
      // using up a slot.
      if (!row || row->size() < 2) continue;
      // A slot is filled when the pool is too short or its tile no longer exists. Each pass fills
      // slot shown before moving on, so shown never exceeds the pool size and emplace_back lands
      // exactly at that index.
      if (shown >= listRewardItem.size() || !listRewardItem[shown]) {
        UIRewardItem* prototype = rewardItem.Get();
        if (!prototype) {
          engine::Log::Error("UIBattleResultWindow: no reward tile template; the rewards are not shown");
          break;
        }
        engine::Object* father = transItemFather ? &transItemFather->GetObject() : &GetObject();
        engine::Object* copy = engine::Instantiate(prototype->GetObject(), father);
        UIRewardItem* tile = copy ? copy->GetComponent<UIRewardItem>() : nullptr;
        if (!tile) break;
        tile->GetTransform().SetLocalScale({kNewTileScale, kNewTileScale, kNewTileScale});
        if (shown < listRewardItem.size())
          listRewardItem[shown] = engine::Ref<UIRewardItem>(tile);
        else
          listRewardItem.emplace_back(tile);
      }
      // A reused tile may have been switched off by a battle with fewer rewards, so it is
      // activated each time.
      UIRewardItem* tile = listRewardItem[shown].Get();
      tile->GetObject().SetActive(true);
      tile->Refresh((*row)[0], (*row)[1], static_cast<int32_t>(shown), SCROLL_LINE_COUNT);
      ++shown;
    }
  }
  // After 8 rewards and then 3, tiles 3 to 7 are still in the pool and are hidden here. This also
  // runs without a reward and after a break above.
  for (size_t i = shown; i < listRewardItem.size(); ++i)
    if (UIRewardItem* tile = listRewardItem[i].Get()) tile->GetObject().SetActive(false);
  if (auto* father = dynamic_cast<engine::RectTransform*>(transItemFather.Get()))
    engine::Layout::RebuildNow(*father);
}

// Chooses between three courses by the number of active tiles: none returns the controls at once,
// up to 12 waits on a timer, and more waits, scrolls to the bottom and then returns them.
void UIBattleResultWindow::Reveal() {
  int32_t count = 0;
  for (const auto& tile : listRewardItem)
    if (tile && tile->GetObject().IsActiveSelf()) ++count;
  if (count == 0) {
    SetLeaveShown(true);
    return;
  }
  // The timer and tween callbacks can outlive the window, so they go through this Ref and do
  // nothing once it is empty.
  const engine::Ref<UIBattleResultWindow> self(this);
  const auto glowAll = [count](UIBattleResultWindow& window, float extraDelay) {
    for (const auto& tile : window.listRewardItem)
      if (tile && tile->GetObject().IsActiveSelf())
        tile->PlayGlowAnim(count, SCROLL_SCREEN_COUNT, SCROLL_LINE_COUNT, extraDelay);
  };
  // With 14 tiles the wait covers 12 tile delays plus 0.1 seconds, and the scroll then lasts 2
  // tile delays, one for each tile beyond the limit.
  if (count > kMaxRevealTiles) {
    const double delay = kMaxRevealTiles * UIRewardItem::REWARD_ITEM_DELAY + 0.1;
    const float scrollSeconds = UIRewardItem::REWARD_ITEM_DELAY * static_cast<float>(count - kMaxRevealTiles);
    Invoke(
        kRevealInvoke,
        [self, scrollSeconds, glowAll] {
          UIBattleResultWindow* window = self.Get();
          if (!window) return;
          engine::ScrollRect* scroll =
              window->rewardScrollRectTransform
                  ? window->rewardScrollRectTransform->GetObject().GetComponent<engine::ScrollRect>()
                  : nullptr;
          const auto finish = [self, glowAll] {
            if (UIBattleResultWindow* shown = self.Get()) {
              shown->SetLeaveShown(true);
              glowAll(*shown, 0);
            }
          };
          // Without a scroll area there is no tween to call finish, so it is called directly;
          // otherwise the player could not leave.
          if (!scroll) {
            finish();
            return;
          }
          engine::UiTween::VerticalNormalizedPosition(*scroll, 0, scrollSeconds)
              .SetEase(engine::Ease::Linear)
              .OnComplete(finish);
        },
        delay);
    return;
  }
  // Here the glow is started at once with its delay built in, and the controls return after that
  // same delay: 5 tiles give 5 tile delays plus 0.2 seconds.
  const float extraDelay = UIRewardItem::REWARD_ITEM_DELAY * static_cast<float>(count) + 0.2f;
  glowAll(*this, extraDelay);
  Invoke(
      kRevealInvoke,
      [self] {
        if (UIBattleResultWindow* window = self.Get()) window->SetLeaveShown(true);
      },
      extraDelay);
}

void UIBattleResultWindow::SetLeaveShown(bool shown) {
  SetShown(btnConfirm.Get(), shown);
  SetShown(maskClose.Get(), shown);
}

// Reads the button itself rather than a separate flag, so it follows SetLeaveShown; without a
// button the answer is false.
bool UIBattleResultWindow::CanLeave() const {
  return btnConfirm && btnConfirm->GetObject().IsActiveSelf();
}

void UIBattleResultWindow::Hide() {
  UIWindow::Hide();
  // Reveal may have scrolled a long list to 0, the bottom; without this the next battle's rewards
  // would open there.
  if (rewardScrollRectTransform)
    if (auto* scroll = rewardScrollRectTransform->GetObject().GetComponent<engine::ScrollRect>())
      scroll->SetVerticalNormalizedPosition(1);
}

void UIBattleResultWindow::OnClickSure() {
  QuitBattle({});
}

// The flag must be set before QuitBattle, which passes mBattleResult on to the loading window.
void UIBattleResultWindow::Jump(JumpAction jump) {
  mBattleResult.isHaveJump = true;
  QuitBattle(std::move(jump));
}

void UIBattleResultWindow::OnClickAdventure() {
  Jump([] { JumpManager::Jump_Adventure(); });
}
void UIBattleResultWindow::OnClickCrew() {
  Jump([] { JumpManager::Jump_Crew(); });
}
void UIBattleResultWindow::OnClickPort() {
  Jump([] { JumpManager::Jump_Port(); });
}
void UIBattleResultWindow::OnClickSailing() {
  Jump([] { JumpManager::Jump_Sailing(); });
}

// The windows are hidden and the playback manager told to quit before the return begins. An empty
// jump means a plain return to the lobby.
void UIBattleResultWindow::QuitBattle(JumpAction jump) {
  Hide();
  if (UI::instance) UI::instance->HideWindow<UIBattleWindow>();
  if (BattleActManager* manager = BattleActManager::instance) manager->QuitBattle();
  UIBattleLoadWindow* load = UI::instance ? UI::instance->GetWindow<UIBattleLoadWindow>() : nullptr;
  // By now the windows are hidden and the playback has quit, but with no loading window the jump
  // is dropped and no return starts.
  if (!load) {
    engine::Log::Error("UIBattleResultWindow: no loading window to return with");
    return;
  }
  load->ShowWindowReturn(mBattleResult, std::move(jump));
}

}  // namespace tv
