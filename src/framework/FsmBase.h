#pragma once
// The base of every state machine, as the state-machine module keeps and updates it without knowing its
// owner class; and the class keys through which machines look up their owners and states.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/TypeRegistry.h"

namespace tv {

// A state or owner class: looked up by its exact class, named in messages by its registered full name
// (its plain class name when it is not registered).
class FsmClass {
 public:
  template <class C>
  static FsmClass Of() {
    return FsmClass(typeid(C));
  }
  explicit FsmClass(const std::type_info& type) : type_(type), rtti_(&type) {}
  explicit FsmClass(const engine::TypeInfo& descriptor) : type_(descriptor.type), descriptor_(&descriptor) {}

  std::type_index Type() const { return type_; }
  std::string FullName() const;

 private:
  std::type_index type_;
  const std::type_info* rtti_ = nullptr;
  const engine::TypeInfo* descriptor_ = nullptr;
};

// The descriptor of an owner class, from the registry that Utility::Assembly reads. Machines are keyed
// by (owner class, name) pairs, so an owner class must be registered; one that is not raises
// FrameworkException "Owner type is invalid.".
const engine::TypeInfo* FsmOwnerType(const std::type_info& ownerClass);

class FsmBase {
 public:
  virtual ~FsmBase() = default;

  // Empty, never missing, for an unnamed machine.
  const std::string& Name() const { return m_Name; }
  // The text of the pair (owner class, name): "Owner" or "Owner.Name".
  std::string FullName() const;
  virtual const engine::TypeInfo* OwnerType() const = 0;
  virtual int32_t FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  // The current state's full class name; empty before the start.
  virtual std::string CurrentStateName() const = 0;
  // Scaled seconds in the current state.
  virtual float CurrentStateTime() const = 0;

  // Called by the state-machine module once per frame.
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  // Called by every removal path.
  virtual void Shutdown() = 0;

 protected:
  void SetName(std::string_view name) { m_Name = name; }

  std::string m_Name;
};

}  // namespace tv
