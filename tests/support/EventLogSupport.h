#pragma once
// Records the game events a bus delivers, as text lines in delivery order. A test log derives from
// EventLog, names the event ids it listens to and writes one line per event it knows in Record.
#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/GameEventArgs.h"

namespace testing_support {

class EventLog {
 public:
  virtual ~EventLog() = default;

  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 protected:
  void SubscribeTo(tv::EventComponent& bus, std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids)
      bus.Subscribe(
          id,
          engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
              [this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) { Record(*e); }),
          false);
  }
  virtual void Record(const tv::GameEventArgs& e) = 0;

  std::vector<std::string> lines_;
};

}  // namespace testing_support
