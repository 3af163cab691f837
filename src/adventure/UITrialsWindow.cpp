/*
 * Runs the trials window: it shows stages, star bar and attempts, starts battles, and handles
 * their results and the star rewards. Show redraws these three parts from the player record and
 * the manager's stages. Stage cells and reward boxes call back through UITrialsFunc. A challenge
 * goes to the battle loading window with a callback, and the result comes back to OnBattleResult,
 * which judges the stars before redrawing. The countdown and the delayed scroll are named invokes,
 * so each can be cancelled by its name.
 */
#include "adventure/UITrialsWindow.h"

#include <algorithm>
#include <string>

#include "adventure/ChallengeScreenView.h"
#include "adventure/IAdventureHallItem.h"
#include "adventure/Trials.h"
#include "adventure/TrialsManager.h"
#include "adventure/UITrialsStarPreviewWindow.h"
#include "adventure/UITrialsStarRewardPreviewWindow.h"
#include "battle/UIBattleLoadWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterTrials.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/RectTransform.h"
#include "framework/BattleEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "platform/AnalyticsTools.h"
#include "sailing/SailingTilePool.h"
#include "ship/BoatManager.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"
#include "ui/UI.h"

namespace tv {

namespace {

int32_t RemainTimes() {
  DataCenterTrials* record = records::Trials();
  return record ? record->GetRemainChallengeTimes() : 0;
}

std::shared_ptr<TrialsManager> Manager() {
  return FrameworkEntry::GetModule<TrialsManager>();
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Decides whether a claim has something to grant. Null rows and rows with fewer than two numbers
// don't count, so [[7]] gives false and [[7, 2]] true.
bool HasEntry(const IntRows& rewards) {
  return rewards &&
         std::ranges::any_of(*rewards, [](const IntArray& row) { return row && row->size() >= 2; });
}

}  // namespace

engine::FieldList UITrialsWindow::Fields() {
  using W = UITrialsWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txt_totalStar", &W::txt_totalStar)
      .Field("trans_starRewardParent", &W::trans_starRewardParent)
      .Field("img_barBg", &W::img_barBg)
      .Field("img_starProgress", &W::img_starProgress)
      .Field("trans_trialParent", &W::trans_trialParent)
      .Field("timeNode", &W::timeNode)
      .Field("txt_Times", &W::txt_Times)
      .Field("countdownNode", &W::countdownNode)
      .Field("txt_countdown", &W::txt_countdown)
      .Field("cloneStarReward", &W::cloneStarReward)
      .Field("cloneTrialItem", &W::cloneTrialItem)
      .Field("scrollTrialList", &W::scrollTrialList)
      .Field("btn_close", &W::btn_close)
      .Field("btn_formation", &W::btn_formation)
      .Field("btn_rank", &W::btn_rank);
}

void UITrialsWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btn_close.Get())
    button->onClick.Add(engine::Bind<&UITrialsWindow::OnCloseBtnClick>(this));
  if (engine::Button* button = btn_formation.Get())
    button->onClick.Add(engine::Bind<&UITrialsWindow::OnFormationBtnClick>(this));
  if (engine::Button* button = btn_rank.Get())
    button->onClick.Add(engine::Bind<&UITrialsWindow::OnRankBtnClick>(this));
}

void UITrialsWindow::OnDisable() {
  UIWindow::OnDisable();
  CancelInvokes(kCountdownInvoke);
}

// ---------------------------------------------------------------- showing and hiding

void UITrialsWindow::ShowWindow(IAdventureHallItem* hallItem) {
  mDelegate = hallItem;
  Show();
}

IAdventureHallItem* UITrialsWindow::Delegate() const {
  return mDelegate.Get();
}

void UITrialsWindow::Show() {
  // The base goes first because RefreshList and RefreshTimes test IsActiveAndEnabled before
  // starting the jump routine and the repeat.
  UIWindow::Show();
  RefreshStarRewardList();
  RefreshList(true);
  RefreshTimes();
}

void UITrialsWindow::Hide() {
  UIWindow::Hide();
  CancelInvokes(kJumpInvoke);
  if (IAdventureHallItem* hallItem = Delegate()) hallItem->RefreshTimes();
}

// ---------------------------------------------------------------- stage list

void UITrialsWindow::RefreshList(bool firstTime) {
  engine::RecyclingList* list = scrollTrialList.Get();
  if (!list) return;
  list->SetSource(this);
  // Taken before Reload, because the source callbacks size and fill the list from mTrialsList.
  mTrialsList = Manager()->mTrialsList;
  list->Reload();
  // After a won battle firstTime is false: this jump to the progress would come at the end of the
  // frame and override the jump to the played stage.
  if (firstTime && IsActiveAndEnabled()) StartRoutine(JumpAtEndOfFrame());
}

// Lets the frame in which the list was reloaded finish before jumping. List and record are looked
// up after the wait, so changes made meanwhile are seen.
engine::Routine UITrialsWindow::JumpAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  const DataCenterTrials* record = records::Trials();
  if (engine::RecyclingList* list = scrollTrialList.Get(); list && record)
    list->JumpTo(record->GetCurProgressIndex());
}

// Adds in 64 bits so a large progress index cannot overflow before the cap. With progress 4 the
// limit is 15: 40 stages give 15 cells, 12 stages give 12.
int32_t UITrialsWindow::GetNumberOfCells(engine::RecyclingList& /*list*/) {
  const DataCenterTrials* record = records::Trials();
  const int64_t limit = int64_t{record ? record->GetCurProgressIndex() : 0} + kCellsAhead;
  return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(mTrialsList.size()), limit));
}

float UITrialsWindow::GetCellViewSize(engine::RecyclingList& /*list*/, int32_t /*dataIndex*/) {
  const UITrialsItem* prototype = cloneTrialItem.Get();
  const engine::RectTransform* rect = prototype ? engine::RectTransform::Of(prototype->GetObject()) : nullptr;
  return rect ? rect->SizeDelta().y : 0.0f;
}

// dataIndex picks the stage, while cellIndex just names the object. A pooled cell may have shown
// another stage, so it is refreshed on each call.
engine::RecyclingCell* UITrialsWindow::GetCellView(engine::RecyclingList& list, int32_t dataIndex,
                                                   int32_t cellIndex) {
  UITrialsItem* prototype = cloneTrialItem.Get();
  if (!prototype || dataIndex < 0 || static_cast<size_t>(dataIndex) >= mTrialsList.size()) return nullptr;
  auto* cell = dynamic_cast<UITrialsItem*>(list.GetPooledCell(*prototype));
  if (!cell) return nullptr;
  cell->GetObject().SetName("Item_" + std::to_string(cellIndex));
  cell->GetObject().SetActive(true);
  cell->RefreshShow(mTrialsList[static_cast<size_t>(dataIndex)], this);
  return cell;
}

void UITrialsWindow::PlayStarAppearAnim(int32_t index) {
  engine::RecyclingList* list = scrollTrialList.Get();
  if (!list) return;
  // Jumps first so that the recycling list can have a cell for this stage to animate. If CellAt
  // finds none, the scroll follows after kScrollDelay alone; a 1.0 s animation makes it 1.2 s.
  list->JumpTo(index);
  auto* cell = dynamic_cast<UITrialsItem*>(list->CellAt(index));
  const float duration = cell ? cell->PlayStarAppearAnim() : 0.0f;
  const engine::Ref<UITrialsWindow> self(this);
  Invoke(
      std::string(kJumpInvoke),
      [self] {
        if (UITrialsWindow* window = self.Get()) window->JumpCurProgress();
      },
      duration + kScrollDelay);
}

void UITrialsWindow::JumpCurProgress() {
  engine::RecyclingList* list = scrollTrialList.Get();
  const DataCenterTrials* record = records::Trials();
  if (!list || !record) return;
  engine::UiTween::ScrollPosition(*list, list->ScrollPositionOf(record->GetCurProgressIndex()), kScrollTime)
      .SetEase(engine::Ease::InOutSine);
}

// ---------------------------------------------------------------- attempts

void UITrialsWindow::RefreshTimes() {
  // Cancelled first, so calling this again, as after a won battle, doesn't leave two repeats
  // running.
  CancelInvokes(kCountdownInvoke);
  const int32_t remain = RemainTimes();
  if (remain > 0) {
    SetShown(timeNode.Get(), true);
    if (engine::Text* text = txt_Times.Get())
      text->SetText(std::to_string(remain) + "/" + std::to_string(Manager()->mDailyLimit));
    SetShown(countdownNode.Get(), false);
    return;
  }
  SetShown(timeNode.Get(), false);
  SetShown(countdownNode.Get(), true);
  DataCenterTrials* record = records::Trials();
  mCountdownEnd = record ? record->GetResetTime() : 0;
  if (engine::Text* text = txt_countdown.Get()) text->SetText(UtilString::GetRemainTimeStr(mCountdownEnd, 2));
  // The repeat runs only while the window is active (showing starts it again).
  if (IsActiveAndEnabled()) {
    const engine::Ref<UITrialsWindow> self(this);
    InvokeRepeating(
        std::string(kCountdownInvoke),
        [self] {
          if (UITrialsWindow* window = self.Get()) window->CountDownTick();
        },
        1.0, 1.0);
  }
  // On the reset's own second the record still names that second as the next reset; ticking now would
  // restart the countdown on it again and again, so the repeat's next tick takes it up instead.
  if (int64_t{mCountdownEnd} > UtilTime::GetServerTime())
    CountDownTick();
  else if (engine::Text* text = txt_countdown.Get())
    text->SetText("00:00:00");
}

// Called by RefreshTimes while the end lies ahead, and by the repeat each second. When time is up
// it cancels the repeat and calls RefreshTimes, which reads the record anew and shows either
// attempts or a new countdown.
void UITrialsWindow::CountDownTick() {
  const int64_t left = int64_t{mCountdownEnd} - UtilTime::GetServerTime();
  engine::Text* text = txt_countdown.Get();
  if (left > 0) {
    if (text) text->SetText(UtilString::ConvertSeconds2(left, 2));
    return;
  }
  if (text) text->SetText("00:00:00");
  CancelInvokes(kCountdownInvoke);
  RefreshTimes();
}

// ---------------------------------------------------------------- star bar

void UITrialsWindow::RefreshStarRewardList() {
  const ConfigTables* tables = ConfigTables::Current();
  const DataCenterTrials* record = records::Trials();
  static const std::vector<std::shared_ptr<ConfigTrialsStarReward>> kNone;
  const auto& rows = tables ? tables->trialsStarRewardList.values() : kNone;
  const auto n = static_cast<int32_t>(rows.size());
  const int32_t total = record ? record->TotalStar() : 0;
  // Marks -1 and 0 both give 0, so claiming the first row doesn't shift the boxes.
  const int32_t claimed = std::max(record ? record->mStarRewardReceivedIndex : -1, 0);
  const auto starNum = [&](int32_t position) { return rows[static_cast<size_t>(position)]->starNum; };

  // The shown range [a, e): 3 or 4 boxes from the claimed mark on; every row of a shorter table.
  int32_t a = 0;
  int32_t e = n;
  if (n >= 3) {
    // With 10 rows, claimed 4 gives [4, 8), four boxes. Claimed 8 gives e = 10 with only two rows
    // left, so a steps back to 7 and three boxes show.
    e = n < 5 ? n : std::min(n, claimed + 4);
    a = e - claimed > 2 ? claimed : e - 3;
  }
  // The next target t and the last reached position p (-1: none), inside the table.
  int32_t t = std::min(a + 2, e - 1);
  // Tests just the first two shown rows. If both are reached, the target stays at the third box,
  // or at the last row of a shorter table, even when that one is reached too.
  for (int32_t k = a; k < std::min(a + 2, e); ++k)
    if (starNum(k) > total) {
      t = k;
      break;
    }
  int32_t p = -1;
  // Searches downward, so the highest reached row wins. Going down to a - 1 takes in the row just
  // left of the boxes, whose star number then starts the stretch to the first box.
  for (int32_t k = std::min(a + 2, n - 1); k >= std::max(a - 1, 0); --k)
    if (starNum(k) <= total) {
      p = k;
      break;
    }

  UITrialsStarReward* prototype = cloneStarReward.Get();
  if (prototype) prototype->GetObject().SetActive(false);
  engine::Object* parent = trans_starRewardParent ? &trans_starRewardParent->GetObject() : &GetObject();
  size_t used = 0;
  for (int32_t position = a; position < e; ++position) {
    UITrialsStarReward* box = sailing_tiles::PooledTile(mStarRewardList, used, prototype, parent);
    if (!box) break;
    box->GetObject().SetActive(true);
    // used equals position - a here, so the boxes stand where xOf below expects them: 190, 410,
    // 630, 850.
    if (auto* rect = engine::RectTransform::Of(box->GetObject()))
      rect->SetAnchoredPosition(
          {kBoxStartX + kBoxSpacing * static_cast<float>(used), rect->AnchoredPosition().y});
    box->RefreshShow(rows[static_cast<size_t>(position)], position, this);
    ++used;
  }
  sailing_tiles::HideSpareTiles(mStarRewardList, used);

  // Rows outside the shown range, p = -1 included, map to the bar's left end at 0.
  const auto xOf = [&](int32_t position) {
    return position >= a && position < e ? kBoxStartX + kBoxSpacing * static_cast<float>(position - a) : 0.0f;
  };
  float width = 0.0f;
  // An empty table leaves t at -1, so starNum(t) may only be read inside this test.
  if (n > 0) {
    // Interpolates between the last reached row and the target. With first rows at 10 and 20 and a
    // total of 15, share is 0.5 and the width 190 + 0.5 * 220 = 300. With a total of 5, p is -1
    // and the width is 0.5 * 190 = 95.
    if (total < starNum(t)) {
      const float from = p >= 0 ? static_cast<float>(starNum(p)) : 0.0f;
      const float span = static_cast<float>(starNum(t)) - from;
      const float share = span > 0 ? (static_cast<float>(total) - from) / span : 1.0f;
      width = xOf(p) + share * (xOf(t) - xOf(p));
    } else if (total < starNum(n - 1)) {
      // The first three boxes are reached but the table's last row is not, so the fill stops at
      // the third box, x 630.
      width = xOf(t);
    } else if (const engine::Image* background = img_barBg.Get()) {
      const engine::RectTransform* rect = engine::RectTransform::Of(background->GetObject());
      width = rect ? rect->GetRect().width : 0.0f;
    }
  }
  if (const engine::Image* fill = img_starProgress.Get())
    if (auto* rect = engine::RectTransform::Of(fill->GetObject()))
      rect->SetSizeDelta({width, rect->SizeDelta().y});
  if (engine::Text* text = txt_totalStar.Get()) text->SetText(std::to_string(total));
}

// ---------------------------------------------------------------- challenge and result

void UITrialsWindow::OnChallenge(Trials& trials) {
  if (!trials.GetCanChallenge()) return;
  if (ChallengeScreenView::RefuseChallenge(RemainTimes() > 0)) return;
  const int32_t index = trials.GetIndex();
  const DataCenterTrials* record = records::Trials();
  DataBattleParam param;
  param.enterType = EEnterBattleType::Trials;
  param.enemyId = trials.mConfig ? trials.mConfig->enemyId : 0;
  // The reward goes along only while the stage is not recorded complete; a missing record counts
  // as not complete.
  if (trials.mConfig && !(record && record->GetIsComplete(index))) param.reward = trials.mConfig->reward;
  param.tempPlayerAttrAdd = trials.GetAddEffect();
  const engine::Ref<UITrialsWindow> self(this);
  // Captures the index instead of the Trials reference, because the result can arrive after this
  // call has returned; OnBattleResult looks the stage up again.
  param.callBack = [self, index](const BattleResult& result) {
    if (UITrialsWindow* window = self.Get()) window->OnBattleResult(result, index);
  };
  if (BoatManager* boat = BoatManager::instance) boat->HideBoat();
  Manager()->mCurChallengeIndex = index;
  UIBattleLoadWindow* load = UI::instance ? UI::instance->GetWindow<UIBattleLoadWindow>() : nullptr;
  if (!load) {
    engine::Log::Error("UITrialsWindow: no battle loading window");
    return;
  }
  load->ShowWindow(param);
}

// Brings the UI back for either outcome, but only a win on a known stage updates stars, lists, red
// dot and event. Otherwise just the analytics call follows, with 0 stars for an unknown stage.
void UITrialsWindow::OnBattleResult(const BattleResult& result, int32_t index) {
  if (result.isHaveJump)
    ChallengeScreenView::RestoreAfterJump();
  else
    ShowAllUI();
  Trials* stage = Manager()->GetTrials(index);
  const bool won = result.IsSuccess();
  if (stage && won) {
    // Read before JudgeStar so the comparison below can tell whether stars were gained. The three
    // refreshes come after JudgeStar so that they draw its outcome.
    const int32_t before = stage->GetStar();
    stage->JudgeStar(result);
    RefreshTimes();
    RefreshList(false);
    RefreshStarRewardList();
    if (stage->GetStar() > before)
      PlayStarAppearAnim(index);
    else if (engine::RecyclingList* list = scrollTrialList.Get())
      list->JumpTo(index);
    if (RedDotComponent* redDots = RedDotComponent::instance)
      redDots->SetRedDotValue(RedDotDefine::AdventureTrialsTimes, RemainTimes());
    if (EventComponent* bus = EventComponent::instance)
      bus->Fire(this, TrialsCompleteEventArgs::Create(stage->GetId()));
  }
  AnalyticsTools::SendTrials(GetRuntime(), index, won ? 1 : 0, stage ? stage->GetStar() : 0);
}

void UITrialsWindow::ShowAllUI() {
  ChallengeScreenView::ShowAllUI(*this);
}

void UITrialsWindow::OnFormationBtnClick() {
  ChallengeScreenView::OpenFormation(*this);
}

// ---------------------------------------------------------------- previews and the star-reward claim

void UITrialsWindow::OnClickStarPreview(Trials& trials) {
  UITrialsStarPreviewWindow* preview =
      UI::instance ? UI::instance->GetWindow<UITrialsStarPreviewWindow>() : nullptr;
  if (!preview) return;
  // Finds the shared pointer to this stage by address, since the preview keeps a shared_ptr while
  // the caller passes a reference. A stage outside mTrialsList opens nothing.
  for (const auto& stage : mTrialsList)
    if (stage.get() == &trials) {
      preview->ShowWindow(stage);
      return;
    }
}

// Splits a tap three ways: too few stars opens the preview, a claimed box does nothing, and a
// reached unclaimed one is claimed. The first test also ensures the tables, record and row that
// ClaimStarRewards uses without checking.
void UITrialsWindow::OnClickStarReward(const ConfigTrialsStarReward& config, int32_t position) {
  const ConfigTables* tables = ConfigTables::Current();
  const DataCenterTrials* record = records::Trials();
  if (!tables || !record || position < 0 ||
      static_cast<size_t>(position) >= tables->trialsStarRewardList.values().size())
    return;
  if (record->TotalStar() < config.starNum) {
    if (auto* preview = UI::instance ? UI::instance->GetWindow<UITrialsStarRewardPreviewWindow>() : nullptr)
      preview->ShowWindow(tables->trialsStarRewardList.values()[static_cast<size_t>(position)]);
    return;
  }
  if (record->GetIsReceivedStarReward(position)) return;
  ClaimStarRewards(position);
}

// Takes every reached unclaimed row along with the tapped one. With rows 2, 3 and 4 open and a tap
// on 3, row 3's rewards come first, those of 2 and 4 are merged in, and mark ends at 4.
void UITrialsWindow::ClaimStarRewards(int32_t position) {
  const auto& rows = ConfigTables::Current()->trialsStarRewardList.values();
  DataCenterTrials& record = *records::Trials();
  IntRows rewards = rows[static_cast<size_t>(position)]->reward;
  int32_t mark = position;
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto row = static_cast<int32_t>(k);
    if (row == position || record.GetIsReceivedStarReward(row) || rows[k]->starNum > record.TotalStar())
      continue;
    rewards = Util::combAwardArray(rewards, rows[k]->reward);
    mark = std::max(mark, row);
  }
  // The mark is kept and saved before anything is granted, so a second tap (or a closed game) cannot
  // claim the same rows again.
  record.mStarRewardReceivedIndex = mark;
  record.Save();
  // With nothing to grant, the bar and red dot are updated directly; otherwise the callback passed
  // to AddRewardsAndShow does it.
  if (!HasEntry(rewards) || !DataCenter::instance) {
    AfterStarRewardClaim();
    return;
  }
  const engine::Ref<UITrialsWindow> self(this);
  DataCenter::instance->AddRewardsAndShow(rewards, PropSource::Trials, 0, true, [self] {
    if (UITrialsWindow* window = self.Get()) window->AfterStarRewardClaim();
  });
}

// Needs the new mark already stored, because the redraw takes the claimed state and the shown
// range from the record.
void UITrialsWindow::AfterStarRewardClaim() {
  RefreshStarRewardList();
  if (RedDotComponent* redDots = RedDotComponent::instance)
    redDots->SetRedDotValue(RedDotDefine::AdventureTrialsStarReward, Manager()->GetCanGetStarRewardCount());
}

// Sprite source for the stage cells and reward boxes, which receive this window as their owner.
std::shared_ptr<engine::Sprite> UITrialsWindow::GetAtlasSprite(std::string_view spriteName) const {
  return TrialsWindowSprite(*this, spriteName);
}

}  // namespace tv
