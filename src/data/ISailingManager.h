#pragma once
// The sailing module's treasure-box stock, kept in step with box items (item type 18) of the inventory.
// The sailing module implements it and installs itself as the runtime's service
// (runtime.SetService<ISailingManager>); without one the inventory tells nobody.
#include <cstdint>

namespace tv {

class ISailingManager {
 public:
  virtual ~ISailingManager() = default;

  virtual void AddBoxProp(int32_t boxId, int32_t count, bool notSave) = 0;
  virtual void DecBoxDic(int32_t boxId, int32_t count) = 0;
};

}  // namespace tv
