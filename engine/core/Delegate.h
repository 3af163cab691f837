#pragma once
// Callbacks that can be compared, so a handler can later be found and removed.
// A member binding (owner, member) equals every other binding of the same member to the same owner;
// a lambda gets an explicit token and equals only delegates with that token.
// The build must never fold identical code: member bindings are told apart by their thunk's address.
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Thunk = R (*)(void*, Args...);

  Delegate() = default;

  // Binds the member function Member of owner; the owner must outlive the binding's use.
  template <auto Member, class C>
  static Delegate Bind(C* owner) {
    Delegate d;
    d.owner_ = const_cast<void*>(static_cast<const void*>(owner));
    d.thunk_ = &CallMember<Member, C>;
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
    if (thunk_) return thunk_(owner_, std::forward<Args>(args)...);
    return function_(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return thunk_ != nullptr || static_cast<bool>(function_); }

  bool operator==(const Delegate& other) const {
    if (thunk_ || other.thunk_) return thunk_ == other.thunk_ && owner_ == other.owner_;
    return token_ != 0 && token_ == other.token_;
  }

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
