#pragma once
// The one field list of a save record class (and of the plain classes saved inside one): each saved
// public field once, as (name, member), its kind deduced from the member's type. The generic save writes
// the list in order as one JSON object, the generic load reads it back, and the same list copies a read
// record onto a live one; there is no second copy. A record class declares its list with the same
// chained builder as template fields (engine::FieldsOf) and table rows (ConfigFieldsOf):
//
//   static RecordFieldList<DataProp> Fields() {
//     return RecordFieldsOf<DataProp>()
//         .Field("propId", &DataProp::propId)
//         .Field("mNumDic", &DataProp::mNumDic);
//   }
//
// The codec builds the list once (DeclaredFields) and walks it for every record read or written.
//
// Kinds by C++ type, as JSON: bool (true/false); uint8_t, int32_t and int64_t (integers; anything else, a
// fraction or a number beyond the type is a wrong type); float (the shortest text that reads back the same);
// std::string (a text; null reads as ""); std::optional<std::string> (a text, or null for none); an
// enumeration (its integer); std::vector<V> (an array; null reads as empty); std::optional<std::vector<V>>
// such as IntArray and IntRows (an array, or null for none); OrderedMap<int32_t, V> (an
// object whose member names are the decimal keys: "1" and "01" are one key, and a repeated key keeps its
// first value); OrderedMap<std::string, V> (member names as they are, first value kept); and any class
// with its own Fields() (an object). Every field is written, zeros and empty collections included.
// Reading ignores unknown members and leaves absent ones as they are; a wrong type raises JsonReadError
// naming where it is. ReadEachField is the forgiving form for outside input that must not be refused
// whole: a field whose value does not fit (null included) is set back to its default and reported.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/DeclaredFields.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "framework/LenientNumber.h"
#include "framework/OrderedMap.h"

namespace tv {

template <class V, class = void>
struct RecordCodec {
  static_assert(sizeof(V) == 0, "no save field kind for this type");
};

template <class R>
class RecordField;

// A class saved as an object: its Fields() is a save field list (a template field list is not).
template <class V>
concept HasRecordFields = requires {
  { V::Fields() } -> std::convertible_to<const std::vector<RecordField<V>>&>;
};

template <class R>
class RecordField {
 public:
  template <class M, class Owner>
  requires std::is_base_of_v<Owner, R> RecordField(std::string_view name, M Owner::*member)
      : name_(name), ops_(std::make_shared<MemberOps<M>>(static_cast<M R::*>(member))) {}

  const std::string& Name() const { return name_; }
  void Write(const R& record, JsonWriter& out) const { ops_->Write(record, out); }
  // Raises JsonReadError when the value does not fit the field.
  void Read(const JsonValue& value, R& record) const { ops_->Read(value, record); }
  // to's field takes from's value.
  void Move(R& from, R& to) const { ops_->Move(from, to); }

 private:
  struct Ops {
    virtual ~Ops() = default;
    virtual void Write(const R& record, JsonWriter& out) const = 0;
    virtual void Read(const JsonValue& value, R& record) const = 0;
    virtual void Move(R& from, R& to) const = 0;
  };
  template <class M>
  struct MemberOps final : Ops {
    explicit MemberOps(M R::*m) : member(m) {}
    void Write(const R& record, JsonWriter& out) const override {
      RecordCodec<M>::Write(record.*member, out);
    }
    void Read(const JsonValue& value, R& record) const override {
      RecordCodec<M>::Read(value, record.*member);
    }
    void Move(R& from, R& to) const override { to.*member = std::move(from.*member); }
    M R::*member;
  };

  std::string name_;
  std::shared_ptr<const Ops> ops_;
};

template <class R>
using RecordFieldList = std::vector<RecordField<R>>;

// A record class's field list, one call per saved field in order.
template <class R>
class RecordFieldListBuilder final : public FieldListBuilderOf<RecordFieldListBuilder<R>, R, RecordField<R>> {
};

template <class R>
RecordFieldListBuilder<R> RecordFieldsOf() {
  return {};
}

class RecordJson {
 public:
  RecordJson() = delete;

  // The record's fields as one object.
  template <class R>
  static void Write(const R& record, JsonWriter& out) {
    out.StartObject();
    for (const RecordField<R>& field : DeclaredFields<R>()) {
      out.Key(field.Name());
      field.Write(record, out);
    }
    out.EndObject();
  }
  // None on a writer error, described in *error when given.
  template <class R>
  static std::optional<std::string> ToJson(const R& record, std::string* error = nullptr) {
    JsonWriter out;
    Write(record, out);
    if (!out.Ok() && error) *error = out.Error();
    return out.Take();
  }

  // Reads the members of an object into the record's fields; raises JsonReadError.
  template <class R>
  static void Read(const JsonValue& object, R& record) {
    if (!object.IsObject()) throw JsonReadError("expected an object");
    for (const RecordField<R>& field : DeclaredFields<R>()) {
      const std::optional<JsonValue> value = object.Find(field.Name());
      if (!value) continue;
      try {
        field.Read(*value, record);
      } catch (const JsonReadError& error) {
        throw error.Within(field.Name());
      }
    }
  }
  // Reads the members of an object field by field: a member whose value does not fit leaves that field
  // at the default of a fresh R (a null value silently, being "not set"); the names of the refused fields
  // are returned in list order. A value that is no object fills nothing and gives "" as the only name.
  template <class R>
  static std::vector<std::string> ReadEachField(const JsonValue& object, R& record) {
    std::vector<std::string> refused;
    if (!object.IsObject()) {
      refused.emplace_back();
      return refused;
    }
    for (const RecordField<R>& field : DeclaredFields<R>()) {
      const std::optional<JsonValue> value = object.Find(field.Name());
      if (!value) continue;
      try {
        field.Read(*value, record);
      } catch (const JsonReadError&) {
        R fresh{};
        field.Move(fresh, record);
        if (!value->IsNull()) refused.push_back(field.Name());
      }
    }
    return refused;
  }

  // Reads the text into the record (pass a fresh one: on failure it may be half filled). False, with the
  // reason in *error when given, for a text that is no JSON object or does not fit the record.
  template <class R>
  static bool FromJson(std::string_view text, R& record, std::string* error = nullptr) {
    std::string parseError;
    const std::optional<JsonDocument> document = JsonDocument::Parse(text, &parseError);
    if (!document) {
      if (error) *error = parseError;
      return false;
    }
    try {
      Read(document->Root(), record);
      return true;
    } catch (const JsonReadError& readError) {
      if (error) *error = readError.what();
      return false;
    }
  }

  // Every listed field of `to` takes its value from `from`.
  template <class R>
  static void MoveFields(R& from, R& to) {
    for (const RecordField<R>& field : DeclaredFields<R>()) field.Move(from, to);
  }
};

// ---------------------------------------------------------------- codecs per C++ type

template <>
struct RecordCodec<bool> {
  static void Write(bool value, JsonWriter& out) { out.Bool(value); }
  static void Read(const JsonValue& in, bool& value) {
    const std::optional<bool> read = in.Bool();
    if (!read) throw JsonReadError("expected true or false");
    value = *read;
  }
};

template <>
struct RecordCodec<uint8_t> {
  static void Write(uint8_t value, JsonWriter& out) { out.Int(value); }
  static void Read(const JsonValue& in, uint8_t& value) {
    const std::optional<int32_t> read = in.Int32();
    if (!read || *read < 0 || *read > std::numeric_limits<uint8_t>::max())
      throw JsonReadError("expected an 8-bit unsigned integer");
    value = static_cast<uint8_t>(*read);
  }
};

template <>
struct RecordCodec<int32_t> {
  static void Write(int32_t value, JsonWriter& out) { out.Int(value); }
  static void Read(const JsonValue& in, int32_t& value) {
    const std::optional<int32_t> read = in.Int32();
    if (!read) throw JsonReadError("expected a 32-bit integer");
    value = *read;
  }
};

template <>
struct RecordCodec<int64_t> {
  static void Write(int64_t value, JsonWriter& out) { out.Int64(value); }
  static void Read(const JsonValue& in, int64_t& value) {
    const std::optional<int64_t> read = in.Int64();
    if (!read) throw JsonReadError("expected a 64-bit integer");
    value = *read;
  }
};

template <>
struct RecordCodec<float> {
  static void Write(float value, JsonWriter& out) { out.Float(value); }
  static void Read(const JsonValue& in, float& value) {
    const std::optional<double> read = in.Number();
    if (!read) throw JsonReadError("expected a number");
    if (std::abs(*read) > static_cast<double>(std::numeric_limits<float>::max()))
      throw JsonReadError("a number beyond the float range");
    value = static_cast<float>(*read);
  }
};

template <>
struct RecordCodec<std::string> {
  static void Write(const std::string& value, JsonWriter& out) { out.String(value); }
  static void Read(const JsonValue& in, std::string& value) {
    if (in.IsNull()) {
      value.clear();
      return;
    }
    const std::optional<std::string_view> read = in.String();
    if (!read) throw JsonReadError("expected a text");
    value = std::string(*read);
  }
};

template <>
struct RecordCodec<std::optional<std::string>> {
  static void Write(const std::optional<std::string>& value, JsonWriter& out) {
    if (value)
      out.String(*value);
    else
      out.Null();
  }
  static void Read(const JsonValue& in, std::optional<std::string>& value) {
    if (in.IsNull()) {
      value.reset();
      return;
    }
    const std::optional<std::string_view> read = in.String();
    if (!read) throw JsonReadError("expected a text or null");
    value = std::string(*read);
  }
};

template <class E>
struct RecordCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  using Underlying = std::underlying_type_t<E>;
  static_assert(std::is_same_v<Underlying, int32_t>, "saved enumerations are 32-bit");
  static void Write(E value, JsonWriter& out) { out.Int(static_cast<int32_t>(value)); }
  static void Read(const JsonValue& in, E& value) {
    int32_t number = 0;
    RecordCodec<int32_t>::Read(in, number);
    value = static_cast<E>(number);
  }
};

template <class V>
struct RecordCodec<std::vector<V>> {
  static void Write(const std::vector<V>& values, JsonWriter& out) {
    out.StartArray();
    for (const V& value : values) RecordCodec<V>::Write(value, out);
    out.EndArray();
  }
  static void Read(const JsonValue& in, std::vector<V>& values) {
    values.clear();
    if (in.IsNull()) return;
    if (!in.IsArray()) throw JsonReadError("expected an array");
    values.resize(in.Size());
    for (size_t i = 0; i < in.Size(); ++i) {
      try {
        RecordCodec<V>::Read(in.Element(i), values[i]);
      } catch (const JsonReadError& error) {
        throw error.Within(std::to_string(i));
      }
    }
  }
};

// An array that may be absent (IntArray, IntRows): null for none, so none and empty stay distinct.
template <class V>
struct RecordCodec<std::optional<std::vector<V>>> {
  static void Write(const std::optional<std::vector<V>>& values, JsonWriter& out) {
    if (values)
      RecordCodec<std::vector<V>>::Write(*values, out);
    else
      out.Null();
  }
  static void Read(const JsonValue& in, std::optional<std::vector<V>>& values) {
    if (in.IsNull()) {
      values.reset();
      return;
    }
    std::vector<V> read;
    RecordCodec<std::vector<V>>::Read(in, read);
    values = std::move(read);
  }
};

namespace detail {
template <class K>
struct RecordMapKey;
template <>
struct RecordMapKey<int32_t> {
  static std::string Text(int32_t key) { return std::to_string(key); }
  static int32_t Parse(std::string_view name) {
    const std::optional<int32_t> key = LenientNumber::ParseInt32(name);
    if (!key) throw JsonReadError("'" + std::string(name) + "' is not a decimal key");
    return *key;
  }
};
template <>
struct RecordMapKey<std::string> {
  static const std::string& Text(const std::string& key) { return key; }
  static std::string Parse(std::string_view name) { return std::string(name); }
};
}  // namespace detail

template <class K, class V>
struct RecordCodec<OrderedMap<K, V>> {
  static void Write(const OrderedMap<K, V>& map, JsonWriter& out) {
    out.StartObject();
    for (const auto& [key, value] : map) {
      out.Key(detail::RecordMapKey<K>::Text(key));
      RecordCodec<V>::Write(value, out);
    }
    out.EndObject();
  }
  static void Read(const JsonValue& in, OrderedMap<K, V>& map) {
    map.clear();
    if (in.IsNull()) return;
    if (!in.IsObject()) throw JsonReadError("expected an object");
    for (size_t i = 0; i < in.MemberCount(); ++i) {
      const std::string_view name = in.MemberName(i);
      K key = detail::RecordMapKey<K>::Parse(name);
      if (map.contains(key)) continue;
      V value{};
      try {
        RecordCodec<V>::Read(in.MemberValue(i), value);
      } catch (const JsonReadError& error) {
        throw error.Within(name);
      }
      map.try_emplace(key, std::move(value));
    }
  }
};

template <class R>
requires HasRecordFields<R>
struct RecordCodec<R> {
  static void Write(const R& record, JsonWriter& out) { RecordJson::Write(record, out); }
  static void Read(const JsonValue& in, R& record) {
    record = R();
    RecordJson::Read(in, record);
  }
};

}  // namespace tv
