#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "adventure/AdventureMainTips.h"
#include "adventure/AdventureMapBuilding.h"
#include "adventure/AdventureMapProp.h"
#include "adventure/AdventureMapTips.h"
#include "adventure/RudderController.h"
#include "adventure/UIAdventureWindow.h"
#include "adventure/UIRudderWindow.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "tests/adventure/AdventureMapFixture.h"

namespace adventure_test {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

std::vector<std::string> ChildNames(const engine::Transform& parent) {
  std::vector<std::string> names;
  for (size_t i = 0; i < parent.ChildCount(); ++i)
    if (!parent.GetChild(i)->GetObject().IsDestroyPending())
      names.push_back(parent.GetChild(i)->GetObject().Name());
  return names;
}

TEST_F(AdventureMapTest, CreationFitsTheCameraAndBoundsItByTheFogMap) {
  ASSERT_NE(map_, nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(map_->GetFogBounds(), (engine::BoundsInt{{0, 0, 0}, {20, 15, 1}}));
  EXPECT_EQ(Camera().mapCamera->OrthographicSize(), 12.0f);
  EXPECT_EQ(Camera().startPos, (engine::Vector3{6.75f, 12.0f, -10.0f}));
  // The fog's max corner (20, 15) sits at (20, 11.25); 13 columns by 1920 / 60 = 32 rows are shown.
  EXPECT_EQ(Camera().mMaxX, 19.0f);
  EXPECT_EQ(Camera().mMaxY, 10.25f);
  EXPECT_EQ(Camera().mShowWidth, 13.0f);
  EXPECT_EQ(Camera().mShowHeight, 24.0f);
  ASSERT_EQ(map_->OpenCells().size(), 20u);
  EXPECT_EQ(map_->OpenCells()[0].size(), 15u);
  EXPECT_EQ(map_->GetCenterCell(), (engine::Vector2Int{10, 7}));
}

TEST_F(AdventureMapTest, OpeningBuildsTheChapterInOrder) {
  cases.record().RecordTriggerCase(1, 22);  // built with its water; no tip any more
  cases.record().AddMainBattleFailCase(1, 21);
  runtime().GetRandom().Force({0.5, 1.0});
  Open(1);
  EXPECT_TRUE(mapObject_->IsActiveSelf());
  EXPECT_EQ(tv::AdventureMapSave::Get().mMapCurChapter, 1);
  // Decals: the file gets "fog_" unless the name has it; each sits on its cell's centre.
  EXPECT_EQ(ChildNames(Child("fogTextureLayer")), (Lines{"decal_1", "fog_decal_2"}));
  for (const auto& [index, x, y] : {std::tuple{0, 3, 4}, std::tuple{1, 10, 5}}) {
    engine::Transform& decal = *Child("fogTextureLayer").GetChild(index);
    EXPECT_EQ(decal.Position(), Centre(x, y));
    auto* sprite = decal.GetObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->GetSprite());
    EXPECT_EQ(sprite->GetSprite()->Name(), index == 0 ? "Adventure/Texture/Applique/fog_decal_1.png"
                                                      : "Adventure/Texture/Applique/fog_decal_2.png");
    EXPECT_EQ(sprite->SortingLayerName(), "Water");
  }
  // Tips: main 21 (25 has no usable cell, 26 has a style); map 23 only (21 is a main case, 22 triggered).
  ASSERT_EQ(map_->mMainTips.size(), 2u);
  EXPECT_EQ(map_->mMainTips[0]->mCaseId, 21);
  EXPECT_EQ(map_->mMainTips[1]->mCaseId, 26);
  EXPECT_EQ(map_->mMainTips[0]->GetObject().GetTransform().Position(), Centre(2, 3));
  EXPECT_EQ(map_->mMainTips[0]->mSprite->SortingOrder(), 2);
  ASSERT_EQ(map_->mMapTips.size(), 1u);
  tv::AdventureMapTips& tip = *map_->mMapTips[0];
  EXPECT_EQ(tip.mCaseId, 23);
  EXPECT_EQ(tip.GetObject().Layer(), runtime().NameToLayer("Water"));
  // The tip waits until its drawn delay (0.5 s of 0..1.5) has passed.
  Tick(29);
  EXPECT_TRUE(tip.mAnimator->GetBool("wait"));
  Tick(2);
  EXPECT_FALSE(tip.mAnimator->GetBool("wait"));
  // The boat on the start cell, the camera jumped to it within the bounds.
  EXPECT_EQ(Boat().GetCurPositionX(), 3);
  EXPECT_EQ(Boat().GetCurPositionY(), 4);
  EXPECT_EQ(Boat().GetObject().GetTransform().LocalScale(), engine::Vector3::One());
  EXPECT_EQ(Camera().GetObject().GetTransform().Position(), (engine::Vector3{6.75f, -1.75f, -10.0f}));
  // The triggered case's building, and the marker on the remembered lost case.
  EXPECT_EQ(ChildNames(Child("buildingLayer")), (Lines{"building_2"}));
  EXPECT_GT(map_->tilemapWater->Count(), 0u);
  EXPECT_EQ(Child("failBattleIcon").Position(), Centre(2, 3));
  EXPECT_EQ(cases.Case(21).mBattleResult, 2);
  EXPECT_FALSE(Child("wholeWater").GetObject().IsActiveSelf());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);  // case 25's map position
  EXPECT_NE(log().Entries().back().text.find("25"), std::string::npos);
}

TEST_F(AdventureMapTest, ReopeningAnotherChapterRebuildsIt) {
  cases.record().AddMainBattleFailCase(1, 21);
  Open(1);
  Tick(2);
  map_->HideMap();
  EXPECT_FALSE(mapObject_->IsActiveSelf());
  EXPECT_EQ(tv::AdventureMapSave::Get().mMapCurChapter, 0);
  log().Clear();
  Open(2);
  Tick();
  // The mismatched decal pair is logged and the old decals stay.
  EXPECT_EQ(ChildNames(Child("fogTextureLayer")), (Lines{"decal_1", "fog_decal_2"}));
  ASSERT_GE(log().Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(log().Entries().front().text,
            "[冒险章节] 章节Id:2 贴花配置数量不一致 贴花名称数量:1  贴花坐标数量:2");
  EXPECT_TRUE(map_->mMainTips.empty());
  EXPECT_TRUE(ChildNames(Child("tipsLayer")).empty());
  EXPECT_EQ(Child("failBattleIcon").Position().x, -1000.0f);
  EXPECT_EQ(map_->tilemapWater->Count(), 0u);
  // An empty start: the fog bounds' centre (10, 7.5) read as a map position, in cell (10, 10).
  EXPECT_EQ(Boat().GetObject().GetTransform().Position().x, 10.0f);
  EXPECT_EQ(Boat().GetObject().GetTransform().Position().y, 7.5f);
  EXPECT_EQ(Boat().GetCurPositionY(), 10);
  // Every map case of chapter 2 is done (it has none): the whole sea shows.
  EXPECT_TRUE(Child("wholeWater").GetObject().IsActiveSelf());
}

// Cells set on the water layer, as "x,y" in the order i outer, j inner.
Lines WaterCells(const tv::AdventureMap& map) {
  Lines cells;
  for (int32_t x = -1; x <= 20; ++x)
    for (int32_t y = -1; y <= 15; ++y)
      if (map.tilemapWater->Has({x, y, 0})) cells.push_back(std::to_string(x) + "," + std::to_string(y));
  return cells;
}

class AdventureMapWaterTest : public AdventureMapTest {
 protected:
  // A building template put on the cell's centre, as the map puts it.
  tv::AdventureMapBuilding& Building(const char* style, int32_t x, int32_t y) {
    auto* building = tv::ResLoader::LoadPrefab<tv::AdventureMapBuilding>(
        "Adventure/Prefab/CaseImage/" + std::string(style) + ".prefab", &Child("buildingLayer"));
    building->GetObject().GetTransform().SetPosition(Centre(x, y));
    return *building;
  }
  void Uncover(tv::AdventureMapBuilding& building, bool animated) {
    map_->ShowItemBox(building.GetBuildingBounds(), *building.GetBuildingCollider2D(), animated);
  }
  size_t Flips() { return ChildNames(Child("tilemapWater")).size(); }
};

TEST_F(AdventureMapWaterTest, BorderCellsOpenByTheCornersFacingTheBuilding) {
  // The triangle (1, 1.5), (4, 1.5), (2.5, 3.75) over cells 1..4 x 2..5: left cells open up to the row
  // whose corner touches the slope, the right column only at the base corner, the top row not at all.
  Uncover(Building("building_2", 2, 3), false);
  EXPECT_EQ(WaterCells(*map_), (Lines{"1,2", "1,3", "1,4", "2,2", "2,3", "2,4", "3,2", "3,3", "3,4", "4,2"}));
  // The square fills its bounds; cells already set are not set again.
  map_->tilemapWater->Clear();
  Uncover(Building("building_1", 12, 8), false);
  EXPECT_EQ(WaterCells(*map_).size(), 16u);
  EXPECT_TRUE(map_->tilemapWater->Has({11, 7, 0}));
  EXPECT_TRUE(map_->tilemapWater->Has({14, 10, 0}));
  // Each cell shows its own piece of the water picture: centre pivot, 80 pixels a unit.
  const auto sprite = map_->tilemapWater->SpriteAt({12, 9, 0});
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->GetRect(), (engine::Rect{960, 540, 80, 60}));
  EXPECT_EQ(sprite->Pivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->PixelsPerUnit(), 80.0f);
  EXPECT_EQ(map_->OpenCells()[12][9], 1);
}

TEST_F(AdventureMapWaterTest, CellsOutsideTheTableOrThePictureAreSkipped) {
  // A building on the lower-left corner reaches past both edges: the cells inside the table open.
  Uncover(Building("building_1", 0, 0), false);
  EXPECT_EQ(WaterCells(*map_), (Lines{"0,0", "0,1", "0,2", "1,0", "1,1", "1,2", "2,0", "2,1", "2,2"}));
  map_->SetWaterTilemapTile({20, 3, 0}, false);
  map_->SetWaterTilemapTile({3, 15, 0}, false);
  EXPECT_EQ(map_->tilemapWater->Count(), 9u);
  // A picture too small for the cell skips it unmarked, so a later picture can still set it.
  const auto picture = map_->mWaterTex;
  map_->mWaterTex = std::make_shared<engine::Texture>("small", 160, 120);
  map_->SetWaterTilemapTile({5, 5, 0}, false);
  EXPECT_EQ(map_->OpenCells()[5][5], 0);
  map_->mWaterTex = picture;
  map_->SetWaterTilemapTile({5, 5, 0}, false);
  EXPECT_EQ(map_->OpenCells()[5][5], 1);
}

TEST_F(AdventureMapWaterTest, AnAnimatedCellFlipsOnceAndNeighboursShareNoFlip) {
  Uncover(Building("building_1", 5, 5), true);
  EXPECT_EQ(Flips(), 16u);
  // The neighbour overlaps one column: only its new cells flip.
  Uncover(Building("building_1", 8, 5), true);
  EXPECT_EQ(Flips(), 28u);
  auto* flip = Child("tilemapWater").GetChild(0)->GetObject().GetComponent<engine::WorldSkeleton>();
  ASSERT_TRUE(flip && flip->State() && flip->State()->Current(0));
  EXPECT_EQ(flip->State()->Current(0)->Name(), "animation");
  EXPECT_EQ(flip->GetObject().GetTransform().Position(), Centre(4, 4));
}

TEST_F(AdventureMapTest, ADecalCellOfOneNumberIsSkippedNamingTheChapter) {
  world.Fill(data.tables->adventureChapterList,
             data_test::Table(
                 {"chapterId\tname\tpoolId\ttextureName\ttexturePos", "1\tBay\t1\tdecal_1,decal_3\t3;4,4"}));
  Open(1);
  EXPECT_EQ(ChildNames(Child("fogTextureLayer")), (Lines{"decal_3"}));
  EXPECT_EQ(Child("fogTextureLayer").GetChild(0)->Position(), Centre(4, 4));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                             "[冒险章节] 章节Id:1 贴花坐标无效 贴花名称:decal_1 贴花坐标:3"));
}

TEST_F(AdventureMapTest, AChapterWithEveryMapCaseDoneOpensOnTheWholeSea) {
  auto chapters = tv::FrameworkEntry::GetModule<tv::AdventureManager>();
  auto chapter = std::make_shared<tv::AdventureChapter>(data.tables->adventureChapterList.GetConfig(1));
  for (const int32_t caseId : {21, 22}) chapter->m_completeSet.insert(caseId);
  chapters->m_currentChapter = chapter;
  chapters->OpenMap();
  EXPECT_FALSE(Child("wholeWater").GetObject().IsActiveSelf());
  map_->HideMap();
  chapter->m_completeSet.insert(23);
  chapters->OpenMap();
  EXPECT_TRUE(Child("wholeWater").GetObject().IsActiveSelf());
}

struct ProtocolCase {
  const char* name;
  std::function<std::shared_ptr<tv::GameEventArgs>()> start;
  std::string end;  // "Name@frame": the start reaches the map in frame 1
};

TEST_F(AdventureMapTest, EveryStartIsAnsweredOnceAfterItsTime) {
  using namespace tv;
  const std::vector<ProtocolCase> cases = {
      {"leave 1.6 s", [] { return AdventureMapLeaveLocationStartEventArgs::Create(); }, "LeaveEnd@97"},
      {"arrive with a building 1.2 s",
       [] {
         return AdventureMapArriveLocationStartEventArgs::Create("building_2", IntArray{{8, 6}}, {},
                                                                 IntArray{{8, 7}}, false);
       },
       "ArriveEnd@73"},
      {"arrive without a building: the camera first, 2.2 s",
       [] {
         return AdventureMapArriveLocationStartEventArgs::Create("0", {}, {}, IntArray{{8, 7}}, false);
       },
       "ArriveEnd@133"},
      {"battle 4.85 s",
       [] {
         return AdventureMapBattleStartEventArgs::Create("building_5", IntArray{{6, 8}}, {},
                                                         IntArray{{6, 9}});
       },
       "BattleEnd@292"},
      {"rewards 2.25 s",
       [] {
         return AdventureMapRewardsStartEventArgs::Create(
             22, "building_2", IntArray{{8, 6}}, IntRows{{IntArray{{1, 10}}}}, IntArray{{8, 7}}, false);
       },
       "RewardsEnd(22)@136"},
      {"show case: 1 s, a frame, half the 0.5 s flip, 1 s",
       [] {
         return AdventureMapShowCaseStartEventArgs::Create(23, "building_3", IntArray{{12, 8}}, {},
                                                           IntArray{{12, 9}});
       },
       "ShowCaseEnd@137"},
      // Bad data never stalls a case: a style cell of one number is answered at once, a building without
      // its template once the camera has arrived.
      {"show case without a usable cell",
       [] { return AdventureMapShowCaseStartEventArgs::Create(25, "building_4", IntArray{{5}}, {}, {}); },
       "ShowCaseEnd@1"},
      {"show case without a building template",
       [] {
         return AdventureMapShowCaseStartEventArgs::Create(23, "nowhere", IntArray{{12, 8}}, {}, {});
       },
       "ShowCaseEnd@61"},
  };
  Open(1);
  Tick(2);
  for (const ProtocolCase& c : cases) {
    SCOPED_TRACE(c.name);
    ends_.Take();
    FireStart(c.start());
    Tick(400);
    EXPECT_EQ(ends_.Take(), (Lines{c.end}));
  }
}

TEST_F(AdventureMapTest, ShowingACaseHidesItsTipsBuildsItAndSavesTheRecord) {
  Open(1);
  Tick(2);
  cases.record().AccumulateAdventureCount(1);  // something to store
  const int64_t saved = SavesOf(tv::EGameSaveType::DataCenter_Case);
  FireStart(tv::AdventureMapShowCaseStartEventArgs::Create(23, "building_3", tv::IntArray{{12, 8}}, {}, {}));
  Tick();
  ASSERT_EQ(map_->mMapTips.size(), 2u);
  EXPECT_TRUE(map_->mMapTips[0]->GetObject().IsActiveSelf());
  EXPECT_FALSE(map_->mMapTips[1]->GetObject().IsActiveSelf());
  EXPECT_EQ(map_->mMapTips[1]->mCaseId, 0);
  Tick(59);  // the camera has arrived; the building appears faint, its water one frame later
  EXPECT_EQ(Camera().GetObject().GetTransform().Position().x, Camera().HandleXPosition(Centre(12, 8).x));
  ASSERT_EQ(ChildNames(Child("buildingLayer")), (Lines{"building_3"}));
  auto* building = Child("buildingLayer").GetChild(0)->GetObject().GetComponent<tv::AdventureMapBuilding>();
  EXPECT_FLOAT_EQ(building->spriteRenderer->GetColor().a, 0.01f);
  EXPECT_EQ(map_->tilemapWater->Count(), 0u);
  Tick();
  EXPECT_EQ(map_->tilemapWater->Count(), 16u);
  EXPECT_EQ(building->GetObject().GetTransform().LocalScale(), engine::Vector3::Zero());
  EXPECT_EQ(building->spriteRenderer->GetColor().a, 1.0f);
  Tick(45);  // half the flip, then 0.5 s of growth
  EXPECT_EQ(building->GetObject().GetTransform().LocalScale(), engine::Vector3::One());
  EXPECT_EQ(SavesOf(tv::EGameSaveType::DataCenter_Case), saved);
  Tick(31);
  EXPECT_EQ(SavesOf(tv::EGameSaveType::DataCenter_Case), saved + 1);
  EXPECT_EQ(ends_.Take(), (Lines{"ShowCaseEnd@137"}));
}

TEST_F(AdventureMapTest, BattleShowsTheEnemyBoatAndTheIconBesideTheTarget) {
  Open(1);
  Tick(2);
  FireStart(tv::AdventureMapBattleStartEventArgs::Create("building_5", tv::IntArray{{6, 8}}, {},
                                                         tv::IntArray{{6, 9}}));
  Tick();
  engine::Transform& enemy = Child("enemyBoat");
  engine::Transform& icon = Child("battleIcon");
  EXPECT_EQ(enemy.LocalScale().x, -1.0f);
  EXPECT_EQ(icon.LocalScale(), engine::Vector3::Zero());
  Tick(89);  // 1.5 s: the enemy boat appears five cells right and sails in
  EXPECT_EQ(enemy.Position(), Centre(11, 9));
  Tick(73);
  EXPECT_EQ(enemy.Position(), Centre(8, 9));
  EXPECT_EQ(map_->mEnemyBoat->GetColor().a, 1.0f);
  Tick(20);  // 2.7 s: the icon next to the target, fading in and bouncing to 1
  EXPECT_EQ(icon.Position(), Centre(7, 9));
  Tick(57);
  EXPECT_EQ(map_->mBattleIcon->GetColor().a, 1.0f);
  EXPECT_EQ(icon.LocalScale(), engine::Vector3::One());
  Tick(60);
  EXPECT_EQ(icon.LocalScale(), engine::Vector3::Zero());
  EXPECT_EQ(enemy.LocalScale().x, 0.0f);
  EXPECT_EQ(enemy.Position().x, -10.0f);
  Tick();
  EXPECT_EQ(ends_.Take(), (Lines{"BattleEnd@292"}));
}

TEST_F(AdventureMapTest, RewardsFanOutAroundTheLandingPointAndFlyToTheBoat) {
  BareUI({"universal_img_role_round3", "universal_img_role_round1"});
  Open(1);
  Tick(2);
  runtime().GetRandom().Force({0.5, 0.5, 0.5});  // landing points on the cell's centre
  // No style position: the props start 2 cells above the output cell and land on it.
  const tv::IntRows outputs{{tv::IntArray{{10, 1}}, tv::IntArray{{999, 2}}, tv::IntArray{{10, 3}}}};
  map_->ShowMapRewardsAnim(0, tv::AdventureMapRewardsStartEventArgs::Create(22, "building_2", {}, outputs,
                                                                            tv::IntArray{{8, 7}}, false));
  ASSERT_EQ(map_->mCurDropProp.size(), 3u);
  std::vector<std::string> backgrounds;
  for (const auto& prop : map_->mCurDropProp) {
    EXPECT_EQ(prop->GetObject().GetTransform().Position(), Centre(8, 9));
    EXPECT_FLOAT_EQ(prop->GetObject().GetTransform().LocalScale().x, 0.1f);
    backgrounds.push_back(prop->mBg->GetSprite() ? prop->mBg->GetSprite()->Name() : "");
  }
  EXPECT_EQ(backgrounds,
            (Lines{"universal_img_role_round3", "universal_img_role_round1", "universal_img_role_round3"}));
  Tick(40);
  const engine::Vector3 landing = Centre(8, 7);
  const float offsets[] = {-0.5f, 0.5f, -1.35f};
  for (size_t i = 0; i < 3; ++i) {
    const engine::Vector3 at = map_->mCurDropProp[i]->GetObject().GetTransform().Position();
    EXPECT_NEAR(at.x, landing.x + offsets[i], 1e-5f) << i;
    EXPECT_FLOAT_EQ(at.y, landing.y) << i;
    EXPECT_FLOAT_EQ(map_->mCurDropProp[i]->GetObject().GetTransform().LocalScale().x, 0.38f);
  }
  Tick(80);  // 2 s after the start (made between frames 2 and 3): the flight has ended on the boat
  const engine::Vector3 boat = Boat().GetObject().GetTransform().Position();
  for (const auto& prop : map_->mCurDropProp) EXPECT_EQ(prop->GetObject().GetTransform().Position(), boat);
  Tick(2);
  EXPECT_LT(map_->mCurDropProp[0]->mBg->GetColor().a, 1.0f);
  Tick(13);
  EXPECT_TRUE(map_->mCurDropProp.empty());
  EXPECT_TRUE(ChildNames(Child("propLayer")).empty());
  Tick();
  EXPECT_EQ(ends_.Take(), (Lines{"RewardsEnd(22)@138"}));
}

TEST_F(AdventureMapTest, APropOfOneNumberShowsNothing) {
  BareUI({"universal_img_role_round3"});
  Open(1);
  map_->ShowMapRewardsAnim(0, tv::AdventureMapRewardsStartEventArgs::Create(
                                  22, "", {}, tv::IntRows{{tv::IntArray{{10}}}}, {}, false));
  ASSERT_EQ(map_->mCurDropProp.size(), 1u);
  EXPECT_EQ(map_->mCurDropProp[0]->mBg->GetSprite(), nullptr);
  // No positions at all: from 2 cells above the fog centre.
  EXPECT_EQ(map_->mCurDropProp[0]->GetObject().GetTransform().Position(), Centre(10, 9));
}

TEST_F(AdventureMapTest, CaseResultsKeepTheLostMainCaseMarker) {
  Open(1);
  cases.manager->mCurChapter = 1;
  auto result = [](int32_t caseId, tv::EGameCaseResultState state, int32_t battleResult) {
    return tv::CaseResultEventArgs::Create(caseId, {}, {}, state, tv::EGameCaseSetType::Adventure, false, "",
                                           {}, {}, battleResult);
  };
  using State = tv::EGameCaseResultState;
  cases.Fire(result(22, State::Fail, 2));  // not a main case
  cases.Fire(result(26, State::Fail, 1));  // not lost in battle
  Tick();
  EXPECT_EQ(cases.record().GetMainBattleFailCaseId(1), 0);
  EXPECT_EQ(Child("failBattleIcon").Position().x, -1000.0f);
  const int64_t saved = SavesOf(tv::EGameSaveType::DataCenter_Case);
  cases.Fire(result(26, State::Fail, 2));
  Tick();
  EXPECT_EQ(cases.record().GetMainBattleFailCaseId(1), 26);
  EXPECT_EQ(SavesOf(tv::EGameSaveType::DataCenter_Case), saved + 1);
  EXPECT_EQ(Child("failBattleIcon").Position(), Centre(6, 8));
  cases.Fire(result(26, State::NoResult, 2));
  cases.Fire(result(21, State::Success, 0));  // another case: the marker stays
  Tick();
  EXPECT_EQ(cases.record().GetMainBattleFailCaseId(1), 26);
  EXPECT_EQ(Child("failBattleIcon").Position(), Centre(6, 8));
  cases.Fire(result(26, State::Success, 0));
  Tick();
  EXPECT_EQ(cases.record().GetMainBattleFailCaseId(1), 0);
  EXPECT_EQ(Child("failBattleIcon").Position().x, -1000.0f);
}

TEST_F(AdventureMapTest, TappingTheMarkerRestartsTheLostCaseOnlyWhenNothingElseRuns) {
  tv::UI& ui = BareUI();
  auto& rudder = ListWindow<tv::UIRudderWindow>();
  rudder.rudderController = rudder.GetObject().AddComponent<tv::RudderController>();
  cases.record().AddMainBattleFailCase(1, 26);
  Open(1);
  Tick(2);
  (void)ui;
  // A stored case, or a locked rudder, keeps the tap from starting anything.
  cases.record().mCurCaseId = 22;
  map_->OnClickFailBattleIcon();
  Tick(2);
  EXPECT_EQ(cases.record().mCurCaseId, 22);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 0);
  cases.record().mCurCaseId = 0;
  rudder.rudderController->isCanRotate = false;
  map_->OnClickFailBattleIcon();
  Tick(2);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 0);
  rudder.rudderController->isCanRotate = true;
  // A tap on the marker itself (the map camera's hit tester takes it).
  const engine::Vector3 screen = Camera().mapCamera->WorldToScreenPoint(Child("failBattleIcon").Position());
  runtime().Service<engine::InputInjector>().Tap({screen.x, screen.y});
  Tick(3);
  EXPECT_EQ(cases.record().mCurCaseId, 26);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 26);
  // While it runs, a second tap changes nothing.
  cases.record().mCurCaseId = 0;
  map_->OnClickFailBattleIcon();
  Tick(2);
  EXPECT_EQ(cases.record().mCurCaseId, 0);
}

TEST_F(AdventureMapTest, OpeningRestartsTheStoredCaseUnlessItIsAwayOrGone) {
  cases.record().mCurCaseId = 22;
  cases.manager->mBattleLeave = true;
  Open(1);
  Tick(2);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 0);
  map_->HideMap();
  cases.manager->mBattleLeave = false;
  Open(1);
  Tick(2);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 22);
  map_->HideMap();
  Tick(2);
  // A stored case the table does not have is forgotten, saved and logged.
  cases.record().mCurCaseId = 999;
  const int64_t saved = SavesOf(tv::EGameSaveType::DataCenter_Case);
  log().Clear();
  Open(1);
  Tick(2);
  EXPECT_EQ(cases.record().mCurCaseId, 0);
  EXPECT_EQ(SavesOf(tv::EGameSaveType::DataCenter_Case), saved + 1);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[冒险地图] 当前事件不存在，已清除 事件Id:999"));
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 0);
}

TEST_F(AdventureMapTest, HidingEndsTheRunningAnimationsWithoutTheirEndEvents) {
  Open(1);
  Tick(2);
  cases.record().mCurCaseId = 0;
  cases.Fire(tv::AdventureMapBattleStartEventArgs::Create("", {}, {}, tv::IntArray{{6, 9}}));
  cases.Fire(tv::AdventureMapLeaveLocationStartEventArgs::Create());
  cases.Fire(tv::AdventureMapShowCaseStartEventArgs::Create(23, "building_3", tv::IntArray{{12, 8}}, {}, {}));
  cases.Fire(tv::AdventureMapRewardsStartEventArgs::Create(22, "", {}, tv::IntRows{{tv::IntArray{{10, 1}}}},
                                                           {}, false));
  Tick(62);
  map_->HideMap();
  EXPECT_TRUE(map_->mCurDropProp.empty());
  Tick(400);
  EXPECT_EQ(ends_.Take(), Lines{});
  // Opened again, the map answers afresh.
  Open(1);
  FireStart(tv::AdventureMapLeaveLocationStartEventArgs::Create());
  Tick(100);
  EXPECT_EQ(ends_.Take(), (Lines{"LeaveEnd@97"}));
}

TEST_F(AdventureMapTest, TheRudderWindowShowsWithTheMapAndTheProgressTrailReachesTheBar) {
  tv::UI& ui = BareUI();
  auto& rudder = ListWindow<tv::UIRudderWindow>();
  rudder.GetObject().SetActive(false);
  auto& screen = ListWindow<tv::UIAdventureWindow>();
  Open(1);
  EXPECT_TRUE(rudder.GetObject().IsActiveSelf());
  // The trail: from the boat through (boat x, bar y) to the bar as the map camera sees it.
  auto* uiCamera = runtime().CreateObject("UICamera")->AddComponent<engine::Camera>();
  uiCamera->SetOrthographicSize(5);
  ui.mUICamera = uiCamera;
  // The map screen waits to move its complete bar to a half.
  screen.imgProgressComplete = engine::CreateUIObject(runtime(), "bar")->AddComponent<engine::Image>();
  screen.imgProgressComplete->SetFillAmount(0);
  screen.mCurCaseType = tv::EChapterCaseType::Complete;
  screen.mNewProgress = 0.5f;
  auto barMoved = [&] { return screen.imgProgressComplete->FillAmount() > 0; };
  const engine::Vector3 bar{1, 4, 0};
  const engine::Vector3 end = Camera().mapCamera->ScreenToWorldPoint(uiCamera->WorldToScreenPoint(bar));
  const engine::Vector3 start = Boat().GetObject().GetTransform().Position();
  engine::Transform& trail = Child("progressTrail");
  map_->StartProgressTrail(bar, 22);
  EXPECT_TRUE(trail.GetObject().IsActiveSelf());
  EXPECT_EQ(trail.Position(), start);
  std::vector<engine::Vector3> path;
  for (int i = 0; i < 60 && trail.GetObject().IsActiveSelf(); ++i) {
    EXPECT_FALSE(barMoved()) << i;
    Tick();
    if (path.empty() || path.back() != trail.Position()) path.push_back(trail.Position());
  }
  ASSERT_EQ(path.size(), 35u);  // the 35 steps, the first on the boat
  const engine::Vector3 control{start.x, end.y, end.z};
  EXPECT_EQ(path[0], start);
  EXPECT_EQ(path[34], tv::Util::BezierCurve(start, control, end, 34.0f / 35.0f));
  Tick();
  EXPECT_TRUE(barMoved());
  // With the map screen hidden the bar is left alone.
  Tick(40);
  screen.imgProgressComplete->SetFillAmount(0);
  screen.GetObject().SetActive(false);
  map_->StartProgressTrail(bar, 23);
  Tick(60);
  EXPECT_FALSE(barMoved());
  map_->HideMap();
  EXPECT_FALSE(rudder.GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace adventure_test
