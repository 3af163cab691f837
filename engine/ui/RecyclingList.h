#pragma once
// A long list on a scroll rect that keeps only the cells meeting the viewport. Cells leaving are
// deactivated into a pool; cells entering are asked from the data source (cell index = data index),
// which usually takes them from GetPooledCell. Cell sizes come from the source; cells are laid end to
// end from the content's start with the spacing and padding between, stretched across the content.
//
// The scroll position is the distance scrolled from the start (the top of a vertical list, the left
// of a horizontal one), from 0 to ScrollSize. A cell meets the viewport when they share length;
// touching an edge is not meeting. Animated scrolls tween SetScrollPosition.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class RecyclingList;
class ScrollRect;

// One cell of a recycling list (game cells derive from it).
class RecyclingCell : public Behaviour {
 public:
  // -1 while pooled.
  int32_t DataIndex() const { return dataIndex_; }
  int32_t CellIndex() const { return cellIndex_; }

 private:
  friend class RecyclingList;
  int32_t dataIndex_ = -1;
  int32_t cellIndex_ = -1;
  int64_t templateId_ = 0;  // the object the cell was copied from; 0 when not made by the list
};

class RecyclingListSource {
 public:
  virtual int32_t GetNumberOfCells(RecyclingList& list) = 0;
  virtual float GetCellViewSize(RecyclingList& list, int32_t dataIndex) = 0;
  virtual RecyclingCell* GetCellView(RecyclingList& list, int32_t dataIndex, int32_t cellIndex) = 0;

 protected:
  ~RecyclingListSource() = default;
};

class RecyclingList : public Behaviour {
 public:
  enum class Orientation { Vertical, Horizontal };

  // A source that is a component is let go when destroyed; any other must outlive the list.
  void SetSource(RecyclingListSource* source);
  RecyclingListSource* Source() const;
  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation orientation) { orientation_ = orientation; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Top and bottom for a vertical list, left and right for a horizontal one.
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  // The scroll rect on the same object.
  ScrollRect* GetScrollRect() const;

  // Asks the source for the count and sizes again, sizes the content, scrolls to
  // scrollPositionFactor x ScrollSize (0: the start), and asks for every visible cell anew.
  void Reload(float scrollPositionFactor = 0.0f);
  // An idle cell made from that template, else a new copy of it under the content.
  RecyclingCell* GetPooledCell(RecyclingCell& cellTemplate);

  int32_t NumberOfCells() const { return static_cast<int32_t>(sizes_.size()); }
  float ScrollPosition() const;
  // Clamped to 0..ScrollSize; the visible cells follow at once.
  void SetScrollPosition(float position);
  // The content's length beyond the viewport's (0 when it fits).
  float ScrollSize() const;
  // The scroll position that brings the cell to the viewport's start, within 0..ScrollSize.
  float ScrollPositionOf(int32_t dataIndex) const;
  void JumpTo(int32_t dataIndex);

  // The active cells by data index.
  std::vector<RecyclingCell*> ActiveCells() const;
  // The active cell showing the data index, or null.
  RecyclingCell* CellAt(int32_t dataIndex) const;
  // Brings the active cells in line with the scroll position (run on every scroll and late update).
  void RefreshActiveCells();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { RefreshActiveCells(); }

 private:
  int Axis() const { return orientation_ == Orientation::Vertical ? 1 : 0; }
  float PaddingStart() const;
  float PaddingEnd() const;
  float ViewportLength() const;
  RectTransform* ContentRect() const;
  void Recycle(RecyclingCell& cell);
  void Place(RecyclingCell& cell, int32_t dataIndex);
  void OnScrolled(Vector2) { RefreshActiveCells(); }

  InterfaceRef<RecyclingListSource> source_;
  Orientation orientation_ = Orientation::Vertical;
  float spacing_ = 0.0f;
  RectOffset padding_;
  std::vector<float> sizes_;
  std::vector<float> offsets_;
  float contentLength_ = 0.0f;
  std::vector<Ref<RecyclingCell>> active_;
  std::vector<Ref<RecyclingCell>> pool_;
  bool subscribed_ = false;
  bool refreshing_ = false;
};

}  // namespace engine
