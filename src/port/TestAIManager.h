#pragma once
// A test component that drives the struggle states of one actor (curRole): the primary pointer going down
// starts a struggle when the actor can struggle, and going up ends it when the actor cannot. Nothing else
// starts a struggle.
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/Role.h"

namespace tv {

class TestAIManager : public engine::Behaviour {
 public:
  TV_CLASS(TestAIManager, engine::Behaviour);
  static engine::FieldList Fields() {
    return engine::FieldsOf<TestAIManager>().Field("curRole", &TestAIManager::curRole);
  }

  engine::Ref<Role> curRole;

 protected:
  void Update() override;
};

}  // namespace tv
