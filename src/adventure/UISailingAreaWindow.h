#pragma once
// The sea areas of the sea area table with their lock state, rebuilt on every showing. An unlocked
// area's entry opens its note window, a locked one's the warning with its unlock requirement; entering
// from either closes the list. No code opens the list: it is reached by its window name.
//
// An area is unlocked when it has no unlock rows, or when every unlock row of code 1 names a chapter not
// above the highest completed adventure chapter (rows of other codes are ignored).
//
// Template fields (besides UIWindow's): Content (the list's content, emptied at every showing, so the
// entry templates live elsewhere), prefUISailingAreaItem (not used), smallAreaItem, bigAreaItem,
// unLockAreaItem (the entry templates for Pass, Playing and Lock), btnClose. UISailingAreaItem: txtName,
// unLockObj (the lock), unlockText, exploreText, alreadySignGo (the done mark), curPlaySignGo (the
// current-area mark), bg1, bg2, icon, dotImgList, btnEnter (the entry's button).
#include <cstdint>
#include <functional>
#include <vector>

#include "adventure/AreaState.h"
#include "data/ConfigAdventure.h"
#include "data/TConfigMappedList.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

// The unlock rule of the sea areas over the highest completed chapter.
class SailingAreaUnlock {
 public:
  SailingAreaUnlock() = delete;

  static bool IsUnlocked(const ConfigSailingArea& row, int32_t historyChapter);
  // The chapter of the first code-1 row above the history chapter; 0 when none.
  static int32_t MissingChapter(const ConfigSailingArea& row, int32_t historyChapter);
  // The picture of an area: "Sailing/Texture/" + icon + ".jpg".
  static void SetPicture(engine::RawImage* image, const ConfigSailingArea& row);
};

// One sea area of the list.
class UISailingAreaItem : public engine::Behaviour {
 public:
  TV_CLASS(UISailingAreaItem, engine::Behaviour);
  static engine::FieldList Fields();

  void Refresh(const ConfigRowPtr<ConfigSailingArea>& row, AreaState areaState,
               std::function<void()> callBack);
  // Opens the note window (unlocked) or the warning (locked), whose enter runs the entry's callback.
  void OnClickEnter();

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Object> unLockObj;
  engine::Ref<engine::Text> unlockText;
  engine::Ref<engine::Text> exploreText;
  engine::Ref<engine::Object> alreadySignGo;
  engine::Ref<engine::Object> curPlaySignGo;
  engine::Ref<engine::Object> bg1;
  engine::Ref<engine::Object> bg2;
  engine::Ref<engine::RawImage> icon;
  std::vector<engine::Ref<engine::Image>> dotImgList;
  engine::Ref<engine::Button> btnEnter;
  ConfigRowPtr<ConfigSailingArea> config;
  bool isUnlock = false;
  bool isCurPlaying = false;
  AreaState state = AreaState::Pass;
  std::function<void()> onCallBack;

 protected:
  void Awake() override;
};

class UISailingAreaWindow : public UIWindow {
 public:
  TV_CLASS(UISailingAreaWindow, UIWindow);
  static engine::FieldList Fields();

  void Show() override;
  void OnClickClose() { Hide(); }

  engine::Ref<engine::RectTransform> Content;
  engine::Ref<UISailingAreaItem> prefUISailingAreaItem;
  std::vector<engine::Ref<UISailingAreaItem>> itemList;
  engine::Ref<UISailingAreaItem> smallAreaItem;
  engine::Ref<UISailingAreaItem> bigAreaItem;
  engine::Ref<UISailingAreaItem> unLockAreaItem;
  engine::Ref<engine::Button> btnClose;

 protected:
  void Awake() override;
};

}  // namespace tv
