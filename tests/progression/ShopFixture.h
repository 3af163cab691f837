#pragma once
// The shop over the sailing world (SailingParts.h: boxes 6001 ordinary, 6002 special items, 6003 crew
// 10015, keys 12 and 13): a silver row (box 6001, no diamond price, a free box every 240 minutes), a gold
// row (box 6001, 100 diamonds), the first single gold box opening 6003, a limited pack 201 (twice a day)
// and the shop record loaded (nothing stored).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkEntry.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/ShopManager.h"
#include "progression/ShopSave.h"
#include "tests/sailing/SailingParts.h"

namespace shop_test {

inline constexpr int32_t kSilverKey = 12;
inline constexpr int32_t kGoldKey = 13;
inline constexpr int32_t kDiamond = 2;
inline constexpr int32_t kLimitedPack = 201;
inline constexpr int32_t kFreeInterval = 240 * 60;

class ShopTest : public testing_support::WorldTest {
 protected:
  sailing_test::Sailing& sail = sailing_test::AddSailing(world);
  tv::Config& config = *sail.progress.config;

  ShopTest() {
    tv::progression::RegisterProgressionTypes();
    world.Fill(config.shopCrewList,
               {{{"goodsId", 1}, {"goodsType", 1}, {"boxId", 6001}, {"diamond", 0}, {"interval", 240}},
                {{"goodsId", 2}, {"goodsType", 2}, {"boxId", 6001}, {"diamond", 100}, {"interval", 0}}});
    world.Fill(config.shopLimitList, {{{"payId", kLimitedPack}, {"reward", "1,10"}, {"limit", 2}}});
    sail.progress.WorldParams({"first_shopBox\t6003"});
    tv::ShopSave::self.Load();
    world.log().Clear();
  }

  tv::ShopManager& shop() { return *tv::FrameworkEntry::GetModule<tv::ShopManager>(); }
  const tv::ConfigShopCrew& Row(int32_t goodsType) { return *config.shopCrewList.GetShopCrew(goodsType); }
  int32_t Now() { return tv::UtilTime::GetServerTime(runtime()); }
  // The player holds exactly `count` of the item.
  void Hold(int32_t propId, int32_t count) {
    const int32_t held = sail.Held(propId);
    if (held < count) sail.Give(propId, count - held);
    if (held > count) sail.data.props().DescProp(propId, held - count, 0, tv::PropSource::None);
  }
  // The boxes the shop opened since the last call, by item id.
  std::vector<int32_t> OpenedBoxes() {
    std::vector<int32_t> boxes;
    for (const std::string& line : sail.BoxEvents())
      if (line.starts_with("Open(")) boxes.push_back(std::stoi(line.substr(line.rfind(',') + 1)));
    return boxes;
  }
};

}  // namespace shop_test
