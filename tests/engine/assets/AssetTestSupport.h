/*
 * Gives the asset tests a common base. AssetTest registers two test behaviours in the global
 * registries, points its runtime's store at the fixture folder and routes hook calls into the
 * inherited recorder. Tests that need their own files call UseScratch, which writes them to a
 * temporary folder and moves the store there. The behaviours also store what they see in Awake, so
 * a test can check afterwards what was ready at that moment.
 */
#pragma once
// Shared pieces of the asset tests: a fixture with a fresh runtime whose store reads the fixture folder,
// a scratch asset root for bad-input cases, and small behaviours with template fields.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace asset_tests {

// An unset or empty TV_SOURCE_DIR falls back to the working directory, so without the variable the
// tests must run from the source root.
inline std::filesystem::path FixtureRoot() {
  const char* source = std::getenv("TV_SOURCE_DIR");
  return std::filesystem::path(source && *source ? source : ".") / "tests" / "fixtures" / "assets";
}

// A scratch asset root, removed with the object.
class ScratchRoot {
 public:
  ScratchRoot() {
    // The process id separates test processes running side by side, and the counter separates the
    // roots within one process: process 812 gets tv-assets-812-0, then tv-assets-812-1.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("tv-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can be reused, so a folder left by an earlier run must go first or its files
    // would show up in this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchRoot() {
    // With an error_code the removal reports failure without throwing, since an exception leaving
    // a destructor would end the test process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would hold the same path, and whichever object died first would delete the other's
  // files.
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Parent folders are made on demand, so "Scenes/Broken.json" works in an empty root. The
  // temporary stream closes at the end of its statement, so the file is complete on return.
  void Write(const std::string& relative, const std::string& content) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};

// Records the hooks of every test behaviour, in order, as "name.Hook".
inline testing_support::HookRecorder* hookLog = nullptr;
// Does nothing while hookLog is null, that is, outside the lifetime of an AssetTest.
inline void Record(const engine::Behaviour& b, const char* hook) {
  if (hookLog) hookLog->Add(b.GetObject().Name(), hook);
}

class TestCellView : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> m_icon;
  std::string m_label;
  int32_t undeclared = 0;  // not a template field: a copy must not take it
  // Snapshot of m_label taken in Awake. It equals the declared value only if the fields were
  // filled before the behaviour woke.
  std::string labelAtAwake;
  size_t sceneRootsAtAwake = 0;

 protected:
  void Awake() override {
    labelAtAwake = m_label;
    sceneRootsAtAwake = GetRuntime().ActiveScene().Roots().size();
    Record(*this, "Awake");
  }
  void OnEnable() override { Record(*this, "OnEnable"); }
  void OnDestroy() override { Record(*this, "OnDestroy"); }
};

class TestPanelView : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> m_title;
  engine::Ref<engine::Transform> m_firstIcon;
  engine::Ref<TestCellView> m_secondCell;
  std::shared_ptr<engine::Sprite> m_boat;
  int32_t m_count = 0;
  std::string titleAtAwake;
  engine::Vector3 positionAtAwake;

 protected:
  void Awake() override {
    titleAtAwake = m_title ? m_title->Name() : "";
    positionAtAwake = GetTransform().LocalPosition();
    Record(*this, "Awake");
  }
};

// Runs for each test, although the registries are global. DeclareFields lists only what templates
// and copies may carry; the AtAwake members and undeclared stay out on purpose.
inline void RegisterTestTypes() {
  using engine::FieldsOf;
  auto& types = engine::TypeRegistry::Global();
  types.Register<TestCellView, engine::Behaviour, engine::Component>("TestCellView");
  types.Register<TestPanelView, engine::Behaviour, engine::Component>("TestPanelView");
  auto& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<TestCellView>(FieldsOf<TestCellView>()
                                        .Field("m_icon", &TestCellView::m_icon)
                                        .Field("m_label", &TestCellView::m_label));
  kinds.DeclareFields<TestPanelView>(FieldsOf<TestPanelView>()
                                         .Field("m_title", &TestPanelView::m_title)
                                         .Field("m_firstIcon", &TestPanelView::m_firstIcon)
                                         .Field("m_secondCell", &TestPanelView::m_secondCell)
                                         .Field("m_boat", &TestPanelView::m_boat)
                                         .Field("m_count", &TestPanelView::m_count));
}

class AssetTest : public testing_support::EngineTest {
 protected:
  AssetTest() {
    RegisterTestTypes();
    hookLog = &hooks_;
    store().SetRoot(FixtureRoot());
  }
  // hooks_ belongs to the base class and outlives this body. Clearing the pointer here stops
  // behaviours destroyed during the base's teardown from recording into it.
  ~AssetTest() override { hookLog = nullptr; }

  engine::AssetStore& store() { return runtime().Service<engine::AssetStore>(); }
  // Points the store at a scratch root with the given files.
  void UseScratch(const std::vector<std::pair<std::string, std::string>>& files) {
    // The files are written before the store is pointed at the folder, so it never looks at a
    // half-filled root.
    for (const auto& [path, content] : files) scratch_.Write(path, content);
    store().SetRoot(scratch_.Path());
  }

  ScratchRoot scratch_;
};

}  // namespace asset_tests
