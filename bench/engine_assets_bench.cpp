// Costs of building templates, copying live trees and reading cached assets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace {

using namespace engine;

// Its fields cover a number, a string, a vector, an object reference and a transform reference, so
// building or copying a cell involves plain values as well as links to other objects.
class BenchCell : public Behaviour {
 public:
  int32_t m_index = 0;
  std::string m_label;
  Vector3 m_offset;
  Ref<Object> m_root;
  Ref<Transform> m_sibling;
};

// A scratch asset root with a 200-object template: a root, 19 rows and 180 cells (10 per row), each
// carrying a BenchCell whose references point back up the tree.
class BenchAssets {
 public:
  // The process id in the folder name keeps benchmark processes that run at the same time apart.
  // Each file is written through a temporary stream that closes at the end of its statement, so
  // the files are complete before a store reads them.
  BenchAssets()
      : root_(std::filesystem::temp_directory_path() / ("tv-assets-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_);
    std::ofstream(root_ / "tex.png.json") << R"({"kind": "texture", "width": 64, "height": 64})";
    std::string rows;
    for (int r = 0; r < 19; ++r) {
      std::string cells;
      for (int c = 0; c < 10; ++c) {
        if (c) cells += ",";
        // For row 2 and cell 3 this gives the name Cell3, m_index 3 and m_sibling "Row2/Cell0".
        // The sibling path starts at a row's name and leads to the first cell of the cell's own
        // row, so Cell0 refers to itself.
        cells += R"({"name": "Cell)" + std::to_string(c) +
                 R"(", "transform": {"fields": {"position": [1, 2, 0]}},
          "components": [{"type": "BenchCell", "fields": {"m_index": )" +
                 std::to_string(c) +
                 R"(, "m_label": "cell", "m_offset": [1, 0, 0], "m_root": "", "m_sibling": "Row)" +
                 std::to_string(r) + R"(/Cell0"}}]})";
      }
      // The comma goes before each row except the first, because JSON allows none after the last
      // element.
      if (r) rows += ",";
      rows += R"({"name": "Row)" + std::to_string(r) +
              R"(", "components": [{"type": "BenchCell"}], "children": [)" + cells + "]}";
    }
    std::ofstream(root_ / "grid.prefab.json")
        << R"({"kind": "template", "root": {"name": "Grid", "components": [{"type": "BenchCell"}], "children": [)" +
               rows + "]}}";
  }
  // The error_code overload reports a failure instead of throwing, which matters in a destructor.
  // A folder that cannot be removed is simply left behind.
  ~BenchAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Writes the files and registers BenchCell once per process, on the first call. Benchmarks get
// their root folder through here, so the type is already known when the template is loaded.
const BenchAssets& Assets() {
  static const BenchAssets assets;
  static const bool registered = [] {
    // The name must equal the "type" string in the generated JSON, and the field names below must
    // equal its keys.
    TypeRegistry::Global().Register<BenchCell, Behaviour, Component>("BenchCell");
    ComponentKinds::Global().DeclareFields<BenchCell>(FieldsOf<BenchCell>()
                                                          .Field("m_index", &BenchCell::m_index)
                                                          .Field("m_label", &BenchCell::m_label)
                                                          .Field("m_offset", &BenchCell::m_offset)
                                                          .Field("m_root", &BenchCell::m_root)
                                                          .Field("m_sibling", &BenchCell::m_sibling));
    return true;
  }();
  (void)registered;
  return assets;
}

RuntimeOptions Options() {
  RuntimeOptions options;
  // With a manual clock the runtime does not follow real time, so results do not depend on how
  // long a pass takes.
  options.clocks = Clocks::Manual();
  return options;
}

void BM_InstantiateTwoHundredObjectTemplate(benchmark::State& state) {
  Runtime runtime(Options());
  AssetStore& store = runtime.Service<AssetStore>();
  store.SetRoot(Assets().Root());
  auto grid = store.Load<ObjectTemplate>("grid.prefab").Result();
  // After SkipWithError the timed loop runs no iterations, so the null template is not
  // dereferenced there.
  if (!grid) state.SkipWithError("template did not load");
  for (auto _ : state) {
    Object* built = Instantiate(*grid);
    benchmark::DoNotOptimize(built);
    // Destroying inside the loop keeps the scene at the same size in each pass. The measured time
    // is therefore building plus removal.
    runtime.DestroyNow(built);
  }
}
BENCHMARK(BM_InstantiateTwoHundredObjectTemplate);

void BM_CopyTwoHundredObjectLiveTree(benchmark::State& state) {
  Runtime runtime(Options());
  AssetStore& store = runtime.Service<AssetStore>();
  store.SetRoot(Assets().Root());
  auto grid = store.Load<ObjectTemplate>("grid.prefab").Result();
  if (!grid) state.SkipWithError("template did not load");
  // The source tree is built once, outside the timing; the loop then copies this live object
  // instead of the template.
  Object* live = Instantiate(*grid);
  for (auto _ : state) {
    Object* copy = Instantiate(*live);
    benchmark::DoNotOptimize(copy);
    runtime.DestroyNow(copy);
  }
}
BENCHMARK(BM_CopyTwoHundredObjectLiveTree);

void BM_CachedLoad(benchmark::State& state) {
  Runtime runtime(Options());
  AssetStore& store = runtime.Service<AssetStore>();
  store.SetRoot(Assets().Root());
  AssetHandle<Texture> held = store.Load<Texture>("tex.png");  // keeps the entry cached
  for (auto _ : state) {
    AssetHandle<Texture> handle = store.Load<Texture>("tex.png");
    benchmark::DoNotOptimize(handle.Result());
    // Gives back only the handle taken in this pass. The one held outside lives through the loop,
    // so the count of users never drops to zero between passes.
    handle.Release();
  }
}
BENCHMARK(BM_CachedLoad);

void BM_CachedTryLoad(benchmark::State& state) {
  Runtime runtime(Options());
  AssetStore& store = runtime.Service<AssetStore>();
  store.SetRoot(Assets().Root());
  std::string reason;
  // The first call does the real loading outside the timing, so the loop measures repeated loads
  // alone.
  store.TryLoad<Texture>("tex.png", reason);
  for (auto _ : state) benchmark::DoNotOptimize(store.TryLoad<Texture>("tex.png", reason));
}
BENCHMARK(BM_CachedTryLoad);

}  // namespace

BENCHMARK_MAIN();
