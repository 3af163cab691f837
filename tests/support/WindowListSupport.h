#pragma once
// Pieces shared by the window tests of several areas: a common atlas of named sprites, and a bare window
// listed with the window manager for classes that have no template of their own yet.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI.h"

namespace testing_support {

// A Common_Normal atlas of 16 × 16 sprites side by side, named in order.
inline std::shared_ptr<engine::SpriteAtlas> MakeCommonAtlas(std::initializer_list<const char*> names) {
  auto page = std::make_shared<engine::Texture>("Common_Normal", 512, 512);
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  float x = 0;
  for (const char* name : names) {
    auto sprite = engine::Sprite::Cut(page, {x, 0, 16, 16}, {0.5f, 0.5f});
    sprite->SetName(name);
    sprites.push_back(std::move(sprite));
    x += 16;
  }
  return std::make_shared<engine::SpriteAtlas>("Common_Normal", page, std::move(sprites));
}

// A window made bare on the normal layer and listed as the manager lists loaded windows.
template <class W>
W& ListBareWindow(engine::Runtime& runtime) {
  engine::Object* object =
      engine::CreateUIObject(runtime, std::string(W::kClassName.name),
                             &tv::UI::instance->GetWindowLayer(tv::EUIWindowLayer::Normal)->GetObject());
  W* window = object->AddComponent<W>();
  window->windowName = std::string(W::kClassName.name);
  tv::UI::instance->GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(window);
  return *window;
}

}  // namespace testing_support
