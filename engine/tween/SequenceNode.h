#pragma once
// Internal to engine/tween: a timeline of owned tweens and callbacks at fixed times within one pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(TweenManager& manager) : TweenNode(manager) {}

  bool IsSequence() const override { return true; }
  bool TargetLost() const override;
  bool Involves(const void* key) const override;
  void Lock() override;
  void KillOwned() override;

  // Layout is allowed only while the sequence has not run and is not inside another sequence; each refusal
  // is logged under the operation's name.
  bool Editable(const char* operation) const;
  bool AddChild(const char* operation, const std::shared_ptr<TweenNode>& child, double start);
  void AddCall(double at, std::function<void()> call);
  void AddWait(double seconds) { duration += seconds; }
  void PrependWait(double seconds);
  double End() const { return duration; }
  double LastStart() const { return lastStart_; }

 protected:
  bool Begin() override;
  bool PlayPass(int64_t index, double atLocal, const FrameMap& map, bool notify) override;
  bool SeekPassEdge(int64_t index, bool begin) override;

 private:
  enum class ItemState : uint8_t { Before, Running, After };
  struct Item {
    double start = 0.0;
    double span = 0.0;  // of the child; 0 for a callback
    std::shared_ptr<TweenNode> child;
    std::function<void()> call;
    ItemState state = ItemState::Before;
  };
  // A point on the timeline where something happens. At equal times steps end first, then steps start
  // and callbacks run in the order they were added.
  struct Mark {
    double time;
    uint8_t kind;  // 0: a step ends; 1: a step starts or a callback runs
    uint32_t item;
  };

  // Moves the timeline cursor to tau (0 .. duration) in either direction.
  bool PlayTimeline(double tau, const FrameMap& timeMap, bool notify);
  bool RenderRunning(double tau, const FrameMap& timeMap, bool notify);
  bool ChildTo(Item& item, double childPosition, const FrameMap& timeMap, bool notify);
  bool Stopped();

  std::vector<Item> items_;
  std::vector<Mark> marks_;
  double lastStart_ = 0.0;
  double cursor_ = 0.0;
  size_t nextMark_ = 0;  // marks before this index have been passed
  bool fresh_ = true;    // the pass has not shown anything yet, so marks at the cursor still count
};

}  // namespace engine::detail
