/*
 * Runs the sailing screen: it mirrors the manager's box, bet and auto-sail state and plays the
 * opening of a box through to its rewards. ShowWindow subscribes, registers with SailingManager
 * and refreshes the display; Hide unsubscribes and stops the routines. In between, events and
 * Update drive the small animations, and StartOpenSequence, reached from the box button or
 * UpdateAutoSail, runs one opening at a time under isSailing. BOX_TIPS_STATE is the requested tip
 * and curBoxTipState the shown one, so code here sets the first and then calls RefreshBoxTipState.
 * Lambdas that touch the window later hold a Ref and check it.
 */
#include "sailing/UISailingWindow.h"

#include <algorithm>
#include <utility>

#include "adventure/StoryManager.h"
#include "crew/UIOldNewRoleWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "data/UtilSpritePath.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilityText.h"
#include "lobby/UILobbyWindow.h"
#include "platform/UIUserLevelUpWindow.h"
#include "progression/FunctionManager.h"
#include "progression/UIMonthCardWindow.h"
#include "sailing/SailingManager.h"
#include "sailing/SailingTilePool.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "sailing/UIQuickTreasureHuntWindow.h"
#include "sailing/UISailingLogWindow.h"
#include "sailing/UISailingSetWindow.h"
#include "ship/BoatManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

#if TV_DEBUG_TOOLS
#include "battle/DataBattleParam.h"
#include "battle/Fighter.h"
#include "battle/UIBattleLoadWindow.h"
#endif

namespace tv {
namespace {

constexpr const char* kQuickGetBoxPath = "Sailing/QuickGetBox";
// How far from its rest x a side button starts before it slides in.
constexpr float kSideButtonOffset = 200;

engine::Runtime& RuntimeOf(const engine::Behaviour& behaviour) {
  return behaviour.GetRuntime();
}

void PlayCue(const engine::Behaviour& behaviour, std::string_view cue) {
  RuntimeOf(behaviour).Service<engine::AudioManager>().PlaySound(cue);
}

template <class C>
void SetActive(const engine::Ref<C>& ref, bool active) {
  // An empty Ref is passed over, so callers can name template parts that may be missing.
  if (C* c = ref.Get()) c->GetObject().SetActive(active);
}

void Toast(const std::string& text, const std::string& title) {
  if (!UI::instance) return;
  if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>()) toast->ShowWindow(text, title);
}

// The pointer form of a window of the manager, loaded when needed.
template <class W>
W* Window() {
  return UI::instance ? UI::instance->GetWindow<W>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- UIBoxFlyRewardItem

engine::FieldList UIBoxFlyRewardItem::Fields() {
  using I = UIBoxFlyRewardItem;
  return engine::FieldsOf<I>()
      .Field("imgProp", &I::imgProp)
      .Field("txtPropNum", &I::txtPropNum)
      .Field("itemAnim", &I::itemAnim)
      .Field("indexDelay", &I::indexDelay);
}

// Fills the icon and starts its flight after indexDelay * index, so the icons of one row leave one
// after another: with indexDelay 0.1, index 3 gets a delay of 0.3. The object is active from here
// on, which marks it as taken for ShowRewardFly.
void UIBoxFlyRewardItem::PlayShowAnim(int32_t id, int32_t num, int32_t index) {
  propId = id;
  if (engine::Image* icon = imgProp.Get()) {
    icon->SetSprite(UI::instance ? UI::instance->GetSprite(UtilSpritePath::GetPropIconPath(id),
                                                           ESpriteAtlasType::Common_Normal)
                                 : nullptr);
    engine::Color color = icon->GetColor();
    // Alpha 0 keeps the icon unseen during its delay, although the object is already active.
    color.a = 0;
    icon->SetColor(color);
  }
  if (engine::Text* text = txtPropNum.Get()) {
    text->SetText("+" + std::to_string(num));
    engine::Color color = text->GetColor();
    color.a = 0;
    text->SetColor(color);
  }
  GetObject().SetActive(true);
  const engine::Ref<UIBoxFlyRewardItem> self(this);
  Invoke(
      "PlayFlyAnim",
      [self] {
        if (UIBoxFlyRewardItem* item = self.Get()) item->PlayFlyAnim();
      },
      indexDelay * static_cast<double>(index));
}

void UIBoxFlyRewardItem::PlayFlyAnim() {
  // Gold and captain experience have a cue of their own; other props fly without a sound.
  if (propId == static_cast<int32_t>(EPropId::Gold)) PlayCue(*this, "ui_box_gold");
  if (propId == static_cast<int32_t>(EPropId::CaptainExp)) PlayCue(*this, "ui_box_exp");
  if (engine::StateAnimator* animator = itemAnim.Get()) animator->Play("box_reward_fly");
  const engine::Ref<UIBoxFlyRewardItem> self(this);
  Invoke(
      "OnAnimFinish",
      [self] {
        if (UIBoxFlyRewardItem* item = self.Get()) item->OnAnimFinish();
      },
      0.5);
}

void UIBoxFlyRewardItem::OnAnimFinish() {
  // Switching the object off hands the icon back: ShowRewardFly looks for inactive icons in
  // listFlyRewardsItem before it makes a new one.
  GetObject().SetActive(false);
}

// ---------------------------------------------------------------- UISailingWindow

size_t UISailingWindow::AnimIndex(int32_t quality) {
  // Qualities 1 to 4 become 0 to 3 and anything outside is clamped: 0 gives 0 and 7 gives 3.
  // OpenSequence uses the result as an index into its animation, time and sound arrays, so it must
  // not leave that range.
  return static_cast<size_t>(std::clamp(quality - 1, 0, 3));
}

engine::FieldList UISailingWindow::Fields() {
  using W = UISailingWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("autoSailImg1", &W::autoSailImg1)
      .Field("autoSailImg2", &W::autoSailImg2)
      .Field("content", &W::content)
      .Field("txtBoxNum", &W::txtBoxNum)
      .Field("txtCurrBet", &W::txtCurrBet)
      .Field("txtCountTime", &W::txtCountTime)
      .Field("txtAddBoxNum", &W::txtAddBoxNum)
      .Field("txtCostPropNum", &W::txtCostPropNum)
      .Field("imgLogRedPoint", &W::imgLogRedPoint)
      .Field("transPropFather", &W::transPropFather)
      .Field("prefFlyRewardsItem", &W::prefFlyRewardsItem)
      .Field("boxSkeletonAnim", &W::boxSkeletonAnim)
      .Field("rectBoxNumFather", &W::rectBoxNumFather)
      .Field("create_boxFather", &W::create_boxFather)
      .Field("create_boxAnimator", &W::create_boxAnimator)
      .Field("create_boxAnim", &W::create_boxAnim)
      .Field("addBoxAnim", &W::addBoxAnim)
      .Field("imgAddBox", &W::imgAddBox)
      .Field("objCostTip", &W::objCostTip)
      .Field("objMaxTips", &W::objMaxTips)
      .Field("objAutoEff", &W::objAutoEff)
      .Field("objAutoPartical", &W::objAutoPartical)
      .Field("imgFormationRedDot", &W::imgFormationRedDot)
      .Field("imgQuickGetBoxRedPoint", &W::imgQuickGetBoxRedPoint)
      .Field("boxAwardAnim", &W::boxAwardAnim)
      .Field("rewardItem", &W::rewardItem)
      .Field("objTrail", &W::objTrail)
      .Field("trailStartPos", &W::trailStartPos)
      .Field("trailMiddlePos", &W::trailMiddlePos)
      .Field("trailEndPos", &W::trailEndPos)
      .Field("transBoxContent", &W::transBoxContent)
      .Field("btnTeam", &W::btnTeam)
      .Field("btnBet", &W::btnBet)
      .Field("btnAutoSail", &W::btnAutoSail)
      .Field("btnSailLog", &W::btnSailLog)
      .Field("btnBox", &W::btnBox)
      .Field("btnAutoSailButton", &W::btnAutoSailButton)
      .Field("btnBetButton", &W::btnBetButton)
      .Field("btnSailLogButton", &W::btnSailLogButton)
      .Field("btnTeamButton", &W::btnTeamButton)
      .Field("btnQuickTreasureHunt", &W::btnQuickTreasureHunt)
      .Field("btnQuickOpenBox", &W::btnQuickOpenBox)
      .Field("btnBag", &W::btnBag)
      .Field("btnPlus", &W::btnPlus)
      .Field("btnMinus", &W::btnMinus)
      .Field("btnTestFight", &W::btnTestFight)
      .Field("btnTestStory", &W::btnTestStory);
}

void UISailingWindow::Awake() {
  UIWindow::Awake();
  const auto bind = [](engine::Button* button, auto handler) {
    if (button) button->onClick.Add(handler);
  };
  bind(btnBox.Get(), engine::Bind<&UISailingWindow::OnClickOpenBox>(this));
  bind(btnAutoSailButton.Get(), engine::Bind<&UISailingWindow::OnClickAutoSail>(this));
  bind(btnBetButton.Get(), engine::Bind<&UISailingWindow::OnClickSetBet>(this));
  bind(btnSailLogButton.Get(), engine::Bind<&UISailingWindow::OnClickSailLog>(this));
  bind(btnTeamButton.Get(), engine::Bind<&UISailingWindow::OnClickTeam>(this));
  bind(btnQuickTreasureHunt.Get(), engine::Bind<&UISailingWindow::OnClickQuickTreasureHunt>(this));
  bind(btnQuickOpenBox.Get(), engine::Bind<&UISailingWindow::OnClickQuickOpenBox>(this));
  bind(btnBag.Get(), engine::Bind<&UISailingWindow::OnClickBag>(this));
#if TV_DEBUG_TOOLS
  bind(btnTestFight.Get(), engine::Bind<&UISailingWindow::OnClickTestFgiht>(this));
  bind(btnTestStory.Get(), engine::Bind<&UISailingWindow::TestStory>(this));
#else
  // The template carries the testers' buttons; a player build has nothing behind them.
  for (engine::Button* test : {btnTestFight.Get(), btnTestStory.Get()})
    if (test) test->GetObject().SetActive(false);
#endif
  if (RepeatButton* plus = btnPlus.Get()) {
    // A click makes one large step, while press events go to the long handlers with their small
    // steps.
    plus->onClick.Add(engine::Bind<&UISailingWindow::OnClickPlus>(this));
    plus->onPress.Add(engine::Bind<&UISailingWindow::OnClickLongPlus>(this));
  }
  if (RepeatButton* minus = btnMinus.Get()) {
    minus->onClick.Add(engine::Bind<&UISailingWindow::OnClickMinus>(this));
    minus->onPress.Add(engine::Bind<&UISailingWindow::OnClickLongMinus>(this));
  }
}

void UISailingWindow::ShowWindow() {
  // Pairs each side button with the member that keeps its rest x, so the loop here and the one at
  // the end of ShowWindow treat the four alike.
  const std::pair<engine::RectTransform*, float*> sideButtons[] = {{btnTeam.Get(), &btnTeamPosX},
                                                                   {btnBet.Get(), &btnBetPosX},
                                                                   {btnAutoSail.Get(), &btnAutoSailPosX},
                                                                   {btnSailLog.Get(), &btnSailLogPosX}};
  for (const auto& [button, restX] : sideButtons) {
    if (!button) continue;
    *restX = button->AnchoredPosition().x;
    // The team button starts to the left of its place and the others to the right: with a rest x
    // of 50, it begins at -150 and another button at 250. The rest x has to be read before this
    // shift, since the tween at the end goes back to it.
    const float offset = button == btnTeam.Get() ? -kSideButtonOffset : kSideButtonOffset;
    button->SetAnchoredPosition({*restX + offset, button->AnchoredPosition().y});
  }
  Show();
  // Brings back a content that OnRoleFormation had hidden before the window was last closed.
  SetContentShown(true);
  // Has to precede RefreshRedDot below, because it fetches the node whose count that call reads.
  Subscribe(true);
  // Fetched before the refreshes, which read the bet, the box and the auto-sail flag from it.
  sailingManager = ModuleRef<SailingManager>::Fetch();
  sailingManager->SetSailWindow(this);
  if (BoatManager* boat = BoatManager::instance) boat->ChangePeriod();

  SetActive(objTrail, false);
  // This and rewardItem are the prototypes that copies are made from; only the copies are switched
  // on later.
  SetActive(prefFlyRewardsItem, false);
  SetActive(rewardItem, false);
  RefreshAutoSailUI();
  if (engine::Text* bet = txtCurrBet.Get()) bet->SetText("x" + std::to_string(sailingManager->curBoxBet));
  RefreshBoxNum();
  RefreshBoxSkin();
  SetActive(imgLogRedPoint, sailingManager->haveNewLog == 1);
  // ShowBoxTipByState starts the added-box routine only while this flag is false, so a leftover
  // true would block it.
  isBoxTipsAniming = false;
  RefreshBoxTipState();
  RefreshRedDot();

  // Keeps IsShowAnimationPlaying true until the box has popped up: 0.2 s wait, 0.2 s growing to
  // 1.1 and 0.1 s back to 1, so 0.5 s in all.
  isPlayingShowAnim = true;
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  const engine::Ref<UISailingWindow> self(this);
  if (engine::Transform* box = transBoxContent.Get()) {
    engine::Sequence sequence = tweens.NewSequence();
    sequence.AppendWait(0.2f);
    sequence.Append(
        engine::TransformTween::Scale(*box, {1.1f, 1.1f, 1.1f}, 0.2f).SetEase(engine::Ease::OutExpo));
    sequence.Append(engine::TransformTween::Scale(*box, {1, 1, 1}, 0.1f).SetEase(engine::Ease::OutElastic));
    sequence.AppendCall([self] {
      if (UISailingWindow* window = self.Get()) window->isPlayingShowAnim = false;
    });
  } else {
    // Without a box there is no sequence to clear the flag, and it would stay true.
    isPlayingShowAnim = false;
  }
  // The slide takes its time, delay and ease from the lobby's constants, so a change there moves
  // these buttons too.
  for (const auto& [button, restX] : sideButtons)
    if (button)
      engine::UiTween::AnchorPosX(*button, *restX, UILobbyWindow::SHOWANIM_TIME)
          .SetDelay(UILobbyWindow::SHOWANIM_DELAY)
          .SetEase(UILobbyWindow::SHOWANIM_EASE);
}

void UISailingWindow::Hide() {
  UIWindow::Hide();
  Subscribe(false);
  // The opening routine is stopped below and cannot reach its own reset. Left true, the flag would
  // make StartOpenSequence return at once on the next show.
  isSailing = false;
  StopCreateBoxAnim();
  // A request for 0 is the one that RefreshBoxTipState lets through while the added-box tip is up,
  // so the call below takes down whichever tip is shown.
  BOX_TIPS_STATE = 0;
  if (boxTipsRoutine_) StopRoutine(boxTipsRoutine_);
  isBoxTipsAniming = false;
  RefreshBoxTipState();
  // Tiles and flying icons are only switched off; they stay in their lists for the next opening.
  for (const auto& tile : listRewardItem) SetActive(tile, false);
  SetActive(objTrail, false);
  for (const auto& item : listFlyRewardsItem) SetActive(item, false);
  if (openRoutine_) StopRoutine(openRoutine_);
}

bool UISailingWindow::IsShowAnimationPlaying() const {
  return isPlayingShowAnim || UIWindow::IsShowAnimationPlaying();
}

void UISailingWindow::OnShowEffectObject() {
  UIWindow::OnShowEffectObject();
  // Uses alpha and leaves the playing state alone, which belongs to SetContentShown.
  if (engine::ParticleEffect* particles = objAutoPartical.Get()) particles->SetAlpha(1);
  SetActive(autoSailImg2, true);
}

void UISailingWindow::OnHideEffectObject() {
  UIWindow::OnHideEffectObject();
  if (engine::ParticleEffect* particles = objAutoPartical.Get()) particles->SetAlpha(0);
  SetActive(autoSailImg2, false);
}

void UISailingWindow::SetContentShown(bool shown) {
  if (engine::CanvasGroup* group = content.Get()) group->SetAlpha(shown ? 1 : 0);
  if (engine::ParticleEffect* particles = objAutoPartical.Get()) particles->SetPlaying(shown);
}

void UISailingWindow::Subscribe(bool on) {
  EventComponent* events = EventComponent::instance;
  if (events) {
    // One table serves both directions, so an event added here is also removed on hide.
    // Unsubscribing passes newly bound delegates, which works only as long as two binds of the
    // same method and object compare equal.
    const std::pair<int32_t, GameEventHandler> handlers[] = {
        {RoleFormationEventArgs::EventId, engine::Bind<&UISailingWindow::OnRoleFormation>(this)},
        {SailCreateBoxEventArgs::EventId, engine::Bind<&UISailingWindow::OnBoxCreated>(this)},
        {UserExpEventArgs::EventId, engine::Bind<&UISailingWindow::OnUserExp>(this)},
        {BoatRoomChangeEventArgs::EventId, engine::Bind<&UISailingWindow::OnRedDotEvent>(this)},
        {RoleInfoChangeEventArgs::EventId, engine::Bind<&UISailingWindow::OnRoleInfoChange>(this)},
        {BoatLevelUpEventArgs::EventId, engine::Bind<&UISailingWindow::OnRedDotEvent>(this)}};
    for (const auto& [id, handler] : handlers) {
      if (on)
        events->Subscribe(id, handler, true);
      else
        events->Unsubscribe(id, handler);
    }
  }
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    const RedDotCallback callback = engine::Bind<&UISailingWindow::OnQuickGetBoxRedDot>(this);
    // The node is kept because RefreshRedDot reads its count between callbacks.
    if (on)
      redDotNodeQuickGetBox = redDots->AddListen(kQuickGetBoxPath, callback);
    else
      redDots->RemoveListen(kQuickGetBoxPath, callback);
  }
}

// ---------------------------------------------------------------- refreshes

void UISailingWindow::RefreshAutoSailUI() {
  // Without a manager the button shows its off sprites.
  const bool on = sailingManager && sailingManager->isAutoSail;
  if (engine::Image* first = autoSailImg1.Get())
    first->SetSprite(GetSprite(on ? "set_sail_btn_auto03" : "set_sail_btn_auto01", ESpriteAtlasType::Window));
  if (engine::Image* second = autoSailImg2.Get())
    second->SetSprite(
        GetSprite(on ? "set_sail_btn_auto04" : "set_sail_btn_auto02", ESpriteAtlasType::Window));
  SetActive(objAutoEff, on);
}

void UISailingWindow::RefreshBoxNum() {
  engine::Text* text = txtBoxNum.Get();
  if (!text || !sailingManager) return;
  const int32_t held = sailingManager->GetCurTotalBoxNum();
  const DataCenterBoat* boat = records::Boat();
  // Without a boat record the maximum reads 0. Holding 3 of 20 gives "3 / 20", and the colour
  // changes once nothing is held.
  const int32_t max = boat ? boat->GetBoxMax() : 0;
  text->SetText(std::to_string(held) + " / " + std::to_string(max));
  text->SetColor(Util::HexToColor(held > 0 ? "FFDD3C" : "FF0305"));
}

void UISailingWindow::RefreshBoxSkin() {
  engine::UiSkeleton* skeleton = boxSkeletonAnim.Get();
  if (skeleton && sailingManager) {
    // Id 0 means that there is no current box, so there is no skin to choose and the closed idle
    // simply loops.
    if (sailingManager->curBoxId == 0) {
      DynamicEffectManager::UnRegisterAll(skeleton);
      DynamicEffectManager::Play(skeleton, "idle_close", true);
    } else if (const ConfigProp* row = ConfigTables::PropRow(sailingManager->curBoxId);
               row && !row->icon.empty() && row->icon != "0") {
      const engine::AnimationState* state = skeleton->State();
      const auto current = state ? state->Current(0) : nullptr;
      // The cue plays only if the box was not already standing closed, for example after an
      // opening. Repeated refreshes of a closed box stay silent.
      if (!current || current->Name() != "idle_close") PlayCue(*this, "ui_box_close");
      DynamicEffectManager::ChanageSkeletonSkin(skeleton, row->icon, "idle_close", true);
    }
  }
  // Restarts the idle cycle of Update, so the time to the next shake counts from this refresh.
  boxAnimState = 1;
  i_time = 0;
}

void UISailingWindow::RefreshBoxTipState() {
  const int32_t requested = BOX_TIPS_STATE;
  // While the added-box tip (3) is shown, only a request for 0 gets through, so 1, 2 or 4 cannot
  // cut it short. BoxTipsAnim makes that request itself when its time is up.
  if (requested != 0 && curBoxTipState == 3) return;
  // An unchanged state is normally skipped, but 1 is drawn again because the held and needed
  // amounts in its text may have changed.
  if (requested == curBoxTipState && requested != 1 && requested != 3) return;
  curBoxTipState = requested;
  ShowBoxTipByState(requested);
}

void UISailingWindow::ShowBoxTipByState(int32_t state) {
  // States 1, 2 and 4 each own one of these objects, so one at most is on. State 0 turns all three
  // off, and 3 does too, because its tip is run by the routine below.
  SetActive(objCostTip, state == 1);
  SetActive(txtCountTime, state == 2);
  SetActive(objMaxTips, state == 4);
  if (state == 1 && sailingManager) {
    if (engine::Text* text = txtCostPropNum.Get()) {
      const IntArray cost =
          sailingManager->configMainStage ? sailingManager->configMainStage->autoCost_Once : IntArray{};
      const int32_t costId = cost && !cost->empty() ? (*cost)[0] : 0;
      // The amount is multiplied by the bet in 64 bits. With an amount of 10, bet 3 and 25 held,
      // the text reads "25/30".
      const int64_t need = cost && cost->size() >= 2 ? int64_t{(*cost)[1]} * sailingManager->curBoxBet : 0;
      const DataCenterProp* props = records::Props();
      const int32_t held = props ? props->GetPropCount(costId) : 0;
      text->SetText(std::to_string(held) + "/" + std::to_string(need));
    }
  }
  if (state == 3) {
    // A running tip is not started twice. Any other state ends it at once and resets the flag,
    // which a stopped routine can no longer do.
    if (!isBoxTipsAniming) boxTipsRoutine_ = StartRoutine(BoxTipsAnim());
  } else {
    if (boxTipsRoutine_) StopRoutine(boxTipsRoutine_);
    isBoxTipsAniming = false;
    SetActive(addBoxAnim, false);
  }
}

void UISailingWindow::RefreshCreateBoxCountTime(int32_t remainTime) {
  if (engine::Text* text = txtCountTime.Get()) text->SetText(UtilString::ConvertSeconds2(remainTime, 0));
}

void UISailingWindow::UpdateAutoSail() {
  // A call during an opening has no effect; the running sequence goes on undisturbed.
  if (!isSailing) StartOpenSequence();
}

void UISailingWindow::RefreshRedDot() {
  const DataCenter* center = DataCenter::instance;
  SetActive(imgFormationRedDot, center && center->m_dataCenterBoat->HaveFormationRedDot());
  // The node is null when there was no RedDotComponent to listen to, and that counts as 0.
  OnQuickGetBoxRedDot(redDotNodeQuickGetBox ? redDotNodeQuickGetBox->mCount : 0);
}

void UISailingWindow::OnQuickGetBoxRedDot(int32_t count) {
  const auto functions = FrameworkEntry::GetModule<FunctionManager>();
  // A positive count alone is not enough: while the function is locked, the dot stays off.
  SetActive(imgQuickGetBoxRedPoint, count > 0 && functions && functions->IsUnlock(EFunction::QuickGetBox));
}

// ---------------------------------------------------------------- per frame and events

void UISailingWindow::Update() {
  UIWindow::Update();
  // The idle cycle rests during an opening, which plays its own animations on the same skeleton,
  // and while no box is held.
  if (isSailing || !sailingManager || sailingManager->GetCurTotalBoxNum() <= 0) return;
  engine::UiSkeleton* skeleton = boxSkeletonAnim.Get();
  // State 1 starts the closed loop, 2 counts up to idleTime and 3 waits for the shake to end.
  if (boxAnimState == 1) {
    DynamicEffectManager::Play(skeleton, "idle_close", true);
    boxAnimState = 2;
  } else if (boxAnimState == 2) {
    i_time += static_cast<float>(GetRuntime().DeltaTime());
    if (i_time >= idleTime) {
      // No branch handles 3, so the shake is not started again on the next frame. The callback
      // returns to 1 and clears the timer.
      boxAnimState = 3;
      const engine::Ref<UISailingWindow> self(this);
      DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, "idle_close_shake", [self] {
        if (UISailingWindow* window = self.Get()) {
          window->boxAnimState = 1;
          window->i_time = 0;
        }
      });
    }
  }
}

void UISailingWindow::OnRoleFormation(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* formation = dynamic_cast<const RoleFormationEventArgs*>(e.get());
  if (!formation) return;
  // State 1 hides the content and 2 shows it again; other states leave it as it is.
  if (formation->formationState == 1) SetContentShown(false);
  if (formation->formationState == 2) SetContentShown(true);
}

void UISailingWindow::OnBoxCreated(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* created = dynamic_cast<const SailCreateBoxEventArgs*>(e.get());
  if (!created || created->boxId <= 0) return;
  const ConfigProp* row = ConfigTables::PropRow(created->boxId);
  // An icon of "0" counts as no picture. Such a box is left out here altogether, the count refresh
  // included.
  if (!row || row->icon == "0") return;
  // The arriving box and the added tip have separate flags. A box that comes in while both are
  // running starts neither again and only updates the count.
  if (!isCreateBoxAniming) {
    if (engine::UiSkeleton* skeleton = create_boxAnim.Get())
      DynamicEffectManager::ChanageSkeletonSkin(skeleton, row->icon, "", false);
    createBoxRoutine_ = StartRoutine(CreateBoxAnim());
  }
  if (!isBoxTipsAniming) {
    // Image and number are filled in before the request for 3, because that request starts the
    // routine that shows them.
    if (engine::Image* image = imgAddBox.Get())
      image->SetSprite(
          GetSprite(UtilSpritePath::GetPropIconPath(created->boxId), ESpriteAtlasType::Common_Normal));
    if (engine::Text* text = txtAddBoxNum.Get()) text->SetText("+" + std::to_string(created->boxNum));
    BOX_TIPS_STATE = 3;
    RefreshBoxTipState();
  }
  RefreshBoxNum();
}

void UISailingWindow::OnUserExp(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* exp = dynamic_cast<const UserExpEventArgs*>(e.get());
  if (!exp || !sailingManager) return;
  if (exp->originLevel < exp->currentLevel) {
    if (auto* lobby = dynamic_cast<UILobbyWindow*>(sailingManager->lobbyWindow.Get()))
      if (UITopBanner* banner = lobby->topBanner.Get()) banner->PlayLevelUpEffect();
    // The rise is only stored here. CheckUserLevelUp shows it later, once an opening has got past
    // its popups.
    sailingManager->dataUserLevelUpInfo = DataUserLevelUpInfo{exp->originLevel, exp->currentLevel};
  } else
    sailingManager->dataUserLevelUpInfo.reset();
}

void UISailingWindow::OnRedDotEvent(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& /*e*/) {
  RefreshRedDot();
}

void UISailingWindow::OnRoleInfoChange(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const RoleInfoChangeEventArgs*>(e.get());
  if (!change) return;
  const auto kind = static_cast<int32_t>(change->roleInfoEventType);
  // The kind is compared as a number, so reordering the enum would change which events refresh the
  // dots.
  if (kind >= 0 && kind <= 4) RefreshRedDot();
}

// ---------------------------------------------------------------- new box and added tip

void UISailingWindow::StopCreateBoxAnim() {
  if (createBoxRoutine_) StopRoutine(createBoxRoutine_);
  // A stopped routine never reaches its last lines, so their work is done here. With the flag left
  // true, OnBoxCreated would not start another arrival.
  isCreateBoxAniming = false;
  if (engine::RectTransform* group = create_boxFather.Get()) {
    group->SetAnchoredPosition(boxOriginPos);
    group->GetObject().SetActive(false);
  }
}

// Plays the arrival of a new box: 2 s sliding to x 0, 0.2 s rising to y 360, 0.4 s shaking, 0.4 s
// at rest, then 0.4 s rising to 420 while it fades. That makes 3.4 s, during which further boxes
// are not animated.
engine::Routine UISailingWindow::CreateBoxAnim() {
  isCreateBoxAniming = true;
  engine::RectTransform* group = create_boxFather.Get();
  if (group) {
    group->SetAnchoredPosition(boxOriginPos);
    group->GetObject().SetActive(true);
  }
  if (engine::StateAnimator* animator = create_boxAnimator.Get()) animator->SetTrigger("startMove");
  // The previous run ended with a fade to 0, so the skeleton has to be made visible again.
  if (engine::UiSkeleton* skeleton = create_boxAnim.Get()) engine::UiTween::Fade(*skeleton, 1, 0.01f);
  if (group) engine::UiTween::AnchorPosX(*group, 0, 2);
  co_await engine::WaitSeconds{2};
  // The group is fetched anew after each wait, because it may have been destroyed while the
  // routine was suspended.
  if ((group = create_boxFather.Get())) engine::UiTween::AnchorPosY(*group, 360, 0.2f);
  co_await engine::WaitSeconds{0.2};
  if (engine::StateAnimator* animator = create_boxAnimator.Get()) animator->SetTrigger("startShake");
  co_await engine::WaitSeconds{0.4};
  if (engine::StateAnimator* animator = create_boxAnimator.Get()) animator->SetTrigger("idle");
  co_await engine::WaitSeconds{0.4};
  if ((group = create_boxFather.Get())) engine::UiTween::AnchorPosY(*group, 420, 0.4f);
  if (engine::UiSkeleton* skeleton = create_boxAnim.Get()) engine::UiTween::Fade(*skeleton, 0, 0.4f);
  co_await engine::WaitSeconds{0.4};
  if ((group = create_boxFather.Get())) group->GetObject().SetActive(false);
  isCreateBoxAniming = false;
}

engine::Routine UISailingWindow::BoxTipsAnim() {
  isBoxTipsAniming = true;
  if (engine::StateAnimator* animator = addBoxAnim.Get()) {
    animator->GetObject().SetActive(true);
    animator->Play("addBox");
  }
  co_await engine::WaitSeconds{1};
  SetActive(addBoxAnim, false);
  isBoxTipsAniming = false;
  // This routine ends here: the refresh below must not stop it from inside.
  boxTipsRoutine_ = engine::RoutineHandle{};
  // With the request at 0, the refresh gets past the block on state 3, and later requests can be
  // shown again.
  BOX_TIPS_STATE = 0;
  RefreshBoxTipState();
}

// ---------------------------------------------------------------- opening

void UISailingWindow::OnClickOpenBox() {
  // During auto sailing a tap on the box acts like the auto-sail button and opens nothing itself.
  if (sailingManager && sailingManager->isAutoSail) {
    OnClickAutoSail();
    return;
  }
  // The shake and the toast do not end the call. OpenSequence still asks OpenBox and, on false,
  // plays the fail cue and clears isSailing.
  if (sailingManager && sailingManager->curBoxId == 0) {
    DynamicEffectManager::PlaySkeletonAnimationCallBack(boxSkeletonAnim.Get(), "idle_close_shake");
    Toast("目前没有宝箱", "提示");
  }
  StartOpenSequence();
}

void UISailingWindow::OnClickAutoSail() {
  if (!sailingManager) return;
  sailingManager->OnAutoOpenBox();
  // OnAutoOpenBox may change isAutoSail, so the icons are drawn after it.
  RefreshAutoSailUI();
}

void UISailingWindow::StartOpenSequence() {
  if (isSailing || !sailingManager) return;
  // Set before the routine starts: if OpenBox fails, the routine clears the flag without having
  // waited once, and setting it afterwards could leave it true for good.
  isSailing = true;
  openRoutine_ = StartRoutine(OpenSequence());
}

// Opens one box: ask the manager, play the animation, show the popups one at a time, then the
// reward row, the flying icons and the trail. Hide can stop it at any wait, and nothing after that
// wait runs, so whatever must be undone is undone in Hide.
engine::Routine UISailingWindow::OpenSequence() {
  // Held for the whole sequence, which waits across frames.
  const std::shared_ptr<SailingManager> sailing = FrameworkEntry::GetModule<SailingManager>();
  std::vector<RewardEntry> award;
  std::vector<RewardEntry> attachAward;
  int32_t quality = 1;
  // Fills both award lists and the quality. On false the routine ends before any wait, after
  // passing through OnAutoOpenBox if auto sailing was on.
  if (!sailing->OpenBox(award, attachAward, quality)) {
    PlayCue(*this, "ui_box_open_fail");
    if (sailing->isAutoSail) {
      sailing->OnAutoOpenBox();
      RefreshAutoSailUI();
    }
    isSailing = false;
    co_return;
  }
  const size_t index = AnimIndex(quality);
  PlayCue(*this, "ui_box_open");
  // A one-way mark: the first successful opening sets it to 1 and later ones skip the write.
  if (PlayerPrefsUtil::GetInt(PlayerPrefsUtil::StartCreateBox) == 0)
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::StartCreateBox, 1);
  RefreshBoxNum();
  // Logged before the first wait, so the entry exists even if Hide stops the routine. The attached
  // awards are not part of it.
  sailing->AddLog(SailingLog{award, true});
  // The entry as stored: the log may have dropped older entries, never this newest one.
  const size_t logDay = 0;
  // The entry sits at the end of group 0: with 4 entries there, its index is 3. An empty group
  // list gives 0, and the bounds check before its use then fails.
  const size_t logEntry = sailing->logGroupList.empty() ? 0 : sailing->logGroupList.front().size() - 1;
  if (engine::UiSkeleton* skeleton = boxSkeletonAnim.Get()) {
    const engine::Ref<UISailingWindow> self(this);
    DynamicEffectManager::PlaySkeletonAnimationCallBack(skeleton, arrBoxOpenAnim[index], [self, index] {
      UISailingWindow* window = self.Get();
      // The opening animation may end after the window was hidden; the idle is then not started.
      if (window && window->GetObject().IsActiveInTree())
        DynamicEffectManager::PlaySkeletonAnimationCallBack(window->boxSkeletonAnim.Get(),
                                                            arrBoxIdleAnim[index]);
    });
  }
  // Goes on 1.3 s short of the listed time, so an entry of 3.0 waits 1.7 s.
  co_await engine::WaitSeconds{arrBoxOpenAnimTime[index] - 1.3f};

  if (quality == static_cast<int32_t>(EPropQualityType::Legendary)) {
    // The state type is looked up by its registered name, so renaming that type needs the same
    // change here.
    const engine::TypeInfo* state = engine::TypeRegistry::Global().Find("RoleState_Animation");
    if (EventComponent* events = EventComponent::instance)
      events->Fire(BoatChangeAIEventArgs::EventId, BoatChangeAIEventArgs::Create(state, "win"));
  }
  PlayCue(*this, arrBoxSoundNames[index]);
  // Checked again because the log may have changed during the wait and the saved position may no
  // longer exist.
  if (logDay < sailing->logGroupList.size() && logEntry < sailing->logGroupList[logDay].size())
    sailing->logGroupList[logDay][logEntry].isNew = false;

  const SailingManager::GroupedRewards groups = SailingManager::HandleRewardType(award);
  const auto special = groups.find(EBoxRewardType::SpecialProp);
  const auto newRoles = groups.find(EBoxRewardType::NewRole);
  const bool hasSpecial = special != groups.end() && !special->second.empty();
  const bool hasNewRoles = newRoles != groups.end() && !newRoles->second.empty();
  // Picks the step that hands over to CheckUserLevelUp: 2 is the special-prop popup, 1 a role
  // reveal, 0 neither. The special popup comes after the reveals, so 2 wins when both are present.
  const int32_t levelUpAt = hasSpecial ? 2 : hasNewRoles ? 1 : 0;

  if (hasNewRoles) {
    // One reveal at a time: the wait at the end of the body holds the loop until this role's
    // window has reported its close.
    for (const auto& [roleId, count] : newRoles->second) {
      auto* reveal = Window<UIOldNewRoleWindow>();
      if (!reveal) continue;
      // The flag outlives this routine: hiding the window may stop it while the reveal is still open.
      const auto closed = std::make_shared<bool>(false);
      // The wait condition borrows a bare pointer. The local closed, kept in the routine's frame,
      // holds the flag alive for as long as the routine waits.
      bool* closedFlag = closed.get();
      const engine::Ref<UISailingWindow> self(this);
      reveal->ShowWindow(roleId, [self, closed, levelUpAt] {
        *closed = true;
        // Runs from the popup's own callback, so the level-up check still happens if the routine
        // was stopped in the meantime.
        if (UISailingWindow* window = self.Get(); window && levelUpAt == 1) window->CheckUserLevelUp();
      });
      co_await engine::WaitUntil([closedFlag] { return *closedFlag; });
    }
  }
  if (hasSpecial) {
    if (auto* popup = Window<UIOfflineRewardWindow>()) {
      std::vector<RewardEntry> entries;
      for (const auto& [id, count] : special->second) entries.push_back({id, count});
      const auto closed = std::make_shared<bool>(false);
      bool* closedFlag = closed.get();
      const engine::Ref<UISailingWindow> self(this);
      popup->ShowWindow(
          "宝箱收益", entries,
          [self, closed, levelUpAt] {
            *closed = true;
            if (UISailingWindow* window = self.Get(); window && levelUpAt == 2) window->CheckUserLevelUp();
          },
          true, "");
      // The reward row must not start behind the popup. If the popup could not be obtained, this
      // whole block is skipped, wait included.
      co_await engine::WaitUntil([closedFlag] { return *closedFlag; });
    }
  }
  // No popup means no callback to do this, so the check is made directly.
  if (levelUpAt == 0) CheckUserLevelUp();

  // The row shows normal props first and attached awards after them. New roles and special props
  // are left out, as they have had their own windows.
  std::vector<RewardEntry> row;
  if (const auto normal = groups.find(EBoxRewardType::NormalProp); normal != groups.end())
    for (const auto& [id, count] : normal->second) row.push_back({id, count});
  row.insert(row.end(), attachAward.begin(), attachAward.end());
  ShowRewardRow(row);
  // isSailing stays true during this wait, so no second opening can replace the row while it is on
  // show.
  co_await engine::WaitSeconds{1.7};

  // Only now does the box take the look of the manager's current one. This also resets the idle
  // cycle, which Update resumes once isSailing is false.
  RefreshBoxSkin();
  RefreshBoxNum();
  ShowRewardFly(row);
  // The trail belongs to captain experience alone; a row without it ends with the icons.
  if (std::any_of(row.begin(), row.end(), [](const RewardEntry& entry) {
        return !entry.empty() && entry[0] == static_cast<int32_t>(EPropId::CaptainExp);
      }))
    ShowTrailFly();
  // Cleared while icons may still be flying. The next opening can start, because ShowRewardFly
  // does not touch icons in use.
  isSailing = false;
}

void UISailingWindow::ShowRewardRow(const std::vector<RewardEntry>& rewards) {
  // Tiles are placed beside the prototype, under the same parent.
  UIRewardItem_Simple* prototype = rewardItem.Get();
  engine::Object* parent = prototype ? prototype->GetObject().Parent() : nullptr;
  for (size_t i = 0; i < rewards.size(); ++i) {
    UIRewardItem_Simple* tile = sailing_tiles::PooledTile<UIRewardItem_Simple>(
        listRewardItem, i, prototype, parent, [](UIRewardItem_Simple& made) { made.SetScale(0.85f); });
    if (!tile) continue;
    tile->GetObject().SetActive(true);
    tile->Refresh(rewards[i][0], rewards[i].size() >= 2 ? rewards[i][1] : 0, 0.85f, 0);
  }
  // After a row of five, a row of three leaves two old tiles that must not stay visible.
  sailing_tiles::HideSpareTiles(listRewardItem, rewards.size());
  if (engine::StateAnimator* animator = boxAwardAnim.Get()) animator->Play("box_reward");
}

void UISailingWindow::ShowRewardFly(const std::vector<RewardEntry>& rewards) {
  for (size_t i = 0; i < rewards.size(); ++i) {
    UIBoxFlyRewardItem* icon = nullptr;
    // Takes the first inactive icon from the back of the list. Icons in flight are active and so
    // are left alone, and since PlayShowAnim activates its icon at once, this loop cannot pick the
    // same one twice.
    for (auto it = listFlyRewardsItem.rbegin(); it != listFlyRewardsItem.rend() && !icon; ++it)
      if (UIBoxFlyRewardItem* item = it->Get(); item && !item->GetObject().IsActiveSelf()) icon = item;
    if (!icon) {
      UIBoxFlyRewardItem* prototype = prefFlyRewardsItem.Get();
      // Nothing more can be made without the prototype, so the remaining rewards do not fly.
      if (!prototype) return;
      engine::Object* parent = transPropFather ? &transPropFather->GetObject() : &GetObject();
      engine::Object* copy = engine::Instantiate(prototype->GetObject(), parent);
      icon = copy ? copy->GetComponent<UIBoxFlyRewardItem>() : nullptr;
      if (!icon) return;
      // A new icon joins the list, so later rows can reuse it and Hide can switch it off.
      listFlyRewardsItem.emplace_back(icon);
    }
    icon->PlayShowAnim(rewards[i][0], rewards[i].size() >= 2 ? rewards[i][1] : 0, static_cast<int32_t>(i));
  }
}

void UISailingWindow::ShowTrailFly() {
  engine::Transform* trail = objTrail.Get();
  // There is a single trail object, and active means that it is flying. A request during that time
  // is dropped.
  if (!trail || trail->GetObject().IsActiveSelf()) return;
  const engine::Vector3 from = trailStartPos ? trailStartPos->Position() : engine::Vector3{};
  // A missing middle or end point falls back to the start, so the trail does not run off to the
  // origin.
  const engine::Vector3 middle = trailMiddlePos ? trailMiddlePos->Position() : from;
  const engine::Vector3 to = trailEndPos ? trailEndPos->Position() : from;
  trail->SetPosition(from);
  trail->GetObject().SetActive(true);
  const engine::Ref<engine::Transform> trailRef(trail);
  // Runs the curve parameter from 0 at the start point to 1 at the end point in 0.3 s. The three
  // points are captured by value, so markers that move meanwhile do not bend the path.
  engine::TweenManager::Of(GetRuntime())
      .Value<float>(0.0f, 1.0f, 0.3f,
                    [trailRef, from, middle, to](float t) {
                      if (engine::Transform* moving = trailRef.Get())
                        moving->SetPosition(Util::BezierCurve(from, middle, to, std::clamp(t, 0.0f, 1.0f)));
                    })
      .OnComplete([trailRef] {
        if (engine::Transform* moving = trailRef.Get()) moving->GetObject().SetActive(false);
      });
}

void UISailingWindow::CheckUserLevelUp() {
  // The level-up window shows the pending rise; it clears the module's field when it closes.
  if (!sailingManager || !sailingManager->dataUserLevelUpInfo) return;
  // Works on a copy, so the values stay valid even if the field is cleared during the call below.
  const DataUserLevelUpInfo info = *sailingManager->dataUserLevelUpInfo;
  if (auto* levelUp = Window<UIUserLevelUpWindow>()) levelUp->ShowWindow(info.originLevel, info.currentLevel);
}

// ---------------------------------------------------------------- other buttons

void UISailingWindow::OnClickQuickOpenBox() {
  if (!sailingManager || !DataCenter::instance) return;
  // The gates come in order: without the VIP state the month card is offered, then the remaining
  // uses are checked, and only then is anything opened.
  if (!DataCenter::instance->m_dataCenterUser->IsVip()) {
    if (auto* monthCard = Window<UIMonthCardWindow>()) monthCard->ShowWindow();
    return;
  }
  if (sailingManager->GetRemainQuickOpenBoxTimes() <= 0) {
    // Read only for the message, with 5 as the fallback; the limit itself is judged by
    // GetRemainQuickOpenBoxTimes.
    const int32_t times = progress_records::WorldParam("month_card_quick_open_box_times", 5);
    if (auto* alert = Window<UIAlertWindow>())
      alert->ShowWindow(Utility::Text::Format("今日的{0}次快速开启宝箱次数已用完", times), nullptr, nullptr);
    return;
  }
  int32_t opened = 0;
  const IntRows result = sailingManager->QuickOpenBox(
      progress_records::WorldParam("month_card_quick_open_box_amount", 3), opened);
  // An empty result means that there is nothing to add or show.
  if (!result) return;
  const engine::Ref<UISailingWindow> self(this);
  // The level-up check is passed on as a callback, so it does not run right after the rewards are
  // added here.
  DataCenter::instance->AddRewardsAndShow(result, PropSource::QuickOpenBox, 0, false, [self] {
    if (UISailingWindow* window = self.Get()) window->CheckUserLevelUp();
  });
}

void UISailingWindow::OnClickSailLog() {
  if (UI::instance) UI::instance->ShowWindow(UI::WindowNameOf<UISailingLogWindow>());
  // Goes off at once; the next ShowWindow sets the dot again from haveNewLog.
  SetActive(imgLogRedPoint, false);
}

void UISailingWindow::OnClickSetBet() {
  auto* settings = Window<UISailingSetWindow>();
  if (!settings) return;
  const engine::Ref<UISailingWindow> self(this);
  // The label is read back from the manager, so it is right after a confirm and after a cancel
  // alike.
  settings->ShowWindow([self] {
    UISailingWindow* window = self.Get();
    if (window && window->sailingManager)
      if (engine::Text* bet = window->txtCurrBet.Get())
        bet->SetText("x" + std::to_string(window->sailingManager->curBoxBet));
  });
}

void UISailingWindow::OnClickTeam() {
  if (auto* formation = Window<UIFormationWindow>()) formation->ShowWindow(EFormationType::main, nullptr);
}

void UISailingWindow::OnClickQuickTreasureHunt() {
  if (UI::instance) UI::instance->ShowWindow(UI::WindowNameOf<UIQuickTreasureHuntWindow>());
}

void UISailingWindow::OnClickPlus() {
  if (BoatManager* boat = BoatManager::instance) boat->BoatScaleChange(0.5f, true, 0.6f);
}

void UISailingWindow::OnClickMinus() {
  if (BoatManager* boat = BoatManager::instance) boat->BoatScaleChange(-0.5f, true, 0.6f);
}

void UISailingWindow::OnClickLongPlus() {
  // Each press event passes 0.02 against 0.5 for a click, so 25 of them add up to one click. The
  // last argument is 0 here and 0.6 there.
  if (BoatManager* boat = BoatManager::instance) boat->BoatScaleChange(0.02f, true, 0);
}

void UISailingWindow::OnClickLongMinus() {
  if (BoatManager* boat = BoatManager::instance) boat->BoatScaleChange(-0.02f, true, 0);
}

#if TV_DEBUG_TOOLS
// ---------------------------------------------------------------- test operations (debug tools only)

void UISailingWindow::OnClickTestFgiht() {
  // Ends this window's subscriptions and routines before the battle is loaded.
  Hide();
  DataCenter* center = DataCenter::instance;
  if (center)
    for (int32_t roleId = 13001; roleId <= 13014; ++roleId)
      center->AddEntity(RewardEntry{roleId, 1}, PropSource::None);
  const std::vector<int32_t> crew{13012, 13013, 13014};
  DataFigherParam player;
  if (center) player.fighterName = center->m_dataCenterUser->m_sName.value_or("");
  // Both sides field the same three ids; they differ in name, in type and in isLeft, which is set
  // for the player alone.
  player.listId = crew;
  player.fighterType = EFighterType::Player;
  player.isLeft = true;
  DataFigherParam enemy;
  enemy.fighterName = kTestEnemyName;
  enemy.listId = crew;
  enemy.fighterType = EFighterType::NormalMonster;
  auto* load = Window<UIBattleLoadWindow>();
  if (!load) return;
  load->ShowWindow(
      EEnterBattleType::Adventure, std::make_shared<Fighter>(player), std::make_shared<Fighter>(enemy),
      [](const BattleResult&) {
        // The battle result is ignored: whatever the outcome, the lobby opens on its sailing tab.
        if (auto* lobby = Window<UILobbyWindow>()) lobby->ShowWindow(ELobbyBtnType::Sail);
      },
      "",
      IntRows(std::vector<IntArray>{std::vector<int32_t>{1, 200}, std::vector<int32_t>{2, 200},
                                    std::vector<int32_t>{3, 200}}),
      "");
}

void UISailingWindow::TestStory() {
  FrameworkEntry::GetModule<StoryManager>()->PlayStory(kTestStoryStartId, kTestStoryEndId, nullptr);
}
#endif

}  // namespace tv
