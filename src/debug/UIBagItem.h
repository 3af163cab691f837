#pragma once
// One row of the testers' bag list: an owned item's name, count and id.
//
// Template fields: txtName, txtCount, txtId.
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class DataProp;
class ConfigProp;

class UIBagItem : public engine::Behaviour {
 public:
  TV_CLASS(UIBagItem, engine::Behaviour);
  static engine::FieldList Fields();

  // The name from the item's table row ("" without one); the count as it stands now, expired stacks
  // counting 0.
  void Refresh(const DataProp& prop);

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Text> txtId;
  const DataProp* prop = nullptr;
  std::shared_ptr<const ConfigProp> config;
};

}  // namespace tv
