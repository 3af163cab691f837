#pragma once
// The states and parameters a state animator declares, as an asset of the kind "animatorController":
//   { "kind": "animatorController",
//     "states": ["New State", "dialog_shout_shake"],            the first is the entry state
//     "parameters": [ { "name": "wait", "type": "bool", "value": 1 },
//                     { "name": "boatState", "type": "int" }, { "name": "go", "type": "trigger" } ] }
// Types: "bool", "int", "float", "trigger"; the value defaults to 0. A bad entry is skipped with one
// engine warning.
#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateAnimator.h"
#include "engine/assets/Asset.h"

namespace engine {

struct AnimatorParameter {
  std::string name;
  AnimatorParameterKind kind = AnimatorParameterKind::Bool;
  double value = 0;
};

class AnimatorController : public Asset {
 public:
  AnimatorController(std::string name, std::vector<std::string> states,
                     std::vector<AnimatorParameter> parameters)
      : Asset(std::move(name)), states_(std::move(states)), parameters_(std::move(parameters)) {}
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string sourceName);
  static std::shared_ptr<AnimatorController> FromJson(const rapidjson::Value& root, std::string sourceName);

  const std::vector<std::string>& States() const { return states_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }

 private:
  std::vector<std::string> states_;
  std::vector<AnimatorParameter> parameters_;
};

}  // namespace engine
