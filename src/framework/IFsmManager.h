#pragma once
// The state-machine registry as the game uses it: machines keyed by (owner class, name). Owner classes
// are given as a type argument or as a class descriptor; a missing name means the empty name. The
// operations and their messages live here once, over four primitives, so the module and the scene entry
// (FsmComponent) behave identically.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/FrameworkException.h"
#include "framework/Fsm.h"
#include "framework/FsmBase.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "framework/TypeNamePair.h"

namespace tv {

class FsmComponent;

class IFsmManager {
 public:
  TV_INTERFACE(IFsmManager);
  virtual ~IFsmManager() = default;

  // Number of registered machines.
  virtual int32_t Count() const = 0;

  template <class T>
  bool HasFsm(std::string_view name = {}) const {
    return FindFsm(TypeNamePair(FsmOwnerType(typeid(T)), name)) != nullptr;
  }
  // A null descriptor raises "Owner type is invalid." (here and in GetFsm and DestroyFsm).
  bool HasFsm(const engine::TypeInfo* ownerType, std::string_view name = {}) const {
    return FindFsm(OwnerPair(ownerType, name)) != nullptr;
  }

  // Empty when no machine is registered under the pair.
  template <class T>
  std::shared_ptr<IFsm<T>> GetFsm(std::string_view name = {}) const {
    return std::dynamic_pointer_cast<Fsm<T>>(FindFsm(TypeNamePair(FsmOwnerType(typeid(T)), name)));
  }
  std::shared_ptr<FsmBase> GetFsm(const engine::TypeInfo* ownerType, std::string_view name = {}) const {
    return FindFsm(OwnerPair(ownerType, name));
  }

  // In registration order. The second form clears the list first; null raises "Results is invalid.".
  std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const {
    std::vector<std::shared_ptr<FsmBase>> results;
    CollectFsms(results);
    return results;
  }
  void GetAllFsms(std::vector<std::shared_ptr<FsmBase>>* results) const {
    if (!results) throw FrameworkException("Results is invalid.");
    results->clear();
    CollectFsms(*results);
  }

  // Raises "Already exist FSM '{0}'." when the pair is taken, and Fsm<T>::Create's errors; a failing
  // creation registers nothing.
  template <class T>
  std::shared_ptr<IFsm<T>> CreateFsm(
      T* owner, std::span<const std::shared_ptr<FsmState<std::type_identity_t<T>>>> states) {
    return CreateFsm<T>(std::string_view(), owner, states);
  }
  template <class T>
  std::shared_ptr<IFsm<T>> CreateFsm(
      std::string_view name, T* owner,
      std::span<const std::shared_ptr<FsmState<std::type_identity_t<T>>>> states) {
    const TypeNamePair pair(FsmOwnerType(typeid(T)), name);
    if (FindFsm(pair)) throw FrameworkException("Already exist FSM '" + pair.ToString() + "'.");
    std::shared_ptr<Fsm<T>> fsm = Fsm<T>::Create(name, owner, states);
    AddFsm(pair, fsm);
    return fsm;
  }

  // Whether a machine was removed. Removal calls the machine's Shutdown, which does nothing: the removed
  // machine keeps its state and is no longer updated.
  template <class T>
  bool DestroyFsm(std::string_view name = {}) {
    return RemoveFsm(TypeNamePair(FsmOwnerType(typeid(T)), name));
  }
  bool DestroyFsm(const engine::TypeInfo* ownerType, std::string_view name = {}) {
    return RemoveFsm(OwnerPair(ownerType, name));
  }
  // By the machine's own pair; a missing machine raises "FSM is invalid.".
  template <class T>
  bool DestroyFsm(const std::shared_ptr<IFsm<T>>& fsm) {
    if (!fsm) throw FrameworkException("FSM is invalid.");
    return RemoveFsm(TypeNamePair(FsmOwnerType(typeid(T)), fsm->Name()));
  }
  bool DestroyFsm(const std::shared_ptr<FsmBase>& fsm) {
    if (!fsm) throw FrameworkException("FSM is invalid.");
    return RemoveFsm(TypeNamePair(fsm->OwnerType(), fsm->Name()));
  }

 protected:
  friend class FsmComponent;

  virtual std::shared_ptr<FsmBase> FindFsm(const TypeNamePair& pair) const = 0;
  virtual void AddFsm(const TypeNamePair& pair, std::shared_ptr<FsmBase> fsm) = 0;
  // Shuts the machine down and unregisters it; false when none is registered under the pair.
  virtual bool RemoveFsm(const TypeNamePair& pair) = 0;
  virtual void CollectFsms(std::vector<std::shared_ptr<FsmBase>>& results) const = 0;

 private:
  static TypeNamePair OwnerPair(const engine::TypeInfo* ownerType, std::string_view name) {
    if (!ownerType) throw FrameworkException("Owner type is invalid.");
    return TypeNamePair(ownerType, name);
  }
};

}  // namespace tv
