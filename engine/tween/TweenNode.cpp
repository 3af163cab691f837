#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

namespace {
// A pass far shorter than a frame would otherwise make one update replay millions of passes. Beyond this
// many, the earlier passes are skipped silently; the playhead still lands where the time says.
constexpr int64_t kMaxPassesPerUpdate = 1000;
constexpr double kMaxPassIndex = 1e15;
}  // namespace

TweenTarget::TweenTarget(Component& component) : key_(&component), component_(&component) {}
TweenTarget::TweenTarget(Object& object) : key_(&object), object_(&object) {}

bool TweenTarget::Lost() const {
  if (!key_) return false;
  if (component_ != nullptr) return component_->IsDestroyPending();
  if (object_ != nullptr) return object_->IsDestroyPending();
  return true;
}

void ReportTweenException(const char* what) {
  std::string text = "Exception in a tween callback";
  if (what) text += std::string(": ") + what;
  Log::Error(text);
}

double TweenNode::Span() const {
  if (Endless()) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

TweenNode& TweenNode::Root() {
  TweenNode* node = this;
  while (node->parent) node = node->parent;
  return *node;
}

float TweenNode::RawProgress(int64_t index, double atLocal) const {
  if (duration <= 0.0) return Reversed(index) ? 0.0f : 1.0f;
  const double tau = Reversed(index) ? duration - atLocal : atLocal;
  return static_cast<float>(std::clamp(tau / duration, 0.0, 1.0));
}

void TweenNode::Fire(std::function<void()>& slot, double frameFraction) {
  manager->Fire(slot, 1.0 - frameFraction);
}

TweenNode::Where TweenNode::Locate(double elapsed, bool landOnPassEnd) const {
  if (!Endless() && elapsed + kTweenTimeAllowance >= duration * loops) return {loops - 1, duration};
  // Here the pass has a length: a finite zero-length node has ended above, an endless one never gets here.
  const double k = std::min(std::floor((elapsed + kTweenTimeAllowance) / duration), kMaxPassIndex);
  const auto index = static_cast<int64_t>(k);
  double at = std::clamp(elapsed - k * duration, 0.0, duration);
  if (at <= kTweenTimeAllowance) {
    // Frame sums land a hair off a boundary: show the boundary itself.
    if (landOnPassEnd && index > 0) return {index - 1, duration};
    at = 0.0;
  }
  return {index, at};
}

bool TweenNode::Advance(double to, const FrameMap& map, bool notify, bool landOnPassEnd) {
  const double span = Span();
  to = std::clamp(to, 0.0, span);
  const double from = position;
  bool justStarted = false;
  if (!started) {
    if (to + kTweenTimeAllowance < delay) {
      position = to;
      return true;
    }
    started = true;
    justStarted = true;
    pass = 0;
    local = 0.0;
    if (!Begin()) return false;
  } else if (to == from) {
    return true;
  }

  Where target{0, 0.0};
  if (Endless() && duration <= 0.0) {
    // Zero-length passes without end: one pass per update that moves the playhead.
    target = {justStarted ? 0 : (to > from ? pass + 1 : pass), 0.0};
  } else {
    target = Locate(std::max(0.0, to - delay), landOnPassEnd);
  }

  if (target.pass - pass > kMaxPassesPerUpdate) {
    pass = target.pass - kMaxPassesPerUpdate;
    local = 0.0;
    if (!SeekPassEdge(pass, true)) return false;
  } else if (pass - target.pass > kMaxPassesPerUpdate) {
    pass = target.pass + kMaxPassesPerUpdate;
    local = duration;
    if (!SeekPassEdge(pass, false)) return false;
  }
  while (pass < target.pass) {
    if (!PlayPass(pass, duration, map, notify)) return false;
    if (notify && onLoop) {
      Fire(onLoop, map.At(PassBase(pass + 1)));
      if (Root().killed) return false;
    }
    ++pass;
    local = 0.0;
    if (!SeekPassEdge(pass, true)) return false;
  }
  while (pass > target.pass) {  // only an owner playing this node backwards gets here
    if (!PlayPass(pass, 0.0, map, notify)) return false;
    --pass;
    local = duration;
    if (!SeekPassEdge(pass, false)) return false;
  }
  if (!PlayPass(pass, target.local, map, notify)) return false;
  local = target.local;
  position = to;

  if (notify && onUpdate) {
    Fire(onUpdate, map.At(to));
    if (Root().killed) return false;
  }
  const bool reachedEnd = !Endless() && to >= span && (from < span || justStarted);
  if (notify && reachedEnd && onComplete) {
    Fire(onComplete, map.At(span));
    if (Root().killed) return false;
  }
  return true;
}

}  // namespace engine::detail
