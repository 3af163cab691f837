/*
 * Supplies the gift windows with table rows, price texts, reward tiles, crew figures and the offer
 * countdown. A window fetches its row first and passes it on to the reward and price helpers; the
 * crew row goes to ShowCrew, which hides the figure when there is none. The triggered offer is
 * read from GiftManager when needed, so its windows follow the module's current state.
 */
#include "progression/GiftWindowParts.h"

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "platform/PayManager.h"
#include "progression/GiftManager.h"
#include "ui/DynamicEffectManager.h"

namespace tv::gift_ui {

std::shared_ptr<const ConfigGift> GiftRow(int32_t payId, const char* window) {
  const ConfigTables* tables = ConfigTables::Current();
  auto row = tables ? tables->giftList.GetGift(payId) : nullptr;
  if (!row) Log::Error(std::string(window) + "：礼包表没有 " + std::to_string(payId) + "，界面关闭");
  return row;
}

std::vector<RewardEntry> Rewards(const ConfigGift& gift) {
  std::vector<RewardEntry> entries;
  if (gift.reward)
    for (const IntArray& row : *gift.reward) entries.push_back(row ? *row : RewardEntry{});
  return entries;
}

std::string Price(int32_t payId) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->infullList.GetInfullConfigById(payId) : nullptr;
  if (!row) {
    Log::Error("礼包价格：充值表没有 " + std::to_string(payId));
    return "";
  }
  return row->GetShowPrice();
}

void ShowPrices(const ConfigGift& gift, const engine::Ref<engine::Text>& price,
                const engine::Ref<engine::Text>& originPrice) {
  CrewUi::SetText(price, Price(gift.payId));
  CrewUi::SetText(originPrice, Price(gift.originPayId));
}

std::shared_ptr<const ConfigRole> CrewRow(int32_t roleId, const char* what) {
  const ConfigTables* tables = ConfigTables::Current();
  // Id 0 stands for no crew member and skips the lookup, but it is logged like an unknown id.
  auto row = tables && roleId != 0 ? tables->roleList.GetRoleById(roleId) : nullptr;
  if (!row) Log::Error(std::string(what) + "：没有船员（" + std::to_string(roleId) + "），不显示形象和名字");
  return row;
}

void ShowCrew(const std::shared_ptr<const ConfigRole>& role, const engine::Ref<engine::UiSkeleton>& figure,
              const engine::Ref<engine::Text>& name) {
  // Both objects are switched on as well as off, so a window reused after a missing row shows its
  // figure again.
  CrewUi::SetActive(figure, role != nullptr);
  CrewUi::SetActive(name, role != nullptr);
  if (!role) return;
  DynamicEffectManager::ChanageSkeletonSkin(figure.Get(), role->modelName, "", false);
  CrewUi::SetText(name, role->roleName);
}

void PlayThenIdle(const engine::Ref<engine::UiSkeleton>& figure, const engine::Ref<UIRoleAnim>& idle,
                  const char* animation) {
  // An inactive figure, such as one ShowCrew has just hidden, gets no animation and no callback.
  if (!figure || !figure->GetObject().IsActiveSelf()) return;
  // The callback holds a Ref and asks it again when the animation ends, because the idle component
  // may be gone by then.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(figure.Get(), animation, [idle] {
    if (UIRoleAnim* anim = idle.Get()) anim->ActivateAnim();
  });
}

void PlayThenLoop(const engine::Ref<engine::UiSkeleton>& skeleton, const char* opening, const char* idle) {
  // The callback keeps idle as a bare pointer, so its text must outlive the opening animation; a
  // string literal does.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      skeleton.Get(), opening, [skeleton, idle] { DynamicEffectManager::Play(skeleton.Get(), idle, true); });
}

UIEffect_OnceScale* PopOf(engine::Object& tile) {
  // Looking for an existing effect first matters because tiles are reused: adding one on each fill
  // would stack effects on the same object.
  UIEffect_OnceScale* pop = tile.GetComponent<UIEffect_OnceScale>();
  return pop ? pop : tile.AddComponent<UIEffect_OnceScale>();
}

void FillTiles(std::vector<engine::Ref<UIRewardItem_Simple>>& tiles,
               const engine::Ref<UIRewardItem_Simple>& prefab, engine::Transform* parent,
               const std::vector<RewardEntry>& entries, std::vector<engine::Ref<UIEffect_OnceScale>>& pops) {
  // Passes the fixed scale and refresh step to the template overload, which clears pops before
  // filling it, so PlayPops plays the effects of the latest fill only.
  FillTiles(tiles, prefab, parent, entries, pops,
            [](UIRewardItem_Simple& tile, const RewardEntry& entry) { tile.Refresh(entry, kTileScale, 0); });
}

void PlayPops(const std::vector<engine::Ref<UIEffect_OnceScale>>& pops) {
  for (const auto& pop : pops)
    if (UIEffect_OnceScale* effect = pop.Get()) effect->Play();
}

int64_t SecondsLeft(int64_t endTime) {
  // Zero or less means the end has come.
  return endTime - int64_t{UtilTime::GetServerTime()};
}

std::string LeftText(int64_t seconds) {
  return UtilString::ConvertSeconds2(seconds, 2);
}

engine::Routine TriggerCountdown(engine::Ref<UIWindow> window, engine::Ref<engine::Text> text) {
  // The window is fetched again after each wait, so the routine finishes by itself once the window
  // is destroyed. Both Refs are taken by value because the routine outlives the call that started
  // it.
  while (UIWindow* shown = window.Get()) {
    // The end time is read anew on each pass. When BuyTriggerGift moves it to the present, the
    // next pass, about a second later, finds nothing left and hides the window.
    const int64_t left = SecondsLeft(FrameworkEntry::GetModule<GiftManager>()->m_triggerGiftEndTime);
    if (left <= 0) {
      shown->Hide();
      co_return;
    }
    CrewUi::SetText(text, LeftText(left));
    co_await engine::WaitSeconds{1.0};
  }
}

TextMap TriggerExtras(const GiftManager& gifts, bool withCrew) {
  TextMap extras;
  // This is the value BuyTriggerGift compares with the current offer, so the order has to carry
  // the end time as it stood when the extras were built.
  extras[InfullConstant::TRIGGER_GIFT_END_TIME] = std::to_string(gifts.m_triggerGiftEndTime);
  if (withCrew) {
    extras[InfullConstant::TRIGGER_GIFT_ROLE_ID] = std::to_string(gifts.m_triggerRoleId);
    extras[InfullConstant::TRIGGER_GIFT_DEBRIS_COUNT] = std::to_string(gifts.m_triggerDebrisCount);
  }
  return extras;
}

std::shared_ptr<const ConfigGift> TriggerGiftRow(const char* window) {
  // After a purchase the id is 0, so the lookup is made with 0. An offer that has merely run out
  // keeps its id and still finds its row.
  return GiftRow(FrameworkEntry::GetModule<GiftManager>()->m_triggerGiftId, window);
}

}  // namespace tv::gift_ui
