#pragma once
// One chapter of the chapter list: name, cover and, for passed and playing chapters, the main-line
// progress; a tap opens the chapter card, or the locked-chapter notice for a locked one. Its area state
// is fixed by the template it was made from.
//
// Template fields: txtName, txtProgress, imgFace, areaState (Pass, Playing or Lock), imgPass (the cleared
// stamp) and the button btnEnter.
#include <cstdint>
#include <memory>

#include "adventure/AreaState.h"
#include "data/ConfigAdventure.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIAdventureChapterWindow;

class UIAdventureChapterItem : public engine::Behaviour {
 public:
  TV_CLASS(UIAdventureChapterItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Name, cover "Sailing/Texture/" + faceImg + ".jpg"; progress for Pass and Playing; the cleared stamp
  // for Pass once the history chapter reaches the chapter.
  void Init(UIAdventureChapterWindow* window, std::shared_ptr<const ConfigAdventureChapter> config);
  void OnClickEnter();
  // Hides the chapter list once the chapter is entered.
  void EnterCallback();

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::RawImage> imgFace;
  AreaState areaState = AreaState::Pass;
  engine::Ref<engine::Object> imgPass;
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<UIAdventureChapterWindow> m_window;
  std::shared_ptr<const ConfigAdventureChapter> m_config;

 protected:
  void Awake() override;
};

}  // namespace tv
