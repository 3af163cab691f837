#pragma once
// JSON reading shared by the asset readers (engine/assets only; the DOM stays in the .cpp files).
#include <rapidjson/fwd.h>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Shader.h"

namespace engine::detail {

// Nesting deeper than this is refused before parsing, so hostile input cannot exhaust the stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses UTF-8 JSON text (validated) into doc; false with a readable reason.
bool ParseAssetJson(std::string_view text, rapidjson::Document& doc, std::string& error);

const rapidjson::Value* Member(const rapidjson::Value& object, std::string_view name);
std::string_view JsonTypeName(const rapidjson::Value& value);
std::optional<std::string> StringMember(const rapidjson::Value& object, std::string_view name);
// An array of minCount to maxCount numbers; the rest of out is left as it was.
bool ReadNumbers(const rapidjson::Value& value, size_t minCount, size_t maxCount, std::array<double, 4>& out,
                 size_t* count = nullptr);
// Whether a JSON number converts to float without leaving its range.
bool FitsFloat(double value);
// Overlays "colors" ({name: [r, g, b(, a)]}), "floats" ({name: n}) and "vectors" ({name: [x, y(, z(, w))]});
// each unusable entry is reported and skipped.
void ReadMaterialProperties(const rapidjson::Value& object, MaterialProperties& into,
                            const std::function<void(std::string_view)>& warn);

}  // namespace engine::detail
