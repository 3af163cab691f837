#pragma once
// Interface utilities: the world position of a rectangle's centre, and opening a web address in the
// platform's browser. Main loop only.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {
class RectTransform;
}

namespace tv {

class UtilUI {
 public:
  UtilUI() = delete;

  // The rectangle's local position corrected to its centre for a pivot other than 0.5 (by its width and
  // height), moved by the offsets, then taken from its parent's space to world space.
  static engine::Vector3 GetUICenterWorldPosition(const engine::RectTransform& rect, float offsetX = 0,
                                                  float offsetY = 0);

  // Opens the address through the platform; an empty address does nothing. With isAddHttps an address
  // without a scheme (no leading letter, then letters, digits, "+", "-" or ".", then "://") gets
  // "https://" in front, and the result is logged; an address with any scheme is opened as given.
  static void OpenURL(std::string_view address, bool isAddHttps,
                      engine::Runtime& runtime = engine::Runtime::Current());
};

}  // namespace tv
