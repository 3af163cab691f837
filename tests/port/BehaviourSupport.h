#pragma once
// The world of the behaviour-engine tests: the crew world (data centre, roster, crew tables of
// tests/fixtures/crew) with the engine's and the port's classes registered. Graphs are written per test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/FrameworkEntry.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/RegisterTypes.h"
#include "tests/crew/CrewFixture.h"

namespace port_test {

struct GraphPoint {
  int32_t id;
  tv::PathNodeType type;
  engine::Vector3 position;
  std::vector<int32_t> links;  // ids this point lists (by position in the list of points)
  int32_t joinStandDirection = 0;
};

class BehaviourTest : public crew_test::CrewTest {
 protected:
  BehaviourTest() {
    engine::RegisterEngineTypes();
    tv::port::RegisterTypes();
    log().Clear();
  }
  ~BehaviourTest() override { tv::FrameworkEntry::Shutdown(); }

  // The port map with a walk graph of the points, built.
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

  bool Logged(engine::LogLevel level, std::string_view text) const {
    for (const engine::LogEntry& entry : log_.Entries())
      if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    return false;
  }

  tv::PortMap* map_ = nullptr;
};

}  // namespace port_test
