#include "app/console/ScreenReader.h"

#include <set>
#include <typeinfo>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/EnumText.h"
#include "ui/LockWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"
#include "ui/UIWindow.h"

namespace tv::app {
namespace {

bool IsControl(const engine::Object& object) {
  return object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>() ||
         object.GetComponent<engine::InputField>();
}

bool IsShownText(const engine::Text* text) {
  return text && text->IsActiveAndEnabled() && !text->GetText().empty();
}

const engine::Text* FindLabel(const engine::Object& object, bool isRoot) {
  if (!ScreenReader::IsShown(object)) return nullptr;
  if (!isRoot && IsControl(object)) return nullptr;
  for (const engine::Text* text : object.GetComponents<engine::Text>())
    if (IsShownText(text)) return text;
  for (const engine::Object* child : object.Children())
    if (const engine::Text* found = FindLabel(*child, false)) return found;
  return nullptr;
}

size_t ShownChildCount(const engine::Object& object) {
  size_t count = 0;
  for (const engine::Object* child : object.Children())
    if (child->IsActiveSelf()) ++count;
  return count;
}

// One window's tree: every element of an object on one line, indented by the object's depth.
class TreeWriter {
 public:
  explicit TreeWriter(std::string& out) : out_(out) {}

  void Object(const engine::Object& object, int depth) {
    if (!ScreenReader::IsShown(object)) return;
    const std::string indent(static_cast<size_t>(2 * (depth < 1 ? 1 : depth)), ' ');
    if (const auto* field = Enabled(object.GetComponent<engine::InputField>())) {
      Consume(field->TextComponent());
      Consume(field->Placeholder());
      Line(indent + "input " + object.Name() + " " + ScreenReader::Quote(field->GetText()) +
           Inactive(*field));
    }
    if (const auto* toggle = Enabled(object.GetComponent<engine::Toggle>())) {
      std::string line = indent + "toggle " + object.Name();
      if (const engine::Text* label = Label(object)) line += " " + ScreenReader::Quote(label->GetText());
      Line(line + (toggle->IsOn() ? " on" : " off") + Inactive(*toggle));
    }
    if (const auto* button = Enabled(object.GetComponent<engine::Button>())) {
      const engine::Text* label = Label(object);
      Line(indent + "button " + (label ? ScreenReader::Quote(label->GetText()) : object.Name()) +
           Inactive(*button));
    }
    if (const auto* list = Enabled(object.GetComponent<engine::ScrollRect>())) {
      const size_t items = list->Content() ? ShownChildCount(list->Content()->GetObject()) : 0;
      Line(indent + "list " + object.Name() + ": " + std::to_string(items) +
           (items == 1 ? " item" : " items"));
    }
    for (const engine::Text* text : object.GetComponents<engine::Text>())
      if (IsShownText(text) && !consumed_.contains(text)) Line(indent + ScreenReader::Quote(text->GetText()));
    for (const engine::Object* child : object.Children()) Object(*child, depth + 1);
  }

 private:
  template <class C>
  static const C* Enabled(const C* component) {
    return component && component->IsActiveAndEnabled() ? component : nullptr;
  }
  static std::string Inactive(const engine::Control& control) {
    return control.IsInteractable() ? "" : " (not interactable)";
  }
  const engine::Text* Label(const engine::Object& control) {
    const engine::Text* label = ScreenReader::LabelOf(control);
    Consume(label);
    return label;
  }
  void Consume(const engine::Component* component) {
    if (component) consumed_.insert(component);
  }
  void Line(const std::string& line) { out_ += line + "\n"; }

  std::string& out_;
  std::set<const engine::Component*> consumed_;
};

void DescribeLock(std::string& out) {
  const tv::LockWindow* lock = tv::LockWindow::instance;
  if (!lock || lock->lockSet.empty()) return;
  out += "input lock: held by ";
  for (size_t i = 0; i < lock->lockSet.size(); ++i) out += (i ? ", " : "") + lock->lockSet[i];
  out += "\n";
}

void DescribeRedDots(std::string& out) {
  const tv::RedDotComponent* dots = tv::RedDotComponent::instance;
  if (!dots) return;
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

std::vector<ScreenReader::Window> ScreenReader::VisibleWindows() {
  std::vector<Window> windows;
  const tv::UI* ui = tv::UI::instance;
  if (!ui) return windows;
  for (auto layer = ui->mWindowDic.rbegin(); layer != ui->mWindowDic.rend(); ++layer) {
    const tv::UI::WindowList& list = layer->second;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
      tv::UIWindow* window = entry->Get();
      if (!window || !window->GetObject().IsActiveInTree()) continue;
      windows.push_back({window, engine::TypeRegistry::Global().NameOf(typeid(*window)), layer->first});
    }
  }
  return windows;
}

bool ScreenReader::IsShown(const engine::Object& object) {
  return object.IsActiveInTree() && engine::CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

tv::UIWindow* ScreenReader::WindowOf(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->Parent())
    if (tv::UIWindow* window = o->GetComponent<tv::UIWindow>()) return window;
  return nullptr;
}

std::string ScreenReader::PathOf(const engine::Object& object) {
  const tv::UIWindow* window = WindowOf(object);
  const engine::Object* top = window ? &window->GetObject() : nullptr;
  std::string path;
  const engine::Object* o = &object;
  for (; o && o != top; o = o->Parent()) path = "/" + o->Name() + path;
  if (!window) return path.substr(1);
  return engine::TypeRegistry::Global().NameOf(typeid(*window)) + path;
}

const engine::Text* ScreenReader::LabelOf(const engine::Object& object) {
  return FindLabel(object, true);
}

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
  if (!tv::UI::instance) {
    out += "no window manager yet\n";
  } else if (windows.empty()) {
    out += "no window is visible\n";
  }
  for (const Window& window : windows) {
    out += window.name + " (" + std::string(tv::ToText(window.layer)) + " layer)\n";
    TreeWriter(out).Object(window.window->GetObject(), 0);
  }
  DescribeLock(out);
  DescribeRedDots(out);
  return out;
}

}  // namespace tv::app
