#pragma once
// The world of the account, profile and purchase tests: the server-link world (shipped popups, data
// centre, fake HTTP client, router and link.pump), the platform's and progression's classes registered so the
// shipped window templates load, the simulated plug-in on Android with the platform services object, an event
// bus, the two common atlases holding the sprites the screens name, and a configuration whose tables each
// test fills.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/Config.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedPlugin.h"
#include "framework/EventComponent.h"
#include "platform/RegisterTypes.h"
#include "platform/ThirdSDK.h"
#include "progression/RegisterTypes.h"
#include "tests/net/NetTestSupport.h"

namespace platform_screens {

// The window tests' helpers that need no world.
using ui_window_tests::ChildNames;
using ui_window_tests::ListNames;
using ui_window_tests::lock;
using ui_window_tests::Locked;
using ui_window_tests::MakeAtlas;
using ui_window_tests::SpriteName;
using ui_window_tests::TakeEvents;
using ui_window_tests::ui;

using Calls = std::vector<std::string>;

class ScreenTest : public testing_support::WorldTest {
 protected:
  using HttpClientKind = net_test::HttpClientKind;

  explicit ScreenTest(HttpClientKind client = HttpClientKind::Fake) {
    if (client == HttpClientKind::Fake) link.UseFakeHttpClient();
  }

  ui_window_tests::Windows& windows = ui_window_tests::AddWindows(world);
  ui_window_tests::Popups& popups = ui_window_tests::AddPopups(world);
  net_test::NetLink& link = net_test::AddNetLink(world);

  // What a world needs in place before the link boots (a real HTTP client and its server).
  virtual void BeforeBoot() {}

  void SetUp() override {
    BeforeBoot();
    link.BootLink();
    tv::platform::RegisterTypes();
    tv::progression::RegisterTypes();
    env_.Set("TESSILY_DATA_DIR", scratch_.Path().c_str());
    runtime().SetPlatform(engine::PlatformKind::Android);
    runtime().Service<engine::AndroidBridge>().SetUiThreadMode(engine::UiThreadMode::Manual);
    plugin_ = engine::SimulatedPlugin::Install(runtime());
    bus_ = runtime().CreateObject("Event")->AddComponent<tv::EventComponent>();
    config_ = runtime().CreateObject("Config")->AddComponent<tv::Config>();
    sdk_ = runtime().CreateObject("ThirdSDK")->AddComponent<tv::ThirdSDK>();
    ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] = MakeAtlas({"icon_gold",
                                                                          "icon_diamond",
                                                                          "icon_permit",
                                                                          "icon_potion",
                                                                          "frame_a",
                                                                          "frame_b",
                                                                          "head_item",
                                                                          "icon_cat05_1",
                                                                          "player_img_avatar_frame",
                                                                          "player_img_avatar_male",
                                                                          "player_img_avatar_female",
                                                                          "player_img_avatar_male_sign",
                                                                          "player_img_avatar_female_sign",
                                                                          "player_img_facebook",
                                                                          "player_img_google",
                                                                          "player_img_sound01",
                                                                          "player_img_sound02",
                                                                          "universal_img_role01",
                                                                          "universal_img_role03",
                                                                          "universal_img_role04"});
    ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Grid] =
        MakeAtlas({"universal_btn_bottom01", "universal_btn_bottom04"});
    log().Clear();
  }

  // Replaces the world parameters with "name\tvalue" rows.
  void WorldParams(std::initializer_list<std::string_view> rows) {
    std::string text = "Key\tValue\n";
    for (const std::string_view row : rows) {
      text += row;
      text += '\n';
    }
    config_->wordParamDic.LoadContent(text, runtime());
  }
  // The plug-in methods called since the last look.
  Calls PlugInMethods() {
    Calls out;
    for (const engine::SimulatedCall& call : link.simulation().Calls())
      if (call.kind == engine::SimulatedCall::Kind::CallStatic) out.push_back(call.method);
    link.simulation().ClearCalls();
    return out;
  }
  // The account change was started since the last look.
  bool TakeReload() { return std::exchange(tv::LoginManager::isStartReload, false); }
  void SetLoginType(int32_t type) {
    link.user().SetLoginType(type);
    tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::LoginType, type);
  }
  // Opens the window and lets its opening finish.
  template <class T>
  T* Open() {
    T* window = ui().ShowWindow<T>();
    Frames(30);
    return window;
  }
  template <class T>
  bool Visible() {
    return ui().IsWindowVisible<T>();
  }
  tv::DataCenterProp& props() { return *link.dataCenter->m_dataCenterProp; }

  platform_test::ScratchFolder scratch_;
  platform_test::ScopedEnv env_;
  engine::SimulatedPlugin plugin_;
  tv::EventComponent* bus_ = nullptr;
  tv::Config* config_ = nullptr;
  tv::ThirdSDK* sdk_ = nullptr;
};

}  // namespace platform_screens
