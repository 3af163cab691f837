#pragma once
// Event payloads of the catalogue that nothing fires.
// Fields are public and read by handlers after casting; Create sets them from its arguments in field
// order unless a class says otherwise. A payload made by its constructor alone holds zeros and nones.
#include <cstdint>
#include <memory>

#include "framework/GameEventArgs.h"

namespace tv {

class JoinChatInPortEventArgs final : public GameEventArgsWithId<52> {
 public:
  // The index is not stored.
  static std::shared_ptr<JoinChatInPortEventArgs> Create(int32_t /*index*/) {
    return std::make_shared<JoinChatInPortEventArgs>();
  }
};

class PlotEndEventArgs final : public GameEventArgsWithId<53> {
 public:
  static std::shared_ptr<PlotEndEventArgs> Create(int32_t plotId) {
    auto e = std::make_shared<PlotEndEventArgs>();
    e->mPlotId = plotId;
    return e;
  }

  int32_t mPlotId = 0;
};

}  // namespace tv
