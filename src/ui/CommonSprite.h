#pragma once
// How the shared widgets put a sprite of the common atlas Common_Normal on an image: through the window
// manager, set as it comes (a sprite the atlas lacks is logged there and clears the image). Without a
// window manager the image is left alone and the error names the sprite.
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "framework/Log.h"
#include "ui/UI.h"

namespace tv {

inline void SetCommonSprite(engine::Image& image, std::string_view spriteName) {
  if (!UI::instance) {
    Log::Error("No window manager for the sprite " + std::string(spriteName));
    return;
  }
  image.SetSprite(UI::instance->GetSprite(spriteName, ESpriteAtlasType::Common_Normal));
}

}  // namespace tv
