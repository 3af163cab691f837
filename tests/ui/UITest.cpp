// The window manager: loading by name, the lists per layer, the window protocol under the input lock,
// drawing order and effect hand-over, the back key, JumpUI and the mass hides, sprites and layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "net/RegisterTypes.h"
#include "ui/WindowAnimationMove.h"

namespace ui_window_tests {
namespace {

using engine::LogLevel;
using tv::ESpriteAtlasType;
using tv::EUIWindowLayer;
using tv::UIWindow;

using Names = std::vector<std::string>;

// Boots the window system with the default settings before each test. Tests that need another
// screen size or scene derive from WindowTest directly, because they have to prepare things before
// booting themselves.
class UITest : public WindowTest {
 protected:
  UITest() { windows.Boot(); }

  engine::Canvas* Canvas(EUIWindowLayer layer) { return ui().GetWindowLayer(layer); }
  UIWindow* Shown(const char* name) {
    UIWindow* window = ui().ShowWindow(name);
    // ASSERT_NE works only in functions that return void, so a failure is recorded here and the
    // null pointer still goes back to the caller.
    EXPECT_NE(window, nullptr) << name;
    return window;
  }
};

// ---------------------------------------------------------------- loading

TEST_F(UITest, GetWindowLoadsOnceUnderItsLayerCanvasFilledAndNamed) {
  UIWindow* window = ui().GetWindow("TestNormalA");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowName, "TestNormalA");
  EXPECT_EQ(window->GetObject().Name(), "TestNormalA");
  EXPECT_EQ(window->GetObject().Layer(), runtime().NameToLayer("UI"));
  EXPECT_EQ(window->GetTransform().Parent(), &Canvas(EUIWindowLayer::Normal)->GetTransform());
  const auto* rect = engine::RectTransform::Of(window->GetObject());
  // Anchors from (0, 0) to (1, 1) with zero offsets make the window cover its whole parent,
  // whatever size the canvas has.
  EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{0, 0}));
  EXPECT_TRUE(TakeEvents().empty()) << "loading shows nothing";

  // A second request finds the loaded window and returns the same pointer, and so does the lookup
  // by class.
  EXPECT_EQ(ui().GetWindow("TestNormalA"), window);
  EXPECT_EQ(ui().FindWindow<TestNormalA>(), window);
  // GetNewWindow loads another instance even though one exists, so a layer's list can hold the
  // same name twice. A lookup by name then gives the earlier entry.
  UIWindow* second = ui().GetNewWindow("TestNormalA");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, window);
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestNormalA", "TestNormalA"}));
  EXPECT_EQ(ui().FindWindow("TestNormalA"), window) << "the first in list order";
}

TEST_F(UITest, ATaggedRootKeepsItsRectangleAndAWindowOfAnotherClassCountsAsNothing) {
  // The window is loaded under this name, but its component is not of the requested class, so the
  // typed form returns null. The instance stays in the list.
  EXPECT_EQ(ui().GetWindow<TestTaggedWindow>(), nullptr);
  UIWindow* loaded = ui().FindWindow("TestTaggedWindow");
  ASSERT_NE(loaded, nullptr) << "the window of that name is loaded, it is just not a TestTaggedWindow";
  const auto* rect = engine::RectTransform::Of(loaded->GetObject());
  // The root keeps its own 300 by 200 size and centred anchors. The stretching that other windows
  // get on loading is not applied to it.
  EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{300, 200}));
  EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0.5f, 0.5f}));

  EXPECT_EQ(ui().GetWindow<TestTaggedWindow>(), nullptr);
  EXPECT_EQ(ui().ShowWindow<TestTaggedWindow>(), nullptr);
  // Three typed requests have failed by now, yet there is one entry. Each later request finds the
  // loaded window by name before the class check turns it down.
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestTaggedWindow"})) << "no second load";
  EXPECT_TRUE(TakeEvents().empty()) << "nothing was shown";
}

TEST_F(UITest, TheBuiltInTemplateComesFirst) {
  UIWindow* window = ui().GetWindow("TestBuiltinWindow");
  ASSERT_NE(window, nullptr);
  // The two templates under this name differ in a marker child, which tells which of them was
  // instantiated.
  EXPECT_NE(window->GetTransform().Child("FromBuiltin"), nullptr);
  EXPECT_EQ(window->GetTransform().Child("FromAddressable"), nullptr);
}

TEST_F(UITest, ATemplateThatGivesNoWindowIsWarnedAboutAndLeavesNothing) {
  // Two ways to fail: "Missing" has no template, while "NoWindow" has one whose instance carries
  // no window. Both end in the same warning.
  for (const char* name : {"Missing", "NoWindow"}) {
    SCOPED_TRACE(name);
    log().Clear();
    EXPECT_EQ(ui().GetWindow(name), nullptr);
    EXPECT_EQ(ui().ShowWindow(name), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, std::string("警告：UI界面预制体加载失败：") + name));
    EXPECT_EQ(ui().FindWindow(name), nullptr);
    // A failed load must not even leave an empty list for a layer, so the dictionary itself is
    // checked, not only the lookup.
    EXPECT_TRUE(ui().mWindowDic.empty());
    EXPECT_EQ(ui().cacheCanvas->GetTransform().ChildCount(), 0u) << "the stray instance is gone";
  }
  // JumpUI reports its own error when the window cannot be had, on top of the warning from
  // loading.
  ui().JumpUI("Missing");
  EXPECT_TRUE(log().Contains(LogLevel::Error, "未找到界面:Missing"));
}

TEST_F(UITest, AWindowWithoutALayerCanvasStaysUnderTheCacheCanvas) {
  UIWindow* badLayer = ui().GetWindow("TestBadLayerWindow");
  ASSERT_NE(badLayer, nullptr);
  EXPECT_EQ(badLayer->GetTransform().Parent(), &ui().cacheCanvas->GetTransform());
  // The missing canvas is reported once, at loading. The lookups below return the loaded window
  // without loading it again, which is why the next failure brings the count to exactly 2.
  EXPECT_EQ(log().Count(LogLevel::Error), 1u);
  EXPECT_EQ(ui().FindWindow("TestBadLayerWindow"), badLayer) << "still loaded once";
  EXPECT_EQ(ui().GetWindow("TestBadLayerWindow"), badLayer);

  // Only the first layer entry is kept, so the Normal layer no longer has a canvas although its
  // layer number is valid.
  ui().layerList.resize(1);
  UIWindow* normal = ui().GetWindow("TestNormalA");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->GetTransform().Parent(), &ui().cacheCanvas->GetTransform());
  EXPECT_EQ(log().Count(LogLevel::Error), 2u);
  // A window parked under the cache canvas still goes through Show and becomes visible.
  normal->Show();
  EXPECT_TRUE(normal->IsVisible());
}

TEST_F(UITest, TheCreationHookFindsBackgroundSafeAreaAndAnimation) {
  UIWindow* withBackground = ui().GetWindow("TestBGWindow");
  ASSERT_NE(withBackground, nullptr);
  ASSERT_TRUE(withBackground->mBG);
  // The background is put in as child 0, ahead of the content. Siblings are drawn in child order,
  // so it lies behind everything else in the window.
  EXPECT_EQ(withBackground->GetTransform().GetChild(0)->GetObject().Name(), "UIWindowBG");
  EXPECT_EQ(withBackground->GetTransform().GetChild(1)->GetObject().Name(), "Content");
  EXPECT_EQ(withBackground->GetTransform().GetChild(1)->GetObject().Layer(), 0)
      << "the UI layer is the root's only";
  EXPECT_FALSE(withBackground->SafeArea);
  EXPECT_FALSE(withBackground->windowAnimation);

  UIWindow* safeArea = ui().GetWindow("TestSafeAreaWindow");
  ASSERT_TRUE(safeArea->SafeArea);
  EXPECT_EQ(safeArea->SafeArea->GetObject().Name(), "SafeArea");

  UIWindow* ownObject = ui().GetWindow("TestMoveWindow");
  ASSERT_TRUE(ownObject->windowAnimation);
  // The animation may sit on the window's own object, as here, or on a child, as with "Panel"
  // below. The hook has to find both.
  EXPECT_EQ(&ownObject->windowAnimation->GetObject(), &ownObject->GetObject());
  UIWindow* byPath = ui().GetWindow("TestPopupWindow");
  ASSERT_TRUE(byPath->windowAnimation);
  EXPECT_EQ(byPath->windowAnimation->GetObject().Name(), "Panel");
}

TEST_F(WindowTest, ScreenSizeIsTheCacheCanvasRectangleInInterfaceUnits) {
  // Half the reference resolution: the canvas scales by 0.5, so the interface stays 1080 × 1920.
  windows.Boot({540, 960}, 960);
  EXPECT_FLOAT_EQ(ui().screenWidth, 1080.0f);
  EXPECT_FLOAT_EQ(ui().screenHeight, 1920.0f);
  EXPECT_FLOAT_EQ(ui().widthRatio, 2.0f);
  EXPECT_FLOAT_EQ(ui().heightRatio, 2.0f);
  // Positions are measured from the centre of the canvas: (270 - 270) * 2 = 0. The incoming depth
  // of 7 is dropped and z comes back as 0.
  const engine::Vector3 centre = ui().ScreenToUIPos({270, 480, 7});
  EXPECT_FLOAT_EQ(centre.x, 0.0f);
  EXPECT_FLOAT_EQ(centre.y, 0.0f);
  EXPECT_FLOAT_EQ(centre.z, 0.0f);
  // The top right corner gives (540 - 270) * 2 = 540 and (960 - 480) * 2 = 960, which is half the
  // interface size on each axis.
  EXPECT_FLOAT_EQ(ui().ScreenToUIPos({540, 960, 0}).x, 540.0f);
  EXPECT_FLOAT_EQ(ui().ScreenToUIPos({540, 960, 0}).y, 960.0f);
}

TEST_F(UITest, LayerCanvasLookups) {
  // Count is one past the last layer and -1 is below the first, so both ends of the range are
  // checked before the list is indexed.
  EXPECT_EQ(ui().GetWindowLayer(EUIWindowLayer::Count), nullptr);
  EXPECT_EQ(ui().GetWindowLayer(static_cast<EUIWindowLayer>(-1)), nullptr);
  EXPECT_EQ(ui().GetNormalCanvas()->GetObject().Name(), "NormalCanvas");
  EXPECT_EQ(ui().GetTopMostCanvas()->GetObject().Name(), "TopmostCanvas");
  EXPECT_EQ(ui().topCanvas.Get(), ui().GetWindowLayer(EUIWindowLayer::Top));
  EXPECT_EQ(ui().GetWindowLayer(ui().GetWindow("TestTopWindow")), ui().topCanvas.Get());
  // The cast picks the form that takes a window, which must accept null.
  EXPECT_EQ(ui().GetWindowLayer(static_cast<const UIWindow*>(nullptr)), nullptr);
  // The list is shortened and then emptied. The canvas getters have to check its length each time
  // and return null when their entry is gone.
  ui().layerList.resize(1);
  EXPECT_EQ(ui().GetNormalCanvas(), nullptr);
  ui().layerList.clear();
  EXPECT_EQ(ui().GetTopMostCanvas(), nullptr);
}

TEST_F(UITest, SpritesComeFromTheCommonAtlasesAndTheWindowsOwn) {
  // The warning was logged while booting: Common_Grid could not be loaded, Common_Normal could.
  // The log is cleared afterwards so that the error counts below start from zero.
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "警告：公共图集加载失败Common_Grid"));
  EXPECT_FALSE(log().Contains(LogLevel::Warning, "警告：公共图集加载失败Common_Normal"));
  log().Clear();

  UIWindow* window = ui().GetWindow("TestSpriteWindow");
  ASSERT_NE(window->spriteAtlas, nullptr);
  EXPECT_NE(window->GetSprite("own_icon", ESpriteAtlasType::Window), nullptr);
  EXPECT_EQ(window->GetSprite("absent", ESpriteAtlasType::Window), nullptr);
  // A name missing from the window's own atlas gives null without a message. The manager logs an
  // error for the same kind of miss, as the cases below show.
  EXPECT_EQ(log().Count(LogLevel::Error), 0u) << "the window's own atlas is silent";
  EXPECT_NE(window->GetSprite("icon_coin", ESpriteAtlasType::Common_Normal), nullptr);

  struct Case {
    const char* sprite;
    ESpriteAtlasType type;
    const char* error;
  };
  // The cases are a name the loaded atlas lacks, an atlas that did not load, and the Window type,
  // for which the manager itself has no atlas. Each message names both the sprite and the atlas.
  const Case cases[] = {
      {"absent", ESpriteAtlasType::Common_Normal, "错误：sprite加载失败，名称：absent;图集：Common_Normal"},
      {"icon_coin", ESpriteAtlasType::Common_Grid, "错误：sprite加载失败，名称：icon_coin;图集：Common_Grid"},
      {"icon_coin", ESpriteAtlasType::Window, "错误：sprite加载失败，名称：icon_coin;图集：Window"},
  };
  for (const Case& c : cases) {
    log().Clear();
    EXPECT_EQ(ui().GetSprite(c.sprite, c.type), nullptr) << c.error;
    EXPECT_TRUE(log().Contains(LogLevel::Error, c.error)) << c.error;
  }
  log().Clear();
  EXPECT_EQ(ui().GetWindow("TestNormalB")->GetSprite("x", ESpriteAtlasType::Window), nullptr)
      << "without an own atlas the manager answers";
  EXPECT_TRUE(log().Contains(LogLevel::Error, "错误：sprite加载失败，名称：x;图集：Window"));
}

// ---------------------------------------------------------------- the protocol

TEST_F(UITest, ShowWithoutAnAnimationFinishesAtOnceWithoutALock) {
  // This window is loaded inactive, so Show really has to switch it on.
  UIWindow* window = ui().GetWindow("TestInactiveWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsVisible());
  window->Show();
  EXPECT_TRUE(window->IsVisible());
  // With no animation to wait for, the finishing hook runs inside Show, right after the effect
  // hook.
  EXPECT_EQ(TakeEvents(),
            (Names{"TestInactiveWindow.OnShowEffectObject", "TestInactiveWindow.OnShowFinished"}));
  EXPECT_FALSE(Locked());
  window->Hide();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(TakeEvents(), (Names{"TestInactiveWindow.OnHideFinished"}));
}

TEST_F(UITest, ASecondShowDuringTheOpeningAddsNoLockAndDoesNotRestart) {
  UIWindow* window = Shown("TestMoveWindow");
  EXPECT_EQ(lock().lockSet, (Names{"TestMoveWindow"})) << "the lock name is the object's name";
  EXPECT_TRUE(Locked());
  auto* move = dynamic_cast<tv::WindowAnimationMove*>(window->windowAnimation.Get());
  // The opening takes five frames in this setup, so two frames leave it partly done: long enough
  // for a restart to show up as a jump in position.
  Frames(2);
  const engine::Vector3 midway = move->mRoot->Position();
  window->Show();
  EXPECT_EQ(lock().lockSet, (Names{"TestMoveWindow"}));
  EXPECT_EQ(move->mRoot->Position(), midway);
  TakeEvents();
  // Two frames have passed and three more complete the opening. Had the second Show begun again or
  // added a lock, the input would still be locked here.
  Frames(3);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TakeEvents(), (Names{"TestMoveWindow.OnShowFinished"}));
}

TEST_F(UITest, ShowDuringTheClosingFinishesTheCloseThenOpensAgain) {
  UIWindow* below = Shown("TestNormalA");
  UIWindow* window = Shown("TestMoveWindow");
  // Lets the opening finish first, so that the Hide below starts a closing animation from a
  // settled window.
  Frames(5);
  window->Hide();
  EXPECT_EQ(lock().lockSet, (Names{"TestMoveWindow"}));
  Frames(1);
  TakeEvents();
  window->Show();
  // The close is completed first: the window below becomes the top and gets its effects, and
  // OnHideFinished runs. The opening then takes the top back, so the window below hides its
  // effects again, all within this one call.
  EXPECT_EQ(TakeEvents(), (Names{"TestNormalA.OnShowEffectObject", "TestMoveWindow.OnHideFinished",
                                 "TestMoveWindow.OnShowEffectObject", "TestNormalA.OnHideEffectObject"}));
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(lock().lockSet, (Names{"TestMoveWindow"})) << "released by the close, held again by the opening";
  EXPECT_TRUE(window->IsShowAnimationPlaying());
  Frames(5);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TakeEvents(), (Names{"TestMoveWindow.OnShowFinished"}));
  EXPECT_TRUE(below->IsVisible());
}

TEST_F(UITest, DuringAnAccountReloadEveryHideFinishesAtOnceUnlocked) {
  UIWindow* window = Shown("TestMoveWindow");
  Frames(5);
  TakeEvents();
  tv::net::RegisterTypes();
  // The flag alone changes how Hide behaves. This window normally plays a closing animation under
  // a lock, so an empty lock set and an immediate OnHideFinished mean that the animation was
  // skipped.
  tv::LoginManager::isStartReload = true;
  window->Hide();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(lock().lockSet.empty());
  EXPECT_EQ(TakeEvents(), (Names{"TestMoveWindow.OnHideFinished"}));
  EXPECT_FALSE(window->IsHideAnimationPlaying());
}

// ---------------------------------------------------------------- drawing order and effect objects

TEST_F(UITest, SortDepthKeepsListOrderWithTheLastOnTop) {
  UIWindow* a = Shown("TestNormalA");
  UIWindow* b = Shown("TestNormalB");
  engine::Canvas* normal = Canvas(EUIWindowLayer::Normal);
  // An ordinary object that is not a window is added last, so at first it is drawn over both
  // windows.
  engine::CreateUIObject(runtime(), "Extra", &normal->GetObject());
  EXPECT_EQ(ChildNames(normal), (Names{"TestNormalA", "TestNormalB", "Extra"}));
  a->Show();
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestNormalB", "TestNormalA"}));
  // Sorting moves the windows to the end of the child list in list order. Anything else under the
  // canvas therefore ends up before them and is drawn underneath.
  EXPECT_EQ(ChildNames(normal), (Names{"Extra", "TestNormalB", "TestNormalA"}));
  EXPECT_TRUE(a->isLayerTop);
  EXPECT_FALSE(b->isLayerTop);
  // Showing a visible window again also brings it to the top.
  b->Show();
  EXPECT_EQ(ChildNames(normal), (Names{"Extra", "TestNormalA", "TestNormalB"}));
}

TEST_F(UITest, CoveredWindowsHandTheirEffectObjectsOver) {
  UIWindow* a = Shown("TestNormalA");
  EXPECT_TRUE(a->isLayerTop);
  TakeEvents();
  UIWindow* b = Shown("TestNormalB");
  // The new top gets its effects before the old one gives its own up, and OnShowFinished comes
  // last.
  EXPECT_EQ(TakeEvents(), (Names{"TestNormalB.OnShowEffectObject", "TestNormalA.OnHideEffectObject",
                                 "TestNormalB.OnShowFinished"}));
  EXPECT_FALSE(a->isLayerTop);
  EXPECT_TRUE(b->isLayerTop);

  b->Hide();
  // On hiding, the window underneath gets its effects back before the closing one finishes. The
  // closing window gets no OnHideEffectObject, only OnHideFinished.
  EXPECT_EQ(TakeEvents(), (Names{"TestNormalA.OnShowEffectObject", "TestNormalB.OnHideFinished"}));
  EXPECT_TRUE(a->isLayerTop);
  EXPECT_FALSE(b->isLayerTop);

  // An inactive window that stops being the top is not told to hide its effects.
  a->Show();
  TakeEvents();
  // Only the object is switched off, without Hide, so the manager still counts this window as the
  // top when the next one is shown.
  a->GetObject().SetActive(false);
  b->Show();
  EXPECT_EQ(TakeEvents(), (Names{"TestNormalB.OnShowEffectObject", "TestNormalB.OnShowFinished"}));
  // The flag is cleared for an inactive window too, although the hook was not called.
  EXPECT_FALSE(a->isLayerTop);
}

// ---------------------------------------------------------------- back key

TEST_F(UITest, TheBackKeyClosesTheTopClosableWindowOnly) {
  struct Case {
    const char* name;
    std::vector<const char*> shown;  // in show order
    Names events;
  };
  const Case cases[] = {
      {"nothing loaded", {}, {}},
      {"closable top", {"TestEscWindow"}, {"TestEscWindow.HandleEscape", "TestEscWindow.OnHideFinished"}},
      {"a top without IsEscClose swallows the key", {"TestEscWindow", "TestNormalA"}, {}},
      {"a culling window is passed over",
       {"TestEscWindow", "TestCullingTop"},
       {"TestEscWindow.HandleEscape", "TestEscWindow.OnHideFinished"}},
      {"higher layers first",
       {"TestTopWindow", "TestEscWindow"},
       {"TestTopWindow.HandleEscape", "TestTopWindow.OnHideFinished"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : c.shown) Shown(name);
    TakeEvents();
    windows.BackKey();
    std::vector<std::string> events = TakeEvents();
    // Effect hooks depend on how the windows are stacked, not on the key, so they are dropped
    // before the comparison.
    std::erase_if(events, [](const std::string& e) { return e.find("EffectObject") != std::string::npos; });
    EXPECT_EQ(events, c.events);
    // Removes every window so that the next case starts with empty lists. The frame after it lets
    // the destroyed objects go.
    ui().HideAllExceptWindow({}, true);
    Frames(1);
    TakeEvents();
  }
}

TEST_F(WindowTest, TheBackKeyDoesNothingInTheLoginScene) {
  // The scene is switched before booting, so the manager starts up with the login scene already
  // active. This is why the test cannot use UITest, whose constructor boots first.
  runtime().SwitchActiveScene("Login");
  windows.Boot();
  ui().ShowWindow("TestEscWindow");
  TakeEvents();
  log().Clear();
  engine::InputInjector(runtime()).BackKey();
  Frames(1);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_TRUE(ui().IsWindowVisible<TestEscWindow>());
  // A handled key logs the class name at Info level, as the next test shows. No such entry means
  // that the key was dropped before a window was chosen.
  EXPECT_EQ(log().Count(engine::LogLevel::Info), 0u);
}

TEST_F(UITest, TheBackKeyWithNoQualifyingWindowLogsAnErrorAndNamesTheClassOtherwise) {
  ui().GetWindow("TestNormalA")->Hide();  // loaded, so a list exists, and hidden
  // The culling window is the only visible one and the key passes it over, so the search ends with
  // nothing and logs the error.
  ui().ShowWindow("TestCullingTop");
  log().Clear();
  windows.BackKey();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "未找到最上层的窗口"));
  Shown("TestEscWindow");
  log().Clear();
  windows.BackKey();
  EXPECT_TRUE(log().Contains(LogLevel::Info, "TestEscWindow"));
  EXPECT_FALSE(ui().IsWindowVisible<TestEscWindow>());
}

// ---------------------------------------------------------------- JumpUI and the mass hides

TEST_F(UITest, JumpUIToAVisibleWindowOnlyHidesTheVisibleNonCullingWindowsAboveIt) {
  Shown("TestNormalA");
  UIWindow* target = Shown("TestEscWindow");
  Shown("TestNormalB");
  ui().GetWindow("TestInactiveWindow");  // loaded, never shown
  Shown("TestCullingTop");
  Shown("TestTopWindow");
  TakeEvents();
  ui().JumpUI("TestEscWindow");
  std::vector<std::string> events = TakeEvents();
  std::erase_if(events, [](const std::string& e) { return e.find("EffectObject") != std::string::npos; });
  // Hiding goes from the highest layer down to the target. The inactive window lies above the
  // target too, but it was not visible and gets no hook, and the culling window is left alone.
  EXPECT_EQ(events, (Names{"TestTopWindow.OnHideFinished", "TestNormalB.OnHideFinished"}));
  EXPECT_TRUE(ui().IsWindowVisible<TestCullingTop>());
  EXPECT_TRUE(ui().IsWindowVisible<TestNormalA>());
  EXPECT_TRUE(target->IsVisible());
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal),
            (Names{"TestNormalA", "TestEscWindow", "TestNormalB", "TestInactiveWindow"}))
      << "a visible target is not shown again nor moved";
}

TEST_F(UITest, JumpUIShowsAWindowThatIsNotActiveInTheScene) {
  Shown("TestEscWindow")->Hide();
  Shown("TestTopWindow");
  TakeEvents();
  ui().JumpUI("TestEscWindow");  // loaded and hidden
  ui().JumpUI("TestNormalB");    // not loaded
  std::vector<std::string> events = TakeEvents();
  std::erase_if(events, [](const std::string& e) { return e.find("EffectObject") != std::string::npos; });
  // The target is shown first and the windows above it are hidden afterwards. The second jump
  // leaves TestEscWindow open, because it lies below the newly loaded window.
  EXPECT_EQ(events, (Names{"TestEscWindow.OnShowFinished", "TestTopWindow.OnHideFinished",
                           "TestNormalB.OnShowFinished"}));
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestEscWindow", "TestNormalB"}));

  // Active by itself under an inactive canvas: IsVisible says yes, JumpUI shows it all the same.
  Canvas(EUIWindowLayer::Normal)->GetObject().SetActive(false);
  EXPECT_TRUE(ui().FindWindow("TestNormalB")->IsVisible());
  TakeEvents();
  ui().JumpUI("TestNormalB");
  EXPECT_EQ(TakeEvents(), (Names{"TestNormalB.OnShowEffectObject", "TestNormalB.OnShowFinished"}));
}

TEST_F(UITest, HideAllExceptWindowWithRemovalDestroysHiddenAndVisibleWindows) {
  Shown("TestNormalA");
  UIWindow* kept = Shown("TestEscWindow");
  ui().GetWindow("TestInactiveWindow");
  Shown("TestNormalB");
  Shown("TestTopWindow");
  // These references turn false once their object is destroyed. A raw pointer could not be tested
  // after that.
  const engine::Ref<UIWindow> hidden = ui().FindWindow("TestInactiveWindow");
  const engine::Ref<UIWindow> visible = ui().FindWindow("TestNormalB");
  ui().HideAllExceptWindow({"TestEscWindow", "TestTopWindow"}, true);
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestEscWindow"}));
  EXPECT_EQ(ListNames(EUIWindowLayer::Top), (Names{"TestTopWindow"}));
  EXPECT_TRUE(kept->IsVisible());
  // The window leaves the list and is hidden at once, but the object lives until the frame below
  // has run, so calling IsVisible is still valid here.
  EXPECT_FALSE(visible->IsVisible());
  Frames(1);
  EXPECT_FALSE(hidden);
  EXPECT_FALSE(visible);
  EXPECT_EQ(ui().FindWindow("TestNormalA"), nullptr);
  EXPECT_NE(ui().GetWindow("TestNormalA"), nullptr) << "a removed window loads anew";
}

TEST_F(UITest, HideAllExceptWindowWithoutRemovalOnlyHides) {
  Shown("TestNormalA");
  Shown("TestEscWindow");
  Shown("TestTopWindow");
  TakeEvents();
  ui().HideAllExceptWindow({"TestNormalA"}, false);
  std::vector<std::string> events = TakeEvents();
  std::erase_if(events, [](const std::string& e) { return e.find("EffectObject") != std::string::npos; });
  // The higher layer goes first, and the window that was named gets no hook. Without removal both
  // Normal windows stay in their list, hidden or not.
  EXPECT_EQ(events, (Names{"TestTopWindow.OnHideFinished", "TestEscWindow.OnHideFinished"}));
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestNormalA", "TestEscWindow"}));
  EXPECT_TRUE(ui().IsWindowVisible<TestNormalA>());
}

TEST_F(UITest, HooksMayShowAndRemoveWindowsWhileAWalkRuns) {
  auto* a = dynamic_cast<RecordingWindow*>(Shown("TestNormalA"));
  auto* b = dynamic_cast<RecordingWindow*>(Shown("TestNormalB"));
  Shown("TestInactiveWindow");
  Shown("TestEscWindow");
  auto* top = dynamic_cast<RecordingWindow*>(Shown("TestTopWindow"));
  // Each hook changes the lists from inside the walk: this one removes a window the walk may still
  // have ahead of it, the next shows one again, and the last removes one.
  top->afterHidden = [this] { ui().RemoveWindow(ui().FindWindow("TestInactiveWindow")); };
  b->afterHidden = [this] { ui().ShowWindow("TestEscWindow"); };
  a->afterHidden = [this] { ui().RemoveWindow<TestNormalB>(); };
  ui().HideAllTopWindow(a);
  // Hiding the top window removed TestInactiveWindow. Hiding b showed TestEscWindow again, so it
  // ends visible although it lies above a. The third hook has not run, since a is the reference
  // window and is not hidden itself.
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestNormalA", "TestNormalB", "TestEscWindow"}));
  EXPECT_TRUE(ui().IsWindowVisible<TestEscWindow>());

  // This time a is hidden as well, so its hook removes b in the middle of a walk that is removing
  // windows too. Both lists must still end up empty.
  ui().HideAllExceptWindow({}, true);
  Frames(1);
  EXPECT_TRUE(ui().GetWindowList(EUIWindowLayer::Normal).empty());
  EXPECT_TRUE(ui().GetWindowList(EUIWindowLayer::Top).empty());
}

// ---------------------------------------------------------------- generic forms

// Waits for a window to be hidden through the manager's routine and notes the frame it ended in.
class HideWaiter : public engine::Behaviour {
 public:
  // Stays -1 until the wait is over. Frame numbers are not negative, so any value from 0 up means
  // that the routine got past its co_await.
  int64_t endedInFrame = -1;
  template <class T>
  void Wait() {
    // The manager's routine is started first and its handle is passed on, so the waiter's own
    // routine suspends on a routine that is already running.
    StartRoutine(Run(tv::UI::instance->WaitWindowHide<T>()));
  }

 private:
  engine::Routine Run(engine::RoutineHandle wait) {
    co_await wait;
    endedInFrame = GetRuntime().FrameCount();
  }
};

TEST_F(UITest, WaitWindowHideEndsWhenTheWindowIsHiddenDestroyedOrWasNeverLoaded) {
  // For a window that was never loaded the handle is not running from the start, so waiting on it
  // does not block.
  EXPECT_FALSE(ui().WaitWindowHide<TestNormalA>().IsRunning()) << "never loaded";
  UIWindow* a = Shown("TestNormalA");
  // The same window is waited for twice: once through this bare handle and once through the
  // waiter, which shows that a routine resumes after the wait.
  const engine::RoutineHandle handle = ui().WaitWindowHide<TestNormalA>();
  auto* waiter = runtime().CreateObject("Waiter")->AddComponent<HideWaiter>();
  waiter->Wait<TestNormalA>();
  Frames(3);
  EXPECT_TRUE(handle.IsRunning());
  a->Hide();
  // The wait notices the hidden window on the next frame. A second frame is allowed for the
  // waiter, which can go on only after the inner routine has ended.
  Frames(1);
  EXPECT_FALSE(handle.IsRunning());
  Frames(1);
  EXPECT_GE(waiter->endedInFrame, 0);

  Shown("TestNormalB");
  const engine::RoutineHandle removed = ui().WaitWindowHide<TestNormalB>();
  // Here the window is removed without a Hide call from the test, and the wait has to end for a
  // window that no longer exists.
  ui().RemoveWindow<TestNormalB>();
  Frames(1);
  EXPECT_FALSE(removed.IsRunning());
}

TEST_F(UITest, GenericFormsUseTheRegisteredClassName) {
  EXPECT_EQ(tv::UI::WindowNameOf<TestNormalB>(), "TestNormalB");
  // Hiding by class or by name only looks the window up. The FindWindow check below confirms that
  // neither call loaded it.
  EXPECT_EQ(ui().HideWindow<TestNormalB>(), nullptr) << "never loads";
  EXPECT_EQ(ui().HideWindow("TestNormalB"), nullptr);
  EXPECT_EQ(ui().FindWindow("TestNormalB"), nullptr);
  TestNormalB* b = ui().ShowWindow<TestNormalB>();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(ui().IsWindowVisible<TestNormalB>());
  EXPECT_EQ(ui().HideWindow<TestNormalB>(), b);
  EXPECT_FALSE(ui().IsWindowVisible<TestNormalB>());
  EXPECT_NE(ui().GetNewWindow<TestNormalB>(), b);
  // Two instances are loaded by now. Removal takes the first in list order, so the one made by
  // GetNewWindow stays.
  ui().RemoveWindow<TestNormalB>();
  EXPECT_EQ(ListNames(EUIWindowLayer::Normal), (Names{"TestNormalB"})) << "the first one went";
  // A null window is accepted and the call has no effect, so callers may pass the result of a
  // lookup straight on.
  ui().RemoveWindow(nullptr);
}

}  // namespace
}  // namespace ui_window_tests
