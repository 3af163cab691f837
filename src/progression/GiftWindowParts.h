#pragma once
// What the gift windows share: their gift row and prices, the reward tiles with their pop effects, the
// crew figures and the offer countdown's text. Each step logs what the data lacks and shows nothing for
// it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigRole.h"
#include "data/ConfigShop.h"
#include "data/RewardEntry.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "net/HttpMsgDefs.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/UIEntryList.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIWindow.h"

namespace tv {
class GiftManager;
}

namespace tv::gift_ui {

inline constexpr float kTileScale = 0.9f;
inline constexpr int32_t kFirstCrewId = 10000;
inline constexpr int32_t kLastCrewId = 19999;
inline constexpr int32_t kFirstFragmentId = 20000;
inline constexpr int32_t kLastFragmentId = 29999;

inline bool IsCrewId(int32_t id) {
  return id >= kFirstCrewId && id <= kLastCrewId;
}
inline bool IsFragmentId(int32_t id) {
  return id >= kFirstFragmentId && id <= kLastFragmentId;
}

// The gift's row; null (logged, naming the window) when the table lacks it.
std::shared_ptr<const ConfigGift> GiftRow(int32_t payId, const char* window);
// The gift's reward entries (none for a row without rewards).
std::vector<RewardEntry> Rewards(const ConfigGift& gift);
// The product's price text; "" (logged) without a product row.
std::string Price(int32_t payId);
// The offer's price and the struck-through price of the row's originPayId.
void ShowPrices(const ConfigGift& gift, const engine::Ref<engine::Text>& price,
                const engine::Ref<engine::Text>& originPrice);
// The crew row; null (logged, naming what the crew was for) for 0 or an unknown id.
std::shared_ptr<const ConfigRole> CrewRow(int32_t roleId, const char* what);
// The crew's skin on the figure and its name, or (no row) the figure and the name hidden.
void ShowCrew(const std::shared_ptr<const ConfigRole>& role, const engine::Ref<engine::UiSkeleton>& figure,
              const engine::Ref<engine::Text>& name);
// Plays the animation once on the figure, then the crew's idle chain.
void PlayThenIdle(const engine::Ref<engine::UiSkeleton>& figure, const engine::Ref<UIRoleAnim>& idle,
                  const char* animation);
// Plays the opening once, then loops the idle.
void PlayThenLoop(const engine::Ref<engine::UiSkeleton>& skeleton, const char* opening, const char* idle);
// The pop effect of a tile's object, added when it has none.
UIEffect_OnceScale* PopOf(engine::Object& tile);
// One tile per entry, made from the template under the parent and reused in order, each refreshed with
// its entry and its pop effect collected into pops; the surplus tiles hidden.
template <class T, class Refresh>
void FillTiles(std::vector<engine::Ref<T>>& tiles, const engine::Ref<T>& prefab, engine::Transform* parent,
               const std::vector<RewardEntry>& entries, std::vector<engine::Ref<UIEffect_OnceScale>>& pops,
               Refresh refresh) {
  pops.clear();
  size_t shown = 0;
  for (const RewardEntry& entry : entries) {
    T* tile = UIEntryList::Take(tiles, shown, prefab, parent);
    if (!tile) break;
    refresh(*tile, entry);
    pops.emplace_back(PopOf(tile->GetObject()));
    ++shown;
  }
  UIEntryList::HideFrom(tiles, shown);
}
// The same with reward tiles at the gift windows' scale.
void FillTiles(std::vector<engine::Ref<UIRewardItem_Simple>>& tiles,
               const engine::Ref<UIRewardItem_Simple>& prefab, engine::Transform* parent,
               const std::vector<RewardEntry>& entries, std::vector<engine::Ref<UIEffect_OnceScale>>& pops);
void PlayPops(const std::vector<engine::Ref<UIEffect_OnceScale>>& pops);
// The seconds until the end, from the records' 32-bit server seconds.
int64_t SecondsLeft(int64_t endTime);
// "hh:mm:ss" of the seconds left.
std::string LeftText(int64_t seconds);

// The triggered offer's countdown, run by its window: at once and then every second, the window hides
// once the offer's end has come, else the text shows the time left. It ends with the window's object.
engine::Routine TriggerCountdown(engine::Ref<UIWindow> window, engine::Ref<engine::Text> text);
// The order extras of the running triggered offer, as decimal texts: its end, and with the crew its crew
// id and fragment count.
TextMap TriggerExtras(const GiftManager& gifts, bool withCrew);
// The running triggered offer's row; null (logged) without one.
std::shared_ptr<const ConfigGift> TriggerGiftRow(const char* window);

}  // namespace tv::gift_ui
