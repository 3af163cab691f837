// Template reading from outside text: parse, read as a template descriptor (nested keys resolve against
// the asset fixtures), build it, copy the built tree and run a frame.
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetJson.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace {

using namespace engine;

// The fixed 16-bit signed type gives the enum reader a negative value and a width other than int.
enum class Side : int16_t { Port = -1, Starboard = 1 };

// Holds plain values, math types, enums, assets and object references, alone and in vectors, so
// that one component takes a template through many field readers. The peer reference points at the
// probe's own type.
class FuzzProbe : public Behaviour {
 public:
  bool flag = false;
  uint16_t small = 0;
  int64_t big = 0;
  float ratio = 0;
  std::string text;
  Vector3 offset;
  Vector2Int cell;
  Color tint;
  Side side = Side::Port;
  std::vector<Side> sides;
  std::vector<int32_t> numbers;
  std::shared_ptr<Sprite> icon;
  std::vector<std::shared_ptr<Asset>> assets;
  Ref<Object> target;
  Ref<FuzzProbe> peer;
  std::vector<Ref<Transform>> marks;
};

// Both registries are global, so the work sits in a static initialiser and later inputs skip it.
// The type is registered with its bases before its fields are declared.
void RegisterOnce() {
  static const bool done = [] {
    TypeRegistry::Global().Register<FuzzProbe, Behaviour, Component>("FuzzProbe");
    // One name table serves both the single enum field and the vector of enums.
    const auto names = EnumNames<Side>({{"Port", Side::Port}, {"Starboard", Side::Starboard}});
    ComponentKinds::Global().DeclareFields<FuzzProbe>(FieldsOf<FuzzProbe>()
                                                          .Field("flag", &FuzzProbe::flag)
                                                          .Field("small", &FuzzProbe::small)
                                                          .Field("big", &FuzzProbe::big)
                                                          .Field("ratio", &FuzzProbe::ratio)
                                                          .Field("text", &FuzzProbe::text)
                                                          .Field("offset", &FuzzProbe::offset)
                                                          .Field("cell", &FuzzProbe::cell)
                                                          .Field("tint", &FuzzProbe::tint)
                                                          .Field("side", &FuzzProbe::side, names)
                                                          .Field("sides", &FuzzProbe::sides, names)
                                                          .Field("numbers", &FuzzProbe::numbers)
                                                          .Field("icon", &FuzzProbe::icon)
                                                          .Field("assets", &FuzzProbe::assets)
                                                          .Field("target", &FuzzProbe::target)
                                                          .Field("peer", &FuzzProbe::peer)
                                                          .Field("marks", &FuzzProbe::marks));
    return true;
  }();
  (void)done;
}

// An unset or empty TV_SOURCE_DIR falls back to the working directory, giving
// ./tests/fixtures/assets. Run from elsewhere, the variable must name the source folder for nested
// keys to find their fixtures.
std::filesystem::path FixtureRoot() {
  const char* source = std::getenv("TV_SOURCE_DIR");
  return std::filesystem::path(source && *source ? source : ".") / "tests" / "fixtures" / "assets";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterOnce();
  LogCapture quiet;
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  // A new runtime for each input keeps objects built from one template out of the next run. The
  // clocks have to be chosen first, since the options are passed to the constructor.
  Runtime runtime(options);
  AssetStore& store = runtime.Service<AssetStore>();
  // The root must be set before the read below, which resolves nested asset keys through this
  // store.
  store.SetRoot(FixtureRoot());

  rapidjson::Document doc;
  std::string error;
  if (!detail::ParseAssetJson(std::string_view(reinterpret_cast<const char*>(data), size), doc, error))
    return 0;
  // Valid JSON may still be an array or a bare number, such as [1] or 3, and the template reader
  // is only given an object.
  if (!doc.IsObject()) return 0;
  AssetReadContext context(store, "fuzz.prefab");
  std::shared_ptr<Asset> asset = AssetKinds::Global().Find("template")->read(doc, context);
  // The cast gives null both for a failed read that returned null and for an asset of another
  // type, so the check below covers both.
  auto objectTemplate = std::dynamic_pointer_cast<ObjectTemplate>(asset);
  if (!objectTemplate) return 0;
  Object* built = Instantiate(*objectTemplate);
  // Copies the live object rather than the template, and passes that same object as the second
  // argument. This is skipped when the first build gave nothing.
  if (built) Instantiate(*built, built);
  // The frame runs after both builds, so the original and its copy are present in it. The step is
  // fixed, which keeps a run repeatable for the same input.
  runtime.Step(0.016);
  return 0;
}
