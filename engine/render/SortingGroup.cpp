/*
 * Resolves the group's layer name by the same lookup renderers use.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Renderer.h"

namespace engine {

int32_t SortingGroup::SortingLayerValue() const {
  return Renderer::SortingLayerValueOf(GetRuntime(), sortingLayer_);
}

}  // namespace engine
