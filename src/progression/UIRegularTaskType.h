#pragma once
// One kind tab of the daily and weekly task window: named after its centre's kind, and selecting that
// kind in the window when tapped. The window sets its tabs up at every opening, from the centres of the
// moment.
//
// Template fields: txtName (a path). The tap comes from the Button on the tab's own object.
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/RegularTaskCenter.h"

namespace tv {

class UIRegularTaskWindow;

class UIRegularTaskType : public engine::Behaviour {
 public:
  TV_CLASS(UIRegularTaskType, engine::Behaviour);
  static engine::FieldList Fields();

  // "日常任务" for the daily kind (1), "周常任务" for any other.
  void Init(UIRegularTaskWindow* window, std::shared_ptr<RegularTaskCenter> center);
  // Selects the centre's kind in the window; nothing before Init.
  void OnClickItem();

  engine::Ref<engine::Text> txtName;
  engine::Ref<UIRegularTaskWindow> win;
  std::shared_ptr<RegularTaskCenter> taskCenter;

 protected:
  void Awake() override;
};

}  // namespace tv
