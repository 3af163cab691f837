#pragma once
// The login count of one crew collection's badge ("Crew/CrewCollect/Collect_" + collection id): 1 while
// the set can be claimed, else 0, asked from the live data each time.
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotCrewCollect final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotCrewCollect> Create(int32_t collectId);

  int32_t GetCount() override;

  int32_t collectId = 0;
};

}  // namespace tv
