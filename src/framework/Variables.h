/*
 * Gives each kind of state machine data a class of its own without adding behaviour: storage, type
 * checks and text forms come from Variable<T>, and the bodies just inherit the converting
 * constructors. A value enters through a constructor, Value() or the erased SetValue, rests in
 * m_Value, and leaves through Value(), the conversion back or GetValue. Code that knows the class
 * works with the typed value directly, while code holding only a Variable<> must match the exact
 * held type in std::any.
 */
#pragma once
// The concrete typed variables, one sealed class per held type. Each converts implicitly from its type
// (making a new variable) and back, except VarObject, which only has its constructor.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/DateTime.h"
#include "framework/Decimal.h"
#include "framework/Variable.h"

namespace tv {

// clang-format off
class VarBoolean final : public ConvertibleVariable<bool> { public: using ConvertibleVariable::ConvertibleVariable; };
// Construction converts like any C++ argument, so VarByte(300) wraps to 44, while SetValue never
// converts: std::any(44) carries an int and raises TypeError.
class VarByte final : public ConvertibleVariable<uint8_t> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarSByte final : public ConvertibleVariable<int8_t> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarInt16 final : public ConvertibleVariable<int16_t> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarUInt16 final : public ConvertibleVariable<uint16_t> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarInt32 final : public ConvertibleVariable<int32_t> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarUInt32 final : public ConvertibleVariable<uint32_t> { public: using ConvertibleVariable::ConvertibleVariable; };
// SetValue needs an int64_t inside the std::any: std::any(5) carries an int and is refused,
// std::any(int64_t{5}) is taken.
class VarInt64 final : public ConvertibleVariable<int64_t> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarUInt64 final : public ConvertibleVariable<uint64_t> { public: using ConvertibleVariable::ConvertibleVariable; };
// A plain literal such as 1.5 is a double, so std::any(1.5) is refused here and fits VarDouble;
// std::any(1.5f) is taken.
class VarSingle final : public ConvertibleVariable<float> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarDouble final : public ConvertibleVariable<double> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarDecimal final : public ConvertibleVariable<Decimal> { public: using ConvertibleVariable::ConvertibleVariable; };
// One UTF-16 code unit.
class VarChar final : public ConvertibleVariable<char16_t> { public: using ConvertibleVariable::ConvertibleVariable; };
// None and the empty text are different states. A new or cleared variable holds none, gives an
// empty std::any and reads "<Null>"; one set to a std::string of length 0 still has a value.
// SetValue takes the std::string itself, not the optional around it.
class VarString final : public ConvertibleVariable<std::optional<std::string>> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarByteArray final : public ConvertibleVariable<std::optional<std::vector<uint8_t>>> { public: using ConvertibleVariable::ConvertibleVariable; };
// UTF-16 code units.
class VarCharArray final : public ConvertibleVariable<std::optional<std::vector<char16_t>>> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarDateTime final : public ConvertibleVariable<DateTime> { public: using ConvertibleVariable::ConvertibleVariable; };
// Starts and clears to four zero components, alpha included, not to the engine's opaque default.
class VarColor final : public ConvertibleVariable<engine::Color> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarColor32 final : public ConvertibleVariable<engine::Color32> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarVector2 final : public ConvertibleVariable<engine::Vector2> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarVector3 final : public ConvertibleVariable<engine::Vector3> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarVector4 final : public ConvertibleVariable<engine::Vector4> { public: using ConvertibleVariable::ConvertibleVariable; };
// Starts and clears to 0, 0, 0, 0, which is not the identity rotation, so set it before using it
// to rotate.
class VarQuaternion final : public ConvertibleVariable<engine::Quaternion> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarRect final : public ConvertibleVariable<engine::Rect> { public: using ConvertibleVariable::ConvertibleVariable; };
// Any value; none included.
class VarObject final : public Variable<std::any> {};
// GetValue hands back the whole EngineObject, so a reader casts the std::any to EngineObject and
// then picks the alternative, even if SetValue was given a single alternative.
class VarEngineObject final : public ConvertibleVariable<EngineObject> { public: using ConvertibleVariable::ConvertibleVariable; };
// A scene object, through a handle that reads none once the object is destroyed.
class VarSceneObject final : public ConvertibleVariable<engine::Ref<engine::Object>> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarTransform final : public ConvertibleVariable<engine::Ref<engine::Transform>> { public: using ConvertibleVariable::ConvertibleVariable; };
// Shares ownership, so the material stays alive while held here. A shared_ptr<engine::Asset> is
// refused even when it points to a material, because the pointer types must match exactly.
class VarMaterial final : public ConvertibleVariable<std::shared_ptr<engine::Material>> { public: using ConvertibleVariable::ConvertibleVariable; };
class VarTexture final : public ConvertibleVariable<std::shared_ptr<engine::Texture>> { public: using ConvertibleVariable::ConvertibleVariable; };
// clang-format on

}  // namespace tv
