/*
 * Presents one main stage and carries the player from there into its battle and back. ShowWindow
 * stores the stage and its delegate, fills the window and plays the opening animation from the
 * clicked object. OnClickChallenge runs the checks, plays the story before the battle if it is
 * still due, and hands over to StartBattle. The result comes back through OnBattleResult, which
 * works from the captured stage and delegate, not from the window. The Refresh helpers dereference
 * mMainStage unchecked, so they rely on RefreshUI having tested it.
 */
#include "progression/UIMainStageDetailsWindow.h"

#include <string>
#include <utility>

#include "adventure/ChallengeScreenView.h"
#include "adventure/StoryManager.h"
#include "battle/DataBattleParam.h"
#include "battle/UIBattleLoadWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterMainStage.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "framework/TransformExtension.h"
#include "lobby/UILobbyWindow.h"
#include "platform/AnalyticsTools.h"
#include "progression/MainStageManager.h"
#include "progression/UIMainStageReward.h"
#include "sailing/SailingTilePool.h"
#include "ship/DataCenterBoat.h"
#include "ui/CommonSprite.h"
#include "ui/LockWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

// A story range of a row: two values or more.
bool HasPlot(const IntArray& plot) {
  // Callers read values 0 and 1 with no check of their own, so both the null test and the size
  // test matter.
  return plot && plot->size() >= 2;
}

// An empty name clears the image, so the head of a previously shown enemy does not linger.
void SetSpriteOrClear(engine::Image* image, const std::string& spriteName) {
  if (!image) return;
  if (spriteName.empty())
    image->SetSprite(nullptr);
  else
    SetCommonSprite(*image, spriteName);
}

}  // namespace

engine::FieldList UIMainStageDetailsWindow::Fields() {
  using T = UIMainStageDetailsWindow;
  return engine::FieldsOf<T>()
      .Extend(UIWindow::Fields())
      .Field("animRoot", &T::animRoot)
      .Field("detailsTitleSkeleton", &T::detailsTitleSkeleton)
      .Field("txtStageName", &T::txtStageName)
      .Field("userHead", &T::userHead)
      .Field("txtUserName", &T::txtUserName)
      .Field("txtUserPower", &T::txtUserPower)
      .Field("enemyHead", &T::enemyHead)
      .Field("txtEnemyName", &T::txtEnemyName)
      .Field("txtEnemyPower", &T::txtEnemyPower)
      .Field("txtConditions", &T::txtConditions)
      .Field("rewardScrollContent", &T::rewardScrollContent)
      .Field("txtEffect", &T::txtEffect)
      .Field("imgChallengeGray", &T::imgChallengeGray)
      .Field("txtChallenge", &T::txtChallenge)
      .Field("mRewardClone", &T::mRewardClone)
      .Field("btnChallenge", &T::btnChallenge)
      .Field("btnClose", &T::btnClose);
}

void UIMainStageDetailsWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnChallenge.Get())
    button->onClick.Add(engine::Bind<&UIMainStageDetailsWindow::OnClickChallenge>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIMainStageDetailsWindow::OnClickClose>(this));
}

void UIMainStageDetailsWindow::ShowWindow(const std::shared_ptr<MainStage>& stage,
                                          IMainStageFunc* stageDelegate, engine::Object* clickObject) {
  if (!stage) {
    Log::Error("[主线关卡] 详情界面没有关卡");
    return;
  }
  mMainStage = stage;
  mDelegate = stageDelegate;
  // The listener goes on before RefreshUI starts the title's appear animation, whose completion it
  // waits for. OpenAnim comes last because it switches the shown window off and on again.
  ListenTitle(true);
  RefreshUI();
  Show();
  OpenAnim(clickObject);
}

void UIMainStageDetailsWindow::Hide() {
  UIWindow::Hide();
  ListenTitle(false);
}

void UIMainStageDetailsWindow::RefreshUI() {
  const MainStage* stage = mMainStage.get();
  if (!stage) return;
  if (engine::Text* text = txtStageName.Get()) text->SetText(stage->GetName());
  if (engine::Text* text = txtEffect.Get()) text->SetText(stage->GetRewardNote());
  if (engine::Text* text = txtConditions.Get()) text->SetText(stage->GetConditionTips());
  RefreshPower();
  RefreshChallengeButton();
  RefreshRewards();
  // Scrolls the rewards back to the start, since the last stage shown may have left the list moved
  // sideways.
  if (engine::RectTransform* content = rewardScrollContent.Get())
    content->SetAnchoredPosition({0, content->AnchoredPosition().y});
  if (engine::UiSkeleton* title = detailsTitleSkeleton.Get())
    if (engine::AnimationState* state = title->State()) state->Set(0, kTitleAppear, false);
}

void UIMainStageDetailsWindow::RefreshPower() {
  const DataCenterUser* user = records::User();
  const DataCenterBoat* boat = records::Boat();
  // A missing boat record, like a missing enemy row below, counts as power 0.
  const int32_t userPower = boat ? boat->GetTotalPower() : 0;
  if (user) SetSpriteOrClear(userHead.Get(), user->GetHeadPath());
  if (engine::Text* text = txtUserPower.Get()) text->SetText(std::to_string(userPower));

  const ConfigTables* tables = ConfigTables::Current();
  const auto enemy = tables ? tables->enemyList.GetEnemyById(mMainStage->GetEnemyId()) : nullptr;
  const int32_t enemyPower = enemy ? enemy->GetPower() : 0;
  SetSpriteOrClear(enemyHead.Get(), enemy ? enemy->GetHeadIcon() : std::string());
  if (engine::Text* text = txtEnemyPower.Get()) {
    text->SetText(std::to_string(enemyPower));
    // Equal powers take the stronger font: 500 against 500 is kFontStronger, 499 against 500 is
    // kFontWeaker. If the font does not load, the text keeps the one it has.
    if (auto font = ResLoader::LoadFont(userPower < enemyPower ? kFontWeaker : kFontStronger))
      text->SetFont(std::move(font));
  }
}

void UIMainStageDetailsWindow::RefreshChallengeButton() {
  // This only decides the look of the button. OnClickChallenge makes its own checks when it is
  // pressed.
  const bool open = mMainStage->CanChallenge() && !mMainStage->IsComplete();
  if (engine::Text* label = txtChallenge.Get())
    label->SetColor(engine::ToColor(open ? CAN_CHALLENGE_BTN_COLOR : NOT_CHALLENGE_BTN_COLOR));
  if (engine::Image* gray = imgChallengeGray.Get()) gray->GetObject().SetActive(!open);
}

void UIMainStageDetailsWindow::RefreshRewards() {
  UIMainStageReward* prototype = mRewardClone.Get();
  engine::RectTransform* parent = rewardScrollContent.Get();
  if (!prototype || !parent) {
    Log::Error("[主线关卡] 详情界面缺少奖励模板或奖励列表");
    return;
  }
  // Counts the tiles filled in this pass; skipped entries take none. If the pool holds three tiles
  // and two rewards are valid, the third is hidden at the end.
  size_t used = 0;
  const IntRows& rewards = mMainStage->GetRewards();
  // A null reward list is read as an empty one, so the loop is skipped and tiles from the previous
  // stage are still hidden.
  for (const IntArray& entry : rewards ? *rewards : std::vector<IntArray>{}) {
    if (!entry || entry->size() < 2) {
      Log::Error("[主线关卡] 关卡:{0} 的奖励不足两项,已跳过", mMainStage->GetId());
      continue;
    }
    const int32_t itemId = (*entry)[0];
    if (!ConfigTables::PropRow(itemId)) {
      Log::Error("[主线关卡] 关卡:{0} 的奖励道具:{1} 没有配置,已跳过", mMainStage->GetId(), itemId);
      continue;
    }
    UIMainStageReward* cell = sailing_tiles::PooledTile(mRewardList, used, prototype, &parent->GetObject());
    if (!cell) break;
    ++used;
    cell->RefreshShow(itemId, (*entry)[1]);
  }
  sailing_tiles::HideSpareTiles(mRewardList, used);
}

// Grows the window out of the clicked object while input is locked under the window's name. With
// no clicked object or no animRoot it returns before locking, and the window stays as Show left
// it.
void UIMainStageDetailsWindow::OpenAnim(engine::Object* clickObject) {
  engine::RectTransform* root = animRoot.Get();
  if (!clickObject || !root) return;
  const engine::Vector3 from = clickObject->GetTransform().Position();
  engine::Object& window = GetObject();
  window.SetActive(false);
  // The name is copied into the last callback, so the unlock uses the same key as the lock without
  // needing the window.
  const std::string lockName = window.Name();
  if (LockWindow* lock = LockWindow::instance) lock->Lock(lockName);
  // The scale has to be saved before the root is shrunk below, because the sequence ends on it.
  mSrcScale = root->GetTransform().LocalScale();
  root->GetTransform().SetPosition(from);
  // Taking over the clicked object's world position can bring its depth along, so the local z is
  // set back to 0.
  TransformExtension::LocalPositionZ(*root, 0);
  window.SetActive(true);

  engine::Transform& transform = root->GetTransform();
  transform.SetLocalScale({kOpenStartScale, kOpenStartScale, kOpenStartScale});
  // The move is not part of the sequence: it runs beside the first scaling step and lasts just as
  // long.
  engine::UiTween::AnchorPos(*root, {0, 0}, kOpenMoveTime);
  engine::Runtime& runtime = GetRuntime();
  engine::Sequence sequence = engine::TweenManager::Of(runtime).NewSequence();
  sequence.Append(engine::TransformTween::Scale(transform, mSrcScale * kOpenOvershoot, kOpenMoveTime));
  sequence.AppendCall([&runtime] { runtime.Service<engine::AudioManager>().PlaySound(kOpenCue); });
  sequence.Append(engine::TransformTween::Scale(transform, mSrcScale, kOpenSettleTime));
  // The lock goes whatever became of the window meanwhile.
  sequence.AppendCall([lockName] {
    if (LockWindow* lock = LockWindow::instance) lock->Unlock(lockName);
  });
}

void UIMainStageDetailsWindow::OnClickChallenge() {
  const std::shared_ptr<MainStage> stage = mMainStage;
  if (!stage) return;
  const auto manager = FrameworkEntry::GetModule<MainStageManager>();
  // A completed stage is ignored silently, whereas one that cannot be challenged yet gets an
  // alert. That shows the stage's own conditions if the previous stage is complete, and otherwise
  // the text about clearing it.
  if (manager->GetStageIsComplete(stage->GetIndex())) return;
  if (!stage->CanChallenge()) {
    UIAlertWindow::Open(stage->PreviousIsComplete() ? stage->GetConditionTips() : kClearPreviousText);
    return;
  }
  if (ChallengeScreenView::RefuseChallenge(true)) return;
  const DataCenter* centre = DataCenter::instance;
  // StartBattle records stages that have a story before the battle, so the story is played until
  // the first battle start and skipped on later tries.
  const bool challenged = centre && centre->m_dataCenterMainStage &&
                          centre->m_dataCenterMainStage->GetIsChallengeStage(stage->GetId());
  const IntArray& plot = stage->mConfig->beforePlot;
  if (!HasPlot(plot) || challenged) {
    StartBattle();
    return;
  }
  // The window is hidden before the story plays, and the battle starts from the story's callback,
  // provided the window still exists.
  Hide();
  const engine::Ref<UIMainStageDetailsWindow> self(this);
  FrameworkEntry::GetModule<StoryManager>()->PlayStory((*plot)[0], (*plot)[1], [self] {
    if (UIMainStageDetailsWindow* window = self.Get()) window->StartBattle();
  });
}

void UIMainStageDetailsWindow::StartBattle() {
  const std::shared_ptr<MainStage> stage = mMainStage;
  if (!stage) return;
  DataBattleParam param;
  param.enterType = EEnterBattleType::MainStage;
  param.enemyId = stage->GetEnemyId();
  // The stage and delegate are captured by value, so the result belongs to the stage that was
  // fought even if the window shows another one by then.
  param.callBack = [stage, owner = mDelegate](const BattleResult& result) {
    OnBattleResult(stage, owner, result);
  };
  param.reward = stage->GetRewards();
  param.effectNote = stage->GetRewardNote();
  // Recorded and saved when the battle starts, not when it is won, so a lost attempt does not
  // bring the story back.
  if (HasPlot(stage->mConfig->beforePlot))
    if (DataCenter* centre = DataCenter::instance; centre && centre->m_dataCenterMainStage) {
      centre->m_dataCenterMainStage->RecordChallengeStage(stage->GetId());
      centre->m_dataCenterMainStage->Save();
    }
  UIBattleLoadWindow* load = UI::instance ? UI::instance->GetWindow<UIBattleLoadWindow>() : nullptr;
  if (!load) {
    Log::Error("[主线关卡] 没有战斗加载界面");
    return;
  }
  load->ShowWindow(param);
}

void UIMainStageDetailsWindow::OnBattleResult(const std::shared_ptr<MainStage>& stage,
                                              engine::InterfaceRef<IMainStageFunc> owner,
                                              const BattleResult& result) {
  if (UILobbyWindow* lobby = UI::instance ? UI::instance->GetWindow<UILobbyWindow>() : nullptr) {
    lobby->Show();
    lobby->ChangeMenuWindow(ELobbyBtnType::Sail);
  }
  const int32_t response = static_cast<int32_t>(result.Response);
  const bool won = result.Response == EBattleResponse::Success;
  // The win is registered before the delegate hears of the result, with or without a story in
  // between.
  if (won) FrameworkEntry::GetModule<MainStageManager>()->WinStage(*stage);
  // May run long after this method returns, when the story ends, so it holds the stage itself and
  // tests the owner at that moment.
  const auto tellStrip = [stage, owner, response] {
    if (IMainStageFunc* strip = owner.Get()) strip->BattleResult(stage, response);
  };
  if (won && HasPlot(stage->mConfig->afterPlot)) {
    const IntArray& plot = stage->mConfig->afterPlot;
    FrameworkEntry::GetModule<StoryManager>()->PlayStory((*plot)[0], (*plot)[1], tellStrip);
  } else {
    tellStrip();
  }
  // Sent for wins and losses alike, without waiting for the story's callback.
  AnalyticsTools::SendChallengeMainStage(engine::Runtime::Current(), stage->GetIndex(), response);
}

void UIMainStageDetailsWindow::ListenTitle(bool on) {
  engine::UiSkeleton* title = detailsTitleSkeleton.Get();
  engine::AnimationState* state = title ? title->State() : nullptr;
  if (!state) return;
  const auto handler = engine::Bind<&UIMainStageDetailsWindow::OnTitleComplete>(this);
  // Removing first keeps a single handler when ShowWindow is called again without a Hide; a second
  // one would handle each completion twice.
  state->OnComplete().Remove(handler);
  if (on) state->OnComplete().Add(handler);
}

void UIMainStageDetailsWindow::OnTitleComplete(engine::TrackEntry& entry) {
  // Other completions are ignored, so the looping idle animation is not restarted by its own.
  if (entry.Name() != kTitleAppear) return;
  if (engine::UiSkeleton* title = detailsTitleSkeleton.Get())
    if (engine::AnimationState* state = title->State()) state->Set(0, kTitleIdle, true);
}

}  // namespace tv
