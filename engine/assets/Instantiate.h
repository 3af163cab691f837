#pragma once
// Building templates into the scene and copying live objects.
//
// Both build the whole tree inactive, set every value (references resolved) and only then activate the
// root as authored, so Awake and OnEnable of the active part run inside the call, in tree order, with
// all fields in place.
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Transform.h"

namespace engine {

class Object;

enum class ResetTransform { No, Yes };

// Builds the template under parent (null: a root of the active scene of the current runtime) with the
// local values as authored; ResetTransform::Yes then sets the root's local position to zero, rotation to
// identity and scale to one (after Awake, as the game's own reset would). Returns the new root, or null
// when its Awake destroyed it at once.
Object* Instantiate(const ObjectTemplate& objectTemplate, Object* parent = nullptr,
                    ResetTransform reset = ResetTransform::No);

// Copies a live object with its children, components and declared fields under parent (null: a root of
// the active scene). Names are kept. References into the copied tree go to the copy's object or
// component at the same tree position; references elsewhere stay. Components whose class is neither a
// registered component kind nor in the TypeRegistry are left out with a warning. KeepWorld::Yes keeps
// the original's world position, rotation and scale; otherwise its local values are taken.
Object* Instantiate(Object& original, Object* parent = nullptr, KeepWorld keep = KeepWorld::No);

}  // namespace engine
