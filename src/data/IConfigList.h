#pragma once
// What Config knows of a table container: where its text lives, loading it and linking its rows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/CSV.h"
#include "framework/Log.h"

namespace engine {
class Runtime;
}

namespace tv {

// Placed on a container class as `static constexpr DataPathAttribute kDataPath{...}`.
struct DataPathAttribute {
  // The asset address of the table text, such as "Config/world_param.txt".
  std::string_view filePath;
  // True: from the engine's built-in resources; false: through the asset loader.
  bool bResources = false;
};

class IConfigList {
 public:
  virtual ~IConfigList() = default;
  virtual void Load(std::string_view path, bool isResources, engine::Runtime& runtime) = 0;
  virtual void LinkInfo() = 0;
};

namespace detail {
// A parsed row of data-row number `line` that passed the filter, or null. A row whose own Parse throws
// is logged with the file and row number and skipped, so one bad row never stops a table.
template <class T>
std::shared_ptr<T> ReadConfigRow(const CSV& csv, int32_t line, const engine::Runtime& runtime,
                                 std::string_view path) {
  auto row = std::make_shared<T>();
  try {
    row->Parse(csv, line);
  } catch (const std::exception& error) {
    Log::Error("Config row skipped: " + std::string(path) + " row " + std::to_string(line) + ": " +
               error.what());
    return nullptr;
  }
  if (!row->IsValidData(csv, line, runtime)) return nullptr;
  return row;
}
}  // namespace detail

}  // namespace tv
