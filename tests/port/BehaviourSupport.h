#pragma once
// The world of the behaviour-engine tests: the crew world (data centre, roster, crew tables of
// tests/fixtures/crew, crew 10001-10004) with the engine's, the interface's and the port's classes
// registered, and a boot object (which runs the framework modules each frame and hosts the engine's long
// timers). Behaviour rows, chat lines, port characters and walk graphs are written per test with the
// helpers below (PortGraph is a small port of eight points); figures are made in code with just the
// animations a test names. Actors made with PortActor also get the port map's per-frame work
// (AIManager::Update) each frame, after the state machines.
//
// Frames are 0.25 s, so scaled times add up exactly.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/RoleModel.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioManager.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkEntry.h"
#include "framework/FsmManager.h"
#include "framework/GlobalObject.h"
#include "port/AIManager.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortRole.h"
#include "port/PortRole_Npc.h"
#include "port/RegisterTypes.h"
#include "port/Role.h"
#include "port/RoleAI.h"
#include "port/UIPortRoleChat.h"
#include "ship/UIBoatChatWindow.h"
#include "support/WindowListSupport.h"
#include "tests/crew/CrewParts.h"
#include "ui/RegisterTypes.h"

namespace port_test {

inline constexpr double kFrame = 0.25;
// The chat-line columns the tests fill.
inline constexpr std::string_view kChatHeader = "id\troleId\tchatType\tscene\tlvMin\tlvMax\tchat\tweight";

// A figure under `holder` whose skeleton has the named animations, each 1 s long ("win" 1.2 s).
inline tv::RoleModel* MakeFigure(engine::Object& holder, const std::vector<std::string>& animations) {
  engine::Runtime& runtime = holder.GetRuntime();
  engine::Object* figure = runtime.CreateObject("Figure", &holder);
  engine::Object* spine = runtime.CreateObject("Spine", figure);
  auto* skeleton = spine->AddComponent<engine::WorldSkeleton>();
  std::vector<engine::SkeletonAnimation> list;
  for (const std::string& name : animations) list.push_back({name, name == "win" ? 1.2 : 1.0, {}});
  skeleton->SetData(std::make_shared<engine::SkeletonData>(
      "figure", std::move(list), std::vector<std::string>{"default"}, std::vector<std::string>{}));
  skeleton->Rebuild();
  return figure->AddComponent<tv::RoleModel>();
}

inline std::vector<std::string> CrewAnimations() {
  return {"idle1", "idle2", "idle3", "move", "busy", "struggle", "win"};
}

// The animation playing on the figure's track 0 ("" for none).
inline std::string Playing(const tv::RoleModel* model) {
  const engine::WorldSkeleton* skeleton = model ? model->Skeleton() : nullptr;
  const auto entry = skeleton && skeleton->State() ? skeleton->State()->Current(0) : nullptr;
  return entry ? entry->Name() : "";
}

// The behaviour id of the actor's current state (0 for none).
inline int32_t StateOf(const tv::Role& role) {
  const tv::RoleAI* ai = role.GetRoleAI();
  const tv::RoleAIState* state = ai ? ai->GetCurAIState() : nullptr;
  return state ? state->stateId : 0;
}

// The id of the row the actor's current state runs (0 for none).
inline int32_t RowOf(const tv::Role& role) {
  const tv::RoleAI* ai = role.GetRoleAI();
  const tv::RoleAIState* state = ai ? ai->GetCurAIState() : nullptr;
  return state ? state->configId : 0;
}

// The header, then one line per row (TAB between cells).
inline std::string Table(std::string_view header, std::initializer_list<std::string_view> rows) {
  std::string text = std::string(header) + "\n";
  for (const std::string_view row : rows) text += std::string(row) + "\n";
  return text;
}

// Runs the port map's per-frame work for the manager each frame (AIManager::Update).
class PortMapTicker : public engine::Behaviour {
 public:
  engine::Ref<tv::AIManager> manager;

 protected:
  void Update() override {
    if (tv::AIManager* m = manager.Get()) m->Update();
  }
};

struct GraphPoint {
  int32_t id;
  tv::PathNodeType type;
  engine::Vector3 position;
  std::vector<int32_t> links;  // ids this point lists (by position in the list of points)
  int32_t joinStandDirection = 0;
};

class BehaviourTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  BehaviourTest() {
    engine::RegisterEngineTypes();
    tv::ui::RegisterTypes();
    tv::port::RegisterTypes();
    engine::AttributionSdk::Create(runtime());
    runtime().CreateObject("Boot")->AddComponent<tv::GlobalObject>();
    Frames(1, 0);
    log().Clear();
  }

  void Step(int frames = 1) { Frames(frames, kFrame); }
  // Frames until the scaled time has grown by `seconds` (a whole number of frames).
  void Run(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  void Behaviour(std::initializer_list<std::string_view> rowsWithHeader) {
    std::string text;
    for (const std::string_view line : rowsWithHeader) text += std::string(line) + "\n";
    world.Fill(data.tables->roleAIList, text);
  }
  void Chat(const std::string& text) { world.Fill(data.tables->roleAIChatList, text); }

  tv::AIManager& Manager() {
    if (!manager_) manager_ = runtime().CreateObject("Scene")->AddComponent<tv::AIManager>();
    return *manager_;
  }
  // A crew actor on the ship: a holder with a figure, added to the manager.
  tv::Role& ShipActor(int32_t crewId, const std::vector<std::string>& animations = CrewAnimations()) {
    engine::Object* holder = runtime().CreateObject("Ship" + std::to_string(crewId));
    tv::RoleModel* figure = MakeFigure(*holder, animations);
    return *Manager().AddAI(crewId, tv::EAIScene::Boat, figure, holder->AddComponent<tv::Role>());
  }
  // A crew actor on the port with a bubble; the manager's per-frame work runs from now on.
  tv::PortRole& PortActor(int32_t crewId, const std::vector<std::string>& animations = CrewAnimations()) {
    engine::Object* holder = runtime().CreateObject("Port" + std::to_string(crewId));
    tv::RoleModel* figure = MakeFigure(*holder, animations);
    tv::PortRole& actor =
        *Manager().AddPortAI(crewId, tv::EAIScene::Port, figure, holder->AddComponent<tv::PortRole>());
    actor.SetChat(Bubble());
    Tick();
    return actor;
  }
  tv::UIPortRoleChat* Bubble() {
    engine::Object* object = runtime().CreateObject("Bubble");
    auto* bubble = object->AddComponent<tv::UIPortRoleChat>();
    bubble->txtChat = object->AddComponent<engine::Text>();
    return bubble;
  }
  void Tick() {
    if (!ticker_) ticker_ = runtime().CreateObject("PortMapTicker")->AddComponent<PortMapTicker>();
    ticker_->manager = &Manager();
  }
  static std::string Line(const tv::PortRole& actor) {
    const tv::UIPortRoleChat* bubble = actor.chat.Get();
    if (!bubble || !bubble->GetObject().IsActiveSelf() || !bubble->txtChat) return "";
    return bubble->txtChat->GetText();
  }

  // The port map with a walk graph of the points (made before the manager, which binds to it), built.
  tv::ChartPath_Dijkstra& Graph(const std::vector<GraphPoint>& points) {
    engine::Object* mapObject = runtime().CreateObject("PortMap");
    map_ = mapObject->AddComponent<tv::PortMap>();
    tv::ChartPath_Dijkstra* chart = mapObject->AddComponent<tv::ChartPath_Dijkstra>();
    map_->chartPath = chart;
    std::vector<tv::PathNode*> made;
    for (const GraphPoint& point : points) {
      engine::Object* object = runtime().CreateObject("Point" + std::to_string(point.id), mapObject);
      object->GetTransform().SetPosition(point.position);
      tv::PathNode* node = object->AddComponent<tv::PathNode>();
      node->id = point.id;
      node->nodeType = point.type;
      node->joinStandDirection = point.joinStandDirection;
      made.push_back(node);
      chart->nodes.emplace_back(node);
    }
    for (size_t i = 0; i < points.size(); ++i)
      for (const int32_t link : points[i].links)
        made[i]->neighborNodes.emplace_back(made[static_cast<size_t>(link)]);
    tv::FrameworkEntry::GetModule<tv::PortManager>()->m_portMap = map_;
    chart->BuildChart();
    return *chart;
  }

  // 0 START at the origin links 1 and 3; 1 and 2 are NORMAL points right of it and above that, 2 links 7
  // further right; 3 is a BUILDING door on the left; 4 and 5 are meeting points above 0 (4 links 0 and
  // 5); 6 is a NORMAL point that nothing links.
  void PortGraph() {
    using tv::PathNodeType;
    Graph({{0, PathNodeType::START, {0, 0, 0}, {1, 3}},
           {1, PathNodeType::NORMAL, {2.4f, 0, 0}, {2}},
           {2, PathNodeType::NORMAL, {2.4f, 1.2f, 0}, {7}},
           {3, PathNodeType::BUILDING, {-2.4f, 0, 0}, {}},
           {4, PathNodeType::JOIN, {0, 1.2f, 0}, {0, 5}, 1},
           {5, PathNodeType::JOIN, {1.2f, 1.2f, 0}, {}, 0},
           {6, PathNodeType::NORMAL, {0, -5, 0}, {}},
           {7, PathNodeType::NORMAL, {4.8f, 1.2f, 0}, {}}});
  }
  // A crew actor standing on the point, at speed 1.2 (its first row should keep it still).
  tv::PortRole& CrewAt(int32_t crewId, int32_t point,
                       const std::vector<std::string>& animations = CrewAnimations()) {
    runtime().GetRandom().Force({0});
    tv::PortRole& actor = PortActor(crewId, animations);
    actor.nodeId = point;
    actor.GetTransform().SetPosition(map_->chartPath->GetPathNode(point)->GetTransform().Position());
    return actor;
  }
  static void Enter(tv::Role& actor, int32_t row) {
    tv::RoleAI* ai = actor.GetRoleAI();
    ai->ChangeAIState(ai->GetAIByConfigId(row));
  }
  tv::PortRole_Npc& Character(int32_t ai, int32_t npcType, const std::vector<std::string>& animations) {
    world.Fill(data.tables->npcList,
               Table("id\tai\tnpcType\taction", {std::to_string(ai) + "\t" + std::to_string(ai) + "\t" +
                                                 std::to_string(npcType) + "\twave,3,5"}));
    engine::Object* holder = runtime().CreateObject("Npc" + std::to_string(ai));
    tv::PortRole_Npc* npc = Manager().AddPortNpcAI(data.tables->npcList.values()[0], tv::EAIScene::Port,
                                                   MakeFigure(*holder, animations), *holder);
    npc->SetChat(Bubble());
    Tick();
    return *npc;
  }
  // The ship's speech bubble, listed with the window manager of the shipped UI root.
  tv::UIBoatChatWindow& ShipBubble() {
    runtime().SetScreenSize({1080, 1920});
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    EXPECT_NE(root, nullptr);
    engine::Instantiate(*root);
    tv::UIBoatChatWindow& window = testing_support::ListBareWindow<tv::UIBoatChatWindow>(runtime());
    engine::Object* content = runtime().CreateObject("chatContent", &window.GetObject());
    window.chatContent = content;
    window.chatText = content->AddComponent<engine::Text>();
    content->SetActive(false);
    log().Clear();
    return window;
  }
  static std::string Shown(const tv::UIBoatChatWindow& window) {
    return window.chatContent->IsActiveSelf() ? window.chatText->GetText() : "";
  }
  void Owned(int32_t crewId, int32_t level) { crew.Own(crewId).roleLevel = level; }
  std::vector<std::string> Sounds() {
    std::vector<std::string> cues;
    for (const engine::AudioRecord& record : runtime().Service<engine::AudioManager>().Records())
      cues.push_back(record.cue);
    return cues;
  }
  bool Logged(engine::LogLevel level, std::string_view text) const {
    for (const engine::LogEntry& entry : world.log().Entries())
      if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    return false;
  }

  tv::AIManager* manager_ = nullptr;
  PortMapTicker* ticker_ = nullptr;
  tv::PortMap* map_ = nullptr;
};

}  // namespace port_test
