#pragma once
// The world of the adventure map tests: the game-case world (GameCaseFixture.h) with its map stand-in
// silenced, the render and animation kinds registered, the asset root at the shipped assets/, a
// 1080 × 1920 screen and the shipped map template instantiated over its 20 × 15 fog map (1600 × 900
// water picture). Frames are 1/60 s: queued events first, then one engine frame. The end events are
// recorded with the frame they reached their handlers in.
//
// Cases: 21 main, building_1 (square) at 2,3, output 2,4; 22 ordinary, building_2 (triangle) at 8,6,
// output 8,7; 23 ordinary, building_3 at 12,8; 24 without a style or output; 25 main, building_4 with
// the one-number map position "5"; 26 a main battle case, building_5 at 6,8, output 6,9.
// Chapters: 1 "decal_1,fog_decal_2" at "3,4;10,5", main "21,25,26", map "21,22,23", start "3,4";
// 2 with a mismatched decal pair, start "".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureBoat.h"
#include "adventure/AdventureCameraControl.h"
#include "adventure/AdventureChapter.h"
#include "adventure/AdventureManager.h"
#include "adventure/AdventureMap.h"
#include "adventure/AdventureMapSave.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RegisterRenderTypes.h"
#include "framework/AdventureEventArgs.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResLoader.h"
#include "tests/adventure/GameCaseFixture.h"
#include "ui/UI.h"
#include "ui/UIEnums.h"

namespace adventure_test {

inline constexpr double kFrame = 1.0 / 60.0;

// The map's end events as "Name@frame".
class MapEndLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus, const int64_t* frame) {
    frame_ = frame;
    SubscribeTo(
        bus,
        {tv::AdventureMapLeaveLocationEndEventArgs::EventId, tv::AdventureMapShowCaseEndEventArgs::EventId,
         tv::AdventureMapArriveLocationEndEventArgs::EventId, tv::AdventureMapBattleEndEventArgs::EventId,
         tv::AdventureMapRewardsEndEventArgs::EventId});
  }

 private:
  void Record(const tv::GameEventArgs& e) override {
    std::string name;
    if (dynamic_cast<const tv::AdventureMapLeaveLocationEndEventArgs*>(&e)) name = "LeaveEnd";
    if (dynamic_cast<const tv::AdventureMapShowCaseEndEventArgs*>(&e)) name = "ShowCaseEnd";
    if (dynamic_cast<const tv::AdventureMapArriveLocationEndEventArgs*>(&e)) name = "ArriveEnd";
    if (dynamic_cast<const tv::AdventureMapBattleEndEventArgs*>(&e)) name = "BattleEnd";
    if (const auto* rewards = dynamic_cast<const tv::AdventureMapRewardsEndEventArgs*>(&e))
      name = "RewardsEnd(" + std::to_string(rewards->mCaseId) + ")";
    lines_.push_back(name + "@" + std::to_string(*frame_));
  }
  const int64_t* frame_ = nullptr;
};

class AdventureMapTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  GameCases& cases = AddGameCases(world);

  AdventureMapTest() {
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    cases.mapAnswers = false;
    // clang-format off
    cases.FillCases({
        {{"id", 21}, {"name", "Main"}, {"type", 1}, {"triggerCondition", 0}, {"rudderIconType", 1},
         {"quality", 2}, {"completeCondition", 0}, {"outputs", "1,200"}, {"mapStyle", "building_1"},
         {"mapPosition", "2,3"}, {"outputPosition", "2,4"}},
        {{"id", 22}, {"name", "Isle"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
         {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}, {"outputs", "1,10"},
         {"mapStyle", "building_2"}, {"mapPosition", "8,6"}, {"outputPosition", "8,7"}},
        {{"id", 23}, {"name", "Reef"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
         {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}, {"outputs", "1,10"},
         {"mapStyle", "building_3"}, {"mapPosition", "12,8"}, {"outputPosition", "12,9"}},
        {{"id", 24}, {"name", "Open"}, {"type", 3}, {"repeatable", 1}, {"triggerCondition", 0},
         {"rudderIconType", 2}, {"quality", 1}, {"completeCondition", 0}, {"outputs", "1,10"}, {"mapStyle", 0}},
        {{"id", 25}, {"name", "Bad"}, {"type", 1}, {"triggerCondition", 0}, {"rudderIconType", 1},
         {"quality", 2}, {"completeCondition", 0}, {"outputs", "1,10"}, {"mapStyle", "building_4"},
         {"mapPosition", 5}, {"outputPosition", "5,5"}},
        {{"id", 26}, {"name", "Fight"}, {"type", 1}, {"triggerCondition", 0}, {"rudderIconType", 1},
         {"quality", 2}, {"completeCondition", 0}, {"parts", "2,7001"}, {"outputs", "1,70"},
         {"mapStyle", "building_5"}, {"mapPosition", "6,8"}, {"outputPosition", "6,9"}},
    });
    // clang-format on
    // clang-format off
    world.Fill(data.tables->adventureChapterList, {
        {{"chapterId", 1}, {"name", "Bay"}, {"poolId", 1}, {"textureName", "decal_1,fog_decal_2"},
         {"texturePos", "3,4;10,5"}, {"completeEvent", "21,25,26"}, {"mapEvents", "21,22,23"},
         {"startPosition", "3,4"}},
        {{"chapterId", 2}, {"name", "Strait"}, {"poolId", 1}, {"textureName", "decal_3"},
         {"texturePos", "1,1;2,2"}},
    });
    // clang-format on
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    mapObject_ = tv::ResLoader::LoadPrefab(std::string(tv::AdventureMap::kTemplatePath));
    map_ = tv::AdventureMap::Get();
    ends_.Subscribe(*tv::EventComponent::instance, &frame_);
    log().Clear();
  }

  // One 1/60 s frame: the framework (queued events, the case machine), then the engine.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++frame_;
      tv::FrameworkEntry::Update(static_cast<float>(kFrame), static_cast<float>(kFrame));
      runtime().Step(kFrame);
    }
  }
  // Makes the chapter current and opens its map through the chapter module.
  void Open(int32_t chapterId) {
    auto chapters = tv::FrameworkEntry::GetModule<tv::AdventureManager>();
    chapters->m_currentChapter =
        std::make_shared<tv::AdventureChapter>(data.tables->adventureChapterList.GetConfig(chapterId));
    chapters->OpenMap();
  }
  void FireStart(std::shared_ptr<tv::GameEventArgs> e) {
    frame_ = 0;
    cases.Fire(std::move(e));
  }
  // A bare window manager (no templates) whose common atlas holds the named sprites.
  tv::UI& BareUI(std::initializer_list<const char*> spriteNames = {}) {
    auto* ui = runtime().CreateObject("UI")->AddComponent<tv::UI>();
    auto page = std::make_shared<engine::Texture>("common", 64, 64);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const char* name : spriteNames) {
      sprites.push_back(engine::Sprite::Cut(page, {0, 0, 8, 8}, {0.5f, 0.5f}));
      sprites.back()->SetName(name);
    }
    ui->dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
        std::make_shared<engine::SpriteAtlas>("Common_Normal", page, std::move(sprites));
    log().Clear();
    return *ui;
  }
  // A window listed with the manager as a loaded one, without a template.
  template <class W>
  W& ListWindow() {
    engine::Object* object = runtime().CreateObject(std::string(W::kClassName.name));
    W* window = object->AddComponent<W>();
    window->windowName = std::string(W::kClassName.name);
    tv::UI::instance->GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(window);
    return *window;
  }
  // The stored record's version: one more for every save.
  int64_t SavesOf(tv::EGameSaveType key) { return saves.manager()->GetGameSaveDataVersion(key); }
  tv::AdventureBoat& Boat() { return *map_->mBoat; }
  tv::AdventureCameraControl& Camera() { return *map_->mCameraControl; }
  engine::Vector3 Centre(int32_t x, int32_t y) const { return map_->GetCellWorldPos(x, y, 0.5f, 0.5f); }
  engine::Transform& Child(const char* path) { return *mapObject_->GetTransform().Child(path); }

  engine::Object* mapObject_ = nullptr;
  tv::AdventureMap* map_ = nullptr;
  int64_t frame_ = 0;
  MapEndLog ends_;
};

}  // namespace adventure_test
