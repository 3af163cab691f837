#pragma once
// One privilege line of the month-card window: the row's content, formatted with the text value of the
// world parameter its first key names, and an icon set into the text where it has a run of eight spaces.
// The icon's place is read from the laid-out text, so it is worked out at the end of the frame in which
// the line was shown (a routine the item owns), once the canvas pass has laid the text out.
//
// Template fields: txtContent, icon (a child of txtContent's object).
#include <memory>
#include <string>

#include "data/ConfigShop.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIMonthCardEquityItem : public engine::Behaviour {
 public:
  TV_CLASS(UIMonthCardEquityItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kIconRun = "        ";
  static constexpr engine::Vector2 kIconOffset{40.0f, -17.0f};

  // Shows the row; the icon stays hidden until the end of the frame, then shows beside the run when the
  // row has keys and its text has the run.
  void RefreshShow(const std::shared_ptr<const ConfigMonthCardEquity>& row);
  // Where the first character of the run lies in the label laid out with its own settings, in the
  // label's local units (the origin when the text has no run or the layout made no quad for it).
  static engine::Vector2 RunPosition(engine::Text& label, const std::string& text);
  // The text with every colour tag (from a "<" to the next ">") taken out, for as long as it still
  // holds a colour closer.
  static std::string StripColorTags(std::string text);

  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Object> icon;

 private:
  engine::Routine PlaceIconAtEndOfFrame(std::string text);
  engine::RoutineHandle placing_;
};

}  // namespace tv
