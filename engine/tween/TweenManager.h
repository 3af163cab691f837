#pragma once
// Runs a runtime's tweens and sequences in the core's tween phase, in creation order; one per runtime
// (runtime.Service<TweenManager>()). It makes every tween and owns it until it is killed.
//
// Timing: a tween made outside the tween phase first moves in the next frame's phase, by that whole frame
// (scaled or unscaled). One made by a tween callback is moved in the same phase by the part of the frame
// left after the moment the callback stands for, so a long frame ends in the same state as many short
// ones. That hand-over stops after 16 tweens in a row start one another within a frame; the rest wait
// for the next frame.
//
// When the runtime goes, its tweens go silently, without notifications.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace detail {
class SequenceNode;
template <class C, class T, class Get, class Set>
std::shared_ptr<ValueNode<T>> MakeBoundNode(TweenManager& manager, C& target, Get getter, Set setter, T end,
                                            typename ValueNode<T>::Shape shape);
}  // namespace detail

class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Of(Runtime& runtime) { return runtime.Service<TweenManager>(); }
  Runtime& GetRuntime() const { return runtime_; }

  // A tween of a plain value read through getter() -> T and written through setter(T), bound to nothing.
  template <class T, class Get, class Set>
  Tween To(Get getter, Set setter, T end, float duration) {
    static_assert(std::is_invocable_r_v<T, Get&>, "the getter must return the tweened type");
    static_assert(std::is_invocable_v<Set&, const T&>, "the setter must take the tweened type");
    auto node = std::make_shared<detail::ValueNode<T>>(
        *this, detail::TweenTarget{}, std::function<T()>(std::move(getter)),
        std::function<void(const T&)>(std::move(setter)), T{}, end, nullptr);
    return Start(std::move(node), duration);
  }

  // The bound form: getter(C&) -> T and setter(C&, T) on a component or object, which the tween watches.
  template <class C, class T, class Get, class Set>
  Tween To(C& target, Get getter, Set setter, T end, float duration) {
    return Start(detail::MakeBoundNode(*this, target, std::move(getter), std::move(setter), end, nullptr),
                 duration);
  }

  // A value from `from` to `to`, handed to onValue at every update.
  template <class T>
  Tween Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    auto node = std::make_shared<detail::ValueNode<T>>(
        *this, detail::TweenTarget{}, nullptr,
        [fn = std::move(onValue)](const T& value) {
          if (fn) fn(value);
        },
        from, to, nullptr);
    return Start(std::move(node), duration);
  }

  Sequence NewSequence();

  // Kills every tween bound to the target and every sequence holding one, as Kill(complete) would, and
  // returns how many went.
  int32_t KillFor(const Component& target, bool complete = false);
  int32_t KillFor(const Object& target, bool complete = false);

  // Tweens and sequences run by the manager itself (not inside a sequence) that are still active.
  size_t ActiveCount() const;
  // Of those, the ones that end by themselves (an endless loop never does).
  size_t SelfEndingCount() const;

  // Registers a node made by a tween kind (the shortcut families build theirs on ValueNode).
  Tween Start(std::shared_ptr<detail::TweenNode> node, float duration);

 private:
  friend class TweenHandle;
  friend class detail::TweenNode;
  friend class detail::SequenceNode;

  void Register(const std::shared_ptr<detail::TweenNode>& node);
  void RunPhase();
  void UpdateRoot(detail::TweenNode& root, double frameSeconds, double share);
  void Settle(detail::TweenNode& root, bool ok, const detail::FrameMap& map);
  void Complete(detail::TweenNode& root);
  void KillTree(detail::TweenNode& node);
  int32_t KillForKey(const void* key, bool complete);
  // Runs a node's callback with the share of the frame left after it; the slot may be replaced meanwhile.
  void Fire(std::function<void()>& slot, double fractionLeft);

  Runtime& runtime_;
  ListenerId phaseHandler_ = 0;
  std::vector<std::shared_ptr<detail::TweenNode>> roots_;  // creation order
  bool inPhase_ = false;
  double fractionLeft_ = 0.0;
  int32_t currentDepth_ = 0;
};

namespace detail {

template <class C, class T, class Get, class Set>
std::shared_ptr<ValueNode<T>> MakeBoundNode(TweenManager& manager, C& target, Get getter, Set setter, T end,
                                            typename ValueNode<T>::Shape shape) {
  static_assert(std::is_base_of_v<Component, C> || std::is_same_v<Object, C>,
                "a tween is bound to a component or an object");
  static_assert(std::is_invocable_r_v<T, Get&, C&>, "the getter must return the tweened type");
  static_assert(std::is_invocable_v<Set&, C&, const T&>, "the setter must take the tweened type");
  // The node checks the target before every use, so the handles below always resolve.
  Ref<C> ref(&target);
  std::function<T()> get = [ref, getter = std::move(getter)]() mutable -> T { return getter(*ref.Get()); };
  std::function<void(const T&)> set = [ref, setter = std::move(setter)](const T& value) mutable {
    setter(*ref.Get(), value);
  };
  TweenTarget bound = [&] {
    if constexpr (std::is_base_of_v<Component, C>)
      return TweenTarget(static_cast<Component&>(target));
    else
      return TweenTarget(static_cast<Object&>(target));
  }();
  return std::make_shared<ValueNode<T>>(manager, std::move(bound), std::move(get), std::move(set), T{}, end,
                                        std::move(shape));
}

}  // namespace detail

template <class C, class T, class Get, class Set>
Tween Tween::To(C& target, Get getter, Set setter, T end, float duration) {
  return TweenManager::Of(target.GetRuntime())
      .To(target, std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine
