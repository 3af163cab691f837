#pragma once
// The world of the lobby hub tests: the player data and progress records (the port, progression, gift and
// adventure classes), the sailing screens' part (the engine, UI, crew, battle and lobby classes with the
// shipped UI root and templates), the ship classes, and frames of 1/60 s that step the runtime and then the
// framework, so events fired in one frame are delivered by the end of the next step.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "adventure/RegisterTypes.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LobbyEventArgs.h"
#include "lobby/UILobbyWindow.h"
#include "progression/FunctionManager.h"
#include "ship/RegisterTypes.h"
#include "tests/data/DataParts.h"
#include "tests/sailing/SailingParts.h"
#include "ui/RedDotComponent.h"
#include "ui/RegisterRichTextTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace lobby_test {

class LobbyHubTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  sailing_test::SailingScreens& screens = sailing_test::AddSailingScreens(world);

  LobbyHubTest() {
    tv::ui::RegisterRichTextTypes();
    tv::ship::RegisterTypes();
    tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
    // The banner's level bar reads the player's level row.
    world.Fill(tables().userLevelList, {{{"level", data.user().m_iLevel}, {"exp", 100}, {"roleLevel", 10}}});
    tv::EventComponent::instance->Subscribe(
        tv::LobbyBtnEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
              tabEvents.push_back(static_cast<const tv::LobbyBtnEventArgs&>(*e).eLobbyBtnType);
            }),
        false);
    lobby_ = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
    Step(1);
    log().Clear();
  }

  // n frames of 1/60 s: the runtime's, then the framework's (the queued events are delivered).
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      runtime().Step(1.0 / 60);
      tv::FrameworkEntry::Update(1.0f / 60, 1.0f / 60);
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  tv::UILobbyWindow& lobby() { return *lobby_; }
  tv::ConfigTables& tables() { return *progress.config; }
  tv::UI& ui() { return *tv::UI::instance; }
  tv::RedDotComponent& redDots() { return *tv::RedDotComponent::instance; }
  template <class W>
  bool Visible() const {
    const W* window = tv::UI::instance->FindWindow<W>();
    return window && window->IsVisible();
  }
  static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->IsActiveSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& component) {
    return component && component->GetObject().IsActiveSelf();
  }
  static void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
  // A feature that stays locked until its condition (a player level of 99) is met.
  void Lock(std::initializer_list<tv::EFunction> functions) {
    std::vector<testing_support::Row<tv::ConfigFunction>> rows;
    for (const tv::EFunction function : functions)
      rows.push_back({{"function_id", static_cast<int32_t>(function)},
                      {"unlock_condition", "24,99"},
                      {"locked_notice", "未解锁"}});
    world.Fill(tables().functionList, rows);
  }
  void Unlock(tv::EFunction function) {
    tv::FrameworkEntry::GetModule<tv::FunctionManager>()->UnlockFunction(static_cast<int32_t>(function));
  }

  std::vector<tv::ELobbyBtnType> tabEvents;

 private:
  tv::UILobbyWindow* lobby_ = nullptr;
};

}  // namespace lobby_test
