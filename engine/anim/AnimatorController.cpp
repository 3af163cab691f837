/*
 * Builds an AnimatorController from JSON. Parse takes raw text and hands the parsed tree to
 * FromJson, which collects states and parameters independently, so trouble in one list does not
 * cost the other. Both return a controller for malformed input too, just an empty one, and report
 * the problem under the source name.
 */
#include "engine/anim/AnimatorController.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

void Warn(const std::string& source, const std::string& what) {
  Log::Warning("Animator controller '" + source + "': " + what);
}

bool KindByName(std::string_view name, AnimatorParameterKind& kind) {
  if (name == "bool")
    kind = AnimatorParameterKind::Bool;
  else if (name == "int")
    kind = AnimatorParameterKind::Integer;
  else if (name == "float")
    kind = AnimatorParameterKind::Float;
  else if (name == "trigger")
    kind = AnimatorParameterKind::Trigger;
  else
    return false;
  return true;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, std::string sourceName) {
  rapidjson::Document document;
  // The iterative parser keeps its stack on the heap, so deeply nested text cannot exhaust the
  // call stack. The size is passed because a string_view need not end in a null character.
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError()) {
    Warn(sourceName, std::string("malformed controller (") +
                         rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                         std::to_string(document.GetErrorOffset()) + ")");
    return std::make_shared<AnimatorController>(std::move(sourceName), std::vector<std::string>{},
                                                std::vector<AnimatorParameter>{});
  }
  return FromJson(document, std::move(sourceName));
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const rapidjson::Value& root,
                                                                 std::string sourceName) {
  std::vector<std::string> states;
  std::vector<AnimatorParameter> parameters;
  if (!root.IsObject()) {
    // Warn comes before the return because the return moves sourceName away.
    Warn(sourceName, "not an object");
    return std::make_shared<AnimatorController>(std::move(sourceName), std::move(states),
                                                std::move(parameters));
  }
  if (auto list = root.FindMember("states"); list != root.MemberEnd() && list->value.IsArray()) {
    for (const auto& item : list->value.GetArray()) {
      if (item.IsString())
        states.emplace_back(item.GetString(), item.GetStringLength());
      else
        Warn(sourceName, "a state that is not a text is skipped");
    }
  }
  if (auto list = root.FindMember("parameters"); list != root.MemberEnd() && list->value.IsArray()) {
    for (const auto& item : list->value.GetArray()) {
      // FindMember may only be called on an object, so other items get a default iterator as a
      // placeholder. The condition below tests IsObject first and stops there, so the placeholder
      // is not compared or read.
      auto name = item.IsObject() ? item.FindMember("name") : rapidjson::Value::ConstMemberIterator();
      auto type = item.IsObject() ? item.FindMember("type") : rapidjson::Value::ConstMemberIterator();
      AnimatorParameter parameter;
      if (!item.IsObject() || name == item.MemberEnd() || !name->value.IsString() ||
          type == item.MemberEnd() || !type->value.IsString() ||
          !KindByName(type->value.GetString(), parameter.kind)) {
        Warn(sourceName, "a parameter needs a text \"name\" and a \"type\" of bool, int, float or trigger");
        continue;
      }
      parameter.name.assign(name->value.GetString(), name->value.GetStringLength());
      // Without a number the default 0 stays and nothing is logged. A bool parameter with "value":
      // true therefore reads 0, while "value": 1 reads 1.
      if (auto value = item.FindMember("value"); value != item.MemberEnd() && value->value.IsNumber())
        parameter.value = value->value.GetDouble();
      parameters.push_back(std::move(parameter));
    }
  }
  return std::make_shared<AnimatorController>(std::move(sourceName), std::move(states),
                                              std::move(parameters));
}

}  // namespace engine
