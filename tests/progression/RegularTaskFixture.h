#pragma once
// The world of the daily, weekly and seven-day task tests: the progress records (data centre, event bus,
// Config as the current tables), items 1 "金币" and 2 "钻石", and recorders on the reward displays. Each
// display notes the rewards and the record's stored text at that moment, so a test sees whether a claim
// was saved before its grant was shown.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataCenter.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "tests/data/DataParts.h"
#include "ui/UIWindow.h"

namespace progression_test {

class TaskLinesTest : public testing_support::WorldTest {
 protected:
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  tv::Config& config = *progress.config;

  struct Shown {
    std::string rewards;  // "2,80;1005,10"
    std::string stored;   // the watched record's text when it was shown
  };

  explicit TaskLinesTest(tv::EGameSaveType watched) : watched_(watched) {
    world.Fill(config.propList,
               testing_support::Table({"propId\tpropName\tquality\ttype", "1\t金币\t1\t0", "2\t钻石\t3\t0"}));
    popup_ = world.Make<tv::UIWindow>("Rewards");
    tv::DataCenter::windowFetcher = [this](std::string_view) { return popup_; };
    tv::DataCenter::flyRewardsOpener = [this](tv::UIWindow&, const tv::DataCenter::RewardList& rewards,
                                              int32_t, engine::Vector2) {
      fly.push_back({Text(rewards), Stored()});
    };
    tv::DataCenter::earnRewardsOpener = [this](tv::UIWindow&, const tv::DataCenter::RewardList& rewards,
                                               tv::PropSource source,
                                               const tv::DataCenter::CloseCallback& call) {
      earned.push_back({Text(rewards) + "@" + std::to_string(static_cast<int>(source)), Stored()});
      if (call) call();
    };
  }

  template <class M>
  M& Module() {
    return *tv::FrameworkEntry::GetModule<M>();
  }
  std::string Stored() { return data.saves.Stored(watched_); }
  int64_t Version() { return data.saves.Version(watched_); }
  void SetNow(int64_t seconds) { data.saves.SetServerTime(seconds); }

  // The claim neither saves the record nor shows a reward.
  void ExpectNoClaim(const char* name, const std::function<void()>& claim) {
    fly.clear();
    earned.clear();
    const int64_t version = Version();
    claim();
    EXPECT_EQ(Version(), version) << name;
    EXPECT_TRUE(earned.empty() && fly.empty()) << name;
  }

  static std::string Text(const tv::DataCenter::RewardList& rewards) {
    std::string out;
    for (const tv::RewardEntry& entry : rewards) {
      if (!out.empty()) out += ";";
      for (size_t i = 0; i < entry.size(); ++i) out += (i ? "," : "") + std::to_string(entry[i]);
    }
    return out;
  }

  std::vector<Shown> fly;
  std::vector<Shown> earned;

 private:
  tv::EGameSaveType watched_;
  tv::UIWindow* popup_ = nullptr;
};

}  // namespace progression_test
