#pragma once
// A test's world: a fresh runtime with manual clocks, a seeded random source, an in-memory preference
// store and a log capture, made after every piece of process-wide state the game keeps in statics was set
// back to a fresh process's (ResetProcessState), and torn down the same way. A test composes the rest from
// parts: each folder's support offers its parts as functions, `AddPlayerData(world)`, `AddCrew(world)`,
// which add the part once per world (a part that needs another adds it first) and hand back the part, an
// object with the helpers of that piece of the world. Parts go in the reverse order they came, before the
// runtime does.
//
//   class RosterTest : public testing_support::WorldTest {
//    protected:
//     crew_test::Crew& crew = crew_test::AddCrew(world);
//   };
//   TEST_F(RosterTest, SeatedCrewCountTheirTags) { crew.Seat({10001}); ... }
//
// A part is any class constructible from a TestWorld&; the folder's Add function is `return
// world.Add<Part>();`. Adding a part from its own constructor (a cycle) throws std::logic_error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"
#include "support/TableRows.h"

namespace testing_support {

// The checkout the tests run in (TV_SOURCE_DIR, set by ctest), else the working folder.
std::filesystem::path SourceDir();

// The game's process-wide state back to what a fresh process has: no modules and the global class
// registry for the framework, no log or text helper, the hooks and openers a folder installs when it
// registers its classes (data centre, windows, jumps, guide), the purchase flow, the lobby pop-up
// queue, the switches of the battle and window tests, the adventure map record, the start-up flags. Class
// registrations stay: they only ever add the same entries. A TestWorld calls it when it is made and again
// before its runtime goes.
void ResetProcessState();

class TestWorld {
 public:
  TestWorld();
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  engine::Runtime& runtime() { return runtime_; }
  engine::LogCapture& log() { return log_; }
  const engine::LogCapture& log() const { return log_; }
  HookRecorder& hooks() { return hooks_; }
  engine::ManualUtcClock& utc() { return static_cast<engine::ManualUtcClock&>(*runtime_.GetClocks().utc); }
  engine::ManualMonotonicClock& monotonic() {
    return static_cast<engine::ManualMonotonicClock&>(*runtime_.GetClocks().monotonic);
  }

  // Runs n frames of the given length; false when the runtime quit.
  bool Frames(int n, double seconds = 0.1);
  // Frames of the given length until the condition holds (at most `limit` frames); false when it never
  // did or the runtime quit.
  bool RunUntil(const std::function<bool()>& condition, int limit = 2000, double seconds = 0.05);
  // Scripts the next random draws of the runtime's source.
  void Draws(std::initializer_list<double> values) { runtime_.GetRandom().Force(values); }

  // A new object of that name holding a new component of the class.
  template <class T>
  T* Make(const std::string& name) {
    return runtime_.CreateObject(name)->AddComponent<T>();
  }

  // Replaces the container's rows with those of a table text (TAB-separated cells) and links them.
  template <class Container>
  void Fill(Container& container, std::string_view text) {
    container.LoadContent(text, runtime_);
    container.LinkInfo();
  }
  // The same with rows written by column name (TableRows.h).
  template <class Container>
  void Fill(Container& container, std::initializer_list<Row<RowOf<Container>>> rows) {
    Fill(container, TableText<RowOf<Container>>(rows));
  }
  template <class Container>
  void Fill(Container& container, const std::vector<Row<RowOf<Container>>>& rows) {
    Fill(container, TableText<RowOf<Container>>(std::span<const Row<RowOf<Container>>>(rows)));
  }

  // Some captured line of that level contains the text; how many do.
  bool Logged(engine::LogLevel level, std::string_view text) const { return CountLogged(level, text) > 0; }
  size_t CountLogged(engine::LogLevel level, std::string_view text) const;
  // The error lines captured since the last Clear, in order, and their count.
  std::vector<std::string> ErrorLines() const { return log_.Texts(engine::LogLevel::Error); }
  size_t Errors() const { return log_.Count(engine::LogLevel::Error); }

  // The world's part of that class, made now (from this world) when it has none yet.
  template <class P>
  P& Add() {
    if (P* part = Find<P>()) return *part;
    const std::type_index type(typeid(P));
    if (std::find(building_.begin(), building_.end(), type) != building_.end())
      throw std::logic_error(std::string("a test world part needs itself: ") + type.name());
    building_.push_back(type);
    std::shared_ptr<P> part;
    try {
      part = std::make_shared<P>(*this);
    } catch (...) {
      building_.pop_back();
      throw;
    }
    building_.pop_back();
    parts_.push_back({type, part});
    return *part;
  }
  // The world's part of that class; null when it was not added.
  template <class P>
  P* Find() const {
    for (const Slot& slot : parts_)
      if (slot.type == typeid(P)) return static_cast<P*>(slot.part.get());
    return nullptr;
  }

 private:
  struct Slot {
    std::type_index type;
    std::shared_ptr<void> part;
  };
  // Resets the process state before the runtime is made, so what a former test left behind never
  // meets this world's runtime.
  struct FreshProcessState {
    FreshProcessState() { ResetProcessState(); }
  };

  FreshProcessState fresh_;
  // Declared before the runtime, so hooks that run while it is torn down can still record.
  HookRecorder hooks_;
  engine::LogCapture log_;
  engine::Runtime runtime_;
  // In the order they were made.
  std::vector<Slot> parts_;
  std::vector<std::type_index> building_;
};

// The gtest base of a test that composes its world from parts (see above). Its TearDown resets the process
// state, so the modules are shut down while the fixture's own members still live.
class WorldTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetProcessState(); }

  engine::Runtime& runtime() { return world.runtime(); }
  engine::LogCapture& log() { return world.log(); }
  const engine::LogCapture& log() const { return world.log(); }
  bool Frames(int n, double seconds = 0.1) { return world.Frames(n, seconds); }

  TestWorld world;
};

}  // namespace testing_support
