#pragma once
// Reads what the phone would show from the window manager's lists, as text: the visible windows, top
// layer first and each layer's list from its last entry (a window counts while its object is active in
// the hierarchy), each with its class name and, indented by depth in its tree, the labels, buttons,
// toggles, input fields and scroll lists that are shown; then the input lock while it is held, and the
// red dots with a count. An object counts as shown while it is active in the hierarchy and no enabled
// canvas group at or above it brings the alpha to 0. The same state always gives the same text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "ui/UIEnums.h"

namespace engine {
class Text;
}

namespace tv {
class UIWindow;
}

namespace tv::app {

class ScreenReader {
 public:
  struct Window {
    tv::UIWindow* window;
    // The registered class name.
    std::string name;
    tv::EUIWindowLayer layer;
  };

  // The visible windows, top first; none without a window manager.
  static std::vector<Window> VisibleWindows();
  static bool IsShown(const engine::Object& object);
  // The window the object belongs to (its own, for a window's root), or null.
  static tv::UIWindow* WindowOf(const engine::Object& object);
  // "Class/child/…/object" from the object's window, else the names from its root.
  static std::string PathOf(const engine::Object& object);
  // The first shown, non-empty label at or below the object, outside any nested control; null for none.
  static const engine::Text* LabelOf(const engine::Object& object);
  // The text as the console prints and reads it: in double quotes, with \ " and line breaks escaped.
  static std::string Quote(std::string_view text);

  // The whole screen text.
  static std::string Describe();
};

}  // namespace tv::app
