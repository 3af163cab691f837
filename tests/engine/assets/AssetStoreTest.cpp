/*
 * Checks the asset store from key to finished asset, including what is logged when a load fails. A
 * load reads a descriptor or raw file below the current root, turns it into the asked kind and
 * remembers the outcome, good or bad, while handles refer to it. Tests that need their own files
 * write them to a scratch folder and make it the root; the others use the fixture root. Later
 * tests cover asynchronous handles and their callbacks, built-in resources, project settings and
 * kinds registered from outside, and the last one checks sprite cutting without a store.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/assets/VideoClip.h"
#include "engine/core/Runtime.h"

namespace {

using namespace engine;
using asset_tests::AssetTest;

using AssetStoreTest = AssetTest;

TEST_F(AssetStoreTest, TextAssetIsTheFileItselfAsTextAndBytes) {
  auto text = store().Load<TextAsset>("Texts/hello.txt").Result();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "Hello, Tessily\n你好\n");
  // Text and bytes have the same length because the text's size counts UTF-8 bytes, not
  // characters: the two Chinese characters take three bytes each, so the file has 22 bytes.
  EXPECT_EQ(text->Bytes().size(), text->Text().size());
  EXPECT_EQ(text->Bytes()[0], 'H');
  EXPECT_EQ(text->Name(), "hello");
}

TEST_F(AssetStoreTest, TextureAskedForAsSpriteGivesTheWholeTexture) {
  auto texture = store().Load<Texture>("Textures/boat.png").Result();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 256);
  EXPECT_EQ(texture->Height(), 128);
  EXPECT_EQ(texture->Name(), "boat");

  // The same key serves a second kind. The sprite covers the full 256 x 128 texture with a centred
  // pivot and 100 pixels per unit, and is named by its whole key, while the texture is named by
  // the bare file name.
  auto sprite = store().Load<Sprite>("Textures/boat.png").Result();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->GetRect(), (Rect{0, 0, 256, 128}));
  EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
  EXPECT_EQ(sprite->Name(), "Textures/boat.png");
  EXPECT_EQ(sprite->GetTexture()->Width(), 256);
}

TEST_F(AssetStoreTest, TexturePixelsPerUnitCarriesOverToItsSprite) {
  // The value 80 differs from the 100 seen for a sprite of a plain texture, so a match proves it
  // came from the descriptor.
  UseScratch({{"water.png.json", R"({"kind": "texture", "width": 80, "height": 60, "pixelsPerUnit": 80})"}});
  auto sprite = store().Load<Sprite>("water.png").Result();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->PixelsPerUnit(), 80.0f);
}

TEST_F(AssetStoreTest, AtlasAnswersSpritesByName) {
  auto atlas = store().Load<SpriteAtlas>("Atlases/icons.spriteatlas").Result();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->SpriteCount(), 2u);
  auto gem = atlas->GetSprite("gem");
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->GetRect(), (Rect{64, 0, 64, 32}));
  EXPECT_EQ(gem->Pivot(), (Vector2{0.5f, 0.0f}));
  EXPECT_EQ(gem->PixelsPerUnit(), 64.0f);
  // Pointer equality: sprites refer to the atlas page itself and do not load a texture of their
  // own.
  EXPECT_EQ(gem->GetTexture(), atlas->Page());
  EXPECT_EQ(atlas->GetSprite("coin")->Pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(atlas->GetSprite("ruby"), nullptr);
}

TEST_F(AssetStoreTest, AtlasSkipsSpritesOutsideThePageWithAWarning) {
  // Three of the four entries are dropped, with one warning each: "wide" would span x from 5 to 15
  // on a page 10 wide, the second "ok" repeats a name, and the last has no name. The atlas itself
  // still loads.
  UseScratch({{"a.json", R"({"kind": "spriteAtlas", "width": 10, "height": 10, "sprites": [
      {"name": "ok", "rect": [0, 0, 10, 10]}, {"name": "wide", "rect": [5, 0, 10, 10]},
      {"name": "ok", "rect": [0, 0, 1, 1]}, {"rect": [0, 0, 1, 1]}]})"}});
  auto atlas = store().Load<SpriteAtlas>("a").Result();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->SpriteCount(), 1u);
  EXPECT_EQ(log().Count(LogLevel::Warning), 3u);
}

TEST_F(AssetStoreTest, MaterialStartsFromItsShaderAndCopiesWithANewIdentity) {
  auto material = store().Load<Material>("Materials/sea.mat").Result();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->ShaderName(), "Tessily/Sea");
  ASSERT_TRUE(material->GetShader());
  EXPECT_EQ(material->GetColor("_MainColor"), (Color{0, 0.5f, 1, 1}));  // the descriptor's value
  EXPECT_EQ(material->GetFloat("_Speed"), 0.5f);                        // the shader's default
  EXPECT_EQ(material->GetVector("_Wave"), (Vector4{1, 0, 0, 0}));
  EXPECT_EQ(material->GetFloat("_Depth"), 2.0f);
  EXPECT_FALSE(material->HasProperty("_Nothing"));

  // A copy takes over the current values but not the storage. Setting red on it must leave the
  // original's colour alone, and values that were not touched, such as _Depth, still read the same
  // in the copy.
  auto copy = material->Copy();
  EXPECT_NE(copy->InstanceId(), material->InstanceId());
  copy->SetColor("_MainColor", Color::Red());
  EXPECT_EQ(copy->GetColor("_MainColor"), Color::Red());
  EXPECT_EQ(material->GetColor("_MainColor"), (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(copy->GetFloat("_Depth"), 2.0f);
}

TEST_F(AssetStoreTest, ShadersByNameFromTheCatalogue) {
  auto outline = Shaders::ByName("Nalt/UI/TextOutline");
  ASSERT_TRUE(outline);
  auto material = Material::Create(outline);
  ASSERT_TRUE(material);
  EXPECT_TRUE(material->HasProperty("_OutlineColor"));
  EXPECT_EQ(material->GetFloat("_OutlineWidth"), 1.0f);
  // An unknown name gives null silently; the empty log checked below covers this lookup as well.
  EXPECT_EQ(Shaders::ByName("No/Such/Shader"), nullptr);
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(AssetStoreTest, MaterialWithAnUnknownShaderLoadsWithAWarning) {
  // An unknown shader does not fail the load. The material has a null shader but keeps the floats
  // from its descriptor, even with no shader to declare them.
  UseScratch({{"m.json", R"({"kind": "material", "shader": "Gone", "floats": {"_A": 1}})"}});
  auto material = store().Load<Material>("m").Result();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->GetShader(), nullptr);
  EXPECT_EQ(material->GetFloat("_A"), 1.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
}

TEST_F(AssetStoreTest, MediaDescriptors) {
  UseScratch({{"f.json", R"({"kind": "font", "name": "Serif"})"},
              {"a.json", R"({"kind": "audioClip", "length": 1.5})"},
              {"v.json", R"({"kind": "videoClip", "length": 3, "width": 1920, "height": 1080})"}});
  // The name in the descriptor wins over the key, which would have given "f".
  EXPECT_EQ(store().Load<Font>("f").Result()->Name(), "Serif");
  EXPECT_EQ(store().Load<AudioClip>("a").Result()->Length(), 1.5);
  auto video = store().Load<VideoClip>("v").Result();
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Length(), 3.0);
  EXPECT_EQ(video->Width(), 1920);
  EXPECT_EQ(video->Height(), 1080);
}

// One failing load: the file written, the key asked for, and the level and text piece of the
// single log line expected. A null content stands for the deeply nested text, which the test
// builds itself.
struct BadCase {
  const char* what;
  const char* file;
  const char* content;
  const char* key;
  LogLevel level;
  const char* inMessage;
};

// Every failure must come back as a finished handle with a null result, and its message must
// appear both in the handle and in the log. A file that does not exist is only a warning; broken
// content and keys that are not relative paths are errors.
TEST_F(AssetStoreTest, BadInputGivesAFailedHandleAndOneLogLine) {
  const BadCase cases[] = {
      {"malformed", "t.json", R"({"kind": "texture", )", "t", LogLevel::Error, "malformed JSON"},
      {"not an object", "t.json", "[1, 2]", "t", LogLevel::Error, "not a JSON object"},
      {"no kind", "t.json", R"({"width": 1})", "t", LogLevel::Error, "no \"kind\""},
      {"unknown kind", "t.json", R"({"kind": "hologram"})", "t", LogLevel::Error,
       "unknown asset kind 'hologram'"},
      {"wrong kind", "t.json", R"({"kind": "font"})", "t", LogLevel::Error, "it is a font, not a Texture"},
      {"bad size", "t.json", R"({"kind": "texture", "width": 0, "height": 4})", "t", LogLevel::Error,
       "width"},
      {"bad ppu", "t.json", R"({"kind": "texture", "width": 2, "height": 4, "pixelsPerUnit": -1})", "t",
       LogLevel::Error, "pixelsPerUnit"},
      {"too deep", "t.json", nullptr, "t", LogLevel::Error, "nested deeper"},
      {"missing", "other.json", "{}", "t", LogLevel::Warning, "no file"},
      {"escaping key", "t.json", "{}", "../t", LogLevel::Error, "not a relative path"},
      {"absolute key", "t.json", "{}", "/etc/passwd", LogLevel::Error, "not a relative path"},
      {"empty key", "t.json", "{}", "", LogLevel::Error, "not a relative path"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    asset_tests::ScratchRoot root;
    // 300 opened and 300 closed brackets are well-formed JSON, so this input can only be refused
    // for its depth.
    root.Write(c.file, c.content ? c.content : std::string(300, '[') + std::string(300, ']'));
    // Nearly all rows reuse the key "t". Setting the root makes the store forget earlier results,
    // so each row really reads its own file.
    store().SetRoot(root.Path());
    log().Clear();
    AssetHandle<Texture> handle = store().Load<Texture>(c.key);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_NE(handle.Error().find(c.inMessage), std::string::npos) << handle.Error();
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].level, c.level);
    EXPECT_NE(log().Entries()[0].text.find(c.inMessage), std::string::npos) << log().Entries()[0].text;
  }
}

TEST_F(AssetStoreTest, KeyIsReadOncePerKindAndAFailureIsRemembered) {
  UseScratch({{"t.json", R"({"kind": "texture", "width": 4, "height": 4})"}});
  auto first = store().Load<Texture>("t").Result();
  // The file changes behind the store's back. The texture must remain the first object, while the
  // sprite, not asked for before, reads the new width of 8.
  scratch_.Write("t.json", R"({"kind": "texture", "width": 8, "height": 8})");
  EXPECT_EQ(store().Load<Texture>("t").Result(), first);
  EXPECT_EQ(store().Load<Sprite>("t").Result()->GetRect().width, 8.0f);  // another kind: its own read

  // The missing file is remembered as a failure. Writing the file afterwards changes nothing for
  // this key and kind, and the single warning counted at the end shows that the second request did
  // not try again.
  EXPECT_FALSE(store().Load<Texture>("late").Result());
  scratch_.Write("late.json", R"({"kind": "texture", "width": 1, "height": 1})");
  AssetHandle<Texture> again = store().LoadAsync<Texture>("late");
  EXPECT_TRUE(again.IsDone());  // the remembered failure, without a new read
  EXPECT_EQ(again.Status(), LoadStatus::Failed);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
}

TEST_F(AssetStoreTest, ReleasingEveryHandleLetsTheKeyBeReadAgain) {
  // Separate Load calls give handles that are released one by one, and the remembered result lives
  // until the last is gone. Releasing a leaves b, so c gets the old failure although the file is
  // good by now. Only after b and c are released does the final load read it.
  UseScratch({{"late.json", "oops"}});
  AssetHandle<Texture> a = store().Load<Texture>("late");
  AssetHandle<Texture> b = store().Load<Texture>("late");
  scratch_.Write("late.json", R"({"kind": "texture", "width": 1, "height": 1})");
  a.Release();
  EXPECT_FALSE(a.IsValid());
  EXPECT_TRUE(b.IsValid());
  AssetHandle<Texture> c = store().Load<Texture>("late");
  EXPECT_EQ(c.Status(), LoadStatus::Failed);  // b still holds the remembered failure
  b.Release();
  c.Release();
  EXPECT_EQ(store().Load<Texture>("late").Status(), LoadStatus::Succeeded);
}

TEST_F(AssetStoreTest, AsyncLoadFinishesAtTheNextFrameOrWhenWaitedOn) {
  std::vector<std::string> calls;
  AssetHandle<Texture> handle = store().LoadAsync<Texture>("Textures/boat.png");
  // Callbacks run in the order they were added, and not before the load finishes, so this one can
  // use the result.
  handle.OnCompleted(
      [&](const AssetHandle<Texture>& done) { calls.push_back("first " + done.Result()->Name()); });
  handle.OnCompleted([&](const AssetHandle<Texture>&) { calls.push_back("second"); });
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(handle.Status(), LoadStatus::None);
  EXPECT_EQ(handle.Result(), nullptr);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first boat", "second"}));
  EXPECT_EQ(handle.Status(), LoadStatus::Succeeded);
  handle.OnCompleted([&](const AssetHandle<Texture>&) { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late");  // a callback on a finished handle runs at once

  AssetHandle<TextAsset> waited = store().LoadAsync<TextAsset>("Texts/hello.txt");
  bool called = false;
  waited.OnCompleted([&](const AssetHandle<TextAsset>&) { called = true; });
  // Wait finishes the load on the spot and runs its callbacks before it returns, without a frame
  // passing.
  ASSERT_TRUE(waited.Wait());
  EXPECT_TRUE(called);
  Frames(1);  // nothing left for the next frame to finish
  EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(AssetStoreTest, LoadStartedInACallbackFinishesTheFrameAfter) {
  AssetHandle<TextAsset> second;
  // The returned handle is a temporary that is gone before the frame runs, yet the callback still
  // fires: dropping a handle is not the same as releasing it.
  store().LoadAsync<Texture>("Textures/boat.png").OnCompleted([&](const AssetHandle<Texture>&) {
    second = store().LoadAsync<TextAsset>("Texts/hello.txt");
  });
  // A load queued while completions are being raised is left for the next frame, so a chain of
  // loads advances one link per frame.
  Frames(1);
  ASSERT_TRUE(second.IsValid());
  EXPECT_FALSE(second.IsDone());
  Frames(1);
  EXPECT_TRUE(second.IsDone());
}

TEST_F(AssetStoreTest, ViewsAndMadeHandles) {
  AssetHandle<Texture> texture = store().LoadAsync<Texture>("Textures/boat.png");
  // Views and chains are made before the load is done, so their type can only be checked at
  // completion. As<Sprite> then fails, although the store could load this key as a sprite: a view
  // looks at the object already loaded and does not convert it.
  AssetHandle<Asset> asAsset = texture.As<Asset>();
  AssetHandle<Sprite> asSprite = texture.As<Sprite>();
  AssetHandle<Asset> chained = AssetHandle<Asset>::ChainedTo(texture);
  AssetHandle<Material> wrongChain = AssetHandle<Material>::ChainedTo(texture);
  EXPECT_FALSE(chained.IsDone());
  Frames(1);
  EXPECT_EQ(asAsset.Status(), LoadStatus::Succeeded);
  EXPECT_EQ(asAsset.Result(), texture.Result());
  EXPECT_EQ(asSprite.Status(), LoadStatus::Failed);
  EXPECT_NE(asSprite.Error().find("not a Sprite"), std::string::npos);
  EXPECT_EQ(chained.Result(), texture.Result());
  EXPECT_EQ(wrongChain.Status(), LoadStatus::Failed);

  auto made = AssetHandle<Texture>::FromResult(texture.Result(), "given");
  EXPECT_TRUE(made.IsDone());
  EXPECT_EQ(made.Result(), texture.Result());
  // A made handle is type checked as well. A texture offered as a material, and a null result,
  // both give a failed handle.
  EXPECT_EQ(AssetHandle<Material>::FromResult(texture.Result()).Status(), LoadStatus::Failed);
  EXPECT_EQ(AssetHandle<Material>::FromResult(nullptr).Status(), LoadStatus::Failed);

  AssetHandle<TextAsset> pending = store().LoadAsync<TextAsset>("Texts/hello.txt");
  auto follower = AssetHandle<TextAsset>::ChainedTo(pending);
  EXPECT_TRUE(follower.Wait());  // waits on the load it follows
  EXPECT_TRUE(pending.IsDone());
}

TEST_F(AssetStoreTest, ReleasedHandleGetsNoCallbackAndCopiesReadEmpty) {
  AssetHandle<Texture> handle = store().LoadAsync<Texture>("Textures/boat.png");
  // Copies share one underlying handle, unlike the results of two Load calls. Releasing the copy
  // therefore invalidates the original too, drops its callback and makes every read return null.
  AssetHandle<Texture> copy = handle;
  bool called = false;
  handle.OnCompleted([&](const AssetHandle<Texture>&) { called = true; });
  copy.Release();
  Frames(1);
  EXPECT_FALSE(called);
  EXPECT_FALSE(handle.IsValid());
  EXPECT_EQ(handle.Result(), nullptr);
  EXPECT_EQ(handle.Wait(), nullptr);
}

TEST_F(AssetStoreTest, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
  AssetHandle<Texture> handle = store().LoadAsync<Texture>("Textures/boat.png");
  bool second = false;
  // The exception must not leave the frame update, nor keep the callbacks added after it from
  // running.
  handle.OnCompleted([](const AssetHandle<Texture>&) { throw std::runtime_error("boom"); });
  handle.OnCompleted([&](const AssetHandle<Texture>&) { second = true; });
  Frames(1);
  EXPECT_TRUE(second);
  EXPECT_TRUE(log().Contains(LogLevel::Error,
                             "Exception in a completion callback of asset 'Textures/boat.png': boom"));
}

TEST_F(AssetStoreTest, ChangingTheRootFailsLoadsUnderWay) {
  AssetHandle<Texture> handle = store().LoadAsync<Texture>("Textures/boat.png");
  // The pending load fails as soon as the root changes, with no frame in between, so it cannot
  // finish with a file from the old root.
  store().SetRoot(scratch_.Path());
  EXPECT_EQ(handle.Status(), LoadStatus::Failed);
  EXPECT_EQ(store().Load<Texture>("Textures/boat.png").Status(),
            LoadStatus::Failed);  // read from the new root
}

TEST_F(AssetStoreTest, BuiltinResourcesTryTheKindsExtensionsInOrder) {
  // Built-in keys carry no extension. The store tries those registered for the asked kind in turn
  // and takes the first file found, without logging the attempts that missed.
  auto loading = store().LoadBuiltin<ObjectTemplate>("UI/Loading");
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->RootName(), "Loading");
  auto version = store().LoadBuiltin<TextAsset>("Config/version");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->Text(), "1.0.7");  // ".json" comes before ".bytes"
  EXPECT_TRUE(log().Entries().empty());

  // A resource not found under any extension gives one warning in all, not one per extension. The
  // key that climbs out of the folder gives an error instead, although a text of that name exists
  // among the fixtures.
  EXPECT_EQ(store().LoadBuiltin<TextAsset>("Config/none"), nullptr);
  EXPECT_EQ(store().LoadBuiltin<TextAsset>("../Texts/hello"), nullptr);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
  EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(AssetStoreTest, ProjectNamesLayersAndSortingLayers) {
  EXPECT_EQ(runtime().NameToLayer("Ships"), 8);
  EXPECT_EQ(runtime().LayerName(9), "Map");
  EXPECT_EQ(runtime().NameToLayer("UI"), 5);  // the built-in names stay
  EXPECT_EQ(store().SortingLayers(), (std::vector<std::string>{"Default", "Sea", "Ships", "Effects"}));
  // The index is the position in the list above, so "Ships" is 2, and an unknown name gives -1.
  EXPECT_EQ(store().SortingLayerIndex("Ships"), 2);
  EXPECT_EQ(store().SortingLayerIndex("Sky"), -1);
}

TEST_F(AssetStoreTest, WithoutProjectSettingsOnlyTheDefaultSortingLayer) {
  UseScratch({});
  EXPECT_EQ(store().SortingLayers(), (std::vector<std::string>{"Default"}));
  // Bad settings are skipped one at a time: layer number 40, the key "x" that is no number, and a
  // text where the list of sorting layers belongs. That makes three warnings, while "Fog" at 10 is
  // still accepted and the default sorting layer remains.
  UseScratch(
      {{"project.json", R"({"layers": {"40": "Far", "x": "Y", "10": "Fog"}, "sortingLayers": "Default"})"}});
  EXPECT_EQ(runtime().NameToLayer("Fog"), 10);
  EXPECT_EQ(store().SortingLayers(), (std::vector<std::string>{"Default"}));
  EXPECT_EQ(log().Count(LogLevel::Warning), 3u);
  UseScratch({{"project.json", "{"}});
  EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(AssetStoreTest, EachRuntimeHasItsOwnStore) {
  auto mine = store().Load<Texture>("Textures/boat.png").Result();
  // The second runtime's store needs its own root. With the same root and key, a different texture
  // object shows that the two share no cache.
  Runtime other(MakeOptions());
  other.Service<AssetStore>().SetRoot(asset_tests::FixtureRoot());
  EXPECT_NE(other.Service<AssetStore>().Load<Texture>("Textures/boat.png").Result(), mine);
}

// A kind added from outside the store's folder, reading a dependency through the store.
class NoteAsset : public Asset {
 public:
  // In the initialiser the outer "paper" is the member and the inner one is the parameter, which
  // is moved from.
  NoteAsset(std::string name, std::shared_ptr<Texture> paper)
      : Asset(std::move(name)), paper(std::move(paper)) {}
  std::shared_ptr<Texture> paper;
};

TEST_F(AssetStoreTest, OtherFoldersAddKinds) {
  // Registration ties together the kind's name in descriptors, the function that builds the asset,
  // and the extensions tried for built-in keys. The reader reports a problem through the context
  // and returns null.
  AssetKinds::Global().Register<NoteAsset>(
      "testNote",
      [](const rapidjson::Value&, AssetReadContext& context) -> std::shared_ptr<Asset> {
        std::string reason;
        // A dependency that fails to load fills in the reason, which is passed on so that the
        // note's own error names the file that was missing.
        auto paper = context.LoadDependency<Texture>("Textures/boat.png", reason);
        if (!paper) {
          context.Fail("no paper: " + reason);
          return nullptr;
        }
        return std::make_shared<NoteAsset>(context.DefaultName(), paper);
      },
      {".note"});
  // The key "memo" reaches this file in steps: the builtin folder goes in front, the registered
  // ".note" is appended, and the descriptor adds ".json".
  UseScratch({{"builtin/memo.note.json", R"({"kind": "testNote"})"}});
  auto failed = store().LoadBuiltin<NoteAsset>("memo");
  EXPECT_EQ(failed, nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Error,
                             "Cannot load asset 'builtin/memo.note' as NoteAsset: no paper: no file " +
                                 (scratch_.Path() / "Textures/boat.png.json").string()));

  scratch_.Write("Textures/boat.png.json", R"({"kind": "texture", "width": 2, "height": 2})");
  store().SetRoot(scratch_.Path());  // forgets the remembered failure
  auto note = store().LoadBuiltin<NoteAsset>("memo");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->Name(), "memo");
  EXPECT_EQ(note->paper, store().Load<Texture>("Textures/boat.png").Result());  // shared through the cache
}

// One cut of the 160 x 120 texture and whether it should succeed.
struct CutCase {
  const char* what;
  Rect rect;
  float ppu;
  bool ok;
};

// Needs no store, so it is a plain test with its own log capture. A rectangle may touch the edge
// but not cross it: x 80 plus width 80 is exactly 160 and passes, while 81 plus 80 is 161 and
// fails. A negative origin, an empty width and zero pixels per unit are refused too, each with one
// error and a null sprite.
TEST(SpriteCutTest, CutsInsideTheTextureOnly) {
  LogCapture log;
  auto texture = std::make_shared<Texture>("water", 160, 120);
  const CutCase cases[] = {
      {"piece", {80, 60, 80, 60}, 80, true},
      {"whole", {0, 0, 160, 120}, 100, true},
      {"past the edge", {81, 60, 80, 60}, 80, false},
      {"negative", {-1, 0, 10, 10}, 80, false},
      {"empty", {0, 0, 0, 10}, 80, false},
      {"zero ppu", {0, 0, 10, 10}, 0, false},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, since the error count below covers the current cut only.
    log.Clear();
    auto sprite = Sprite::Cut(texture, c.rect, {0.5f, 0.5f}, c.ppu);
    EXPECT_EQ(sprite != nullptr, c.ok);
    EXPECT_EQ(log.Count(LogLevel::Error), c.ok ? 0u : 1u);
    if (sprite) {
      EXPECT_EQ(sprite->GetRect(), c.rect);
      EXPECT_EQ(sprite->PixelsPerUnit(), c.ppu);
      EXPECT_EQ(sprite->GetTexture(), texture);
    }
  }
  EXPECT_EQ(Sprite::Cut(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}), nullptr);
}

}  // namespace
