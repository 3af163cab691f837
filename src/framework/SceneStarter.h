#pragma once
// A per-scene marker naming the scene's domain. Inert: it only registers itself, and nothing reads it
// (its per-domain set-up hooks do nothing in the original and are left out).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

enum class EDomain : int32_t { Null = -1, Login = 1, Lobby = 2, Game = 3, Battle = 4 };

class SceneStarter : public SingletonGameObject<SceneStarter> {
 public:
  TV_CLASS(SceneStarter, engine::Behaviour);
  static engine::FieldList Fields();

  EDomain domain = EDomain::Login;
};

}  // namespace tv
