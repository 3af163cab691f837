/*
 * Finds the first component on an object, in Components() order, that the caller's test accepts.
 */
#include "engine/assets/FieldList.h"

#include "engine/core/Object.h"

namespace engine::detail {

Component* FindComponentOn(Object& object, bool (*isTarget)(const Component&)) {
  for (Component* component : object.Components())
    if (isTarget(*component)) return component;
  return nullptr;
}

}  // namespace engine::detail
