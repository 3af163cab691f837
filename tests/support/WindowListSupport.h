#pragma once
// A window of a class without a template of its own yet, made on the Normal layer and listed as the
// window manager lists loaded windows (the shipped UI root must exist).
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UI.h"
#include "ui/UIEnums.h"

namespace testing_support {

template <class W>
W& ListWindow(engine::Runtime& runtime) {
  engine::Object* object =
      engine::CreateUIObject(runtime, std::string(W::kClassName.name),
                             &tv::UI::instance->GetWindowLayer(tv::EUIWindowLayer::Normal)->GetObject());
  W* window = object->AddComponent<W>();
  window->windowName = std::string(W::kClassName.name);
  tv::UI::instance->GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(window);
  return *window;
}

}  // namespace testing_support
