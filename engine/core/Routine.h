#pragma once
// Timed routines as C++20 coroutines. A Routine is started with Behaviour::StartRoutine; it then belongs
// to the runtime, which resumes it when its wait is over and frees it when it ends, is stopped, or its
// owner is destroyed or becomes inactive in the hierarchy.
//
//   Routine Blink() { co_await WaitSeconds{0.3}; ... co_await NextFrame{}; ... }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Runtime;
class Behaviour;
struct RoutineRecord;
class RoutineHandle;

// Resume in the next frame's routine phase.
struct NextFrame {};
// Resume in this frame's end-of-frame phase (after every Update and LateUpdate).
struct EndOfFrame {};
// Resume once the scaled frame times after this frame add up to the given seconds.
struct WaitSeconds {
  double seconds;
};
// As WaitSeconds, in unscaled time (goes on under time scale 0).
struct WaitRealSeconds {
  double seconds;
};
// Predicate waits. GCC 12 destroys every temporary made inside a co_await expression twice, so these
// awaitables are trivially destructible (the predicate moves to the heap and the awaiting routine takes it
// over) and a predicate may capture only trivially destructible values: pointers, references, numbers,
// `this`. Capturing a shared_ptr or a string does not compile.
struct PredicateWait {
  template <class F>
  explicit PredicateWait(F predicate) : predicate(new std::function<bool()>(std::move(predicate))) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "a routine's wait predicate may capture only pointers, references and plain values");
  }
  std::function<bool()>* predicate;  // owned until a routine awaits it
};
// Resume in the first later routine phase in which the predicate holds.
struct WaitUntil : PredicateWait {
  using PredicateWait::PredicateWait;
};
// Resume in the first later routine phase in which the predicate no longer holds.
struct WaitWhile : PredicateWait {
  using PredicateWait::PredicateWait;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRecord* record = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitSeconds wait);
    WaitAwaiter await_transform(WaitRealSeconds wait);
    WaitAwaiter await_transform(const WaitUntil& wait);
    WaitAwaiter await_transform(const WaitWhile& wait);
    // Waits until another routine has ended (finished or stopped); an empty handle waits for nothing
    // more than the next frame.
    WaitAwaiter await_transform(const RoutineHandle& other);
    // Starts the nested routine on the same owner and waits until it has ended.
    WaitAwaiter await_transform(Routine nested);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool IsValid() const { return static_cast<bool>(handle_); }

 private:
  friend class Runtime;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

// A started routine, as seen from outside. Copyable; reads "not running" once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class Runtime;
  friend struct Routine::promise_type;
  explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : record_(std::move(record)) {}
  std::weak_ptr<RoutineRecord> record_;
};

}  // namespace engine
