#include "port/RoleAIDraw.h"

namespace tv {

int32_t DrawIndexAtLeast(std::span<const int32_t> weights, engine::Random& random) {
  if (weights.empty()) return -1;
  int64_t total = 0;
  for (const int32_t weight : weights) total += weight;
  // The sum narrows as the table's 32-bit sum would.
  const int64_t r = random.Range(0, static_cast<int32_t>(total));
  int64_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running >= r) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace tv
