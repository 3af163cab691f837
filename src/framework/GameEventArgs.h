#pragma once
// Event payloads. A payload is made for one firing (always as a std::shared_ptr), travels through the
// event bus and is dropped after delivery: nothing is pooled or reset.
//
// Every concrete payload class has one static EventId, shared by all its instances and distinct from
// every other class's. The ids are compile-time constants, so no subscription can ever read an id
// before it is fixed; they live only in memory and in error texts, never in saves or on the wire.
#include <cstdint>

namespace tv {

class BaseEventArgs {
 public:
  virtual ~BaseEventArgs() = default;
  virtual int32_t Id() const = 0;
};

// The base of every game payload.
class GameEventArgs : public BaseEventArgs {};

// Gives a payload class its event id: `class FooEventArgs : public GameEventArgsWithId<42>`.
template <int32_t kEventId>
class GameEventArgsWithId : public GameEventArgs {
 public:
  static constexpr int32_t EventId = kEventId;
  int32_t Id() const final { return EventId; }
};

}  // namespace tv
