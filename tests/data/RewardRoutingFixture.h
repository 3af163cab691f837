#pragma once
// The world of the reward-routing tests: the progress-record world (data centre for user 1234 with every
// record, save module, event bus, recorders, museum at level 1) with these rows:
//   items   5, 6, 7 (supplies), 11 (antique currency), 20001/20002 (crew fragments), 6001 (a box),
//           101-106 (qualities 0-5, icons icon101 ...), random boxes 6101 "5,1,10;6,1,0;7,1,30",
//           6102 (no rows), 6103 (weights 0) and 6104 "5,1;;7,1,30" (a short and a none row first)
//   crew    10001 (quality 4, model "captain"), 10002 (quality 2), stars 1 and 2
//   antiques 30001 [1, 100], 30002 [1, 50], 30003 [2, 300], all quality 1, and 30009 of quality 9, which
//           has no quality row; quality 1: starMax 3, consumption "10,100|20,200", repeatCount 5,
//           composeCount 30
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressRecordsFixture.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "framework/IntArray.h"
#include "port/PortManager.h"

namespace data_test {

class RewardRoutingTest : public ProgressRecordsTest {
 protected:
  RewardRoutingTest() {
    Fill(config_->propList,
         Table({"propId\tpropName\tpropDes\tquality\ttype\tparameters\tgetJumpId\ticon\tinBag\tuseReward\t"
                "attachReward\tuseState\tuseJumpId\tmaxLimit\teffectTime",
                "5\t航海日志\t\t1\t3\t\t\ticon5\t1\t\t\t0\t\t0\t0",
                "6\t冥想石\t\t1\t3\t\t\ticon6\t1\t\t\t0\t\t0\t0",
                "7\t木材\t\t1\t3\t\t\ticon7\t1\t\t\t0\t\t0\t0",
                "11\t古董币\t\t2\t6\t\t\ticon11\t1\t\t\t0\t\t0\t0",
                "20001\t船长猫碎片\t\t4\t4\t\t\ticon20001\t1\t\t\t0\t\t0\t0",
                "20002\t厨师猫碎片\t\t2\t4\t\t\ticon20002\t1\t\t\t0\t\t0\t0",
                "6001\t木宝箱\t\t1\t18\t\t\ticon6001\t1\t\t\t0\t\t0\t0",
                "101\t品质0\t\t0\t3\t\t\ticon101\t1\t\t\t0\t\t0\t0",
                "102\t品质1\t\t1\t3\t\t\ticon102\t1\t\t\t0\t\t0\t0",
                "103\t品质2\t\t2\t3\t\t\ticon103\t1\t\t\t0\t\t0\t0",
                "104\t品质3\t\t3\t3\t\t\ticon104\t1\t\t\t0\t\t0\t0",
                "105\t品质4\t\t4\t3\t\t\ticon105\t1\t\t\t0\t\t0\t0",
                "106\t品质5\t\t5\t3\t\t\ticon106\t1\t\t\t0\t\t0\t0",
                "6101\t随机箱\t\t3\t19\t\t\ticon6101\t1\t5,1,10;6,1,0;7,1,30\t\t0\t\t0\t0",
                "6102\t空箱\t\t3\t19\t\t\ticon6102\t1\t\t\t0\t\t0\t0",
                "6103\t零权重箱\t\t3\t19\t\t\ticon6103\t1\t5,1,0;6,1,0\t\t0\t\t0\t0",
                "6104\t残缺箱\t\t3\t19\t\t\ticon6104\t1\t5,1;;7,1,30\t\t0\t\t0\t0"}));
    Fill(
        config_->roleList,
        Table(
            {"roleId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\t"
             "growAttack\tgrowHP\tmodelName\tplayerName\tprefabName",
             "10001\t船长猫\t\t\t100\t333\t\t4\t0.1\t0.15\tcaptain\t\trole_captain",
             "10002\t厨师猫\t\t\t50\t200\t\t2\t0.2\t0.2\tcook\t\trole_cook"}));
    Fill(config_->roleStarList, Table({"starLevel\tneedProp\tgrowupAttribute\tskillPoint",
                                       "1\t10,30;1,5000\t100\t1", "2\t10,30;1,5000\t120\t1"}));
    Fill(config_->collectionList,
         Table({"collectionId\tquality\tshopPrice\ticon\teffect",
                "30001\t1\t100\tic_30001\t1,100;1,200;1,300", "30002\t1\t50\tic_30002\t1,50;1,60;1,70",
                "30003\t1\t300\tic_30003\t2,300;2,400;2,500", "30009\t9\t10\tic_30009\t1,1"}));
    Fill(config_->collectionQualityList,
         Table({"quality\tstarMax\tconsumption\trepeatCount\tcomposeCount", "1\t3\t10,100|20,200\t5\t30"}));
    log().Clear();
  }
  ~RewardRoutingTest() override { runtime().GetRandom().ClearForced(); }

  tv::DataCenter& center() { return *dataCenter_; }
  tv::DataCenterRole& roster() { return *dataCenter_->m_dataCenterRole; }
  tv::DataCenterCollection& antiques() { return *dataCenter_->m_dataCenterCollection; }
  int32_t Count(int32_t propId) { return props().GetPropCount(propId); }
  // Scripts the next random draws.
  void Draws(std::initializer_list<double> values) { runtime().GetRandom().Force(values); }
  // The error lines logged since the last Clear, in order.
  std::vector<std::string> ErrorLines() { return log().Texts(engine::LogLevel::Error); }
  static tv::IntArray E(std::initializer_list<int32_t> numbers) { return std::vector<int32_t>(numbers); }
  static tv::IntRows Rows(std::vector<tv::IntArray> rows) { return tv::IntRows(std::move(rows)); }
};

}  // namespace data_test
