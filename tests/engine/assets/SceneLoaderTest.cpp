/*
 * Checks how SceneLoader swaps the active scene, both directly and through an asynchronous
 * operation. The fixture starts in the scene "Test" with one object that should die with it and
 * one marked to survive. Tests step the runtime frame by frame and look at the scene name, the
 * recorded hooks and the operation's state, because a request changes nothing until a later frame.
 * Bad scenes must log an error and leave the current scene in place.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Runtime.h"

namespace {

using namespace engine;
using asset_tests::AssetTest;
using asset_tests::TestCellView;
using Calls = std::vector<std::string>;

class SceneLoaderTest : public AssetTest {
 protected:
  // Both objects carry a recording behaviour, so a wrongly destroyed or re-woken Keeper would show
  // in the log. The clear removes the hooks of this setup.
  SceneLoaderTest() {
    old = runtime().CreateObject("Old");
    old->AddComponent<TestCellView>();
    Object* keeper = runtime().CreateObject("Keeper");
    keeper->AddComponent<TestCellView>();
    runtime().KeepAcrossScenes(keeper);
    hooks_.Clear();
  }
  SceneLoader& scenes() { return runtime().Service<SceneLoader>(); }

  // A Ref and not a plain pointer: it turns false when the object is destroyed, so it can be
  // tested after the scene change.
  Ref<Object> old;
};

TEST_F(SceneLoaderTest, OpenSceneTakesEffectAtTheStartOfTheNextFrame) {
  ASSERT_TRUE(scenes().OpenScene("Lobby"));
  EXPECT_EQ(runtime().ActiveScene().Name(), "Test");
  EXPECT_TRUE(old);
  Frames(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(runtime().ActiveScene().Name(), "Lobby");
  // The old scene goes first, then every new root exists before the first wakes; survivors get no hooks.
  EXPECT_EQ(hooks_.calls, (Calls{"Old.OnDestroy", "LobbyRoot.Awake", "LobbyRoot.OnEnable", "LobbyCell.Awake",
                                 "LobbyCell.OnEnable"}));
  const auto& roots = runtime().ActiveScene().Roots();
  ASSERT_EQ(roots.size(), 2u);
  auto* lobby = roots[0]->GetComponent<TestCellView>();
  // LobbyRoot wakes first yet already counts two roots, which shows that LobbyCell had been
  // created by then.
  EXPECT_EQ(lobby->sceneRootsAtAwake, 2u);
  EXPECT_EQ(lobby->m_icon.Get(), roots[0]->Children()[0]);
  EXPECT_EQ(roots[1]->Name(), "LobbyCell");
  EXPECT_EQ(roots[1]->Children()[0]->Name(), "Icon");
  EXPECT_TRUE(runtime().FindObject("Keeper"));
}

TEST_F(SceneLoaderTest, AsyncOpenReportsDoneOneLoadingFrameLater) {
  std::shared_ptr<SceneOperation> op = scenes().OpenSceneAsync("Battle");
  // Counts the calls, since the callback must run exactly once and only after the new scene is
  // active.
  int completions = 0;
  op->OnCompleted([&](const SceneOperation& done) {
    ++completions;
    EXPECT_EQ(runtime().ActiveScene().Name(), "Battle");
    EXPECT_TRUE(done.Succeeded());
  });
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(op->Progress(), 0.0f);
  // With the default setting the first frame only loads, so progress lies strictly between 0 and 1
  // and the old scene is still active. The second frame makes the switch.
  Frames(1);
  EXPECT_FALSE(op->IsDone());
  EXPECT_GT(op->Progress(), 0.0f);
  EXPECT_LT(op->Progress(), 1.0f);
  EXPECT_EQ(runtime().ActiveScene().Name(), "Test");
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Succeeded());
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(runtime().ActiveScene().Roots()[0]->Name(), "BattleRoot");
}

TEST_F(SceneLoaderTest, LoadingFramesAreSettable) {
  // The operation finishes on the frame after the loading frames: with 0 it is done after 1 frame,
  // with 3 after 4.
  for (int32_t frames : {0, 3}) {
    SCOPED_TRACE(frames);
    scenes().SetLoadingFrames(frames);
    auto op = scenes().OpenSceneAsync("Battle");
    Frames(frames);
    EXPECT_FALSE(op->IsDone());
    Frames(1);
    EXPECT_TRUE(op->IsDone());
  }
}

TEST_F(SceneLoaderTest, UnknownSceneIsAnErrorAndChangesNothing) {
  EXPECT_FALSE(scenes().OpenScene("Nowhere"));
  auto op = scenes().OpenSceneAsync("Nowhere");
  // A failed request still returns an operation, already done, so callers need no null check.
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Succeeded());
  bool called = false;
  // The operation has already finished, so the callback runs inside OnCompleted without waiting
  // for a frame.
  op->OnCompleted([&](const SceneOperation&) { called = true; });
  EXPECT_TRUE(called);
  Frames(3);
  EXPECT_EQ(runtime().ActiveScene().Name(), "Test");
  EXPECT_TRUE(old);
  // One error for each of the two requests, synchronous and asynchronous.
  ASSERT_EQ(log().Count(LogLevel::Error), 2u);
  EXPECT_NE(log().Texts(LogLevel::Error)[0].find("Scene 'Nowhere' cannot be opened"), std::string::npos);
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(SceneLoaderTest, MalformedSceneIsAnErrorToo) {
  // The file is valid JSON with the right kind, so it is the type of "roots" that makes the loader
  // refuse it.
  UseScratch({{"Scenes/Broken.json", R"({"kind": "scene", "roots": 3})"}});
  EXPECT_FALSE(scenes().OpenScene("Broken"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Scene 'Broken' cannot be opened: \"roots\" must be a list"));
}

}  // namespace
