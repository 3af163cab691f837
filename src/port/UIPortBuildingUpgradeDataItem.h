#pragma once
// One before/after row of the building information and upgrade windows (output an hour, store, seats or
// prosperity of a level row), and the rows both windows show: the output kinds only for a row that
// produces something, prosperity always.
//
// Template fields: ePortBuildingData (member name or number), txtBeforeValue, imgArrow, txtAfterValue,
// imgLine (the separator under the row), imgUpArrow (paths).
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class ConfigPortBuilding;

// The kinds of data rows.
enum class EPortBuildingData : int32_t { None = 0, Output = 1, Storage = 2, Dispatch = 3, Prosperity = 4 };

class UIPortBuildingUpgradeDataItem : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingUpgradeDataItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* upColor = "74E752";
  static constexpr const char* keepColor = "84E3DC";

  // The row's value of the before row; with an after row also its value, coloured and arrowed when it
  // grows. Without one the arrow and the after-value stay hidden. notLast shows the separator.
  void Init(bool notLast, const ConfigPortBuilding& beforeConfig, const ConfigPortBuilding* afterConfig);
  // The value this row shows for a level row (Output: PortManager.GetHourOutput).
  static int32_t ValueOf(EPortBuildingData kind, const ConfigPortBuilding& row);
  // Shows the rows that apply to `shown` (whose outputType decides the output kinds) and fills them in
  // array order, the last without separator; the others are hidden.
  static void RefreshRows(const std::vector<engine::Ref<UIPortBuildingUpgradeDataItem>>& items,
                          const ConfigPortBuilding& shown, const ConfigPortBuilding& beforeConfig,
                          const ConfigPortBuilding* afterConfig);

  EPortBuildingData ePortBuildingData = EPortBuildingData::None;
  engine::Ref<engine::Text> txtBeforeValue;
  engine::Ref<engine::Object> imgArrow;
  engine::Ref<engine::Text> txtAfterValue;
  engine::Ref<engine::Object> imgLine;
  engine::Ref<engine::Object> imgUpArrow;
};

}  // namespace tv
