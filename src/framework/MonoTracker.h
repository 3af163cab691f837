#pragma once
// Marks a scene object as an instance made by AddressableManager and tells its owner when it goes, so
// the manager's instance lists never name a destroyed object.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "framework/ClassName.h"

namespace tv {

class MonoTracker;
using DelegateDestroyed = std::function<void(MonoTracker&)>;

class MonoTracker : public engine::Behaviour {
 public:
  TV_CLASS(MonoTracker, engine::Behaviour);
  engine::Signal<MonoTracker&> OnDestroyed;

  const std::string& assetKey() const { return assetKey_; }
  void setAssetKey(std::string key) { assetKey_ = std::move(key); }

 protected:
  void OnDestroy() override;

 private:
  std::string assetKey_;
};

}  // namespace tv
