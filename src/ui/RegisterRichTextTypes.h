#pragma once
// The rich-text label and the text effects by class name (XText, TextJump, TextOutline, TextSpacing,
// BreathComponent, UIEffect_OnceScale), with their template fields, so templates can attach them.
// Call once at start-up after engine::RegisterUiTypes (XText takes over the Text fields it declares);
// registering again is harmless.
#include "engine/core/TypeRegistry.h"

namespace tv::ui {

void RegisterRichTextTypes(engine::TypeRegistry& registry = engine::TypeRegistry::Global());

}  // namespace tv::ui
