/*
 * Turns the live UI tree into text and answers questions about it: what is shown, what an object
 * is called, which controls it is. Describe takes the windows from VisibleWindows and gives each
 * its own TreeWriter, then adds the port map, the toasts, the lock and the red dots. The printing
 * rests on ElementsOf, LabelOf and NameOf, so a change to one of them changes both the screen text
 * and the names others look up. Nothing is cached: every call reads the singletons and the tree as
 * they stand, and the pointers handed out last only as long as the objects behind them.
 */
#include "app/console/ScreenReader.h"

#include <cstdio>
#include <set>
#include <typeinfo>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/EnumText.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilityAssembly.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortMapBuilding.h"
#include "port/PortMapShip.h"
#include "port/UIPortBuildingAppend.h"
#include "ui/LockWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"
#include "ui/UILitAlertItem.h"
#include "ui/UILitAlertWindow.h"
#include "ui/UIWindow.h"

namespace tv::app {
namespace {

// A control of its own: its labels are not its parent's.
bool IsControl(const engine::Object& object) {
  // The three component checks ignore the enabled state, so a disabled button, input field or
  // toggle still keeps its label from the control above it.
  return ScreenReader::TakesClicks(object) || object.GetComponent<engine::Button>() ||
         object.GetComponent<engine::InputField>() || object.GetComponent<engine::Toggle>();
}

// Maps null and disabled components alike to null, so the result of GetComponent can be tested in
// one step.
template <class C>
const C* Enabled(const C* component) {
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Looks at the component and its string only. The alpha is not checked here: FindLabel and
// TreeWriter::Object test IsShown on the object first.
bool IsShownText(const engine::Text* text) {
  return text && text->IsActiveAndEnabled() && !text->GetText().empty();
}

// Depth first: the object's own texts come before its children's, and a child's whole branch
// before the next child. A button whose first child has an empty text and whose second says "Buy"
// gets "Buy".
const engine::Text* FindLabel(const engine::Object& object, bool isRoot) {
  if (!ScreenReader::IsShown(object)) return nullptr;
  // The root is exempt because it is usually a control itself; without the flag a button would
  // never find its own label. A nested control ends its branch.
  if (!isRoot && IsControl(object)) return nullptr;
  for (const engine::Text* text : object.GetComponents<engine::Text>())
    if (IsShownText(text)) return text;
  for (const engine::Object* child : object.Children())
    if (const engine::Text* found = FindLabel(*child, false)) return found;
  return nullptr;
}

// Counts direct children by their own active flag, not by IsShown, so neither an inactive ancestor
// nor a zero alpha changes the number.
size_t ShownChildCount(const engine::Object& object) {
  size_t count = 0;
  for (const engine::Object* child : object.Children())
    if (child->IsActiveSelf()) ++count;
  return count;
}

// One window's tree: every element of an object on one line, indented by the object's depth.
class TreeWriter {
 public:
  // Keeps a reference, so the string must outlive the writer.
  explicit TreeWriter(std::string& out) : out_(out) {}

  // Parents are written before children, and that order matters: a control marks its label as
  // consumed before the walk reaches the text below it, which would otherwise be printed a second
  // time.
  void Object(const engine::Object& object, int depth) {
    // Returning here drops the whole subtree, not just this object's line.
    if (!ScreenReader::IsShown(object)) return;
    // Toasts have their own list.
    if (object.GetComponent<tv::UILitAlertItem>()) return;
    // Depths 0 and 1 both give two spaces and depth 2 gives four, so everything in a window is set
    // in from its name, which stands at column 0.
    const std::string indent(static_cast<size_t>(2 * (depth < 1 ? 1 : depth)), ' ');
    for (const ScreenReader::Element& element : ScreenReader::ElementsOf(object)) {
      Consume(element.label);
      Line(indent + Describe(object, element));
    }
    // Only texts that no control has claimed, whether a control on this object or one further up.
    for (const engine::Text* text : object.GetComponents<engine::Text>())
      if (IsShownText(text) && !consumed_.contains(text)) Line(indent + ScreenReader::Quote(text->GetText()));
    for (const engine::Object* child : object.Children()) Object(*child, depth + 1);
  }

 private:
  // Counts on ElementsOf having found the matching component on this same object: the field,
  // toggle and list pointers are used without a null check. A new kind needs its case both here
  // and there.
  std::string Describe(const engine::Object& object, const ScreenReader::Element& element) {
    using Kind = ScreenReader::Element::Kind;
    switch (element.kind) {
      case Kind::Input: {
        const auto* field = object.GetComponent<engine::InputField>();
        // Both texts of the field are claimed, so the typed text and the placeholder do not appear
        // again as loose labels below it.
        Consume(field->TextComponent());
        Consume(field->Placeholder());
        return "input " + element.name + " " + ScreenReader::Quote(field->GetText()) + Inactive(field);
      }
      case Kind::Toggle: {
        const auto* toggle = object.GetComponent<engine::Toggle>();
        // Gives for example: toggle BtnMusic "Music" on. The object's name comes first because
        // that is the toggle's element name; the label is extra.
        return "toggle " + element.name +
               (element.label ? " " + ScreenReader::Quote(element.label->GetText()) : "") +
               (toggle->IsOn() ? " on" : " off") + Inactive(toggle);
      }
      case Kind::Button:
        // A label is quoted and an object's name is not, which tells the two apart on the screen.
        // An object that takes clicks without an enabled Control gets no "not interactable" mark.
        return "button " + (element.label ? ScreenReader::Quote(element.label->GetText()) : element.name) +
               Inactive(Enabled(object.GetComponent<engine::Control>()));
      case Kind::List: {
        const auto* list = object.GetComponent<engine::ScrollRect>();
        // A scroll view without content counts as 0 items.
        const size_t items = list->Content() ? ShownChildCount(list->Content()->GetObject()) : 0;
        return "list " + element.name + ": " + std::to_string(items) + (items == 1 ? " item" : " items");
      }
    }
    return {};
  }
  // Null means there is no control to ask, and gives no mark.
  static std::string Inactive(const engine::Control* control) {
    return !control || control->IsInteractable() ? "" : " (not interactable)";
  }
  // Accepts null, since an element may have no label and a field no placeholder.
  void Consume(const engine::Component* component) {
    if (component) consumed_.insert(component);
  }
  void Line(const std::string& line) { out_ += line + "\n"; }

  std::string& out_;
  // Holds components by address, so two texts with the same string are tracked apart. It grows
  // over one window's walk and is never cleared.
  std::set<const engine::Component*> consumed_;
};

void DescribeToasts(std::string& out) {
  const std::vector<tv::UILitAlertItem*> toasts = ScreenReader::Toasts();
  // No heading without toasts; the lock and the red dots are left out in the same way when there
  // is nothing to tell.
  if (toasts.empty()) return;
  out += "toasts:\n";
  for (const tv::UILitAlertItem* toast : toasts) out += "  " + ScreenReader::ToastText(*toast) + "\n";
}

void DescribeLock(std::string& out) {
  const tv::LockWindow* lock = tv::LockWindow::instance;
  if (!lock || lock->lockSet.empty()) return;
  out += "input lock: held by ";
  // The separator goes before every holder but the first: two holders A and B give "A, B".
  for (size_t i = 0; i < lock->lockSet.size(); ++i) out += (i ? ", " : "") + lock->lockSet[i];
  out += "\n";
}

void DescribeRedDots(std::string& out) {
  const tv::RedDotComponent* dots = tv::RedDotComponent::instance;
  if (!dots) return;
  // Lines are gathered apart from the output, so the heading appears only when some count is not
  // 0, and an exception midway leaves no half-written section behind.
  std::string lines;
  try {
    for (const std::string& path : dots->RegisteredPaths()) {
      const auto node = dots->GetNode(path);
      if (node && node->GetCount() != 0) lines += "  " + path + " " + std::to_string(node->GetCount()) + "\n";
    }
  } catch (const std::exception&) {
    return;  // a facade without its module shows no dots
  }
  if (!lines.empty()) out += "red dots:\n" + lines;
}

}  // namespace

// Both loops run backwards. With layer 1 holding A, B and a later layer 2 holding C, the result is
// C, B, A.
std::vector<ScreenReader::Window> ScreenReader::VisibleWindows() {
  std::vector<Window> windows;
  const tv::UI* ui = tv::UI::instance;
  if (!ui) return windows;
  for (auto layer = ui->mWindowDic.rbegin(); layer != ui->mWindowDic.rend(); ++layer) {
    const tv::UI::WindowList& list = layer->second;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
      tv::UIWindow* window = entry->Get();
      // An entry may refer to no window, and a listed window may be inactive; both are skipped.
      // The alpha is not tested here, so a fully faded window is still named but prints no
      // content.
      if (!window || !window->GetObject().IsActiveInTree()) continue;
      // The typeid of the dereferenced pointer names the object's real class, not the UIWindow
      // base.
      windows.push_back({window, engine::TypeRegistry::Global().NameOf(typeid(*window)), layer->first});
    }
  }
  return windows;
}

bool ScreenReader::IsShown(const engine::Object& object) {
  return object.IsActiveInTree() && engine::CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

// Starts at the object itself and goes up, so the nearest window wins when windows are nested.
tv::UIWindow* ScreenReader::WindowOf(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->Parent())
    if (tv::UIWindow* window = o->GetComponent<tv::UIWindow>()) return window;
  return nullptr;
}

// Tries the port map first, then the window, then falls back to the tree's root. The path grows
// from the object upwards by putting each name in front.
std::string ScreenReader::PathOf(const engine::Object& object) {
  if (const tv::PortMap* map = ShownPortMap()) {
    const engine::Object* top = &map->GetObject();
    std::string path;
    for (const engine::Object* o = &object; o; o = o->Parent()) {
      // An object outside the map runs past its root without meeting this, and the path gathered
      // so far is dropped in favour of the window's.
      if (o == top) return "PORT" + path;
      path = "/" + NameOf(*o) + path;
    }
  }
  const tv::UIWindow* window = WindowOf(object);
  const engine::Object* top = window ? &window->GetObject() : nullptr;
  std::string path;
  const engine::Object* o = &object;
  for (; o && o != top; o = o->Parent()) path = "/" + NameOf(*o) + path;
  // Without a window the loop has run to the root, so the path holds at least one name and starts
  // with a slash, which is cut off. For a window's own root the path is empty and the class name
  // stands alone.
  if (!window) return path.substr(1);
  return engine::TypeRegistry::Global().NameOf(typeid(*window)) + path;
}

// Only shown siblings count. With three children named Item, the first of them hidden, the others
// become Item[1] and Item[2]; the number of an object can therefore change when a sibling is shown
// or hidden.
std::string ScreenReader::NameOf(const engine::Object& object) {
  const engine::Object* parent = object.Parent();
  if (!parent) return object.Name();
  size_t same = 0;
  size_t place = 0;
  for (const engine::Object* sibling : parent->Children()) {
    if (sibling->Name() != object.Name() || !IsShown(*sibling)) continue;
    ++same;
    if (sibling == &object) place = same;
  }
  // A place of 0 means that the object itself is not shown, so it has no number to give.
  if (same < 2 || place == 0) return object.Name();
  return object.Name() + "[" + std::to_string(place) + "]";
}

// One qualifying component is enough; each failed test moves on to the next component rather than
// ruling out the object.
bool ScreenReader::TakesClicks(const engine::Object& object) {
  for (engine::Component* component : object.Components()) {
    if (!dynamic_cast<engine::PointerClickHandler*>(component) &&
        !dynamic_cast<engine::PointerDownHandler*>(component))
      continue;
    if (component->IsDestroyPending()) continue;
    const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
    // A handler that is not a Behaviour has no enabled state to test and passes.
    if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
    // A label that takes no rays (a rich text's links) is never hit itself: it stays a label.
    const auto* graphic = dynamic_cast<const engine::Graphic*>(component);
    if (graphic && !graphic->RaycastTarget()) continue;
    return true;
  }
  return false;
}

// The printed screen and the lookup by name both take their controls from here.
std::vector<ScreenReader::Element> ScreenReader::ElementsOf(const engine::Object& object) {
  using Kind = Element::Kind;
  std::vector<Element> elements;
  if (!IsShown(object)) return elements;
  const bool field = Enabled(object.GetComponent<engine::InputField>());
  const bool toggle = Enabled(object.GetComponent<engine::Toggle>());
  if (field) elements.push_back({Kind::Input, NameOf(object)});
  if (toggle) elements.push_back({Kind::Toggle, NameOf(object), LabelOf(object)});
  // Input fields and toggles may handle clicks too, so they are ruled out first or they would be
  // listed twice. A scroll list is not exclusive: an object can be a button and a list at once.
  if (!field && !toggle && TakesClicks(object)) {
    const engine::Text* label = LabelOf(object);
    elements.push_back({Kind::Button, label ? label->GetText() : NameOf(object), label});
  }
  if (Enabled(object.GetComponent<engine::ScrollRect>())) elements.push_back({Kind::List, NameOf(object)});
  return elements;
}

// A missing window manager, alert window or content gives an empty list.
std::vector<tv::UILitAlertItem*> ScreenReader::Toasts() {
  std::vector<tv::UILitAlertItem*> toasts;
  const tv::UILitAlertWindow* window =
      tv::UI::instance ? tv::UI::instance->FindWindow<tv::UILitAlertWindow>() : nullptr;
  const engine::Transform* content = window ? window->transItemContent.Get() : nullptr;
  if (!content || !content->GetObject().IsActiveInTree()) return toasts;
  // In drawing order: each new toast is moved to the end.
  for (const engine::Object* item : content->GetObject().Children()) {
    auto* toast = item->GetComponent<tv::UILitAlertItem>();
    if (toast && toast->isUse && item->IsActiveInTree()) toasts.push_back(toast);
  }
  return toasts;
}

std::string ScreenReader::ToastText(const tv::UILitAlertItem& toast) {
  const engine::Text* title = toast.txtTitle.Get();
  const engine::Text* text = toast.txtTip.Get();
  // A missing text component reads as an empty string, so a toast without a title prints only its
  // quoted text.
  return Titled(title ? title->GetText() : "", text ? text->GetText() : "");
}

std::string ScreenReader::Titled(std::string_view title, std::string_view text) {
  return title.empty() ? Quote(text) : Quote(title) + ": " + Quote(text);
}

const engine::Text* ScreenReader::LabelOf(const engine::Object& object) {
  return FindLabel(object, true);
}

// The backslash is escaped as well as the quote, so that a real line break, written as \n, differs
// from a backslash followed by the letter n, written as \\n.
std::string ScreenReader::Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string ScreenReader::Describe() {
  std::string out;
  const std::vector<Window> windows = VisibleWindows();
  // Tells a missing window manager from one with nothing to show. The sections further down are
  // written in either case.
  if (!tv::UI::instance) {
    out += "no window manager yet\n";
  } else if (windows.empty()) {
    out += "no window is visible\n";
  }
  for (const Window& window : windows) {
    out += window.name + " (" + std::string(tv::ToText(window.layer)) + " layer)\n";
    // A fresh writer for each window, so the consumed texts start empty.
    TreeWriter(out).Object(window.window->GetObject(), 0);
  }
  if (const tv::PortMap* map = ShownPortMap()) out += DescribePortMap(*map);
  DescribeToasts(out);
  DescribeLock(out);
  DescribeRedDots(out);
  return out;
}

// The type lookup has to stay ahead of GetModule, which is asked only once the class is known to
// exist.
tv::PortMap* ScreenReader::ShownPortMap() {
  // A world without the port folder has no port map (and no port module to ask).
  if (!tv::Utility::Assembly::GetType(tv::FrameworkEntry::ModuleTypeName(tv::PortManager::kClassName)))
    return nullptr;
  const auto port = tv::FrameworkEntry::GetModule<tv::PortManager>();
  tv::PortMap* map = port ? port->GetPortMap() : nullptr;
  return map && map->IsActive() ? map : nullptr;
}

namespace {

// There is no default case, so a compiler can warn about an enumerator that is missing here. None
// and values outside the enum end at the last return.
const char* GroupName(tv::EPortAppendGroup group) {
  using G = tv::EPortAppendGroup;
  switch (group) {
    case G::Timer:
      return "upgrade timer";
    case G::Upgraded:
      return "upgrade finished";
    case G::Output:
      return "output";
    case G::CanUpgrade:
      return "can upgrade";
    case G::TradingRefresh:
      return "trading refresh";
    case G::Dispatch:
      return "dispatch";
    case G::None:
      break;
  }
  return "none";
}

}  // namespace

std::string ScreenReader::DescribePortMap(const tv::PortMap& map) {
  char camera[64];
  const engine::Camera* port = map.GetCamera();
  // The longest float has 39 digits before the point; with sign, point, two decimals and the
  // terminator that is 44 bytes of the 64. Without a camera the text is 0.00.
  std::snprintf(camera, sizeof camera, "%.2f", port ? port->GetTransform().Position().x : 0.0f);
  std::string out = "port map (camera x " + std::string(camera) + ")\n";
  for (const tv::PortMapBuilding* building : map.GetPortMapBuildings()) {
    const tv::PortBuilding* model = building->GetPortBuilding();
    const tv::UIPortBuildingAppend* append = building->GetAppend();
    // A building without a model or config prints as Lv.0, and one without an overlay as "overlay
    // none".
    out += "  building " + building->GetObject().Name() + " Lv." +
           std::to_string(model && model->m_config ? model->m_config->level : 0) + ", overlay " +
           GroupName(append ? append->ShownGroup() : tv::EPortAppendGroup::None) + "\n";
  }
  // The cast gives null both when there is no ship and when the special is of another class; the
  // line is then left out.
  if (const auto* ship = dynamic_cast<const tv::PortMapShip*>(map.GetSpecial(tv::EPortSpecial::Ship)))
    out += "  ship " + ship->GetManifestLoadResName() + "\n";
  return out;
}

}  // namespace tv::app
