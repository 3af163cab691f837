#pragma once
// Growing and shrinking arrays by replacement, for arrays that may be none.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace tv {

class ArrayHelper {
 public:
  // The array replaced by a copy one longer with the element last (none becomes a one-element array);
  // returns the element.
  template <class T>
  static T AddArrayElement(std::optional<std::vector<T>>& array, T element) {
    std::vector<T> grown = array.value_or(std::vector<T>{});
    grown.push_back(element);
    array = std::move(grown);
    return element;
  }
  template <class T>
  static T AddArrayElement(std::optional<std::vector<T>>& array) {
    return AddArrayElement(array, T{});
  }

  // The array without the element at index, order kept. An index outside the array writes the engine
  // warning "invalid index in DeleteArrayElement: " + index and changes nothing.
  template <class T>
  static void DeleteArrayElement(std::optional<std::vector<T>>& array, int32_t index) {
    if (!array || index < 0 || static_cast<size_t>(index) >= array->size()) {
      engine::Log::Warning("invalid index in DeleteArrayElement: " + std::to_string(index));
      return;
    }
    std::vector<T> shrunk;
    shrunk.reserve(array->size() - 1);
    for (size_t i = 0; i < array->size(); ++i)
      if (i != static_cast<size_t>(index)) shrunk.push_back((*array)[i]);
    array = std::move(shrunk);
  }
};

}  // namespace tv
