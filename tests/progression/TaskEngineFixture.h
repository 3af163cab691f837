#pragma once
// The world of the task-engine tests: the progress records (data centre, event bus, Config as the current
// tables, the port, main-stage, trial, progression and adventure classes) with the sailing classes, the
// rows below, a recording task in a daily centre and among the seven-day tasks, and a plain test task
// over the shared progress rule.
//
// Rows: items 101 "金币", 7001 "木材" (type 7), 6001 "银宝箱" (type 18); crew 10001 "船长猫"; chapter 1
// "海湾"; main stages 1..6 ("S1".."S6"); main tasks 501 "起航", 502; trials 301, 302 "试炼二"; dungeons
// 1001..1003 of type 1 and 2001 of type 2 ("D" + id); building type 2 "船坞"; shop crew boxes 6001
// (goodsType 1) and 6002 (goodsType 2).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "lobby/JumpManager.h"
#include "progression/BaseTask.h"
#include "progression/FunctionManager.h"
#include "progression/RegularTaskManager.h"
#include "progression/SevenTaskManager.h"
#include "progression/TaskManager.h"
#include "sailing/RegisterTypes.h"
#include "tests/data/DataParts.h"

namespace progression_test {

// "type[p0,p1]".
inline std::string CallText(tv::ETaskType type, const std::vector<int32_t>& parameters) {
  std::string text = std::to_string(static_cast<int32_t>(type)) + "[";
  for (size_t i = 0; i < parameters.size(); ++i) text += (i ? "," : "") + std::to_string(parameters[i]);
  return text + "]";
}

// A task of the tests' own table "test_task", counting what the rule does to it.
class TestTask final : public tv::BaseTask {
 public:
  explicit TestTask(tv::IntArray condition, int32_t progress = 0, int32_t id = 1)
      : condition_(std::move(condition)), progress_(progress), id_(id) {}
  explicit TestTask(std::vector<int32_t> condition, int32_t progress = 0, int32_t id = 1)
      : TestTask(tv::IntArray(std::move(condition)), progress, id) {}

  const tv::IntArray& GetCondition() const override { return condition_; }
  void SetProgressValue(int32_t value) override {
    progress_ = value;
    ++sets;
  }
  int32_t GetProgressValue() const override { return progress_; }
  void RefrshProgress() override { ++refreshes; }

  int sets = 0;
  int refreshes = 0;

 protected:
  std::string GetTableName() const override { return "test_task"; }
  int32_t GetTaskId() const override { return id_; }

 private:
  tv::IntArray condition_;
  int32_t progress_;
  int32_t id_;
};

// A task that hands every call its holder feeds it to onCall.
template <class Task>
class CallRecorder final : public Task {
 public:
  using OnCall = std::function<void(tv::ETaskType, const std::vector<int32_t>&)>;
  template <class... Args>
  explicit CallRecorder(OnCall call, Args&&... args)
      : Task(std::forward<Args>(args)...), onCall(std::move(call)) {}
  void UpdateProgress(tv::ETaskType type, const std::vector<int32_t>& parameters) override {
    onCall(type, parameters);
  }

  OnCall onCall;
};

class TaskEngineTest : public testing_support::WorldTest {
 protected:
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  tv::Config& config = *progress.config;

  TaskEngineTest() {
    tv::sailing::RegisterTypes();
    // clang-format off
    world.Fill(config.propList, {
        {{"propId", 101}, {"propName", "金币"}, {"quality", 1}, {"type", 0}},
        {{"propId", 7001}, {"propName", "木材"}, {"quality", 1}, {"type", 7}},
        {{"propId", 6001}, {"propName", "银宝箱"}, {"quality", 1}, {"type", 18}}});
    world.Fill(config.roleList, {{{"roleId", 10001}, {"roleName", "船长猫"}, {"quality", 4}}});
    // The captain (quality 4) joining offers its develop gift wherever the gift module is registered.
    world.Fill(config.giftList, {{{"payId", 701}, {"parameters", "60,10"}}});
    world.Fill(config.adventureChapterList, {{{"chapterId", 1}, {"name", "海湾"}}});
    world.Fill(config.mainStageList, {{{"id", 1}, {"name", "S1"}}, {{"id", 2}, {"name", "S2"}},
                                      {{"id", 3}, {"name", "S3"}}, {{"id", 4}, {"name", "S4"}},
                                      {{"id", 5}, {"name", "S5"}}, {{"id", 6}, {"name", "S6"}}});
    world.Fill(config.mainTaskList, {{{"taskId", 501}, {"name", "起航"}}, {{"taskId", 502}, {"name", "远航"}}});
    world.Fill(config.trialsList, {{{"id", 301}, {"name", "试炼一"}}, {{"id", 302}, {"name", "试炼二"}}});
    world.Fill(config.dungeonList, {{{"id", 1001}, {"type", 1}, {"name", "D1001"}},
                                    {{"id", 1002}, {"type", 1}, {"name", "D1002"}},
                                    {{"id", 1003}, {"type", 1}, {"name", "D1003"}},
                                    {{"id", 2001}, {"type", 2}, {"name", "D2001"}}});
    world.Fill(config.portBuildingTypeList, {{{"type", 2}, {"name", "船坞"}}});
    world.Fill(config.shopCrewList, {{{"goodsId", 1}, {"goodsType", 1}, {"boxId", 6001}},
                                     {{"goodsId", 2}, {"goodsType", 2}, {"boxId", 6002}}});
    // clang-format on
    RecordCalls();
    world.log().Clear();
  }

  template <class M>
  M& Module() {
    return *tv::FrameworkEntry::GetModule<M>();
  }
  tv::TaskManager& feeder() { return Module<tv::TaskManager>(); }
  tv::EventComponent& bus() { return *tv::EventComponent::instance; }

  // Fires the event through the bus and delivers it; the daily tasks' calls it caused.
  std::vector<std::string> Feed(std::shared_ptr<tv::GameEventArgs> e) {
    regularCalls.clear();
    sevenCalls.clear();
    bus().Fire(nullptr, std::move(e));
    tv::FrameworkEntry::Update(0, 0);
    return regularCalls;
  }

  // A daily centre and the seven-day tasks each get one task that writes down every call it is fed.
  void RecordCalls();

  std::vector<std::string> regularCalls;
  std::vector<std::string> sevenCalls;
  std::shared_ptr<CallRecorder<tv::RegularTask>> regularRecorder;
  std::shared_ptr<CallRecorder<tv::SevenTask>> sevenRecorder;
};

inline void TaskEngineTest::RecordCalls() {
  const auto into = [](std::vector<std::string>& calls) {
    return [&calls](tv::ETaskType type, const std::vector<int32_t>& parameters) {
      calls.push_back(CallText(type, parameters));
    };
  };
  auto daily = std::make_shared<tv::RegularTaskCenter>(1);
  auto row = std::make_shared<tv::ConfigRegularTask>();
  row->taskId = 1;
  row->taskType = 1;
  regularRecorder = std::make_shared<CallRecorder<tv::RegularTask>>(into(regularCalls), std::move(row));
  daily->tasks.try_emplace(1, regularRecorder);
  Module<tv::RegularTaskManager>().dicTaskCenters.try_emplace(1, std::move(daily));
  auto sevenRow = std::make_shared<tv::ConfigSevenTask>();
  sevenRow->taskId = 1;
  sevenRow->unlockDay = 1;
  sevenRecorder = std::make_shared<CallRecorder<tv::SevenTask>>(into(sevenCalls));
  sevenRecorder->Init(std::move(sevenRow));
  Module<tv::SevenTaskManager>().m_dicTask.try_emplace(1, sevenRecorder);
}

}  // namespace progression_test
