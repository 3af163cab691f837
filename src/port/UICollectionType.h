#pragma once
// One tab of the antique collection window: a collection kind, labelled by its number, with a red dot
// while any antique of the kind is new, can be assembled or can gain a star. A tap selects the kind in
// the window. Tabs have no selected look.
//
// Template fields: imgBg, txtTypeName, imgRedPoint (paths). The tap comes from the Button on the tab's
// own object.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UICollectionWindow;

class UICollectionType : public engine::Behaviour {
 public:
  TV_CLASS(UICollectionType, engine::Behaviour);
  static engine::FieldList Fields();

  void InitItem(int32_t kind, UICollectionWindow* window);
  void RefreshRedPoint();
  // The first antique of the kind, in table order, that carries the new mark, can be assembled or can
  // gain a star makes it true.
  bool HaveRedPoint() const;
  int32_t GetCollectType() const { return collectType; }
  void OnClickItem();

  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Text> txtTypeName;
  engine::Ref<engine::Image> imgRedPoint;
  engine::Ref<UICollectionWindow> collectWin;
  int32_t collectType = 0;

 protected:
  void Awake() override;
};

}  // namespace tv
