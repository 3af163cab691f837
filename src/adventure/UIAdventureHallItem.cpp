/*
 * Shows one dungeon type in the adventure hall: open state, attempts left, time to the next reset
 * and red dot. RefreshShow binds the entry to a type and can be called again with another one, so
 * it first undoes the listener of the old type. RefreshTimes feeds the attempts left into the
 * red-dot node, whose changes come back through OnRedDotChange. While the type is open, a
 * repeating invoke updates the countdown and, at the reset, reads the attempts and the next reset
 * time again.
 */
#include "adventure/UIAdventureHallItem.h"

#include <utility>

#include "adventure/DungeonDefine.h"
#include "adventure/DungeonType.h"
#include "adventure/IAdventureHallWindow.h"
#include "adventure/UIDungeonChoiceWindow.h"
#include "data/DataCenterDungeon.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "progression/FunctionManager.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

template <class C>
void SetActive(const engine::Ref<C>& ref, bool active) {
  if (C* c = ref.Get()) c->GetObject().SetActive(active);
}
// Chosen over the template for plain object references, which are switched directly instead of
// through GetObject.
void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
  if (engine::Object* object = ref.Get()) object->SetActive(active);
}

// The feature that unlocks the type; none for a type id without one.
EFunction FunctionOf(int32_t typeId) {
  // The type id is used as an index into FUNC_ID, so unknown ids must be turned away before the
  // access.
  return DungeonDefine::IsKnownType(typeId) ? DungeonDefine::FUNC_ID[static_cast<size_t>(typeId)]
                                            : EFunction::None;
}

}  // namespace

engine::FieldList UIAdventureHallItem::Fields() {
  using I = UIAdventureHallItem;
  return engine::FieldsOf<I>()
      .Field("preColors", &I::preColors)
      .Field("canvasGroup", &I::canvasGroup)
      .Field("imgMain", &I::imgMain)
      .Field("imgTimesBg", &I::imgTimesBg)
      .Field("txtTimesTitle", &I::txtTimesTitle)
      .Field("txtTimes", &I::txtTimes)
      .Field("notOpenNode", &I::notOpenNode)
      .Field("txtLevelName", &I::txtLevelName)
      .Field("uiFunction", &I::uiFunction)
      .Field("imgRedDot", &I::imgRedDot)
      .Field("countdownNode", &I::countdownNode)
      .Field("txtCountdown", &I::txtCountdown);
}

std::vector<engine::Color> UIAdventureHallItem::DefaultColors() {
  // Channels are written on the 0 to 255 scale and divided down to 0 to 1, so 241 becomes about
  // 0.945. RefreshShow picks from preColors by the type's position.
  return {{241 / 255.0f, 163 / 255.0f, 232 / 255.0f, 1},
          {131 / 255.0f, 255 / 255.0f, 245 / 255.0f, 1},
          {190 / 255.0f, 173 / 255.0f, 255 / 255.0f, 1}};
}

void UIAdventureHallItem::Awake() {
  // The feature gate took over the entry's button, so clicks arrive through it.
  if (UIFunction* gate = uiFunction.Get())
    gate->onClick.Add(engine::Bind<&UIAdventureHallItem::OnClickItem>(this));
}

// Stops the ticks while the entry is disabled; RefreshShow starts them again for an open type.
void UIAdventureHallItem::OnDisable() {
  CancelInvokes(kCountdownInvoke);
}

// The listener is bound to this object, so it has to be taken off before the object goes away.
void UIAdventureHallItem::OnDestroy() {
  RemoveRedDotListener();
}

void UIAdventureHallItem::RefreshShow(std::shared_ptr<DungeonType> dungeonType, IAdventureHallWindow* hall) {
  if (!dungeonType) return;
  // Must come before mDungeonType is replaced, because the path to remove is built from the old
  // type's id. When going from type 1 to type 2, a later call would address path 2 and leave the
  // listener on path 1.
  RemoveRedDotListener();
  mDungeonType = std::move(dungeonType);
  mDelegate = hall;
  const int32_t typeId = mDungeonType->GetId();
  const std::string redDotPath = kRedDotPathPrefix + std::to_string(typeId);
  RedDotComponent* redDots = RedDotComponent::instance;
  // The node is kept so that RefreshTimes can write the attempts left into it; the handler itself
  // is added at the end.
  mRedDotNode = redDots ? redDots->AddListen(redDotPath) : nullptr;
  if (UIFunction* gate = uiFunction.Get()) gate->SetFunction(FunctionOf(typeId));
  GetObject().SetName("UIAdventureChapterItem" + std::to_string(typeId));

  if (mDungeonType->IsOpen()) {
    SetActive(notOpenNode, false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    SetActive(countdownNode, true);
    StartCountdown();
  } else {
    // The entry may have shown an open type before, whose countdown would otherwise keep running.
    CancelInvokes(kCountdownInvoke);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.8f);
    SetActive(countdownNode, false);
    SetActive(notOpenNode, true);
  }

  RefreshTimes();
  if (engine::Text* name = txtLevelName.Get()) name->SetText(mDungeonType->GetName());
  if (mDelegate) {
    // Type 2 gives "adventure_btn_entrance02", and the strip behind the attempts uses the same
    // name with "_bottom".
    const std::string sprite = "adventure_btn_entrance0" + std::to_string(typeId);
    if (engine::Image* main = imgMain.Get()) main->SetSprite(mDelegate->GetUISprite(sprite));
    if (engine::Image* bottom = imgTimesBg.Get())
      bottom->SetSprite(mDelegate->GetUISprite(sprite + "_bottom"));
  }
  // A position outside preColors leaves the title in the colour it had.
  const int32_t position = mDungeonType->GetIndex();
  if (engine::Text* title = txtTimesTitle.Get();
      title && position >= 0 && static_cast<size_t>(position) < preColors.size())
    title->SetColor(preColors[static_cast<size_t>(position)]);

  // Added after RefreshTimes, so this entry's own handler is not registered while the node's count
  // is being set above.
  if (redDots) redDots->AddListen(redDotPath, engine::Bind<&UIAdventureHallItem::OnRedDotChange>(this));
}

void UIAdventureHallItem::RemoveRedDotListener() {
  // Without a type no listener was ever added, and there is no id to build the path from.
  if (!mDungeonType) return;
  if (RedDotComponent* redDots = RedDotComponent::instance)
    redDots->RemoveListen(kRedDotPathPrefix + std::to_string(mDungeonType->GetId()),
                          engine::Bind<&UIAdventureHallItem::OnRedDotChange>(this));
}

void UIAdventureHallItem::OnRedDotChange(int32_t count) {
  SetActive(imgRedDot, count > 0);
}

// A missing type or a missing function module counts as locked.
bool UIAdventureHallItem::IsFeatureUnlocked() const {
  if (!mDungeonType) return false;
  const auto functions = FrameworkEntry::GetModule<FunctionManager>();
  return functions && functions->IsUnlock(FunctionOf(mDungeonType->GetId()));
}

void UIAdventureHallItem::RefreshTimes() {
  if (!mDungeonType) return;
  DataCenterDungeon* record = records::Dungeons();
  const int32_t limit = mDungeonType->GetDailyLimit();
  // Without a record no attempts count as used. With a limit of 3 and 1 challenge made, left is 2
  // and the text reads "2/3".
  const int32_t left = limit - (record ? record->GetChallengedTimes(mDungeonType->GetId()) : 0);
  if (engine::Text* times = txtTimes.Get())
    times->SetText(std::to_string(left) + "/" + std::to_string(limit));
  // For a locked feature the dot is hidden and the node keeps its count, so the attempts are shown
  // as text only.
  if (!IsFeatureUnlocked()) {
    SetActive(imgRedDot, false);
    return;
  }
  SetActive(imgRedDot, left > 0);
  // ValueIncrease takes a change, not a total, so the difference is passed: a count of 1 with 3
  // left adds 2, and a count of 3 with none left adds -3.
  if (mRedDotNode) mRedDotNode->ValueIncrease(left - mRedDotNode->GetCount());
}

void UIAdventureHallItem::StartCountdown() {
  // Cancelling first keeps a second call from leaving two countdowns running under the same name.
  CancelInvokes(kCountdownInvoke);
  DataCenterDungeon* record = records::Dungeons();
  mResetStamp = record ? record->GetResetTime() : 0;
  // The repeating call holds a Ref and checks it at each tick, so it does not depend on a raw
  // pointer to the entry.
  const engine::Ref<UIAdventureHallItem> self(this);
  InvokeRepeating(
      kCountdownInvoke,
      [self] {
        if (UIAdventureHallItem* item = self.Get()) item->RefreshCountdown();
      },
      1, 1);
}

void UIAdventureHallItem::RefreshCountdown() {
  engine::Text* text = txtCountdown.Get();
  // The reset counts as reached when server time equals the stamp, not only once it has passed it.
  if (UtilTime::GetServerTime(GetRuntime()) < mResetStamp) {
    if (text) text->SetText(UtilString::GetRemainTimeStr(mResetStamp, 1, GetRuntime()));
    return;
  }
  if (text) text->SetText("00:00:00");
  CancelInvokes(kCountdownInvoke);
  // At the reset the attempts are read again first; StartCountdown then fetches the new stamp from
  // the record and begins the next round.
  RefreshTimes();
  StartCountdown();
}

void UIAdventureHallItem::OnClickItem() {
  if (!mDungeonType) return;
  if (mDungeonType->IsOpen()) {
    if (UI::instance)
      if (auto* window = UI::instance->GetWindow<UIDungeonChoiceWindow>())
        window->ShowWindow(mDungeonType->GetId(), this);
    // The return stands outside the window checks, so an open type never falls through to the
    // open-days message, even when the choice window is unavailable.
    return;
  }
  if (!UI::instance) return;
  if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>())
    toast->ShowWindow(mDungeonType->GetOpenDaysString(), "提示");
}

}  // namespace tv
