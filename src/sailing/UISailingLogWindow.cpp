/*
 * Shows the sailing log through a recycling list, with the window as the list's data source. Show
 * fetches the module and reloads the list twice; GetCellView fills a day cell, the day cell fills
 * its lines, and the summed height goes into dicDateItemH, where GetCellViewSize finds it. Labels
 * and entries come from two lists of SailingManager matched by index. OnClickClose writes back to
 * that module and to the log record.
 */
#include "sailing/UISailingLogWindow.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/Util.h"
#include "sailing/SailingLogSave.h"
#include "sailing/SailingTilePool.h"

namespace tv {

// ---------------------------------------------------------------- UISailingLogItem

engine::FieldList UISailingLogItem::Fields() {
  using I = UISailingLogItem;
  return engine::FieldsOf<I>().Field("txtLog", &I::txtLog).Field("txtNew", &I::txtNew);
}

std::string UISailingLogItem::LogText(const SailingLog& log) {
  std::string text = "获得: ";
  bool first = true;
  for (const RewardEntry& output : log.mOutputs) {
    // Entries without both id and count are skipped. The flag, not the index, decides on the
    // separator, so skipping the first entry leaves no leading ";".
    if (output.size() < 2) continue;
    if (!first) text += ";";
    first = false;
    text += Util::GetRewardWordTip(output[0], output[1]);
  }
  return text;
}

float UISailingLogItem::Init(const SailingLog& log) {
  if (engine::Transform* mark = txtNew.Get()) mark->GetObject().SetActive(log.isNew);
  engine::Text* text = txtLog.Get();
  if (!text) return 0;
  // The text is set before its height is read, because the preferred height depends on it.
  text->SetText(LogText(log));
  return text->PreferredHeight();
}

// ---------------------------------------------------------------- UISailingDateItem

engine::FieldList UISailingDateItem::Fields() {
  using I = UISailingDateItem;
  return engine::FieldsOf<I>()
      .Field("txtDate", &I::txtDate)
      .Field("logItem", &I::logItem)
      .Field("itemContent", &I::itemContent)
      .Field("rectDateItem", &I::rectDateItem);
}

void UISailingDateItem::Init(const std::string& date, const std::vector<SailingLog>& logs,
                             bool calculateLayout) {
  if (engine::Text* text = txtDate.Get()) text->SetText(date);
  listLogData = logs;
  contentH = 0;
  UISailingLogItem* prototype = logItem.Get();
  if (prototype) prototype->GetObject().SetActive(false);
  engine::Object* parent = itemContent ? &itemContent->GetObject() : &GetObject();
  for (size_t i = 0; i < listLogData.size(); ++i) {
    UISailingLogItem* line = sailing_tiles::PooledTile(listLogItem, i, prototype, parent);
    if (!line) continue;
    line->GetObject().SetActive(true);
    // Newest at the top.
    contentH += line->Init(listLogData[listLogData.size() - 1 - i]) + kLineGap;
  }
  sailing_tiles::HideSpareTiles(listLogItem, listLogData.size());
  // With two lines of height 40 the content is 2 × (40 + 33) + 27 = 173, and CellHeight adds 83 to
  // give 256; a day without lines gets 27 + 83 = 110.
  contentH += kContentPadding;
  if (calculateLayout)
    if (engine::RectTransform* rect = rectDateItem.Get())
      rect->SetSizeDelta({rect->SizeDelta().x, CellHeight()});
}

// ---------------------------------------------------------------- UISailingLogWindow

engine::FieldList UISailingLogWindow::Fields() {
  using W = UISailingLogWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("logItem", &W::logItem)
      .Field("scrollview", &W::scrollview)
      .Field("scrollbar", &W::scrollbar)
      .Field("btnClose", &W::btnClose);
}

void UISailingLogWindow::Awake() {
  UIWindow::Awake();
  if (engine::RecyclingList* list = scrollview.Get()) list->SetSource(this);
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UISailingLogWindow::OnClickClose>(this));
}

void UISailingLogWindow::Show() {
  UIWindow::Show();
  sailingManager = ModuleRef<SailingManager>::Fetch();
  // Heights are kept by day index, and a new day at the front shifts which day an index means, so
  // those of an earlier showing cannot be reused.
  dicDateItemH.clear();
  if (engine::RecyclingList* list = scrollview.Get()) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&list->GetTransform());
    const engine::Vector2 size = rect ? rect->SizeDelta() : engine::Vector2{};
    // Cells not yet measured report 100, so a height of 20000 has room for about 200 of them,
    // which brings in days beyond the visible part. The second reload, at the restored size, finds
    // the measured heights.
    if (rect) rect->SetSizeDelta({size.x, kMeasureHeight});
    calculateLayout = true;
    list->Reload();
    if (rect) rect->SetSizeDelta(size);
    calculateLayout = false;
    list->Reload();
  }
  const engine::Ref<UISailingLogWindow> self(this);
  Invoke(
      "ScrollToTop",
      [self] {
        if (UISailingLogWindow* window = self.Get())
          if (engine::Scrollbar* bar = window->scrollbar.Get()) bar->SetValue(1);
      },
      0.1);
}

int32_t UISailingLogWindow::GetNumberOfCells(engine::RecyclingList& /*list*/) {
  return sailingManager ? static_cast<int32_t>(sailingManager->logDateList.size()) : 0;
}

float UISailingLogWindow::GetCellViewSize(engine::RecyclingList& /*list*/, int32_t dataIndex) {
  const auto found = dicDateItemH.find(dataIndex);
  return found == dicDateItemH.end() ? kUnmeasuredHeight : found->second;
}

engine::RecyclingCell* UISailingLogWindow::GetCellView(engine::RecyclingList& list, int32_t dataIndex,
                                                       int32_t /*cellIndex*/) {
  UISailingDateItem* prototype = logItem.Get();
  if (!prototype || !sailingManager) return nullptr;
  engine::Object* copy = engine::Instantiate(prototype->GetObject(), &list.GetObject());
  auto* cell = copy ? copy->GetComponent<UISailingDateItem>() : nullptr;
  if (!cell) return nullptr;
  copy->SetActive(true);
  // A negative index turns into a huge size_t and fails both bounds checks below, giving an empty
  // day.
  const auto index = static_cast<size_t>(dataIndex);
  // Static, so that the reference below can bind to an empty list or to the module's own group
  // without a copy.
  static const std::vector<SailingLog> kNone;
  const std::vector<SailingLog>& logs =
      index < sailingManager->logGroupList.size() ? sailingManager->logGroupList[index] : kNone;
  const std::string date =
      index < sailingManager->logDateList.size() ? sailingManager->logDateList[index] : "";
  cell->Init(date, logs, calculateLayout);
  dicDateItemH[dataIndex] = cell->CellHeight();
  return cell;
}

void UISailingLogWindow::OnClickClose() {
  Hide();
  // The module shown, or the one an account change has made since.
  SailingManager* sailing = sailingManager.Resolve();
  // The dot and the marks are cleared here and not in Show, so the marks stay visible while the
  // window is open.
  sailing->haveNewLog = 0;
  sailing->SaveSailing();
  bool cleared = false;
  for (auto& group : sailing->logGroupList)
    for (SailingLog& log : group)
      if (log.isNew) {
        log.isNew = false;
        cleared = true;
      }
  // The log record is written only if a mark changed; the dot's state was saved above in either
  // case.
  if (cleared) SailingLogSave::self.Save();
}

}  // namespace tv
