#pragma once
// Shared pieces of the interface tests: a runtime with a screen, a root overlay canvas, helpers that
// make rectangles and graphics, a font, and a small orthographic projector standing in for a camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Projector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "support/EngineFixture.h"

namespace ui_tests {

inline std::filesystem::path FixtureRoot() {
  const char* source = std::getenv("TV_SOURCE_DIR");
  return std::filesystem::path(source && *source ? source : ".") / "tests" / "fixtures" / "ui";
}

// An orthographic view of `halfHeight` world units above and below its position, looking along +z,
// over a screen of the given pixels.
class TestProjector : public engine::Behaviour, public engine::Projector {
 public:
  float halfHeight = 5.0f;
  engine::Vector2Int pixels{1000, 500};

  engine::Vector2Int PixelSize() const override { return pixels; }
  engine::Vector3 ScreenToWorldPoint(engine::Vector3 s) const override {
    const engine::Vector3 p = GetTransform().Position();
    const float unit = 2.0f * halfHeight / static_cast<float>(pixels.y);
    return {p.x + (s.x - pixels.x * 0.5f) * unit, p.y + (s.y - pixels.y * 0.5f) * unit, p.z + s.z};
  }
  engine::Vector3 WorldToScreenPoint(engine::Vector3 w) const override {
    const engine::Vector3 p = GetTransform().Position();
    const float unit = 2.0f * halfHeight / static_cast<float>(pixels.y);
    return {(w.x - p.x) / unit + pixels.x * 0.5f, (w.y - p.y) / unit + pixels.y * 0.5f, w.z - p.z};
  }
};

// The interface classes registered and a 1000 × 500 screen.
inline void PrepareUi(engine::Runtime& runtime) {
  engine::RegisterUiTypes();
  runtime.SetScreenSize({1000, 500});
}

// A root overlay canvas filling the screen at scale 1.
inline engine::Canvas* MakeCanvas(engine::Runtime& runtime, const std::string& name = "Canvas") {
  engine::Object* object = engine::CreateUIObject(runtime, name);
  return object->AddComponent<engine::Canvas>();
}

// A rectangle under the parent: anchored at the parent's centre unless stretched, with the given size (or
// size delta when stretched) and anchored position.
inline engine::RectTransform* MakeRect(engine::Runtime& runtime, engine::Object* parent,
                                       const std::string& name, engine::Vector2 size,
                                       engine::Vector2 position = {0, 0}) {
  engine::Object* object = engine::CreateUIObject(runtime, name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(*object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

template <class G = engine::Graphic>
G* MakeGraphic(engine::Runtime& runtime, engine::Object* parent, const std::string& name,
               engine::Vector2 size, engine::Vector2 position = {0, 0}) {
  return MakeRect(runtime, parent, name, size, position)->GetObject().AddComponent<G>();
}

inline engine::InputInjector& Inject(engine::Runtime& runtime) {
  return runtime.Service<engine::InputInjector>();
}

class UiTest : public testing_support::EngineTest {
 protected:
  UiTest() {
    PrepareUi(runtime());
    font_ = std::make_shared<engine::Font>("TestFont");
  }

  engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
    return ui_tests::MakeCanvas(runtime(), name);
  }
  engine::RectTransform* MakeRect(engine::Object* parent, const std::string& name, engine::Vector2 size,
                                  engine::Vector2 position = {0, 0}) {
    return ui_tests::MakeRect(runtime(), parent, name, size, position);
  }

  engine::RectTransform* MakeStretched(engine::Object* parent, const std::string& name) {
    engine::RectTransform* rect = MakeRect(parent, name, {0, 0});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    return rect;
  }

  template <class G = engine::Graphic>
  G* MakeGraphic(engine::Object* parent, const std::string& name, engine::Vector2 size,
                 engine::Vector2 position = {0, 0}) {
    return ui_tests::MakeGraphic<G>(runtime(), parent, name, size, position);
  }

  engine::InputInjector& Inject() { return ui_tests::Inject(runtime()); }

  std::shared_ptr<engine::Font> font_;
};

}  // namespace ui_tests
