/*
 * Describes the interface components to the shared ComponentKinds registry: each kind gets a name
 * and a list of named fields, each tied to a getter and a setter. Field templates hold the
 * accessors that related components have in common, and the callers chain their own fields onto
 * the returned builder. Values without a direct field form are converted on the way: padding and
 * UV rectangles travel as Vector4, raw component pointers as Ref, and enum values through tables
 * of names. The entries are added when RegisterUiTypes is called, not during static
 * initialization. Kind, field and enum names are plain strings, so renaming a C++ member does not
 * rename them.
 */
#include "engine/ui/RegisterUiTypes.h"

#include <string>
#include <vector>

#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasHitTester.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Projector.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// One table for the alignment of Text, the line layout groups and the grid, so the nine names are
// the same in all of them. Each call builds a fresh vector for the accessor that receives it.
std::vector<EnumMember> AnchorNames() {
  return EnumNames<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                {"UpperCenter", TextAnchor::UpperCenter},
                                {"UpperRight", TextAnchor::UpperRight},
                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                {"MiddleRight", TextAnchor::MiddleRight},
                                {"LowerLeft", TextAnchor::LowerLeft},
                                {"LowerCenter", TextAnchor::LowerCenter},
                                {"LowerRight", TextAnchor::LowerRight}});
}

// Packs the sides as x = left, y = right, z = top, w = bottom, so padding of left 4, right 6, top
// 8 and bottom 10 becomes (4, 6, 8, 10). The casts are written out because braces do not accept a
// narrowing conversion from integer to float.
Vector4 PaddingOf(const RectOffset& p) {
  return {static_cast<float>(p.left), static_cast<float>(p.right), static_cast<float>(p.top),
          static_cast<float>(p.bottom)};
}

// The inverse of PaddingOf, and it has to keep the same order. The braces fill RectOffset by
// position, so its members must be declared left, right, top, bottom for a value to survive the
// round trip. Fractions are rounded to whole units: 3.6 becomes 4.
RectOffset PaddingFrom(Vector4 v) {
  return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z), Mathf::RoundToInt(v.w)};
}

// The accessors point at members of Graphic while the builder is typed on C, so C must be Graphic
// or derive from it. Building on C lets the caller go on to chain accessors of the derived class,
// as Image, RawImage and Text do. A field added here appears in all of these kinds.
template <class C>
FieldListBuilder<C> GraphicFields() {
  return FieldsOf<C>()
      .Accessor("color", &Graphic::GetColor, &Graphic::SetColor)
      .Accessor("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
      .Accessor("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

// The same pattern for types derived from Control: Button, Toggle, Slider, Scrollbar, Dropdown and
// InputField start from this list, and Button adds nothing to it.
template <class C>
FieldListBuilder<C> ControlFields() {
  return FieldsOf<C>().Accessor("interactable", &Control::Interactable, &Control::SetInteractable);
}

// Needs a C derived from HorizontalOrVerticalLayoutGroup. Padding goes through lambdas because the
// group holds a RectOffset and the field a Vector4; the other fields bind directly. The grid
// cannot use this template, since its spacing is its own member and it lacks the child control and
// expand settings, so it repeats the padding and alignment entries.
template <class C>
FieldListBuilder<C> LineGroupFields() {
  return FieldsOf<C>()
      .Accessor(
          "padding", [](const C& g) { return PaddingOf(g.Padding()); },
          [](C& g, Vector4 v) { g.SetPadding(PaddingFrom(v)); })
      .Accessor("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment,
                AnchorNames())
      .Accessor("spacing", &HorizontalOrVerticalLayoutGroup::Spacing,
                &HorizontalOrVerticalLayoutGroup::SetSpacing)
      .Accessor("childControlWidth", &HorizontalOrVerticalLayoutGroup::ChildControlWidth,
                &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
      .Accessor("childControlHeight", &HorizontalOrVerticalLayoutGroup::ChildControlHeight,
                &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
      .Accessor("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::ChildForceExpandWidth,
                &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
      .Accessor("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::ChildForceExpandHeight,
                &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
}

// The canvas holds its camera as a Projector, while the field names the object carrying it. The
// dynamic_cast crosses from that interface to the component; it gives null when no camera is set
// or the projector is not a component, and the field then reads as an empty reference.
Ref<Object> CameraObject(const Canvas& canvas) {
  auto* camera = dynamic_cast<Component*>(canvas.WorldCamera());
  return camera ? Ref<Object>(&camera->GetObject()) : Ref<Object>();
}

// The way back from CameraObject: searches the object's components for the first one that is a
// Projector. If an object carries several, component order decides, whichever of them the canvas
// had before.
void SetCameraObject(Canvas& canvas, Ref<Object> object) {
  // Each failed cast in the loop writes null here again, so an empty reference and an object
  // without a projector both end in SetWorldCamera(nullptr), which replaces the camera set before.
  Projector* projector = nullptr;
  if (Object* o = object.Get())
    for (Component* c : o->Components())
      if ((projector = dynamic_cast<Projector*>(c))) break;
  canvas.SetWorldCamera(projector);
}

}  // namespace

// Adds the kinds one by one to the global registry. To make a new setting of a component available
// as a field, extend its entry here; a setting missing from the list is not described to the
// registry at all.
void RegisterUiTypes() {
  // A reference to the shared registry, not a copy, so the entries outlast this call.
  ComponentKinds& kinds = ComponentKinds::Global();

  // Registered through RegisterTransform, unlike the ordinary components below. Outside a
  // canvas-driven root, position and anchoredPosition are two views of the same x and y: writing
  // one updates the other, so the later write wins. Depth is reachable only through position. The
  // anchor and pivot setters keep the anchored position and move the local one, so the order in
  // which these fields are written matters.
  kinds.RegisterTransform<RectTransform>(
      "RectTransform",
      FieldsOf<RectTransform>()
          .Accessor("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
          .Accessor("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
          .Accessor("scale", &Transform::LocalScale, &Transform::SetLocalScale)
          .Accessor("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
          .Accessor("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
          .Accessor("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
          .Accessor("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
          .Accessor("anchoredPosition", &RectTransform::AnchoredPosition,
                    &RectTransform::SetAnchoredPosition),
      [](const Component& from, Component& to, FieldCopyContext&) {
        // Copies the whole rectangle in one step instead of going through the setters, each of
        // which would refresh and could notify listeners with only some values copied. The casts
        // are unchecked, so both components must be RectTransforms. The context stays unnamed
        // because nothing copied here refers to another object.
        static_cast<RectTransform&>(to).CopyLocalValues(static_cast<const RectTransform&>(from));
      });

  // worldCamera is bound to the two free functions above, since the field is an object reference
  // and the canvas wants a Projector. Render mode and scale mode each carry their own name table,
  // and a new enumerator needs a row there to have a name.
  kinds.Register<Canvas>(
      "Canvas",
      FieldsOf<Canvas>()
          .Accessor("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode,
                    EnumNames<RenderMode>({{"Overlay", RenderMode::Overlay},
                                           {"Camera", RenderMode::Camera},
                                           {"World", RenderMode::World}}))
          .Accessor("worldCamera", &CameraObject, &SetCameraObject)
          .Accessor("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
          .Accessor("sortingLayer", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName)
          .Accessor("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
          .Accessor("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
          .Accessor("scaleMode", &Canvas::GetScaleMode, &Canvas::SetScaleMode,
                    EnumNames<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                          {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}}))
          .Accessor("scaleFactor", &Canvas::ScaleFactorSetting, &Canvas::SetScaleFactorSetting)
          .Accessor("referenceResolution", &Canvas::ReferenceResolution, &Canvas::SetReferenceResolution)
          .Accessor("matchWidthOrHeight", &Canvas::MatchWidthOrHeight, &Canvas::SetMatchWidthOrHeight)
          .Accessor("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit,
                    &Canvas::SetReferencePixelsPerUnit)
          .Accessor("additionalShaderChannels", &Canvas::AdditionalShaderChannels,
                    &Canvas::SetAdditionalShaderChannels)
          .Accessor("pixelPerfect", &Canvas::PixelPerfect, &Canvas::SetPixelPerfect));
  // These fields bind straight to the group's getters and setters, with no conversion and no name
  // table in between.
  kinds.Register<CanvasGroup>(
      "CanvasGroup",
      FieldsOf<CanvasGroup>()
          .Accessor("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
          .Accessor("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
          .Accessor("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
          .Accessor("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups,
                    &CanvasGroup::SetIgnoreParentGroups));
  // An empty field list still registers the kind under its name; it only means that there are no
  // settings to describe. RectClip below is the same.
  kinds.Register<CanvasHitTester>("CanvasHitTester", FieldList{});
  kinds.Register<RectClip>("RectClip", FieldList{});

  // The base class is a kind of its own, with just the shared graphic fields. InputField's
  // placeholder also refers to this type.
  kinds.Register<Graphic>("Graphic", GraphicFields<Graphic>());
  // Adds the sprite and fill settings to the shared graphic fields. type and fillMethod are given
  // by name; fillOrigin has no name table and passes in the type its accessors use.
  kinds.Register<Image>(
      "Image", GraphicFields<Image>()
                   .Accessor("sprite", &Image::GetSprite, &Image::SetSprite)
                   .Accessor("type", &Image::GetType, &Image::SetType,
                             EnumNames<Image::Type>({{"Simple", Image::Type::Simple},
                                                     {"Sliced", Image::Type::Sliced},
                                                     {"Filled", Image::Type::Filled}}))
                   .Accessor("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod,
                             EnumNames<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                                           {"Vertical", Image::FillMethod::Vertical},
                                                           {"Radial90", Image::FillMethod::Radial90},
                                                           {"Radial180", Image::FillMethod::Radial180},
                                                           {"Radial360", Image::FillMethod::Radial360}}))
                   .Accessor("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
                   .Accessor("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
                   .Accessor("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
                   .Accessor("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect));
  // Starts from the shared graphic fields too. uvRect needs a pair of lambdas, because the
  // component works with a Rect and the field with a Vector4.
  kinds.Register<RawImage>("RawImage", GraphicFields<RawImage>()
                                           .Accessor("texture", &RawImage::GetTexture, &RawImage::SetTexture)
                                           .Accessor(
                                               "uvRect",
                                               [](const RawImage& r) {
                                                 // The last two components are width and height, not
                                                 // the far corner: (0.5, 0, 0.5, 1) starts at x = 0.5
                                                 // and reaches x = 1.
                                                 const Rect uv = r.UVRect();
                                                 return Vector4{uv.x, uv.y, uv.width, uv.height};
                                               },
                                               [](RawImage& r, Vector4 v) {
                                                 // Must read the components in the order the getter
                                                 // wrote them, or a value would change when read and
                                                 // written back.
                                                 r.SetUVRect({v.x, v.y, v.z, v.w});
                                               }));
  // Both overflow fields have an "Overflow" entry, but each belongs to a different enum, so they
  // need separate tables. The alignment names come from the table shared with the layout groups.
  kinds.Register<Text>(
      "Text", GraphicFields<Text>()
                  .Accessor("text", &Text::GetText, &Text::SetText)
                  .Accessor("font", &Text::GetFont, &Text::SetFont)
                  .Accessor("fontSize", &Text::FontSize, &Text::SetFontSize)
                  .Accessor("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle,
                            EnumNames<FontStyle>({{"Normal", FontStyle::Normal},
                                                  {"Bold", FontStyle::Bold},
                                                  {"Italic", FontStyle::Italic},
                                                  {"BoldAndItalic", FontStyle::BoldAndItalic}}))
                  .Accessor("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
                  .Accessor("richText", &Text::RichText, &Text::SetRichText)
                  .Accessor("alignment", &Text::Alignment, &Text::SetAlignment, AnchorNames())
                  .Accessor("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow,
                            EnumNames<HorizontalWrap>(
                                {{"Wrap", HorizontalWrap::Wrap}, {"Overflow", HorizontalWrap::Overflow}}))
                  .Accessor("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow,
                            EnumNames<VerticalWrap>({{"Truncate", VerticalWrap::Truncate},
                                                     {"Overflow", VerticalWrap::Overflow}})));

  // Only the shared control field is described. What a press does is not among the fields and has
  // to be connected in code.
  kinds.Register<Button>("Button", ControlFields<Button>());
  // isOn is written through the WithoutNotify setter, as are the values of the slider, scrollbar
  // and dropdown and the input field's text; follow the same pattern for a new control. The group
  // is wrapped in a Ref for reading and unwrapped for writing, and an empty reference hands null
  // to SetGroup.
  kinds.Register<Toggle>("Toggle",
                         ControlFields<Toggle>()
                             .Accessor("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
                             .Accessor(
                                 "group", [](const Toggle& t) { return Ref<ToggleGroup>(t.Group()); },
                                 [](Toggle& t, Ref<ToggleGroup> g) { t.SetGroup(g.Get()); }));
  // The group does not list its toggles. Membership is described from the other side, by the group
  // field of each Toggle.
  kinds.Register<ToggleGroup>("ToggleGroup",
                              FieldsOf<ToggleGroup>().Accessor("allowSwitchOff", &ToggleGroup::AllowSwitchOff,
                                                               &ToggleGroup::SetAllowSwitchOff));
  // The range and the whole-number setting are listed ahead of value, the setting they bear on.
  // The four directions go by name, so the numeric values of the enumerators do not matter to the
  // field.
  kinds.Register<Slider>(
      "Slider",
      ControlFields<Slider>()
          .Accessor("minValue", &Slider::MinValue, &Slider::SetMinValue)
          .Accessor("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
          .Accessor("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
          .Accessor("value", &Slider::Value, &Slider::SetValueWithoutNotify)
          .Accessor("direction", &Slider::GetDirection, &Slider::SetDirection,
                    EnumNames<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                                  {"RightToLeft", Slider::Direction::RightToLeft},
                                                  {"BottomToTop", Slider::Direction::BottomToTop},
                                                  {"TopToBottom", Slider::Direction::TopToBottom}})));
  // Holds just the handle's value and size besides the shared control field. The link to a scroll
  // rect is described there, by its two scrollbar fields.
  kinds.Register<Scrollbar>("Scrollbar",
                            ControlFields<Scrollbar>()
                                .Accessor("value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify)
                                .Accessor("size", &Scrollbar::Size, &Scrollbar::SetSize));
  // The caption parts are component references, wrapped and unwrapped like the toggle's group. The
  // options are listed ahead of value, which selects among them.
  kinds.Register<Dropdown>(
      "Dropdown", ControlFields<Dropdown>()
                      .Accessor(
                          "captionText", [](const Dropdown& d) { return Ref<Text>(d.CaptionText()); },
                          [](Dropdown& d, Ref<Text> t) { d.SetCaptionText(t.Get()); })
                      .Accessor(
                          "captionImage", [](const Dropdown& d) { return Ref<Image>(d.CaptionImage()); },
                          [](Dropdown& d, Ref<Image> i) { d.SetCaptionImage(i.Get()); })
                      .Accessor(
                          "options",
                          [](const Dropdown& d) {
                            // Reads back only the text of each option, in list order; anything
                            // else an option holds does not pass through this field.
                            std::vector<std::string> texts;
                            for (const auto& option : d.Options()) texts.push_back(option.text);
                            return texts;
                          },
                          [](Dropdown& d, std::vector<std::string> texts) {
                            // Setting the field replaces the list. Without the clear, writing
                            // three texts to a dropdown with two options would leave five, and
                            // reading and writing back the same list would double it.
                            d.ClearOptions();
                            d.AddOptions(texts);
                          })
                      .Accessor("value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify));
  // The placeholder is typed as Graphic, so a Text or an Image can serve, while textComponent must
  // be a Text. The character limit is listed ahead of the text it applies to.
  kinds.Register<InputField>(
      "InputField",
      ControlFields<InputField>()
          .Accessor(
              "textComponent", [](const InputField& f) { return Ref<Text>(f.TextComponent()); },
              [](InputField& f, Ref<Text> t) { f.SetTextComponent(t.Get()); })
          .Accessor(
              "placeholder", [](const InputField& f) { return Ref<Graphic>(f.Placeholder()); },
              [](InputField& f, Ref<Graphic> g) { f.SetPlaceholder(g.Get()); })
          .Accessor("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
          .Accessor("text", &InputField::GetText, &InputField::SetTextWithoutNotify));

  // Minimum, preferred and flexible sizes are separate fields for width and height, so one axis
  // can be set without touching the other.
  kinds.Register<LayoutElement>(
      "LayoutElement",
      FieldsOf<LayoutElement>()
          .Accessor("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
          .Accessor("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
          .Accessor("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
          .Accessor("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
          .Accessor("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
          .Accessor("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
          .Accessor("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
          .Accessor("layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority));
  // This kind and the vertical one share an identical field list. The direction is not a field but
  // follows from the component type, so changing it means using the other kind.
  kinds.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", LineGroupFields<HorizontalLayoutGroup>());
  kinds.Register<VerticalLayoutGroup>("VerticalLayoutGroup", LineGroupFields<VerticalLayoutGroup>());
  // Repeats the padding conversion and the alignment names used by the line groups, then adds the
  // grid's own settings. Its spacing is bound to the grid's own accessor, not to the one the line
  // groups use. constraint and constraintCount are two separate fields, and the count is not
  // derived from the chosen constraint.
  kinds.Register<GridLayoutGroup>(
      "GridLayoutGroup",
      FieldsOf<GridLayoutGroup>()
          .Accessor(
              "padding", [](const GridLayoutGroup& g) { return PaddingOf(g.Padding()); },
              [](GridLayoutGroup& g, Vector4 v) { g.SetPadding(PaddingFrom(v)); })
          .Accessor("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment,
                    AnchorNames())
          .Accessor("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
          .Accessor("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
          .Accessor("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner,
                    EnumNames<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                        {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                        {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                        {"LowerRight", GridLayoutGroup::Corner::LowerRight}}))
          .Accessor("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis,
                    EnumNames<GridLayoutGroup::Axis>({{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                                      {"Vertical", GridLayoutGroup::Axis::Vertical}}))
          .Accessor("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint,
                    EnumNames<GridLayoutGroup::Constraint>(
                        {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                         {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                         {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}}))
          .Accessor("constraintCount", &GridLayoutGroup::ConstraintCount,
                    &GridLayoutGroup::SetConstraintCount));
  // Both axes use the same fit modes, so a single table is built and passed to both accessors; a
  // mode added here gets its name in horizontalFit and verticalFit alike.
  const auto fitNames =
      EnumNames<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                             {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                             {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
  kinds.Register<ContentSizeFitter>("ContentSizeFitter",
                                    FieldsOf<ContentSizeFitter>()
                                        .Accessor("horizontalFit", &ContentSizeFitter::HorizontalFit,
                                                  &ContentSizeFitter::SetHorizontalFit, fitNames)
                                        .Accessor("verticalFit", &ContentSizeFitter::VerticalFit,
                                                  &ContentSizeFitter::SetVerticalFit, fitNames));

  // The content, viewport and scrollbars are references to other components, wrapped in Ref for
  // reading and passed on as raw pointers for writing, so an empty reference sets null. A
  // RecyclingList on the same object depends on the first two: without a content or a viewport its
  // scroll position reads 0, and without a content it shows no cells.
  kinds.Register<ScrollRect>(
      "ScrollRect",
      FieldsOf<ScrollRect>()
          .Accessor(
              "content", [](const ScrollRect& s) { return Ref<RectTransform>(s.Content()); },
              [](ScrollRect& s, Ref<RectTransform> r) { s.SetContent(r.Get()); })
          .Accessor(
              "viewport", [](const ScrollRect& s) { return Ref<RectTransform>(s.Viewport()); },
              [](ScrollRect& s, Ref<RectTransform> r) { s.SetViewport(r.Get()); })
          .Accessor("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
          .Accessor("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
          .Accessor(
              "movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType,
              EnumNames<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                   {"Clamped", ScrollRect::MovementType::Clamped}}))
          .Accessor(
              "horizontalScrollbar",
              [](const ScrollRect& s) { return Ref<Scrollbar>(s.HorizontalScrollbar()); },
              [](ScrollRect& s, Ref<Scrollbar> b) { s.SetHorizontalScrollbar(b.Get()); })
          .Accessor(
              "verticalScrollbar", [](const ScrollRect& s) { return Ref<Scrollbar>(s.VerticalScrollbar()); },
              [](ScrollRect& s, Ref<Scrollbar> b) { s.SetVerticalScrollbar(b.Get()); }));
  // These setters only store their values. Offsets and content length change at the next Reload,
  // while orientation switches the axis used for scrolling at once, so reload after changing it.
  // The data source is not a field: it has to be given in code through SetSource, and until then
  // the list stays empty.
  kinds.Register<RecyclingList>(
      "RecyclingList",
      FieldsOf<RecyclingList>()
          .Accessor(
              "orientation", &RecyclingList::GetOrientation, &RecyclingList::SetOrientation,
              EnumNames<RecyclingList::Orientation>({{"Vertical", RecyclingList::Orientation::Vertical},
                                                     {"Horizontal", RecyclingList::Orientation::Horizontal}}))
          .Accessor("spacing", &RecyclingList::Spacing, &RecyclingList::SetSpacing)
          .Accessor(
              "padding", [](const RecyclingList& l) { return PaddingOf(l.Padding()); },
              [](RecyclingList& l, Vector4 v) { l.SetPadding(PaddingFrom(v)); }));
  // No fields, because the cell's two indices and its template id are run-time state owned by the
  // list. GetPooledCell stamps the template id on a new copy itself, and RefreshActiveCells and
  // Recycle maintain the indices.
  kinds.Register<RecyclingCell>("RecyclingCell", FieldList{});
}

}  // namespace engine
