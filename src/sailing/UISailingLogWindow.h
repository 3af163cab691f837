#pragma once
// The sailing log: one cell per day label (newest first) in a recycling list, each listing that day's box
// openings newest first, with a "new" mark on the ones the player has not seen. Showing measures every
// cell (the list made tall enough for all, reloaded, then restored and reloaded again); closing clears the
// log button's red dot and every "new" mark and saves what changed.
//
// Template fields (besides UIWindow's): logItem (the day-cell template), scrollview (the recycling list),
// scrollbar, btnClose. UISailingDateItem: txtDate, logItem (the line template), itemContent, rectDateItem.
// UISailingLogItem: txtLog, txtNew.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/ModuleRef.h"
#include "sailing/SailingManager.h"
#include "ui/UIWindow.h"

namespace tv {

// One line of a day cell.
class UISailingLogItem : public engine::Behaviour {
 public:
  TV_CLASS(UISailingLogItem, engine::Behaviour);
  static engine::FieldList Fields();

  // "获得: " + the rewards as reward tips joined by ";", the mark when new; the text's preferred height.
  float Init(const SailingLog& log);
  static std::string LogText(const SailingLog& log);

  engine::Ref<engine::Text> txtLog;
  engine::Ref<engine::Transform> txtNew;
};

// One day of the log.
class UISailingDateItem : public engine::RecyclingCell {
 public:
  TV_CLASS(UISailingDateItem, engine::RecyclingCell);
  static engine::FieldList Fields();

  static constexpr float kLineGap = 33;
  static constexpr float kContentPadding = 27;
  static constexpr float kCellPadding = 83;

  // The label and one line per entry, newest at the top; when measuring, the cell takes its height.
  void Init(const std::string& date, const std::vector<SailingLog>& logs, bool calculateLayout);
  // Content height + kCellPadding.
  float CellHeight() const { return contentH + kCellPadding; }

  engine::Ref<engine::Text> txtDate;
  engine::Ref<UISailingLogItem> logItem;
  engine::Ref<engine::Transform> itemContent;
  engine::Ref<engine::RectTransform> rectDateItem;
  std::vector<engine::Ref<UISailingLogItem>> listLogItem;
  std::vector<SailingLog> listLogData;
  float contentH = 0;
};

class UISailingLogWindow : public UIWindow, public engine::RecyclingListSource {
 public:
  TV_CLASS(UISailingLogWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float kMeasureHeight = 20000;
  static constexpr float kUnmeasuredHeight = 100;

  void Show() override;
  void OnClickClose();

  int32_t GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int32_t dataIndex) override;
  engine::RecyclingCell* GetCellView(engine::RecyclingList& list, int32_t dataIndex,
                                     int32_t cellIndex) override;

  engine::Ref<UISailingDateItem> logItem;
  engine::Ref<engine::RecyclingList> scrollview;
  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::Button> btnClose;
  ModuleRef<SailingManager> sailingManager;
  std::unordered_map<int32_t, float> dicDateItemH;
  bool calculateLayout = false;

 protected:
  void Awake() override;
};

}  // namespace tv
