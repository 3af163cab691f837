#pragma once
// The two registration forms of the crew folder's screens: a widget (a behaviour with template fields)
// and a window (also asked for as UIWindow), each under its class name with its field list.
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv::crew {

template <class T>
void RegisterWidget(engine::TypeRegistry& registry) {
  RegisterClass<T, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::Fields());
}

template <class T>
void RegisterScreen(engine::TypeRegistry& registry) {
  RegisterClass<T, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::Fields());
}

}  // namespace tv::crew
