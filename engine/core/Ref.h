#pragma once
// Safe handles to scene objects and components. A Ref reads empty once its target has been destroyed
// (at the end-of-frame flush for Destroy, at once for DestroyNow); it never dangles.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Component;

namespace detail {

// Process-wide table of live objects and components; a slot's generation rises on every release,
// so a stale handle can never see the slot's next occupant. Main-loop only.
class HandleTable {
 public:
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
  };
  struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;
  };

  static Handle Acquire(void* target);
  static void Release(Handle handle);
  static void* Resolve(Handle handle) {
    auto& slots = Slots();
    if (handle.slot >= slots.size()) return nullptr;
    const Slot& s = slots[handle.slot];
    return s.generation == handle.generation ? s.target : nullptr;
  }
  // The handle's target has not been released; a default handle never is live.
  static bool IsLive(Handle handle) {
    auto& slots = Slots();
    return handle.slot < slots.size() && slots[handle.slot].generation == handle.generation;
  }

 private:
  // Inline, so that resolving a handle (every Ref access, every call of an owned member binding) makes no
  // call. Slot 0 is never handed out, so a default handle resolves to nothing.
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
  }
  static std::vector<uint32_t>& FreeSlots();
};

}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit like a pointer
    if (target) handle_ = target->HandleOf();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    void* raw = detail::HandleTable::Resolve(handle_);
    if (!raw) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(static_cast<Component*>(raw));
    } else {
      return static_cast<T*>(static_cast<Object*>(raw));
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }
  void Reset() { handle_ = {}; }

  // Two Refs are equal when they name the same target, or are both empty.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  detail::HandleTable::Handle handle_{};
};

}  // namespace engine
