/*
 * Shows a long list with few cell objects by turning the scroll position into a range of data
 * indices. Reload asks the source for the count and sizes, stores each cell's start in offsets_,
 * sizes the content and scrolls. RefreshActiveCells then recycles cells outside the range and asks
 * the source for missing ones, which can come from GetPooledCell. sizes_ and offsets_ run in
 * parallel and change only in Reload, so a new source, spacing, padding or orientation needs a
 * Reload to be laid out. Calls to the source may destroy the list or its cells, hence the Ref
 * checks after them.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingList::SetSource(RecyclingListSource* source) {
  source_ = source;
}

RecyclingListSource* RecyclingList::Source() const {
  return source_.Get();
}

ScrollRect* RecyclingList::GetScrollRect() const {
  return GetComponent<ScrollRect>();
}

RectTransform* RecyclingList::ContentRect() const {
  const ScrollRect* scroll = GetScrollRect();
  return scroll ? scroll->Content() : nullptr;
}

void RecyclingList::OnEnable() {
  if (ScrollRect* scroll = GetScrollRect(); scroll && !subscribed_) {
    scroll->onValueChanged.Add(Bind<&RecyclingList::OnScrolled>(this));
    subscribed_ = true;
  }
}

void RecyclingList::OnDisable() {
  // Remove gets a binding built from the same method and object as the one added in OnEnable. The
  // flag is cleared even without a scroll rect, so the next OnEnable can subscribe again.
  if (ScrollRect* scroll = GetScrollRect(); scroll && subscribed_)
    scroll->onValueChanged.Remove(Bind<&RecyclingList::OnScrolled>(this));
  subscribed_ = false;
}

float RecyclingList::PaddingStart() const {
  return static_cast<float>(orientation_ == Orientation::Vertical ? padding_.top : padding_.left);
}

float RecyclingList::PaddingEnd() const {
  return static_cast<float>(orientation_ == Orientation::Vertical ? padding_.bottom : padding_.right);
}

float RecyclingList::ViewportLength() const {
  const ScrollRect* scroll = GetScrollRect();
  const RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!viewport) return 0.0f;
  const Rect r = viewport->GetRect();
  return Axis() == 1 ? r.height : r.width;
}

float RecyclingList::ScrollSize() const {
  return std::max(0.0f, contentLength_ - ViewportLength());
}

float RecyclingList::ScrollPosition() const {
  const ScrollRect* scroll = GetScrollRect();
  const RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  const RectTransform* content = ContentRect();
  if (!viewport || !content) return 0.0f;
  // Measured from the content's start edge to the viewport's, in the viewport's space.
  const Matrix4x4 toView = viewport->WorldToLocalMatrix();
  const auto corners = content->GetWorldCorners();
  const Vector3 topLeft = toView.MultiplyPoint3x4(corners[1]);
  const Rect view = viewport->GetRect();
  // Content moves up as a vertical list scrolls and left as a horizontal one does. A content top
  // at y = 150 against a view top of 50 reads 100; a left edge at -130 against -100 reads 30.
  return Axis() == 1 ? topLeft.y - view.yMax() : view.xMin() - topLeft.x;
}

void RecyclingList::SetScrollPosition(float position) {
  RectTransform* content = ContentRect();
  if (!content) return;
  const float target = std::clamp(position, 0.0f, ScrollSize());
  const float delta = target - ScrollPosition();
  if (delta != 0.0f) {
    Vector2 anchored = content->AnchoredPosition();
    if (Axis() == 1)
      anchored.y += delta;
    else
      anchored.x -= delta;
    if (ScrollRect* scroll = GetScrollRect())
      scroll->SetContentAnchoredPosition(anchored);
    else
      content->SetAnchoredPosition(anchored);
  }
  // Runs even when nothing moved: Reload has just emptied the active cells and relies on this call
  // to fill them again.
  RefreshActiveCells();
}

float RecyclingList::ScrollPositionOf(int32_t dataIndex) const {
  // Also protects the clamp below, whose upper bound would be -1 for an empty list.
  if (offsets_.empty()) return 0.0f;
  const size_t i = static_cast<size_t>(std::clamp<int32_t>(dataIndex, 0, NumberOfCells() - 1));
  return std::clamp(offsets_[i], 0.0f, ScrollSize());
}

void RecyclingList::JumpTo(int32_t dataIndex) {
  SetScrollPosition(ScrollPositionOf(dataIndex));
}

void RecyclingList::Reload(float scrollPositionFactor) {
  RecyclingListSource* source = Source();
  sizes_.clear();
  offsets_.clear();
  const Ref<RecyclingList> self(this);
  const int32_t count = source ? std::max<int32_t>(0, source->GetNumberOfCells(*this)) : 0;
  if (!self) return;
  float position = PaddingStart();
  for (int32_t i = 0; i < count; ++i) {
    const float size = std::max(0.0f, source->GetCellViewSize(*this, i));
    if (!self) return;
    sizes_.push_back(size);
    offsets_.push_back(position);
    // Spacing goes between cells, not after the last. Three cells of 40 with spacing 5 and padding
    // 10 start at 10, 55 and 100, and the content is 150 long.
    position += size + (i + 1 < count ? spacing_ : 0.0f);
  }
  contentLength_ = position + PaddingEnd();
  if (RectTransform* content = ContentRect())
    content->SetSizeWithCurrentAnchors(Axis() == 1 ? RectAxis::Vertical : RectAxis::Horizontal,
                                       contentLength_);

  // Iterates over a copy, because deactivating a cell can run other code that reaches active_.
  const auto active = active_;
  for (const Ref<RecyclingCell>& cell : active)
    if (cell) Recycle(*cell);
  active_.clear();
  SetScrollPosition(Mathf::Clamp01(scrollPositionFactor) * ScrollSize());
}

RecyclingCell* RecyclingList::GetPooledCell(RecyclingCell& cellTemplate) {
  // A template that is itself a copy passes on its origin's id, so copies of copies share one set
  // of pooled cells.
  const int64_t id =
      cellTemplate.templateId_ != 0 ? cellTemplate.templateId_ : cellTemplate.GetObject().InstanceId();
  // Destroyed cells go first, as the search below dereferences each entry.
  pool_.erase(std::remove_if(pool_.begin(), pool_.end(), [](const Ref<RecyclingCell>& c) { return !c; }),
              pool_.end());
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    if ((*it)->templateId_ != id) continue;
    RecyclingCell* cell = it->Get();
    pool_.erase(it);
    return cell;
  }
  RectTransform* content = ContentRect();
  Object* copy =
      Instantiate(cellTemplate.GetObject(), content ? &content->GetObject() : GetObject().Parent());
  RecyclingCell* cell = copy ? copy->GetComponent<RecyclingCell>() : nullptr;
  if (!cell) {
    if (copy) GetRuntime().Destroy(copy);
    Log::Error("RecyclingList '" + GetObject().Name() + "': the copy of '" + cellTemplate.GetObject().Name() +
               "' has no cell");
    return nullptr;
  }
  cell->templateId_ = id;
  return cell;
}

void RecyclingList::Recycle(RecyclingCell& cell) {
  cell.dataIndex_ = -1;
  cell.cellIndex_ = -1;
  // A cell pooled twice could be handed out for two data indices at once.
  if (std::none_of(pool_.begin(), pool_.end(), [&](const Ref<RecyclingCell>& c) { return c.Get() == &cell; }))
    pool_.emplace_back(&cell);
  cell.GetObject().SetActive(false);
}

void RecyclingList::Place(RecyclingCell& cell, int32_t dataIndex) {
  auto* rect = RectTransform::AddTo(cell.GetObject());
  const size_t i = static_cast<size_t>(dataIndex);
  if (Axis() == 1) {
    // Sets position and length along the scroll axis. The calls after it stretch the cell across
    // the other axis (anchors 0 to 1, no size delta, no offset) and read back the scroll-axis
    // component to preserve it.
    rect->SetInsetAndSizeFromParentEdge(RectEdge::Top, offsets_[i], sizes_[i]);
    rect->SetAnchorMin({0.0f, rect->AnchorMin().y});
    rect->SetAnchorMax({1.0f, rect->AnchorMax().y});
    rect->SetSizeDelta({0.0f, rect->SizeDelta().y});
    rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
  } else {
    rect->SetInsetAndSizeFromParentEdge(RectEdge::Left, offsets_[i], sizes_[i]);
    rect->SetAnchorMin({rect->AnchorMin().x, 0.0f});
    rect->SetAnchorMax({rect->AnchorMax().x, 1.0f});
    rect->SetSizeDelta({rect->SizeDelta().x, 0.0f});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
  }
}

void RecyclingList::RefreshActiveCells() {
  // Source and activation callbacks can scroll the list and so call this again while active_ is
  // being rebuilt; the nested call is dropped.
  if (refreshing_) return;
  RecyclingListSource* source = Source();
  RectTransform* content = ContentRect();
  if (!source || !content || !IsActiveAndEnabled()) return;
  refreshing_ = true;
  const Ref<RecyclingList> self(this);

  const float start = ScrollPosition();
  const float end = start + ViewportLength();
  // Strict comparisons leave out cells that only touch an edge: one spanning 0 to 40 does not meet
  // a view starting at 40.
  const auto meets = [&](size_t i) { return offsets_[i] < end && offsets_[i] + sizes_[i] > start; };

  const auto active = active_;
  active_.clear();
  for (const Ref<RecyclingCell>& cell : active) {
    if (!cell) continue;
    const int32_t index = cell->dataIndex_;
    if (index >= 0 && index < NumberOfCells() && meets(static_cast<size_t>(index)))
      active_.push_back(cell);
    else
      Recycle(*cell);
  }
  for (size_t i = 0; i < offsets_.size(); ++i) {
    if (!meets(i) || CellAt(static_cast<int32_t>(i))) continue;
    const int32_t index = static_cast<int32_t>(i);
    RecyclingCell* cell = source->GetCellView(*this, index, index);
    if (!self) return;
    if (!cell) continue;
    const Ref<RecyclingCell> ref(cell);
    // The source may return a cell that is still pooled without having gone through GetPooledCell;
    // it must not stay available while shown.
    pool_.erase(std::remove(pool_.begin(), pool_.end(), ref), pool_.end());
    Object& object = cell->GetObject();
    if (object.Parent() != &content->GetObject()) object.GetTransform().SetParent(content, KeepWorld::No);
    cell->dataIndex_ = index;
    cell->cellIndex_ = index;
    Place(*cell, index);
    if (!ref) continue;
    // Activation comes last, so code run by it already finds the indices, parent and rectangle in
    // place.
    object.SetActive(true);
    if (!self) return;
    if (ref) active_.push_back(ref);
  }
  // Empty references must be gone before the sort, whose comparison dereferences both sides.
  active_.erase(
      std::remove_if(active_.begin(), active_.end(), [](const Ref<RecyclingCell>& c) { return !c; }),
      active_.end());
  std::sort(active_.begin(), active_.end(), [](const Ref<RecyclingCell>& a, const Ref<RecyclingCell>& b) {
    return a->dataIndex_ < b->dataIndex_;
  });
  refreshing_ = false;
}

std::vector<RecyclingCell*> RecyclingList::ActiveCells() const {
  std::vector<RecyclingCell*> out;
  for (const Ref<RecyclingCell>& cell : active_)
    if (cell) out.push_back(cell.Get());
  return out;
}

RecyclingCell* RecyclingList::CellAt(int32_t dataIndex) const {
  for (const Ref<RecyclingCell>& cell : active_)
    if (cell && cell->dataIndex_ == dataIndex) return cell.Get();
  return nullptr;
}

}  // namespace engine
