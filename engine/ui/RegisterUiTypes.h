#pragma once
// The template kinds of engine/ui with their fields: RectTransform (a transform kind), Canvas,
// CanvasGroup, CanvasHitTester, Graphic, Image, RawImage, Text, RectClip, Button, Toggle, ToggleGroup,
// Slider, Scrollbar, Dropdown, InputField, LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup,
// GridLayoutGroup, ContentSizeFitter, ScrollRect, RecyclingList and RecyclingCell. Call once at
// start-up, before templates are read; registering again is harmless.
//
// Fields apply in the order a template writes them; a slider's value is clamped to the range standing
// at that moment, so write "minValue" and "maxValue" before "value". Paddings are [left, right, top,
// bottom]; a raw image's "uvRect" is [x, y, width, height]; a canvas's "worldCamera" names the object
// whose first projector component (a camera) it uses.
namespace engine {

void RegisterUiTypes();

}  // namespace engine
