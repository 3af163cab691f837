#pragma once
// Shared pieces of the reward widget and reward popup tests: the window-manager fixture with the shipped
// UI root and the asset root at assets/, the reward classes registered, the item and crew rows written
// inline (gold 1, diamonds 2, experience 1003, a quality-0 item 7, a quality-5 item 8, fragment 20005;
// crew 10005 of quality 4, crew 10001 of quality 2 and crew 10009 of quality 5), a Common_Normal atlas
// holding every sprite those rows name, a data centre, an event bus and the shipped widget templates.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WindowTestSupport.h"
#include "crew/RegisterTypes.h"
#include "crew/UIRoleDetailWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/RegisterTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkLog.h"
#include "lobby/RegisterTypes.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/UIAssets.h"

namespace ui_window_tests {

class RewardWidgetsTest : public testing_support::WorldTest {
 protected:
  Windows& windows = AddWindows(world);

  static constexpr const char* kWidgets = "UIPrefab/Widgets/";

  RewardWidgetsTest() {
    engine::RegisterAnimTypes();
    tv::data::RegisterTypes();
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterItemDetailsTypes();
    tv::ui::RegisterRewardWidgetTypes();
    // The crew detail screen a crew tile opens and the top currency's jump.
    tv::crew::RegisterTypes();
    tv::lobby::RegisterTypes();
    tv::FrameworkLog::SetLogHelper(nullptr);
    runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets");
    world.Fill(tables_.propList,
               TableText({"propId\tpropName\tpropDes\tquality\tgetJumpId\ticon\tuseState",
                          "1\t金币\t通用货币\t1\t\ticon_gold\t0",  //
                          "2\t钻石\t珍贵的货币\t4\t\ticon_diamond\t0",
                          "1003\t经验\t船长经验\t2\t\ticon_exp\t0",  //
                          "7\t旧绳\t没什么用\t0\t\ticon_rope\t0", "8\t神器\t超出常规\t5\t\ticon_relic\t0",
                          "20005\t船长猫碎片\t集齐可招募\t3\t\ticon_fragment5\t0"}));
    world.Fill(tables_.roleList, TableText({"roleId\troleName\tquality\tmodelName\tlistLabel",
                                            "10005\t船长猫\t4\tcat05\t3",  //
                                            "10001\t胡须猫\t2\tcat01\t1,2", "10009\t传说猫\t5\tcat09\t4"}));
  }

  // The shipped UI root, the atlas, the event bus and a data centre.
  void BootShipped() {
    ASSERT_NO_FATAL_FAILURE(windows.BootShippedRoot());
    ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
        MakeAtlas({"universal_img_role01", "universal_img_role02", "universal_img_role03",
                   "universal_img_role04", "universal_img_role05", "icon_gold", "icon_diamond", "icon_exp",
                   "icon_rope", "icon_relic", "icon_fragment5", "fragments_yellow", "icon_cat05_1",
                   "icon_cat01_1", "icon_cat09_1", "universal_img_role_ssr", "universal_img_role_r"});
    runtime().CreateObject("Event")->AddComponent<tv::EventComponent>();
    dataCenter_ = runtime().CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    log().Clear();
  }

  // 16 × 16 sprites side by side; the i-th is 16 + i pixels wide so native sizes tell them apart.
  static std::shared_ptr<engine::SpriteAtlas> MakeAtlas(std::initializer_list<const char*> names) {
    auto page = std::make_shared<engine::Texture>("Common_Normal", 1024, 64);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float x = 0;
    float width = 16;
    for (const char* name : names) {
      auto sprite = engine::Sprite::Cut(page, {x, 0, width, 16}, {0.5f, 0.5f});
      sprite->SetName(name);
      sprites.push_back(std::move(sprite));
      x += width;
      width += 1;
    }
    return std::make_shared<engine::SpriteAtlas>("Common_Normal", page, std::move(sprites));
  }

  // A shipped widget template built under a fresh canvas object.
  template <class T>
  T* MakeWidget(std::string_view name) {
    if (!canvas_) {
      canvas_ = engine::CreateUIObject(runtime(), "WidgetCanvas");
      canvas_->AddComponent<engine::Canvas>();
    }
    const auto widget =
        tv::UIAssets::LoadBuiltinTemplate(runtime(), std::string(kWidgets) + std::string(name));
    EXPECT_NE(widget, nullptr) << name;
    if (!widget) return nullptr;
    engine::Object* instance = engine::Instantiate(*widget, canvas_);
    EXPECT_NE(instance, nullptr) << name;
    return instance ? instance->GetComponent<T>() : nullptr;
  }

  static bool Shown(const engine::Object* object) { return object && object->IsActiveSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& component) {
    return component && component->GetObject().IsActiveSelf();
  }

  tv::ConfigTables tables_;
  tv::DataCenter* dataCenter_ = nullptr;
  engine::Object* canvas_ = nullptr;
};

}  // namespace ui_window_tests
