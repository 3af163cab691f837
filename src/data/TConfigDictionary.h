#pragma once
// A table held as a map from key to row, in the order the keys were stored. The key is the value of the
// row class's first declared field (Row::Fields()), kept typed: the integer 5 and the text "5" are
// different keys. A repeated key logs "TConfigDictionary.LoadContent 有重复的KEY：" + key + " Path：" +
// path and the first row keeps it. Parses at most once per run, like TConfigList.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "data/CSV.h"
#include "data/ConfigField.h"
#include "data/ConfigText.h"
#include "data/IConfigList.h"
#include "framework/FormatArg.h"
#include "framework/FrameworkException.h"
#include "framework/Log.h"
#include "framework/OrderedMap.h"

namespace tv {

using ConfigKey = std::variant<int32_t, float, bool, std::string>;

// As the key's value writes itself: decimal, shortest float, True/False, the text.
inline std::string ConfigKeyText(const ConfigKey& key) {
  return std::visit([](const auto& value) { return FormatArg(value).ToString(); }, key);
}

template <class T>
class TConfigDictionary : public IConfigList {
 public:
  void Load(std::string_view path, bool isResources, engine::Runtime& runtime) override {
    if (!mValues.empty()) return;
    const std::shared_ptr<engine::TextAsset> text = LoadConfigText(runtime, path, isResources);
    if (!text) return;
    mPath = std::string(path);
    LoadContent(text->Text(), runtime);
  }
  // In the order the keys were stored.
  void LinkInfo() override {
    for (const auto& [key, row] : mValues) row->LinkInfo();
  }

  const OrderedMap<ConfigKey, std::shared_ptr<T>>& values() const { return mValues; }
  // The row stored under the key; null when there is none.
  std::shared_ptr<T> Find(const ConfigKey& key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? nullptr : found->second;
  }
  // Replaces the rows with those of the text. Raises FrameworkException when the row class's first
  // field is no integer, float, flag or text (a programming error: such a key would never match).
  void LoadContent(std::string_view text, const engine::Runtime& runtime) {
    mValues.clear();
    const CSV csv(text, '\t');
    for (int32_t line = 0; line < csv.GetRowNum(); ++line) {
      std::shared_ptr<T> row = detail::ReadConfigRow<T>(csv, line, runtime, mPath);
      if (!row) continue;
      ConfigKey key = KeyOf(*row);
      if (mValues.contains(key)) {
        Log::Error("TConfigDictionary.LoadContent 有重复的KEY：" + ConfigKeyText(key) + " Path：" + mPath);
        continue;
      }
      mValues.try_emplace(std::move(key), std::move(row));
    }
  }

  static ConfigKey KeyOf(const T& row) {
    const ConfigFieldList<T>& fields = DeclaredFields<T>();
    if (fields.empty()) throw FrameworkException("TConfigDictionary: the row class declares no fields.");
    return std::visit(
        [&](auto member) -> ConfigKey {
          using Member = decltype(member);
          if constexpr (std::is_same_v<Member, int32_t T::*> || std::is_same_v<Member, float T::*> ||
                        std::is_same_v<Member, bool T::*> || std::is_same_v<Member, std::string T::*>) {
            using Value = std::remove_cvref_t<decltype(row.*member)>;
            return ConfigKey(std::in_place_type<Value>, row.*member);
          } else {
            throw FrameworkException("TConfigDictionary: the key field '" + fields.front().Name() +
                                     "' is no integer, float, flag or text.");
          }
        },
        fields.front().Member());
  }

 protected:
  OrderedMap<ConfigKey, std::shared_ptr<T>> mValues;
  std::string mPath;
};

}  // namespace tv
