#pragma once
// The world of the antique screen tests: the player data with the collection rows below, the museum at
// level 1, the shipped assets and UI root (the screens open on their shipped templates), the engine, UI
// and popup classes registered, and the server clock at the player data's noon (settable).
//
// Rows (kind 2 comes first in the file, so its tab comes first):
//   kind 2: 30011 "花瓶" quality 5 ([1, 5] | [2, 7] at star 1, one more attack per star),
//           30012 "酒杯" quality 3
//   kind 1: 30001 "罗盘" quality 3, 30002 "金币" quality 5, 30003 "残片" quality 9 (no quality row)
//   quality 3: 3 stars, star prices "10,100|20,200", 30 fragments to assemble, duplicates 5 fragments
//   quality 5: 5 stars, star prices "5,50|5,60|5,70|5,80", 10 fragments to assemble
//   shop goods (museum level 1): type 1 goods 1 (30011, 1 purchase), 2 (30001, 2 purchases);
//           type 2 goods 3 (30012, 1 purchase), 4 (30002, 1 purchase); goods 9 offers 39999 (no row)
//   world parameters: collection_shop_count 2, collection_shop_interval 240 (minutes),
//           collection_shop_refresh_diamond 50
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataCenterCollection.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkEntry.h"
#include "support/ScreenTestSupport.h"
#include "tests/data/DataParts.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace port_test {

using testing_support::Click;
using testing_support::Shown;
using testing_support::Tap;
using testing_support::TextOf;

class CollectionScreensTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);

  CollectionScreensTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterPopupTypes();
    tv::Config& config = *progress.config;
    // clang-format off
    world.Fill(config.collectionList, {
        {{"collectionId", 30011}, {"collectionName", "花瓶"}, {"quality", 5}, {"shopPrice", 100}, {"kind", 2},
         {"des", "一只花瓶"}, {"effect", "1,5|2,7;1,6;1,7;1,8;1,9"}, {"icon", "antique_30001"}},
        {{"collectionId", 30012}, {"collectionName", "酒杯"}, {"quality", 3}, {"shopPrice", 300}, {"kind", 2},
         {"des", "一只酒杯"}, {"effect", "3,1;3,2;3,3"}, {"icon", "antique_30002"}},
        {{"collectionId", 30001}, {"collectionName", "罗盘"}, {"quality", 3}, {"shopPrice", 50}, {"kind", 1},
         {"des", "一个罗盘"}, {"effect", "1,10;1,20;1,30"}, {"icon", "antique_30003"}},
        {{"collectionId", 30002}, {"collectionName", "金币"}, {"quality", 5}, {"shopPrice", 60}, {"kind", 1},
         {"des", "一枚金币"}, {"effect", "2,1;2,2;2,3;2,4;2,5"}, {"icon", "antique_30001"}},
        {{"collectionId", 30003}, {"collectionName", "残片"}, {"quality", 9}, {"shopPrice", 10}, {"kind", 1},
         {"des", "无品质"}, {"effect", "1,1"}, {"icon", "antique_30002"}}});
    world.Fill(config.collectionQualityList, {
        {{"quality", 3}, {"starMax", 3}, {"consumption", "10,100|20,200"}, {"repeatCount", 5}, {"composeCount", 30}},
        {{"quality", 5}, {"starMax", 5}, {"consumption", "5,50|5,60|5,70|5,80"}, {"repeatCount", 5},
         {"composeCount", 10}}});
    world.Fill(config.collectionGoodsList, {
        {{"goodsId", 1}, {"collectionId", 30011}, {"level", 1}, {"goodsType", 1}, {"buyCount", 1}},
        {{"goodsId", 2}, {"collectionId", 30001}, {"level", 1}, {"goodsType", 1}, {"buyCount", 2}},
        {{"goodsId", 3}, {"collectionId", 30012}, {"level", 1}, {"goodsType", 2}, {"buyCount", 1}},
        {{"goodsId", 4}, {"collectionId", 30002}, {"level", 1}, {"goodsType", 2}, {"buyCount", 1}},
        {{"goodsId", 9}, {"collectionId", 39999}, {"level", 1}, {"goodsType", 3}, {"buyCount", 1}}});
    // clang-format on
    progress.WorldParams(
        {"collection_shop_count\t2", "collection_shop_interval\t240", "collection_shop_refresh_diamond\t50"});
    progress.SetBuildingLevel(tv::EPortBuilding::Museum, 1);

    engine::Runtime& runtime = world.runtime();
    runtime.Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime.SetScreenSize({1080, 1920});
    auto root =
        runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    world.Frames(1);
    log().Clear();
  }

  tv::DataCenterCollection& antiques() { return data.antiques(); }
  int32_t Now() { return data.Now(); }
  // Delivers the queued change notices to the open screens.
  void Deliver() { tv::FrameworkEntry::Update(0, 0); }
  template <class W>
  W& Window() {
    W* window = tv::UI::instance ? tv::UI::instance->GetWindow<W>() : nullptr;
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // The confirm window's message while it is open; "" when none is open.
  std::string Alert() {
    auto* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() && alert->txtMsg ? alert->txtMsg->GetText() : "";
  }
};

}  // namespace port_test
