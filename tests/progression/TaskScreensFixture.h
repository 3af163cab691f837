#pragma once
// The world of the task screen tests: the progress records with the rows below as the current tables,
// the shipped assets and UI root (the screens open on their shipped templates), every engine and UI class
// registered, the shipped cue table, daily and weekly centres made from the rows, the main line at task
// 10010, and the server clock at the player data's noon (Tuesday).
//
// Rows:
//   items   1 "金币" (quality 1), 2 "钻石" (quality 3), 3 "木材" (quality 2), 1005 "活跃度", 6001 "木宝箱"
//   daily   101 "开3次宝箱" [3, 3] 1005×20 + 1×500; 102 "收获2次" [26, 2] (its jump: the locked port)
//           1005×20 + 3×20; 103 "开1次宝箱" [3, 1] 2×5; 104 "开2次宝箱" [3, 2] 1×100
//   weekly  201 "开30次宝箱" [3, 30] 1005×50 + 2×50; 202 "开1次宝箱" [3, 1] 2×5
//   points  daily 1 (20: 1×500), 2 (50: 3×30 + 2×10), 3 (100: 6001×1); weekly 11 (50: 2×30)
//   main    10010 "初到港口" "从港口收获4次" [26, 4] 1×500 + 2×20; 10020 "首战" [3, 1] 1×800
//   feature the port (1) unlocks at captain level 5: "船长等级达到5级后解锁"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/media/AudioManager.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkEntry.h"
#include "progression/MainTaskManager.h"
#include "progression/RegularTaskManager.h"
#include "support/ScreenTestSupport.h"
#include "tests/data/DataParts.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace progression_test {

using testing_support::Click;
using testing_support::Shown;
using testing_support::Tap;
using testing_support::TextOf;

class TaskScreensTest : public testing_support::WorldTest {
 protected:
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  tv::Config& config = *progress.config;

  TaskScreensTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::ui::RegisterTypes();
    // clang-format off
    world.Fill(config.propList, {
        {{"propId", 1}, {"propName", "金币"}, {"quality", 1}, {"type", 0}, {"icon", "icon1"}},
        {{"propId", 2}, {"propName", "钻石"}, {"quality", 3}, {"type", 0}, {"icon", "icon2"}},
        {{"propId", 3}, {"propName", "木材"}, {"quality", 2}, {"type", 0}, {"icon", "icon3"}},
        {{"propId", 1005}, {"propName", "活跃度"}, {"quality", 1}, {"type", 0}, {"icon", "icon1005"}},
        {{"propId", 6001}, {"propName", "木宝箱"}, {"quality", 1}, {"type", 18}, {"icon", "icon6001"}}});
    // clang-format on
    world.Fill(config.regularTaskList,
               testing_support::Table(
                   {"taskId\ttaskType\tname\tnote\tcondition\treward\tjump",
                    "101\t1\ta\t开3次宝箱\t3,3\t1005,20;1,500\t", "102\t1\tb\t收获2次\t26,2\t1005,20;3,20\t",
                    "103\t1\tc\t开1次宝箱\t3,1\t2,5\t", "104\t1\td\t开2次宝箱\t3,2\t1,100\t",
                    "201\t2\te\t开30次宝箱\t3,30\t1005,50;2,50\t", "202\t2\tf\t开1次宝箱\t3,1\t2,5\t"}));
    world.Fill(config.regularTaskTotalList,
               testing_support::Table({"taskId\ttaskType\tpoint\treward", "1\t1\t20\t1,500",
                                       "2\t1\t50\t3,30;2,10", "3\t1\t100\t6001,1", "11\t2\t50\t2,30"}));
    world.Fill(config.mainTaskList,
               testing_support::Table({"taskId\tname\tnote\tcondition\treward\teventId\tfinishEventId",
                                       "10010\t初到港口\t从港口收获4次\t26,4\t1,500;2,20\t0\t0",
                                       "10020\t首战\t\t3,1\t1,800\t0\t0"}));
    world.Fill(config.functionList, testing_support::Table({"function_id\tunlock_condition\tlocked_notice",
                                                            "1\t24,5\t船长等级达到5级后解锁"}));
    MakeCentres();
    mainTask().m_currentTask = config.mainTaskList.GetConfig(10010);

    engine::Runtime& runtime = world.runtime();
    runtime.Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime.SetScreenSize({1080, 1920});
    runtime.Service<engine::AudioManager>().LoadCues();
    auto root =
        runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    world.Frames(1);
    log().Clear();
  }

  // The daily and weekly centres of the rows, in place of any the module had.
  void MakeCentres() {
    tasks().dicTaskCenters.clear();
    for (int32_t kind : {1, 2})
      tasks().dicTaskCenters.try_emplace(kind, std::make_shared<tv::RegularTaskCenter>(kind));
    // Stamped now, so the window does not start the period over.
    for (auto& [kind, center] : tasks().dicTaskCenters) center->m_iLastUpdateTime = data.Now();
  }

  tv::RegularTaskManager& tasks() { return *tv::FrameworkEntry::GetModule<tv::RegularTaskManager>(); }
  tv::MainTask& mainTask() { return *tv::FrameworkEntry::GetModule<tv::MainTaskManager>()->mainTask; }
  tv::RegularTaskCenter& center(int32_t kind) { return *tasks().GetCenter(kind); }
  tv::RegularTask& task(int32_t id) { return *center(id / 100).tasks.at(id); }
  void SetProgress(int32_t id, int32_t progress, bool claimed = false) {
    task(id).m_iProgress = progress;
    task(id).m_iIsGet = claimed ? 1 : 0;
  }

  template <class W>
  W& Window() {
    W* window = tv::UI::instance ? tv::UI::instance->GetWindow<W>() : nullptr;
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // Delivers the queued task events to the open screens.
  void Deliver() { tv::FrameworkEntry::Update(0, 0); }
  static float WidthOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->SizeDelta().x : -1;
  }
  static std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "";
  }
  static engine::Color ColorOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetColor() : engine::Color{};
  }
  // The shown widgets of a list, in list order.
  template <class W>
  static std::vector<W*> ShownOf(const std::vector<engine::Ref<W>>& list) {
    std::vector<W*> shown;
    for (const auto& entry : list)
      if (W* widget = entry.Get(); widget && widget->GetObject().IsActiveSelf()) shown.push_back(widget);
    return shown;
  }
};

}  // namespace progression_test
