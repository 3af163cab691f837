#pragma once
// Pieces the account and profile screens share: the common-atlas sprite, the cost of a
// profile change (a permit item while one is held, else a world parameter "id,count"), its display, the
// diamond prompt and the fading tip of the two cost windows. Main loop only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/RewardEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIAlertWindow.h"
#include "ui/UIEnums.h"
#include "ui/UIPropIcon.h"

namespace tv {

class UIWindow;

namespace profile_screen {

// The cost both windows fall back to: 1000 gold.
inline constexpr std::string_view kDefaultCost = "1,1000";
inline constexpr const char* kNotEnoughDiamonds = "钻石不足，是否立刻前往购买？";
// The tip's fades and how long it stays.
inline constexpr float kTipFadeSeconds = 0.3f;
inline constexpr double kTipStaySeconds = 2.0;

// The sprite of the common atlas set on the image; an empty name clears it. Nothing for null.
void SetCommonSprite(engine::Image* image, std::string_view spriteName, bool nativeSize = false,
                     ESpriteAtlasType atlas = ESpriteAtlasType::Common_Normal);

// [permitId, 1] while the player holds the permit; otherwise the world parameter read as "id,count"
// (default "1,1000"; an unreadable value is logged and the default used).
RewardEntry ReadCost(int32_t permitId, std::string_view paramName);
// The cost's icon, count and the quality background of its item.
void ShowCost(const RewardEntry& cost, UIPropIcon* icon, engine::Text* count, engine::Image* bottom);
// The prompt "钻石不足，是否立刻前往购买？": confirm hides the window and jumps to the shop's diamond goods;
// cancel does nothing.
void AskToBuyDiamonds(UIWindow& window);
// Sets the tip text and fades the panel in; a pending hide is cancelled and the panel fades out again
// kTipStaySeconds later (an invoke on owner).
void ShowTip(engine::Behaviour& owner, engine::CanvasGroup* panel, engine::Text* label,
             const std::string& text);

}  // namespace profile_screen
}  // namespace tv
