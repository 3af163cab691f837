#pragma once
// The chat bubble of one port actor (the port map makes it under its bubble layer and hands it to the
// actor, which shows, fills and places it).
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIPortRoleChat : public engine::Behaviour {
 public:
  TV_CLASS(UIPortRoleChat, engine::Behaviour);
  static engine::FieldList Fields() {
    return engine::FieldsOf<UIPortRoleChat>().Field("txtChat", &UIPortRoleChat::txtChat);
  }

  engine::Ref<engine::Text> txtChat;
};

}  // namespace tv
