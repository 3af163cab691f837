/*
 * Runs the asset facade (AddressableManager, ResLoader, PrefabCache) against real files in a
 * temporary folder that the fixture makes the AssetStore root. Tests ask for assets by key, step
 * frames so that deferred loads and destroys can finish, then check instance counts, handles and
 * exact warning texts. A listener added by the fixture records load completions in loadedKeys_,
 * which tells a cached answer from a new load. Destruction and async loads take effect at a frame
 * step, so the place of Frames(1) in a test is part of what it checks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Scene.h"
#include "framework/AddressableManager.h"
#include "framework/MonoTracker.h"
#include "framework/PrefabCache.h"
#include "framework/ResLoader.h"
#include "support/TestWorld.h"

namespace {

using engine::LogLevel;
using engine::ResetTransform;
using tv::AddressableManager;
using tv::ResLoader;

class AssetFacadeTest : public testing_support::WorldTest {
 protected:
  // Lays out the files first, then points the store at them. Assets described by JSON carry an
  // extra .json that is not part of their key: Textures/boat.png.json is requested as
  // Textures/boat.png, while Texts/hello.txt keeps its own name.
  AssetFacadeTest() {
    // The process id separates test runs going on side by side, and the counter separates fixtures
    // within one process: with id 4321 the second fixture gets tv-facade-4321-1.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("tv-facade-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder of the same name may remain from an earlier run and
    // would mix old files into this one.
    std::filesystem::remove_all(root_);
    Write("Texts/hello.txt", "hello");
    Write("Textures/boat.png.json", R"({"kind": "texture", "width": 256, "height": 128})");
    Write("Prefabs/Box.prefab.json",
          R"({"kind": "template", "root": {"name": "Box", "transform": {"fields": {"position": [4, 5, 6]}},
              "children": [{"name": "Icon"}]}})");
    Write("Scenes/Lobby.json", R"({"kind": "scene", "roots": [{"name": "LobbyRoot"}]})");
    runtime().Service<engine::AssetStore>().SetRoot(root_);
    // Fires for failed loads as well, so loadedKeys_ counts finished attempts, not successes.
    loadedId_ = AddressableManager::OnAssetLoaded().Add(
        [this](const std::string& key, const engine::AssetHandle<engine::Asset>&) {
          loadedKeys_.push_back(key);
        });
  }
  ~AssetFacadeTest() override {
    std::error_code ec;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& content) const {
    const auto file = root_ / relative;
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the content is on disk before the method returns.
    std::ofstream(file, std::ios::binary) << content;
  }
  // Compares whole lines, not parts of them, so the expected text must match the logged warning
  // exactly.
  size_t Warnings(const std::string& text) const {
    size_t n = 0;
    for (const std::string& line : log().Texts(LogLevel::Warning)) n += line == text ? 1 : 0;
    return n;
  }

  std::filesystem::path root_;
  std::vector<std::string> loadedKeys_;
  engine::ListenerId loadedId_ = 0;
};

TEST_F(AssetFacadeTest, TwoLoadPrefabsLoadOnceAndTrackBothUntilDestroyed) {
  engine::Object* first = ResLoader::LoadPrefab("Prefabs/Box.prefab");
  engine::Object* second = ResLoader::LoadPrefab("Prefabs/Box.prefab");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // One entry for two calls: the second prefab came from the cached template.
  EXPECT_EQ(loadedKeys_, std::vector<std::string>{"Prefabs/Box.prefab"});
  EXPECT_EQ(AddressableManager::InstantiatedCount("Prefabs/Box.prefab"), 2);
  // The reset replaces the template's authored position.
  EXPECT_EQ(first->GetTransform().LocalPosition(), engine::Vector3::Zero());
  // The tracker is what takes an instance off its key's list when the instance is destroyed.
  EXPECT_NE(first->GetComponent<tv::MonoTracker>(), nullptr);

  // Destroy only marks the object here; the count falls from 2 to 1 when the next frame runs the
  // destroy phase.
  runtime().Destroy(first);
  EXPECT_EQ(AddressableManager::InstantiatedCount("Prefabs/Box.prefab"), 2);  // until the destroy phase
  Frames(1);
  EXPECT_EQ(AddressableManager::InstantiatedCount("Prefabs/Box.prefab"), 1);
  EXPECT_TRUE(AddressableManager::IsInstantiated("Prefabs/Box.prefab"));

  // The Ref turns false once its object is gone, so it can be tested after the destroy, when the
  // raw pointer second no longer may be used.
  engine::Ref<engine::Object> kept(second);
  // Drops the list for the key at once, while the objects themselves last until the next frame.
  AddressableManager::DestroyAllInstances("Prefabs/Box.prefab");
  EXPECT_FALSE(AddressableManager::IsInstantiated("Prefabs/Box.prefab"));
  Frames(1);
  EXPECT_FALSE(kept);
  // The tracker of the late destroy finds no list and makes none.
  EXPECT_FALSE(AddressableManager::IsInstantiated("Prefabs/Box.prefab"));
}

TEST_F(AssetFacadeTest, AnInactiveInstanceLeavesItsListWhenDestroyed) {
  // The root starts inactive. It must still be counted on load and leave the count on destroy, or
  // the list would keep a dead instance.
  Write("Prefabs/Hidden.prefab.json", R"({"kind": "template", "root": {"name": "Hidden", "active": false}})");
  engine::Object* hidden = ResLoader::LoadPrefab("Prefabs/Hidden.prefab");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(AddressableManager::InstantiatedCount("Prefabs/Hidden.prefab"), 1);
  runtime().Destroy(hidden);
  Frames(1);
  EXPECT_EQ(AddressableManager::InstantiatedCount("Prefabs/Hidden.prefab"), 0);
}

TEST_F(AssetFacadeTest, MissingKeyWarnsOnEveryCallWithoutNewAttempt) {
  EXPECT_EQ(ResLoader::LoadText("Texts/none.txt"), nullptr);
  EXPECT_EQ(ResLoader::LoadText("Texts/none.txt"), nullptr);
  EXPECT_EQ(Warnings("警告：资源加载失败：Texts/none.txt"), 2u);
  // Two calls, one attempt: the failed result is kept, and the second call repeats the warning
  // from it.
  EXPECT_EQ(loadedKeys_, std::vector<std::string>{"Texts/none.txt"});
  // Loaded here means that the attempt has finished, not that there is an asset.
  EXPECT_TRUE(AddressableManager::IsLoaded("Texts/none.txt"));
  EXPECT_EQ(ResLoader::LoadPrefab("Texts/none.txt"), nullptr);
  EXPECT_FALSE(AddressableManager::IsInstantiated("Texts/none.txt"));

  ASSERT_NE(ResLoader::LoadText("Texts/hello.txt"), nullptr);
  EXPECT_EQ(ResLoader::LoadText("Texts/hello.txt")->Text(), "hello");
}

TEST_F(AssetFacadeTest, AsyncLoadCompletesIntoTheCacheAndOtherTypesGetCompletedHandles) {
  engine::AssetHandle<engine::TextAsset> handle;
  // False means that the result is not ready yet; the same call returns true further down, once
  // the asset is cached.
  EXPECT_FALSE(AddressableManager::LoadAssetAsync("Texts/hello.txt", handle));
  EXPECT_TRUE(AddressableManager::IsLoading("Texts/hello.txt"));
  engine::AssetHandle<engine::Texture> asTexture;
  EXPECT_FALSE(AddressableManager::LoadAssetAsync("Texts/hello.txt", asTexture));  // chained to the load
  // The getter does not wait for a pending load; it gives null until the cache holds the asset.
  EXPECT_EQ(AddressableManager::GetLoadedAssetSync<engine::TextAsset>("Texts/hello.txt"), nullptr);

  Frames(1);
  EXPECT_TRUE(asTexture.IsDone());
  // A request for the wrong type ends with a completed handle and a null result, so a caller
  // waiting on IsDone is not left hanging.
  EXPECT_EQ(asTexture.Result(), nullptr);
  EXPECT_FALSE(AddressableManager::IsLoading("Texts/hello.txt"));
  EXPECT_TRUE(AddressableManager::IsLoaded("Texts/hello.txt"));
  EXPECT_TRUE(AddressableManager::LoadAssetAsync("Texts/hello.txt", handle));
  ASSERT_NE(handle.Result(), nullptr);
  EXPECT_EQ(handle.Result()->Text(), "hello");

  engine::AssetHandle<engine::Texture> late;
  EXPECT_TRUE(AddressableManager::LoadAssetAsync("Texts/hello.txt", late));
  EXPECT_TRUE(late.IsDone());
  EXPECT_EQ(late.Result(), nullptr);
  // Four async requests for the key, two of them for another type, caused a single load.
  EXPECT_EQ(loadedKeys_.size(), 1u);
}

TEST_F(AssetFacadeTest, LoadSpriteFromWholeTexture) {
  const auto sprite = ResLoader::LoadSprite("Textures/boat.png", tv::TextureTranslate::Yes);
  ASSERT_NE(sprite, nullptr);
  // The sprite spans the whole texture, so its size is the width and height in boat.png.json, 256
  // by 128, and its pivot is the centre.
  const engine::Rect rect = sprite->GetRect();
  EXPECT_EQ(rect.x, 0.0f);
  EXPECT_EQ(rect.y, 0.0f);
  EXPECT_EQ(rect.width, 256.0f);
  EXPECT_EQ(rect.height, 128.0f);
  EXPECT_EQ(sprite->Pivot().x, 0.5f);
  EXPECT_EQ(sprite->Pivot().y, 0.5f);
  EXPECT_EQ(sprite->Name(), "Textures/boat.png");
  // Sprites are built anew for each call. The first one is still held here, so its address cannot
  // be reused and the comparison is sound.
  EXPECT_NE(ResLoader::LoadSprite("Textures/boat.png", tv::TextureTranslate::Yes), sprite);

  // The key loads as text, which is no texture, so there is nothing to cut a sprite from.
  EXPECT_EQ(ResLoader::LoadSprite("Texts/hello.txt", tv::TextureTranslate::Yes), nullptr);
}

TEST_F(AssetFacadeTest, LoadSceneSkipsTheActiveSceneUnlessAsked) {
  // Makes Lobby the active scene without reading its file. The empty root list after the first
  // LoadScene therefore shows that the call was skipped.
  runtime().SwitchActiveScene("Lobby");
  ResLoader::LoadScene("Lobby");
  Frames(1);
  EXPECT_TRUE(runtime().ActiveScene().Roots().empty());
  EXPECT_FALSE(log().Contains(LogLevel::Info, "LoadScene:Lobby"));

  ResLoader::LoadScene("Lobby", tv::IgnoreCurrentScene::Yes);
  // The log line is written during the call, but the roots of the scene appear only after the next
  // frame.
  EXPECT_TRUE(log().Contains(LogLevel::Info, "LoadScene:Lobby"));
  Frames(1);
  ASSERT_EQ(runtime().ActiveScene().Roots().size(), 1u);
  EXPECT_EQ(runtime().ActiveScene().Roots()[0]->Name(), "LobbyRoot");
}

TEST_F(AssetFacadeTest, InstantiateSyncOfAnUnloadedKeyLoadsNothing) {
  // Works only from an asset that is already cached; unlike LoadPrefab it neither starts nor waits
  // for a load.
  EXPECT_EQ(AddressableManager::InstantiateSync("Prefabs/Box.prefab", nullptr, ResetTransform::Yes), nullptr);
  EXPECT_FALSE(AddressableManager::IsLoading("Prefabs/Box.prefab"));
  EXPECT_FALSE(AddressableManager::IsLoaded("Prefabs/Box.prefab"));
  EXPECT_TRUE(loadedKeys_.empty());
}

TEST_F(AssetFacadeTest, UnloadReleasesDestroysAndNotifies) {
  std::vector<std::string> unloaded;
  AddressableManager::OnAssetUnloaded().Add([&unloaded](const std::string& key) { unloaded.push_back(key); });
  // Unloading an unknown key warns and sends no notification, as the empty list below confirms.
  AddressableManager::Unload("Prefabs/Box.prefab");
  EXPECT_EQ(Warnings("<color=#ffa500>AddressableManager Error:</color> Cannot Unload RuntimeKey "
                     "'Prefabs/Box.prefab': It is not loading or loaded."),
            1u);
  AddressableManager::DestroyAllInstances("Prefabs/Box.prefab");
  EXPECT_EQ(Warnings("AssetReference 'Prefabs/Box.prefab' has not been instantiated. 0 Instances destroyed."),
            1u);
  EXPECT_TRUE(unloaded.empty());

  engine::Ref<engine::Object> instance(ResLoader::LoadPrefab("Prefabs/Box.prefab"));
  AddressableManager::Unload("Prefabs/Box.prefab");
  // The listener runs within Unload. The record and the instance list are gone on return too, but
  // the instance itself lives until the next frame.
  EXPECT_EQ(unloaded, std::vector<std::string>{"Prefabs/Box.prefab"});
  EXPECT_FALSE(AddressableManager::IsLoaded("Prefabs/Box.prefab"));
  EXPECT_FALSE(AddressableManager::IsInstantiated("Prefabs/Box.prefab"));
  Frames(1);
  EXPECT_FALSE(instance);
  // Unloaded is unrecorded: the next request loads again.
  ASSERT_NE(ResLoader::LoadPrefab("Prefabs/Box.prefab"), nullptr);
  // One load before Unload and one after it.
  EXPECT_EQ(loadedKeys_.size(), 2u);
}

TEST_F(AssetFacadeTest, InvalidReferenceWarnsAndGoesOn) {
  const tv::AssetReference reference("../Texts/hello.txt");
  // The validity check only warns. The load is still tried and fails, which gives the second
  // warning.
  EXPECT_EQ(AddressableManager::LoadAssetSync<engine::TextAsset>(reference), nullptr);
  EXPECT_EQ(Warnings("警告：资源不合法：../Texts/hello.txt"), 1u);
  EXPECT_EQ(Warnings("警告：资源加载失败：../Texts/hello.txt"), 1u);
  EXPECT_NE(AddressableManager::LoadAssetSync<engine::TextAsset>(tv::AssetReference("Texts/hello.txt")),
            nullptr);
  EXPECT_EQ(Warnings("警告：资源不合法：Texts/hello.txt"), 0u);
}

TEST_F(AssetFacadeTest, PrefabCacheQueuesADoubleReturnOnceAndHandsItOutAgain) {
  auto* cache = runtime().CreateObject("Cache")->AddComponent<tv::PrefabCache>();
  ASSERT_EQ(tv::PrefabCache::instance, cache);
  const auto prefab = AddressableManager::LoadAssetSync<engine::ObjectTemplate>("Prefabs/Box.prefab");
  ASSERT_NE(prefab, nullptr);
  engine::Object* parent = runtime().CreateObject("Parent");

  engine::Object* item = cache->Instantiate(prefab, &parent->GetTransform());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Parent(), parent);
  // The authored position is 4, 5, 6, so zero shows that the cache resets the transform of a new
  // copy.
  EXPECT_EQ(item->GetTransform().LocalPosition(), engine::Vector3::Zero());
  // Moves the item away so that the later check for zero proves a reset on reuse too.
  item->GetTransform().SetLocalPosition({7, 7, 7});
  cache->DestroyObject(item);
  // A second return of the same item must not queue it twice, or two callers would later be handed
  // one object.
  cache->DestroyObject(item);
  EXPECT_FALSE(item->IsActiveSelf());

  EXPECT_EQ(cache->Instantiate(prefab, &parent->GetTransform()), item);
  EXPECT_TRUE(item->IsActiveSelf());
  EXPECT_EQ(item->GetTransform().LocalPosition(), engine::Vector3::Zero());
  // Queued once: the next request builds a new copy.
  engine::Object* other = cache->Instantiate(prefab, &parent->GetTransform());
  EXPECT_NE(other, item);

  engine::Object* stranger = runtime().CreateObject("Stranger");
  // The cache did not create this object, so it neither deactivates nor pools it.
  cache->DestroyObject(stranger);
  EXPECT_TRUE(stranger->IsActiveSelf());
}

TEST_F(AssetFacadeTest, PrefabCacheReplacesAnInstanceDestroyedInThePool) {
  auto* cache = runtime().CreateObject("Cache")->AddComponent<tv::PrefabCache>();
  const auto prefab = AddressableManager::LoadAssetSync<engine::ObjectTemplate>("Prefabs/Box.prefab");
  engine::Object* item = cache->Instantiate(prefab, nullptr);
  cache->DestroyObject(item);
  // Destroys the item while it waits in the pool, so the cache is left with an entry whose object
  // is gone.
  runtime().Destroy(item);
  Frames(1);
  engine::Object* fresh = cache->Instantiate(prefab, nullptr);
  // The new pointer is not compared with item, since a freed address can be used again; being
  // non-null and active is what counts.
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsActiveSelf());
}

}  // namespace
