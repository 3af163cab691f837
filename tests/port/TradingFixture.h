#pragma once
// The world of the trading post tests: the player data and a Config object (the current tables) with the
// Trading building's levels, the trading rows and goods pools, four crew rows and the items the offers
// name, a recording analytics SDK, a log of the purchase events, the server clock at kDay 12:00 and the
// port record loaded (the Trading building at level 1).
//
// Tables:
//   Trading building 701 (level 1) -> 702 (2) -> 703 (3).
//   Trading levels 1, 2 (posCount 4) and 3 (posCount 6); pools 1, 2, 3 with Free weights 60,30,10,
//     ticket and diamond weights 10,30,60 and month-card additions 0,5,20 (level 3: "40", one entry);
//     discounts: counts 0, 1, 9 (weights 50,30,20), factors 0.8, 0.5 (weights 70,30).
//   Pools: 1 = items 7 (x100 for 500 gold, limit 3) and 8; 2 = item 14 and a quality-3 crew fragment;
//     3 = item 9 and a row of kind 3. Each pool weighs its two rows 50,50.
//   Crew 10001 (quality 1), 10003 and 10004 (quality 3), 10005 (quality 5); none owned.
#include <gtest/gtest.h>

#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crew/DataCenterRole.h"
#include "data/Config.h"
#include "data/DataCenterUser.h"
#include "engine/platform/AnalyticsSdk.h"
#include "framework/FrameworkEntry.h"
#include "framework/PortEventArgs.h"
#include "port/PortManager.h"
#include "port/PortSave.h"
#include "port/TradingManager.h"
#include "port/TradingSave.h"
#include "tests/data/DataParts.h"

namespace port_test {

using Refresh = tv::TradingManager::ERefreshType;
using Cells = std::vector<testing_support::Cell>;

class TradingTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);

  TradingTest() {
    tv::Config& config = *progress.config;
    world.Fill(config.portBuildingList, {{{"buildingId", 701}, {"type", 7}, {"level", 1}, {"upgradeId", 702}},
                                         {{"buildingId", 702}, {"type", 7}, {"level", 2}, {"upgradeId", 703}},
                                         {{"buildingId", 703}, {"type", 7}, {"level", 3}}});
    FillLevels({});
    // clang-format off
    world.Fill(config.tradingGoodsPoolList, {
        {{"poolId", 1}, {"goods", "1,7,100,1,3,1,500;1,8,50,1,2,1,300"}, {"goodsRate", "50,50"}},
        {{"poolId", 2}, {"goods", "1,14,1,2,1,2,20;2,3,5,2,1,2,120"}, {"goodsRate", "50,50"}},
        {{"poolId", 3}, {"goods", "1,9,10,3,1,2,1000;3,5,5,3,1,2,10"}, {"goodsRate", "50,50"}}});
    world.Fill(config.roleList, {{{"roleId", 10001}, {"roleName", "一"}, {"quality", 1}},
                                 {{"roleId", 10003}, {"roleName", "三"}, {"quality", 3}},
                                 {{"roleId", 10004}, {"roleName", "四"}, {"quality", 3}},
                                 {{"roleId", 10005}, {"roleName", "五"}, {"quality", 5}}});
    world.Fill(config.propList, {
        {{"propId", 1}, {"propName", "金币"}, {"quality", 1}, {"type", 1}, {"icon", "icon1"}},
        {{"propId", 2}, {"propName", "钻石"}, {"quality", 1}, {"type", 1}, {"icon", "icon2"}},
        {{"propId", 7}, {"propName", "木材"}, {"quality", 1}, {"type", 3}, {"icon", "icon7"}},
        {{"propId", 8}, {"propName", "石材"}, {"quality", 1}, {"type", 3}, {"icon", "icon8"}},
        {{"propId", 9}, {"propName", "铁矿"}, {"quality", 3}, {"type", 3}, {"icon", "icon9"}},
        {{"propId", 14}, {"propName", "刷新券"}, {"quality", 2}, {"type", 3}, {"icon", "icon14"}}});
    // clang-format on
    data.saves.SetServerTime(data_test::kDay + 12 * 3600);
    sdk_ = &engine::AnalyticsSdk::Create(runtime());
    tv::EventComponent::instance->Subscribe(
        tv::TradingBuyEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any& sender, const std::shared_ptr<tv::GameEventArgs>& e) {
              const auto& buy = static_cast<const tv::TradingBuyEventArgs&>(*e);
              buys_.push_back(
                  {std::any_cast<std::shared_ptr<tv::TradingGoods>>(sender), buy.propId, buy.propNum});
            }),
        false);
    tv::PortSave::self.Load();
    log().Clear();
  }

  // The trading rows of levels 1 to 3; a level's cells given here replace those of the standard rows.
  void FillLevels(std::initializer_list<std::pair<int32_t, Cells>> replaced) {
    std::vector<testing_support::Row<tv::ConfigTrading>> levels;
    for (int32_t level = 1; level <= 3; ++level) {
      Cells row;
      for (const auto& [replacedLevel, cells] : replaced)
        if (replacedLevel == level) row.insert(row.end(), cells.begin(), cells.end());
      row.insert(row.end(), {{"level", level},
                             {"posCount", level == 3 ? 6 : 4},
                             {"discountCount", "0,1,9"},
                             {"discountCountRate", "50,30,20"},
                             {"discountPer", "0.8,0.5"},
                             {"discountPerRate", "70,30"},
                             {"goodsPool", "1,2,3"},
                             {"goodsPoolRate_1", "60,30,10"},
                             {"goodsPoolRate_2", "10,30,60"},
                             {"vipRate", level == 3 ? "40" : "0,5,20"}});
      levels.emplace_back(std::move(row));
    }
    world.Fill(progress.config->tradingList, levels);
  }

  tv::TradingManager& trading() { return *tv::FrameworkEntry::GetModule<tv::TradingManager>(); }
  void SetLevel(int32_t level) {
    port().m_buildingDic.at(7)->SetLevel(progress.config->portBuildingList.GetConfig(700 + level));
  }
  tv::DataCenterRole& crew() { return data.roster(); }
  tv::PortManager& port() { return *tv::FrameworkEntry::GetModule<tv::PortManager>(); }
  void Force(std::initializer_list<double> values) { runtime().GetRandom().Force(values); }
  // Every slot from the pool at that weighted draw and its first goods row; then no discount.
  void ForceSlots(const std::vector<double>& poolDraws) {
    for (const double draw : poolDraws) Force({draw, 0});
    Force({0});
  }
  void At(int32_t seconds) { data.saves.SetServerTime(seconds); }
  void SetVip(bool vip) { data.user().m_monthCardExpireTime = vip ? data.Now() + 86400 * 30 : 0; }
  std::string Stored() { return saves.Stored(tv::EGameSaveType::Trading); }
  std::vector<int32_t> PropIds(const tv::TradingManager::GoodsList& list) {
    std::vector<int32_t> ids;
    for (const auto& goods : list) ids.push_back(goods->m_propId);
    return ids;
  }
  std::vector<float> Factors(const tv::TradingManager::GoodsList& list) {
    std::vector<float> factors;
    for (const auto& goods : list) factors.push_back(goods->m_discountPer);
    return factors;
  }
  // Delivers the queued events.
  void Deliver() { tv::FrameworkEntry::Update(0, 0); }

  struct Buy {
    std::shared_ptr<tv::TradingGoods> sender;
    int32_t propId = 0;
    int32_t propNum = 0;
  };
  engine::AnalyticsSdk* sdk_ = nullptr;
  std::vector<Buy> buys_;
};

}  // namespace port_test
