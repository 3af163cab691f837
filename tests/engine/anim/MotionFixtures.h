#pragma once
// Shared helpers of the animation tests: the fixture skeleton and a recorder of state notifications.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"

namespace motion_test {

inline std::string FixturePath(const std::string& relative) {
  const char* root = std::getenv("TV_SOURCE_DIR");
  return (root ? std::string(root) : std::string(".")) + "/tests/fixtures/motion/" + relative;
}

inline std::string ReadFixture(const std::string& relative) {
  std::ifstream in(FixturePath(relative), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// attack (1.0 s, events "hit" at 0.4 and "done" at 1.0), idle (0.5 s), pose (0 s).
inline std::shared_ptr<engine::SkeletonData> Hero() {
  return engine::SkeletonData::Parse(ReadFixture("Skeletons/hero.json"), "hero");
}

// Records "start attack", "event attack hit", "complete attack", "end attack" from a state.
struct StateRecorder {
  std::vector<std::string> calls;
  void Attach(engine::AnimationState& state) {
    state.OnStart().Add([this](engine::TrackEntry& e) { calls.push_back("start " + e.Name()); });
    state.OnComplete().Add([this](engine::TrackEntry& e) { calls.push_back("complete " + e.Name()); });
    state.OnEnd().Add([this](engine::TrackEntry& e) { calls.push_back("end " + e.Name()); });
    state.OnEvent().Add([this](engine::TrackEntry& e, const engine::SkeletonEvent& event) {
      calls.push_back("event " + e.Name() + " " + event.name);
    });
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
};

}  // namespace motion_test
