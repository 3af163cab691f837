#pragma once
// Event payloads of the lobby, tasks, feature unlocks and the shop.
// Fields are public and read by handlers after casting; Create sets them from its arguments in field
// order unless a class says otherwise. A payload made by its constructor alone holds zeros and nones.
#include <cstdint>
#include <memory>

#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"

namespace tv {

class LobbyBtnEventArgs final : public GameEventArgsWithId<44> {
 public:
  static std::shared_ptr<LobbyBtnEventArgs> Create(ELobbyBtnType eLobbyBtnType) {
    auto e = std::make_shared<LobbyBtnEventArgs>();
    e->eLobbyBtnType = eLobbyBtnType;
    return e;
  }

  ELobbyBtnType eLobbyBtnType{};
};

class FunctionUnlockEventArgs final : public GameEventArgsWithId<45> {
 public:
  static std::shared_ptr<FunctionUnlockEventArgs> Create(EFunction eFunction) {
    auto e = std::make_shared<FunctionUnlockEventArgs>();
    e->eFunction = eFunction;
    return e;
  }

  EFunction eFunction{};
};

class InfullSuccessEventArgs final : public GameEventArgsWithId<46> {
 public:
  static std::shared_ptr<InfullSuccessEventArgs> Create(int32_t payId) {
    auto e = std::make_shared<InfullSuccessEventArgs>();
    e->payId = payId;
    return e;
  }

  int32_t payId = 0;
};

class MainTaskEventArgs final : public GameEventArgsWithId<47> {
 public:
  static std::shared_ptr<MainTaskEventArgs> Create(bool isDone, bool isChange) {
    auto e = std::make_shared<MainTaskEventArgs>();
    e->isDone = isDone;
    e->isChange = isChange;
    return e;
  }

  bool isDone = false;
  bool isChange = false;
};

class RegularTaskEventArgs final : public GameEventArgsWithId<48> {
 public:
  static std::shared_ptr<RegularTaskEventArgs> Create(int32_t state, int32_t taskId) {
    auto e = std::make_shared<RegularTaskEventArgs>();
    e->state = state;
    e->taskId = taskId;
    return e;
  }

  int32_t state = 0;
  int32_t taskId = 0;
};

class SevenTaskEventArgs final : public GameEventArgsWithId<49> {
 public:
  static std::shared_ptr<SevenTaskEventArgs> Create() { return std::make_shared<SevenTaskEventArgs>(); }
};

class BattlePassEventArgs final : public GameEventArgsWithId<50> {
 public:
  static std::shared_ptr<BattlePassEventArgs> Create() { return std::make_shared<BattlePassEventArgs>(); }
};

class ShopCrewBoxEventArgs final : public GameEventArgsWithId<51> {
 public:
  static std::shared_ptr<ShopCrewBoxEventArgs> Create() { return std::make_shared<ShopCrewBoxEventArgs>(); }
};

}  // namespace tv
