#pragma once
// Template fields: one declaration per class (name, member or accessor pair, kind deduced from the C++
// type) that both the template reader and the live-object copier use.
//
//   // the class's own static Fields(), handed to ComponentKinds::DeclareFields when it is registered:
//   static engine::FieldList Fields() {
//     return engine::FieldsOf<ShipView>()
//         .Field("m_speed", &ShipView::m_speed)
//         .Field("m_kind", &ShipView::m_kind, engine::EnumNames<Kind>({{"Big", Kind::Big}}))
//         .Field("m_icon", &ShipView::m_icon)    // std::shared_ptr<Sprite>: an asset key
//         .Field("m_mast", &ShipView::m_mast);   // Ref<Transform>: a path from the template root
//   }
//   // an engine component whose setter does more than store:
//   .Accessor("color", &Image::GetColor, &Image::SetColor)
//
// Kinds by C++ type: bool (flag); 8- to 64-bit integers (an unsigned 64-bit one is refused); float and
// double; std::string; Vector2/3/4, Vector2Int, Vector3Int; Color; enumerations (by member name, or by
// number); std::shared_ptr<A> for an asset class A (a key, loaded when the template is read); Ref<Object>
// and Ref<C> for a component class C (a path "a/b" from the template root, "" for the root itself, the
// first C on that object); and std::vector of any of these. Raw pointers are refused: use Ref.
//
// In a template a field value is JSON: true/false, numbers, text, [x, y(, z(, w))], [r, g, b(, a)], a
// member name or number, a key, a path or null, and arrays of these. When copying a live object, a
// reference into the copied tree is moved to the copy's object (or component) at the same position.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/EngineError.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Object;
class Component;

enum class FieldKind {
  Flag,
  Integer,
  Float,
  Text,
  Vector,
  Colour,
  Enumeration,
  AssetKey,
  ObjectReference,
  ComponentReference
};

struct EnumMember {
  std::string name;
  int64_t value;
};

// Names of an enumeration's members, for fields that accept them by name.
template <class E>
std::vector<EnumMember> EnumNames(std::initializer_list<std::pair<const char*, E>> members) {
  static_assert(std::is_enum_v<E>);
  std::vector<EnumMember> out;
  for (const auto& [name, value] : members) out.push_back({name, static_cast<int64_t>(value)});
  return out;
}

// A position below a template root: the path as written and the child index at each step once resolved.
struct TreePath {
  std::string text;
  std::vector<uint32_t> steps;
};

// A field value as read from a template; which alternative is held follows the field's kind.
struct FieldValue {
  using List = std::vector<FieldValue>;
  std::variant<std::monostate, bool, int64_t, double, std::string, std::array<double, 4>,
               std::shared_ptr<Asset>, TreePath, List>
      value;
};

// What the reader needs to know about a field's values.
struct FieldShape {
  FieldKind kind = FieldKind::Flag;
  bool list = false;
  int64_t minInt = 0;  // integers and enumerations
  int64_t maxInt = 0;
  bool singlePrecision = false;
  int vectorSize = 0;  // vectors and colours
  bool integerVector = false;
  std::shared_ptr<const std::vector<EnumMember>> enumMembers;
  const detail::AssetType* assetType = nullptr;
  std::string targetType;  // class name of a component reference, for messages

  static FieldShape Of(FieldKind kind) {
    FieldShape shape;
    shape.kind = kind;
    return shape;
  }
};

// Resolves a template's paths while an instance is built.
class FieldApplyContext {
 public:
  virtual ~FieldApplyContext() = default;
  // The object at the path below the root of the template that declared the value; null when absent.
  virtual Object* Resolve(const TreePath& path) = 0;
  virtual void Warn(std::string_view text) = 0;
};

// Moves references into a copied tree over to the copy.
class FieldCopyContext {
 public:
  virtual ~FieldCopyContext() = default;
  // The copy of an object or component of the copied tree; anything else unchanged.
  virtual Object* Map(Object* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

// ---------------------------------------------------------------- codecs per C++ type

template <class V>
struct FieldCodec {
  static_assert(sizeof(V) == 0,
                "no template field kind for this type (use Ref<> for references, shared_ptr<> for assets)");
};

template <>
struct FieldCodec<bool> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Flag); }
  static bool From(const FieldValue& v, FieldApplyContext&) {
    auto* b = std::get_if<bool>(&v.value);
    return b && *b;
  }
  static bool Copy(bool v, FieldCopyContext&) { return v; }
};

template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool> &&
         !(std::is_unsigned_v<V> && sizeof(V) == 8)) struct FieldCodec<V> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Integer);
    shape.minInt = static_cast<int64_t>(std::numeric_limits<V>::min());
    shape.maxInt = static_cast<int64_t>(std::numeric_limits<V>::max());
    return shape;
  }
  static V From(const FieldValue& v, FieldApplyContext&) {
    auto* i = std::get_if<int64_t>(&v.value);
    return i ? static_cast<V>(*i) : V{};
  }
  static V Copy(V v, FieldCopyContext&) { return v; }
};

template <class V>
requires std::is_floating_point_v<V>
struct FieldCodec<V> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Float);
    shape.singlePrecision = sizeof(V) == sizeof(float);
    return shape;
  }
  static V From(const FieldValue& v, FieldApplyContext&) {
    auto* d = std::get_if<double>(&v.value);
    return d ? static_cast<V>(*d) : V{};
  }
  static V Copy(V v, FieldCopyContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Text); }
  static std::string From(const FieldValue& v, FieldApplyContext&) {
    auto* s = std::get_if<std::string>(&v.value);
    return s ? *s : std::string();
  }
  static std::string Copy(const std::string& v, FieldCopyContext&) { return v; }
};

template <class V>
requires std::is_enum_v<V>
struct FieldCodec<V> {
  using Underlying = std::underlying_type_t<V>;
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Enumeration);
    shape.minInt = static_cast<int64_t>(std::numeric_limits<Underlying>::min());
    shape.maxInt =
        static_cast<int64_t>(std::min<uint64_t>(static_cast<uint64_t>(std::numeric_limits<Underlying>::max()),
                                                static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
    return shape;
  }
  static V From(const FieldValue& v, FieldApplyContext&) {
    auto* i = std::get_if<int64_t>(&v.value);
    return i ? static_cast<V>(static_cast<Underlying>(*i)) : V{};
  }
  static V Copy(V v, FieldCopyContext&) { return v; }
};

namespace detail {
// Vector-like values: their size, whether the components are integers, and conversions.
template <class V>
struct VectorTraits;
template <>
struct VectorTraits<Vector2> {
  static constexpr int kSize = 2;
  static constexpr bool kInteger = false;
  static Vector2 Make(const std::array<double, 4>& a) { return {float(a[0]), float(a[1])}; }
};
template <>
struct VectorTraits<Vector3> {
  static constexpr int kSize = 3;
  static constexpr bool kInteger = false;
  static Vector3 Make(const std::array<double, 4>& a) { return {float(a[0]), float(a[1]), float(a[2])}; }
};
template <>
struct VectorTraits<Vector4> {
  static constexpr int kSize = 4;
  static constexpr bool kInteger = false;
  static Vector4 Make(const std::array<double, 4>& a) {
    return {float(a[0]), float(a[1]), float(a[2]), float(a[3])};
  }
};
template <>
struct VectorTraits<Vector2Int> {
  static constexpr int kSize = 2;
  static constexpr bool kInteger = true;
  static Vector2Int Make(const std::array<double, 4>& a) { return {int32_t(a[0]), int32_t(a[1])}; }
};
template <>
struct VectorTraits<Vector3Int> {
  static constexpr int kSize = 3;
  static constexpr bool kInteger = true;
  static Vector3Int Make(const std::array<double, 4>& a) {
    return {int32_t(a[0]), int32_t(a[1]), int32_t(a[2])};
  }
};
template <class V>
concept VectorLike = requires {
  VectorTraits<V>::kSize;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

// Component lookup for reference fields, out of line so this header needs no Object definition.
Component* FindComponentOn(Object& object, bool (*isTarget)(const Component&));
}  // namespace detail

template <class V>
requires detail::VectorLike<V>
struct FieldCodec<V> {
  using Traits = detail::VectorTraits<V>;
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Vector);
    shape.vectorSize = Traits::kSize;
    shape.integerVector = Traits::kInteger;
    return shape;
  }
  static V From(const FieldValue& v, FieldApplyContext&) {
    auto* a = std::get_if<std::array<double, 4>>(&v.value);
    return a ? Traits::Make(*a) : V{};
  }
  static V Copy(V v, FieldCopyContext&) { return v; }
};

template <>
struct FieldCodec<Color> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Colour);
    shape.vectorSize = 4;
    return shape;
  }
  static Color From(const FieldValue& v, FieldApplyContext&) {
    auto* a = std::get_if<std::array<double, 4>>(&v.value);
    return a ? Color{float((*a)[0]), float((*a)[1]), float((*a)[2]), float((*a)[3])} : Color{};
  }
  static Color Copy(Color v, FieldCopyContext&) { return v; }
};

template <class A>
requires std::is_base_of_v<Asset, A>
struct FieldCodec<std::shared_ptr<A>> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::AssetKey);
    shape.assetType = &detail::AssetTypeOf<A>();
    return shape;
  }
  static std::shared_ptr<A> From(const FieldValue& v, FieldApplyContext&) {
    auto* a = std::get_if<std::shared_ptr<Asset>>(&v.value);
    return a ? std::dynamic_pointer_cast<A>(*a) : nullptr;
  }
  static std::shared_ptr<A> Copy(const std::shared_ptr<A>& v, FieldCopyContext&) { return v; }
};

template <>
struct FieldCodec<Ref<Object>> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::ObjectReference); }
  static Ref<Object> From(const FieldValue& v, FieldApplyContext& context) {
    auto* path = std::get_if<TreePath>(&v.value);
    return path ? Ref<Object>(context.Resolve(*path)) : Ref<Object>();
  }
  static Ref<Object> Copy(const Ref<Object>& v, FieldCopyContext& context) {
    Object* target = v.Get();
    return target ? Ref<Object>(context.Map(target)) : Ref<Object>();
  }
};

template <class C>
requires std::is_base_of_v<Component, C>
struct FieldCodec<Ref<C>> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::ComponentReference);
    shape.targetType = ClassNameOf(typeid(C));
    return shape;
  }
  static bool IsTarget(const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; }
  static Ref<C> From(const FieldValue& v, FieldApplyContext& context) {
    auto* path = std::get_if<TreePath>(&v.value);
    if (!path) return {};
    Object* object = context.Resolve(*path);
    if (!object) return {};
    Component* found = detail::FindComponentOn(*object, &IsTarget);
    if (!found) {
      context.Warn("'" + (path->text.empty() ? std::string(".") : path->text) + "' has no " +
                   ClassNameOf(typeid(C)));
      return {};
    }
    return Ref<C>(dynamic_cast<C*>(found));
  }
  static Ref<C> Copy(const Ref<C>& v, FieldCopyContext& context) {
    C* target = v.Get();
    if (!target) return {};
    return Ref<C>(dynamic_cast<C*>(context.Map(static_cast<Component*>(target))));
  }
};

template <class E>
requires(!detail::IsVector<E>::value) struct FieldCodec<std::vector<E>> {
  using Element = FieldCodec<E>;
  static FieldShape Shape() {
    FieldShape shape = Element::Shape();
    shape.list = true;
    return shape;
  }
  static std::vector<E> From(const FieldValue& v, FieldApplyContext& context) {
    std::vector<E> out;
    if (auto* list = std::get_if<FieldValue::List>(&v.value)) {
      out.reserve(list->size());
      for (const FieldValue& item : *list) out.push_back(Element::From(item, context));
    }
    return out;
  }
  static std::vector<E> Copy(const std::vector<E>& v, FieldCopyContext& context) {
    std::vector<E> out;
    out.reserve(v.size());
    for (const E& item : v) out.push_back(Element::Copy(item, context));
    return out;
  }
};

template <class T>
struct FieldCodec<T*> {
  static_assert(sizeof(T) == 0, "template fields hold references as Ref<T>, never raw pointers");
};

// ---------------------------------------------------------------- field lists

struct FieldInfo {
  std::string name;
  FieldShape shape;
  std::function<void(Component&, const FieldValue&, FieldApplyContext&)> apply;
  std::function<void(const Component&, Component&, FieldCopyContext&)> copy;
};

class FieldList {
 public:
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* Find(std::string_view name) const {
    for (const auto& field : fields_)
      if (field.name == name) return &field;
    return nullptr;
  }
  bool Empty() const { return fields_.empty(); }

 private:
  template <class C>
  friend class FieldListBuilder;
  std::vector<FieldInfo> fields_;
};

template <class C>
class FieldListBuilder {
 public:
  // A data member of C (or of a base of C).
  template <class V, class Owner>
  requires std::is_base_of_v<Owner, C> FieldListBuilder& Field(std::string name, V Owner::*member) {
    return AddMember(std::move(name), FieldCodec<V>::Shape(), member);
  }
  // An enumeration member (or a list of them) that also accepts the given member names.
  template <class V, class Owner>
  requires std::is_base_of_v<Owner, C> FieldListBuilder& Field(std::string name, V Owner::*member,
                                                               std::vector<EnumMember> names) {
    return AddMember(std::move(name), WithNames(FieldCodec<V>::Shape(), std::move(names)), member);
  }
  // A value read with get (callable on const C&) and written with set (callable on C& and the value),
  // for components whose setters do more than store.
  template <class Get, class Set>
  FieldListBuilder& Accessor(std::string name, Get get, Set set) {
    return AddAccessor(std::move(name), std::move(get), std::move(set), {});
  }
  template <class Get, class Set>
  FieldListBuilder& Accessor(std::string name, Get get, Set set, std::vector<EnumMember> names) {
    return AddAccessor(std::move(name), std::move(get), std::move(set), std::move(names));
  }
  // Takes over the fields of a base class's list (before this class's own).
  FieldListBuilder& Extend(const FieldList& base) {
    for (const FieldInfo& field : base.Fields()) Push(field);
    return *this;
  }

  operator FieldList() const {  // NOLINT: the builder reads as the list it makes
    return list_;
  }

 private:
  static FieldShape WithNames(FieldShape shape, std::vector<EnumMember> names) {
    if (shape.kind != FieldKind::Enumeration)
      throw EngineError("member names given for a field that is no enumeration");
    shape.enumMembers = std::make_shared<const std::vector<EnumMember>>(std::move(names));
    return shape;
  }

  template <class V, class Owner>
  FieldListBuilder& AddMember(std::string name, FieldShape shape, V Owner::*member) {
    FieldInfo info{std::move(name), std::move(shape), {}, {}};
    info.apply = [member](Component& c, const FieldValue& value, FieldApplyContext& context) {
      static_cast<C&>(c).*member = FieldCodec<V>::From(value, context);
    };
    info.copy = [member](const Component& from, Component& to, FieldCopyContext& context) {
      static_cast<C&>(to).*member = FieldCodec<V>::Copy(static_cast<const C&>(from).*member, context);
    };
    Push(std::move(info));
    return *this;
  }

  template <class Get, class Set>
  FieldListBuilder& AddAccessor(std::string name, Get get, Set set, std::vector<EnumMember> names) {
    using V = std::decay_t<std::invoke_result_t<Get&, const C&>>;
    FieldShape shape = FieldCodec<V>::Shape();
    if (!names.empty()) shape = WithNames(std::move(shape), std::move(names));
    FieldInfo info{std::move(name), std::move(shape), {}, {}};
    info.apply = [set](Component& c, const FieldValue& value, FieldApplyContext& context) {
      std::invoke(set, static_cast<C&>(c), FieldCodec<V>::From(value, context));
    };
    info.copy = [get, set](const Component& from, Component& to, FieldCopyContext& context) {
      std::invoke(set, static_cast<C&>(to),
                  FieldCodec<V>::Copy(std::invoke(get, static_cast<const C&>(from)), context));
    };
    Push(std::move(info));
    return *this;
  }

  void Push(FieldInfo info) {
    if (list_.Find(info.name)) throw EngineError("template field declared twice: " + info.name);
    list_.fields_.push_back(std::move(info));
  }

  FieldList list_;
};

template <class C>
FieldListBuilder<C> FieldsOf() {
  static_assert(std::is_base_of_v<Component, C>, "template fields belong to components");
  return {};
}

}  // namespace engine
