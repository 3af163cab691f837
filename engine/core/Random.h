#pragma once
// The game's one seedable random source. Its algorithm and every mapping to a range are written here (no
// standard distributions), so a seed yields the same values with every compiler, standard library and
// platform. Tests can script the values that Range and Value01 return.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0);

  // Restarts the sequence; forced values are kept.
  void Seed(uint64_t seed);

  // One raw 32-bit draw. Never takes a forced value.
  uint32_t NextUInt();

  // An integer in [min, maxExclusive). An empty range (maxExclusive <= min) returns min and consumes
  // neither a draw nor a forced value.
  int32_t Range(int32_t min, int32_t maxExclusive);

  // A value between a and b, both included, in either order.
  float Range(float a, float b);

  // A value in [0, 1], both ends included.
  float Value01();

  // Queues values that the next Range/Value01 calls return, one per call and in order, instead of drawing.
  // A forced value outside the asked range throws EngineError and stays queued. Appends to the queue.
  void Force(std::initializer_list<double> values);
  void ClearForced();
  size_t ForcedCount() const;

 private:
  float UnitFromDraw();

  std::array<uint32_t, 4> state_{};
  std::deque<double> forced_;
};

}  // namespace engine
