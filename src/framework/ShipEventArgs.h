/*
 * Carries data from whoever raises an event to whoever handles it, one small final class per kind
 * of event. Each class passes its own number, 23 to 30 with none repeated, to the base template,
 * and that number is what tells the kinds apart. A sender calls the static Create, which allocates
 * a fresh shared object, fills it and hands it back. No checks are made on the way, so a handler
 * sees exactly the values the sender gave.
 */
#pragma once
// Event payloads of sailing, the ship and formations.
// Fields are public and read by handlers after casting; Create sets them from its arguments in field
// order unless a class says otherwise. A payload made by its constructor alone holds zeros and nones.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"

namespace tv {

class SailCreateBoxEventArgs final : public GameEventArgsWithId<23> {
 public:
  static std::shared_ptr<SailCreateBoxEventArgs> Create(int32_t boxId, int32_t boxNum) {
    auto e = std::make_shared<SailCreateBoxEventArgs>();
    e->boxId = boxId;
    e->boxNum = boxNum;
    return e;
  }

  int32_t boxId = 0;
  int32_t boxNum = 0;
};

class SailOpenBoxEventArgs final : public GameEventArgsWithId<24> {
 public:
  static std::shared_ptr<SailOpenBoxEventArgs> Create(EPropQualityType qualityType,
                                                      EBoxOpenSource boxOpenSource, int32_t propId) {
    auto e = std::make_shared<SailOpenBoxEventArgs>();
    e->qualityType = qualityType;
    e->boxOpenSource = boxOpenSource;
    e->propId = propId;
    return e;
  }

  // Empty braces give the enumeration's zero value, whether or not a name exists for it.
  EPropQualityType qualityType{};
  EBoxOpenSource boxOpenSource{};
  int32_t propId = 0;
};

class BoatChangeAIEventArgs final : public GameEventArgsWithId<25> {
 public:
  // t: the crew behaviour-state class to switch to; parma: that state's parameter.
  static std::shared_ptr<BoatChangeAIEventArgs> Create(const engine::TypeInfo* t) {
    auto e = std::make_shared<BoatChangeAIEventArgs>();
    e->t = t;
    return e;
  }
  // Same as the shorter overload but with a parameter; the shorter one leaves parma empty, so a
  // handler can't tell "no parameter" from an empty one.
  static std::shared_ptr<BoatChangeAIEventArgs> Create(const engine::TypeInfo* t, std::string parma) {
    auto e = std::make_shared<BoatChangeAIEventArgs>();
    e->t = t;
    e->parma = std::move(parma);
    return e;
  }

  // A plain pointer that the payload does not own or free; null until Create sets it.
  const engine::TypeInfo* t = nullptr;
  std::string parma;
};

class BoatStopCurrentAIEventArgs final : public GameEventArgsWithId<26> {
 public:
  static std::shared_ptr<BoatStopCurrentAIEventArgs> Create(bool moveToNextState) {
    auto e = std::make_shared<BoatStopCurrentAIEventArgs>();
    e->moveToNextState = moveToNextState;
    return e;
  }

  bool moveToNextState = false;
};

class BoatLevelUpEventArgs final : public GameEventArgsWithId<27> {
 public:
  // Nothing to carry: the event number alone is the message, and a handler has to fetch the new
  // level elsewhere.
  static std::shared_ptr<BoatLevelUpEventArgs> Create() { return std::make_shared<BoatLevelUpEventArgs>(); }
};

class BoatRoomChangeEventArgs final : public GameEventArgsWithId<28> {
 public:
  // The lists are taken by value and moved in, so a caller's named list is copied once and later
  // changes to it don't reach the handlers, while a temporary is not copied.
  static std::shared_ptr<BoatRoomChangeEventArgs> Create(int32_t roleCount,
                                                         std::vector<int32_t> originRoleIds,
                                                         std::vector<int32_t> currentRoleIds) {
    auto e = std::make_shared<BoatRoomChangeEventArgs>();
    e->roleCount = roleCount;
    e->originRoleIds = std::move(originRoleIds);
    e->currentRoleIds = std::move(currentRoleIds);
    return e;
  }

  // Stored as given; it is neither computed from the two lists nor compared with their sizes.
  int32_t roleCount = 0;
  std::vector<int32_t> originRoleIds;
  std::vector<int32_t> currentRoleIds;
};

class PowerChangeEventArgs final : public GameEventArgsWithId<29> {
 public:
  static std::shared_ptr<PowerChangeEventArgs> Create(int32_t originPower, int32_t currentPower) {
    auto e = std::make_shared<PowerChangeEventArgs>();
    e->originPower = originPower;
    e->currentPower = currentPower;
    return e;
  }

  // Both values travel together so that a handler can work out the change itself: 100 and 130 mean
  // a gain of 30.
  int32_t originPower = 0;
  int32_t currentPower = 0;
};

class RoleFormationEventArgs final : public GameEventArgsWithId<30> {
 public:
  static std::shared_ptr<RoleFormationEventArgs> Create(int32_t formationState,
                                                        EFormationType formationType) {
    auto e = std::make_shared<RoleFormationEventArgs>();
    e->formationState = formationState;
    e->formationType = formationType;
    return e;
  }

  int32_t formationState = 0;
  EFormationType formationType{};
};

}  // namespace tv
