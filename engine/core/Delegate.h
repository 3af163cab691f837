#pragma once
// Callbacks that can be compared, so a handler can later be found and removed.
// A member binding (owner, member) equals every other binding of the same member to the same owner;
// a lambda gets an explicit token and equals only delegates with that token.
// A member binding whose owner is a scene object or component remembers the owner's handle: once the
// owner is destroyed (when its Ref reads empty: at the end-of-frame flush for Destroy, at once for
// DestroyNow) calling it does nothing and returns a value-initialised result, and the lists holding it
// drop it at their next walk. Any other owner must outlive the binding's use.
// The build must never fold identical code: member bindings are told apart by their thunk's address.
#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Thunk = R (*)(void*, Args...);

  Delegate() = default;

  // Binds the member function Member of owner (see the header's note on the owner's lifetime).
  template <auto Member, class C>
  static Delegate Bind(C* owner) {
    Delegate d;
    d.owner_ = const_cast<void*>(static_cast<const void*>(owner));
    d.thunk_ = &CallMember<Member, C>;
    if constexpr (std::is_base_of_v<Object, C> || std::is_base_of_v<Component, C>) {
      if (owner) d.life_ = owner->HandleOf();
    }
    return d;
  }

  // Wraps any callable under a token (see NewToken) for later removal.
  static Delegate FromFunction(std::function<R(Args...)> fn, uint64_t token = NewToken()) {
    Delegate d;
    d.function_ = std::move(fn);
    d.token_ = token;
    return d;
  }

  static uint64_t NewToken() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
  }

  R operator()(Args... args) const {
    if (thunk_) {
      if (IsOwnerDestroyed()) return R();
      return thunk_(owner_, std::forward<Args>(args)...);
    }
    return function_(std::forward<Args>(args)...);
  }

  // Calls like operator(), dropping any result; false when the owner is destroyed and nothing ran.
  bool TryCall(Args... args) const {
    if (!thunk_) {
      function_(std::forward<Args>(args)...);
      return true;
    }
    if (IsOwnerDestroyed()) return false;
    thunk_(owner_, std::forward<Args>(args)...);
    return true;
  }

  explicit operator bool() const { return thunk_ != nullptr || static_cast<bool>(function_); }

  // A binding to a destroyed owner equals no binding to a later owner that reuses its address.
  bool operator==(const Delegate& other) const {
    if (thunk_ || other.thunk_)
      return thunk_ == other.thunk_ && owner_ == other.owner_ && life_.slot == other.life_.slot &&
             life_.generation == other.life_.generation;
    return token_ != 0 && token_ == other.token_;
  }

  // A member binding whose scene-object or component owner has been destroyed.
  bool IsOwnerDestroyed() const { return life_.slot != 0 && !detail::HandleTable::IsLive(life_); }

  // The bound owner, or null for a function delegate.
  const void* Owner() const { return owner_; }
  uint64_t Token() const { return token_; }

 private:
  template <auto Member, class C>
  static R CallMember(void* owner, Args... args) {
    return (static_cast<C*>(owner)->*Member)(std::forward<Args>(args)...);
  }

  void* owner_ = nullptr;
  Thunk thunk_ = nullptr;
  detail::HandleTable::Handle life_{};  // slot 0: the owner is not tracked
  std::function<R(Args...)> function_;
  uint64_t token_ = 0;
};

namespace detail {
template <class T>
struct MemberSignature;
template <class C, class R, class... Args>
struct MemberSignature<R (C::*)(Args...)> {
  using Type = R(Args...);
};
template <class C, class R, class... Args>
struct MemberSignature<R (C::*)(Args...) const> {
  using Type = R(Args...);
};
}  // namespace detail

// Bind<&Foo::OnChange>(this): a comparable delegate of the member's own signature.
template <auto Member, class C>
auto Bind(C* owner) {
  using Sig = typename detail::MemberSignature<decltype(Member)>::Type;
  return Delegate<Sig>::template Bind<Member>(owner);
}

}  // namespace engine
