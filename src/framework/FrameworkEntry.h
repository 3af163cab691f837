#pragma once
// The registry of framework modules, in update order (descending priority, then creation order).
// Modules are shared: a module removed or shut down stays valid for whoever still holds it, while its
// module handles (ModuleRef) read empty from the moment it leaves the registry. Main loop only.
//
// Update walks the list node by node: a module created during the pass is updated in that pass when
// it lands after the module being updated, and not when it lands before it. A module removed during
// the pass is not updated any more; when the module being updated is removed, the walk goes on with the
// module that followed it, or ends the pass if that one is gone too. An exception out of a module's
// Update ends the pass; the next pass starts again at the first module.
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkModule.h"
#include "framework/UtilityAssembly.h"

namespace tv {

class FrameworkEntry {
 public:
  FrameworkEntry() = delete;

  // The module named after T (an interface "IFooManager" names "FooManager"), created when absent;
  // null when that module is not a T. The name is resolved through Utility::Assembly on every call.
  // Raises FrameworkException "Can not find framework module type '.Name'." for an unknown name.
  template <class T>
  requires DeclaresClassName<T>
  static std::shared_ptr<T> GetModule() {
    const std::string typeName = ModuleTypeName(T::kClassName);
    const engine::TypeInfo* type = Utility::Assembly::GetType(typeName);
    if (!type) throw FrameworkException("Can not find framework module type '" + typeName + "'.");
    return std::dynamic_pointer_cast<T>(GetModule(type));
  }

  // The module of exactly that class (never one of a derived class), created when absent.
  // Raises engine::TypeError when the class is not a module and FrameworkException "Can not create
  // module '{0}'." when it cannot be made; the registry is then unchanged.
  static std::shared_ptr<FrameworkModule> GetModule(const engine::TypeInfo* moduleType);

  // Obtains the module as GetModule does (creating an absent one), shuts it down and removes it; its
  // handles read empty once it is out.
  static void RemoveModule(const engine::TypeInfo* moduleType);

  static void Update(float elapseSeconds, float realElapseSeconds);

  // Shuts every module down from last to first, empties the registry (every module handle reads empty
  // from then on), uninstalls the log helper.
  static void Shutdown();

  // ".Name" for a class, ".Foo" for an interface "IFoo": the empty namespace joined to the name.
  static std::string ModuleTypeName(ClassName name);

 private:
  static std::shared_ptr<FrameworkModule> CreateModule(const engine::TypeInfo& moduleType);
};

}  // namespace tv
