#pragma once
// What the story player needs of the screen: the engine, UI and adventure classes registered, the shipped
// UI root instantiated from the shipped assets (one frame run) and the story window loaded from its
// shipped template. Afterwards the asset store may be pointed at a fixture folder: the window is loaded.
#include <gtest/gtest.h>

#include <memory>

#include "adventure/RegisterTypes.h"
#include "adventure/StoryManager.h"
#include "adventure/UIStoryWindow.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkEntry.h"
#include "tests/data/DataTestFixture.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace adventure_test {

inline tv::UIStoryWindow* OpenStoryScreen(engine::Runtime& runtime) {
  engine::RegisterEngineTypes();
  tv::ui::RegisterTypes();
  tv::ui::RegisterRedDotTypes();
  tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
  runtime.Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
  runtime.SetScreenSize({1080, 1920});
  if (!tv::UI::instance) {
    auto root =
        runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    runtime.Step(0.1);
  }
  return tv::UI::instance ? tv::UI::instance->GetWindow<tv::UIStoryWindow>() : nullptr;
}

inline std::shared_ptr<tv::StoryManager> StoryPlayer() {
  return tv::FrameworkEntry::GetModule<tv::StoryManager>();
}

// A tap on the button, as the event system delivers it.
inline void Tap(engine::Button* button) {
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
}

}  // namespace adventure_test
