#pragma once
// A list table with index maps of its own. The maps are rebuilt from values() after every Load (even
// when Load parsed nothing again, since a table parses once per run) and after every LoadContent or
// AppendContent, so the maps never disagree with the rows. Self is the container class, which carries
// its kDataPath; the maps' error logs name that file.
//
// Lookups hand rows out as shared_ptr<const T>: rows are read-only once loaded, and the tables' own
// lists and maps go out as const references, never to be reordered by a caller.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/TConfigList.h"
#include "framework/Log.h"

namespace tv {

template <class T, class Self>
class TConfigMappedList : public TConfigList<T> {
 public:
  using RowPtr = std::shared_ptr<const T>;

  void Load(std::string_view path, bool isResources, engine::Runtime& runtime) override {
    TConfigList<T>::Load(path, isResources, runtime);
    RebuildMaps();
  }
  void LoadContent(std::string_view text, const engine::Runtime& runtime) {
    TConfigList<T>::LoadContent(text, runtime);
    RebuildMaps();
  }
  void AppendContent(std::string_view text, const engine::Runtime& runtime) {
    TConfigList<T>::AppendContent(text, runtime);
    RebuildMaps();
  }

  static std::string_view FilePath() { return Self::kDataPath.filePath; }

 protected:
  // Clears every map and fills it again from values(), in file order.
  virtual void RebuildMaps() = 0;

  // A map whose keys must be unique keeps the first row of a key and logs the file and the key
  // (keyText names a key within a group, such as "season 1 level 3"; the key itself by default).
  template <class Map, class Key>
  static void InsertUnique(Map& map, const Key& key, const std::shared_ptr<T>& row) {
    InsertUnique(map, key, row, std::to_string(key));
  }
  template <class Map, class Key>
  static void InsertUnique(Map& map, const Key& key, const std::shared_ptr<T>& row,
                           std::string_view keyText) {
    if (!map.try_emplace(key, row).second)
      Log::Error("Duplicate key " + std::string(keyText) + " in " + std::string(FilePath()) +
                 ": the first row keeps it");
  }
  // The last-row maxima of an empty table (a missing file) are 0; the error names the file.
  static void ReportEmpty() { Log::Error("Config table is empty: " + std::string(FilePath())); }
};

// How every lookup hands a row out: shared, read-only.
template <class T>
using ConfigRowPtr = std::shared_ptr<const T>;

}  // namespace tv
