#pragma once
// What table rows and save records share about their one field list: the chained builder a class's
// Fields() returns (the same style as template fields, engine::FieldsOf), and the list built once.
#include <string_view>
#include <type_traits>
#include <vector>

namespace tv {

// One Field call per field, in order; Self is the builder of a given kind of field list, for calls of
// its own between Field calls. Each field kind F is made from (name, member pointer).
template <class Self, class T, class F>
class FieldListBuilderOf {
 public:
  // A member of T or of one of its bases.
  template <class M, class Owner>
  requires std::is_base_of_v<Owner, T> Self& Field(std::string_view name, M Owner::*member) {
    fields_.emplace_back(name, member);
    return static_cast<Self&>(*this);
  }
  // Takes over the fields of another list (before the ones added after).
  Self& Extend(const std::vector<F>& fields) {
    fields_.insert(fields_.end(), fields.begin(), fields.end());
    return static_cast<Self&>(*this);
  }

  operator std::vector<F>() const {  // NOLINT: the builder reads as the list it makes
    return fields_;
  }

 protected:
  std::vector<F> fields_;
};

// T::Fields() built once and kept, as its codec walks it on every row read or record written. Any
// thread; the list is immutable once built.
template <class T>
const auto& DeclaredFields() {
  static const auto fields = T::Fields();
  return fields;
}

}  // namespace tv
