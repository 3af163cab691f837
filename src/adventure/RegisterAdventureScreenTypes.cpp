#include "adventure/RegisterAdventureScreenTypes.h"

#include "adventure/UIAdventureChapterItem.h"
#include "adventure/UIAdventureChapterNoteWindow.h"
#include "adventure/UIAdventureChapterWarningWindow.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallItem.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv::adventure {

void RegisterAdventureScreenTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<UIAdventureWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIAdventureChapterWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIAdventureChapterItem, Behaviour, Component>(registry);
  RegisterClass<UIAdventureChapterPoint, Behaviour, Component>(registry);
  RegisterClass<UIAdventureChapterNoteWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIAdventureChapterWarningWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIAdventureHallWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIAdventureHallItem, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UIAdventureWindow>(UIAdventureWindow::Fields());
  kinds.DeclareFields<UIAdventureChapterWindow>(UIAdventureChapterWindow::Fields());
  kinds.DeclareFields<UIAdventureChapterItem>(UIAdventureChapterItem::Fields());
  kinds.DeclareFields<UIAdventureChapterPoint>(UIAdventureChapterPoint::Fields());
  kinds.DeclareFields<UIAdventureChapterNoteWindow>(UIAdventureChapterNoteWindow::Fields());
  kinds.DeclareFields<UIAdventureChapterWarningWindow>(UIAdventureChapterWarningWindow::Fields());
  kinds.DeclareFields<UIAdventureHallWindow>(UIAdventureHallWindow::Fields());
  kinds.DeclareFields<UIAdventureHallItem>(UIAdventureHallItem::Fields());
}

}  // namespace tv::adventure
