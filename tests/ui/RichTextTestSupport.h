#pragma once
// Shared pieces of the rich-text and text-effect tests: a runtime with a 1000 x 500 screen, the
// interface and framework classes registered, a root overlay canvas, labels whose top-left corner (their
// pivot) sits at the screen's centre, and the emoji table fixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkLog.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "support/EngineFixture.h"
#include "ui/RegisterRichTextTypes.h"

namespace richtext_tests {

inline std::filesystem::path SourceRoot() {
  const char* source = std::getenv("TV_SOURCE_DIR");
  return std::filesystem::path(source && *source ? source : ".");
}

class RichTextTest : public testing_support::EngineTest {
 protected:
  RichTextTest() {
    engine::RegisterUiTypes();
    tv::Utility::Assembly::UseRegistry(nullptr);
    tv::framework::RegisterTypes();
    tv::ui::RegisterRichTextTypes();
    // The framework log goes to the engine log, which the fixture captures.
    tv::FrameworkLog::SetLogHelper(nullptr);
    runtime().SetScreenSize({1000, 500});
    font_ = std::make_shared<engine::Font>("TestFont");
  }

  engine::Canvas* MakeCanvas(float scale = 1.0f) {
    engine::Object* object = engine::CreateUIObject(runtime(), "Canvas");
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetScaleFactorSetting(scale);
    return canvas;
  }

  // A label of the given size with its top-left corner at the canvas's centre: local (x, y) is screen
  // (500 + x * scale, 250 + y * scale).
  template <class T>
  T* MakeLabel(engine::Canvas* canvas, engine::Vector2 size, int32_t fontSize = 30) {
    engine::Object* object = engine::CreateUIObject(runtime(), "Label", &canvas->GetObject());
    engine::RectTransform* rect = engine::RectTransform::Of(*object);
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    auto* label = object->AddComponent<T>();
    if constexpr (std::is_base_of_v<engine::Text, T>) {
      label->SetFont(font_);
      label->SetFontSize(fontSize);
    }
    return label;
  }

  // "header\nsmile\t4\t1\nsad\t2\t3\n", read through the asset store.
  std::shared_ptr<engine::TextAsset> LoadEmojiTable() {
    engine::AssetStore& store = runtime().Service<engine::AssetStore>();
    store.SetRoot(SourceRoot() / "tests" / "fixtures" / "richtext");
    return store.Load<engine::TextAsset>("emoji.txt").Result();
  }

  std::shared_ptr<engine::Font> font_;
};

}  // namespace richtext_tests
