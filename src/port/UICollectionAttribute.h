#pragma once
// One bonus line of an antique: the effect's word, " +", the value ("攻击 +5" for [1, 5]). Also the
// filling of a list of such lines from a star's effect rows, which the activation and star-up panels
// share.
//
// Template fields: txtAttribute (path).
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"

namespace tv {

class UICollectionAttribute : public engine::Behaviour {
 public:
  TV_CLASS(UICollectionAttribute, engine::Behaviour);
  static engine::FieldList Fields();

  using Lines = std::vector<engine::Ref<UICollectionAttribute>>;

  // A row shorter than [effect, value] shows nothing.
  void RefreshShow(const std::vector<int32_t>& effect);
  // One line per effect row of `effects` (rows shorter than two numbers skipped), copied from
  // `prototype` under `parent` when the list has none at that place; the lines beyond are hidden.
  static void ShowLines(Lines& lines, const engine::Ref<UICollectionAttribute>& prototype,
                        engine::Transform* parent, const IntRows& effects);

  engine::Ref<engine::Text> txtAttribute;
};

}  // namespace tv
