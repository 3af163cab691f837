/*
 * Builds the payloads numbered 31 to 38 by the GameEventArgsWithId argument; the port and lobby
 * payloads already use 39 to 51. Each Create makes a new object with make_shared, fills its fields
 * without checking the values and returns shared ownership to the caller. Three payloads have no
 * fields, so receiving one says only that the event took place.
 */
#pragma once
// Event payloads of player data: items and currencies, crew, profile and collections.
// Fields are public and read by handlers after casting; Create sets them from its arguments in field
// order unless a class says otherwise. A payload made by its constructor alone holds zeros and nones.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"
#include "framework/IntArray.h"

namespace tv {

class PropChangeEventArgs final : public GameEventArgsWithId<31> {
 public:
  // All five arguments are int32_t, so the compiler accepts them in any order; a swapped pair
  // shows up only as wrong values in the handlers.
  static std::shared_ptr<PropChangeEventArgs> Create(int32_t propId, int32_t expireTime, int32_t changeCount,
                                                     int32_t afterCount, int32_t propType) {
    auto e = std::make_shared<PropChangeEventArgs>();
    e->propId = propId;
    e->expireTime = expireTime;
    e->changeCount = changeCount;
    e->afterCount = afterCount;
    e->propType = propType;
    return e;
  }

  int32_t propId = 0;
  int32_t expireTime = 0;
  int32_t changeCount = 0;
  int32_t afterCount = 0;
  int32_t propType = 0;
};

class RoleInfoChangeEventArgs final : public GameEventArgsWithId<32> {
 public:
  static std::shared_ptr<RoleInfoChangeEventArgs> Create(int32_t roleId, RoleInfoEventType roleInfoEventType,
                                                         IntArray parameters) {
    auto e = std::make_shared<RoleInfoChangeEventArgs>();
    e->roleId = roleId;
    e->roleInfoEventType = roleInfoEventType;
    // The parameter is this function's own copy, so moving it hands the vector over without
    // copying the elements again. None stays none.
    e->parameters = std::move(parameters);
    return e;
  }

  int32_t roleId = 0;
  RoleInfoEventType roleInfoEventType{};
  // None and an empty vector are different values here, so a handler has to check that the array
  // is present before reading its elements.
  IntArray parameters;
};

class UserExpEventArgs final : public GameEventArgsWithId<33> {
 public:
  // The two levels are stored as given and never compared, so they may be equal.
  static std::shared_ptr<UserExpEventArgs> Create(int32_t currentExp, int32_t originLevel,
                                                  int32_t currentLevel) {
    auto e = std::make_shared<UserExpEventArgs>();
    e->currentExp = currentExp;
    e->originLevel = originLevel;
    e->currentLevel = currentLevel;
    return e;
  }

  int32_t currentExp = 0;
  int32_t originLevel = 0;
  int32_t currentLevel = 0;
};

class UserBaseInfoChangeEventArgs final : public GameEventArgsWithId<34> {
 public:
  static std::shared_ptr<UserBaseInfoChangeEventArgs> Create() {
    return std::make_shared<UserBaseInfoChangeEventArgs>();
  }
};

class DailyFirstLoginEventArgs final : public GameEventArgsWithId<35> {
 public:
  static std::shared_ptr<DailyFirstLoginEventArgs> Create() {
    return std::make_shared<DailyFirstLoginEventArgs>();
  }
};

class CollectionInfoChangeEventArgs final : public GameEventArgsWithId<36> {
 public:
  static std::shared_ptr<CollectionInfoChangeEventArgs> Create() {
    return std::make_shared<CollectionInfoChangeEventArgs>();
  }
};

class RoleCollectEventArgs final : public GameEventArgsWithId<37> {
 public:
  static std::shared_ptr<RoleCollectEventArgs> Create(int32_t collectId) {
    auto e = std::make_shared<RoleCollectEventArgs>();
    e->collectId = collectId;
    return e;
  }

  int32_t collectId = 0;
};

class CreateUserEventArgs final : public GameEventArgsWithId<38> {
 public:
  static std::shared_ptr<CreateUserEventArgs> Create(int32_t sex, std::string name) {
    auto e = std::make_shared<CreateUserEventArgs>();
    e->m_iSex = sex;
    // Moving the by-value argument lets a caller that passes a temporary avoid copying the text.
    e->m_sName = std::move(name);
    return e;
  }

  int32_t m_iSex = 0;
  std::string m_sName;
};

}  // namespace tv
