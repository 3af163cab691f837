#pragma once
// Battle-pass experience (virtual item 1004) as the inventory grants and counts it. The battle-pass module
// implements it and installs itself as the runtime's service (runtime.SetService<IBattlePassManager>);
// without one a grant goes nowhere and the count is 0.
#include <cstdint>

namespace tv {

class IBattlePassManager {
 public:
  virtual ~IBattlePassManager() = default;

  virtual void AddExp(int32_t exp) = 0;
  // The battle-pass record's experience (dataBattlePass.exp).
  virtual int32_t GetExp() const = 0;
};

}  // namespace tv
