#pragma once
// Reads what the phone would show from the window manager's lists, as text: the visible windows, top
// layer first and each layer's list from its last entry (a window counts while its object is active in
// the hierarchy), each with its class name and, indented by depth in its tree, the labels and the
// controls that are shown (input fields, toggles, scroll lists, and as buttons everything else a press or
// click would reach); then the live toasts, the input lock while it is held, and the red dots with a
// count. An object counts as shown while it is active in the hierarchy and no enabled canvas group at or
// above it brings the alpha to 0. The same state always gives the same text.
//
// Names: an object whose shown siblings share its name is named with its place among them, counted from
// 1 ("Item[2]"), in paths and wherever the screen shows a name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "ui/UIEnums.h"

namespace engine {
class Text;
}  // namespace engine

namespace tv {
class PortMap;
class UILitAlertItem;
class UIWindow;
}  // namespace tv

namespace tv::app {

class ScreenReader {
 public:
  struct Window {
    tv::UIWindow* window;
    // The registered class name.
    std::string name;
    tv::EUIWindowLayer layer;
  };

  // A control the screen lists, under the name a command finds it by: an input field, a toggle or a
  // scroll list by its object's name, a button by its label, or by its object's name when it has none.
  struct Element {
    enum class Kind { Input, Toggle, Button, List };
    Kind kind;
    std::string name;
    // A toggle's or a button's label, or null.
    const engine::Text* label = nullptr;
  };

  // The visible windows, top first; none without a window manager.
  static std::vector<Window> VisibleWindows();
  static bool IsShown(const engine::Object& object);
  // The window the object belongs to (its own, for a window's root), or null.
  static tv::UIWindow* WindowOf(const engine::Object& object);
  // "Class/child/…/object" from the object's window, else the names from its root; each name as NameOf.
  static std::string PathOf(const engine::Object& object);
  // The object's name, with its place among its shown siblings of that name when there are several.
  static std::string NameOf(const engine::Object& object);
  // Whether a finger's press or click on the object would reach a handler on it: an active and enabled
  // handler component, as the event system delivers them.
  static bool TakesClicks(const engine::Object& object);
  // The controls the object itself is, in the order the screen lists them; none for an object not shown.
  static std::vector<Element> ElementsOf(const engine::Object& object);
  // The toasts on the screen, oldest first, and one as the console prints it: its title (when it has
  // one) and its text, quoted.
  static std::vector<tv::UILitAlertItem*> Toasts();
  static std::string ToastText(const tv::UILitAlertItem& toast);
  // The first shown, non-empty label at or below the object, outside any nested control; null for none.
  static const engine::Text* LabelOf(const engine::Object& object);
  // The text as the console prints and reads it: in double quotes, with \ " and line breaks escaped.
  static std::string Quote(std::string_view text);
  // A message under a title, both quoted: "title": "text", or only "text" when the title is empty.
  static std::string Titled(std::string_view title, std::string_view text);

  // The whole screen text.
  static std::string Describe();

  // The port map while it is shown, else null.
  static tv::PortMap* ShownPortMap();
  // "port map:" with the camera's x, each building (name, level, the overlay group shown) and the ship.
  static std::string DescribePortMap(const tv::PortMap& map);
};

}  // namespace tv::app
