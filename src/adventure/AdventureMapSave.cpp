/*
 * Remembers the current chapter and, for each chapter, where the boat stood and at what scale. The
 * setters file their values under the current chapter, so it must be set before they are called.
 * Saving writes all three values as one JSON object, and loading replaces them together.
 */
#include "adventure/AdventureMapSave.h"

#include <string_view>
#include <utility>

#include "data/JsonWriter.h"

namespace tv {

AdventureMapSave AdventureMapSave::self;

namespace {

// Writing and reading share these keys; renaming one cuts off that value in existing saves.
constexpr std::string_view kMapCurChapter = "mapCurChapter";
constexpr std::string_view kBoatPosition = "boatPosition";
constexpr std::string_view kBoatScale = "boatScale";

}  // namespace

void AdventureMapSave::SetBoatPosition(float x, float y, float z) {
  // With chapter 3 current, a second call overwrites entry 3 and leaves other chapters alone.
  mBoatPosition.insert_or_assign(mMapCurChapter, engine::Vector3{x, y, z});
}

void AdventureMapSave::SetBoatScale(float x, float y, float z) {
  mBoatScale.insert_or_assign(mMapCurChapter, engine::Vector3{x, y, z});
}

std::optional<std::string> AdventureMapSave::ToJson(std::string* error) const {
  JsonWriter out;
  out.StartObject();
  UtilJson::ToJson(out, kMapCurChapter, mMapCurChapter);
  UtilJson::ToJson(out, kBoatPosition, mBoatPosition);
  UtilJson::ToJson(out, kBoatScale, mBoatScale);
  out.EndObject();
  if (!out.Ok() && error) *error = out.Error();
  return out.Take();
}

void AdventureMapSave::Save() {
  std::string error;
  const std::optional<std::string> json = ToJson(&error);
  SaveWritten(json, error);
}

void AdventureMapSave::Load() {
  if (LoadString().empty()) {
    mMapCurChapter = 0;
    mBoatPosition.clear();
    mBoatScale.clear();
    return;
  }
  LoadJson([this](const JsonValue& root) {
    // Fresh locals keep earlier state from mixing with the loaded values; members change only
    // after all three reads.
    int32_t chapter = 0;
    UtilJson::VectorMap positions;
    UtilJson::VectorMap scales;
    UtilJson::FromJson(root, kMapCurChapter, chapter);
    UtilJson::FromJson(root, kBoatPosition, positions);
    UtilJson::FromJson(root, kBoatScale, scales);
    mMapCurChapter = chapter;
    mBoatPosition = std::move(positions);
    mBoatScale = std::move(scales);
  });
}

}  // namespace tv
