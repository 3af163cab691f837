#pragma once
// The tag names the window manager's screen fit reads (UIWindow::FixOne); window templates put them on
// the objects that must follow the screen's shape.
#include <string_view>

namespace tv {

struct Constant {
  static constexpr std::string_view FIX_SCALE = "FixScale";
  static constexpr std::string_view FIX_SCALE_X = "FixScaleX";
  static constexpr std::string_view FIX_SCALE_Y = "FixScaleY";
  static constexpr std::string_view FIX_SCALE_AND_HEIGHT = "FixScaleAndHeight";
  static constexpr std::string_view FIX_TOP = "FixTop";
  static constexpr std::string_view FIX_BOTTOM = "FixBottom";
  static constexpr std::string_view FIX_TOP_AND_BOTTOM = "FixTopAndBottom";
  static constexpr std::string_view UNLIMIT_FIX_SCALE_Y = "UnLimitFixScaleY";
  static constexpr std::string_view FIX_EXPAND = "FixExpand";
};

}  // namespace tv
