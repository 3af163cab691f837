#pragma once
// The kinds of sea events with the chance of each: one entry per row of the sea event table, in table
// order, made once when the window is created (later showings keep them).
//
// Template fields (besides UIWindow's): eventGridTrans (the grid the entries go under), infoItem (the
// entry template), btnClose. SailInfoItem: eventText (a rich-text label), icon.
#include <string>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/TConfigMappedList.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"
#include "ui/XText.h"

namespace tv {

// One kind of sea event.
class SailInfoItem : public engine::Behaviour {
 public:
  TV_CLASS(SailInfoItem, engine::Behaviour);
  static engine::FieldList Fields();

  // The entry's text: the kind's name and its chance in percent.
  static std::string EventText(const ConfigSailEventInfo& row);
  // The text, and the icon from the common atlas.
  void Refresh(const ConfigRowPtr<ConfigSailEventInfo>& row);

  engine::Ref<XT::XText> eventText;
  engine::Ref<engine::Image> icon;
  ConfigRowPtr<ConfigSailEventInfo> config;
};

class UISailingEventInfoWindow : public UIWindow {
 public:
  TV_CLASS(UISailingEventInfoWindow, UIWindow);
  static engine::FieldList Fields();

  void OnClickClose() { Hide(); }

  engine::Ref<engine::Transform> eventGridTrans;
  engine::Ref<SailInfoItem> infoItem;
  engine::Ref<engine::Button> btnClose;
  // Not filled.
  std::vector<engine::Ref<SailInfoItem>> sailItemList;

 protected:
  void Awake() override;
};

}  // namespace tv
