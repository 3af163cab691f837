// The screen fit of a window (the tag table) on a screen less than and one more than twice as tall as
// wide, once per window; and the insets it takes off at the top.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/ui/RectTransform.h"
#include "framework/AndroidNative.h"

namespace ui_window_tests {
namespace {

using engine::Vector2;
using engine::Vector3;

class ScreenFitTest : public WindowTest {
 protected:
  // The path is relative to the window's own transform and must name a child with a RectTransform.
  // A reference is returned, so there is no way to report a missing part except through the
  // expectation above the return.
  engine::RectTransform& Part(tv::UIWindow* window, const char* path) {
    engine::Transform* found = window->GetTransform().Child(path);
    EXPECT_NE(found, nullptr) << path;
    return *dynamic_cast<engine::RectTransform*>(found);
  }
  // Compares local scales, so a parent's factor is not part of the value. The small tolerance
  // absorbs float rounding in ratios such as 1920 / 2160.
  void ExpectScale(tv::UIWindow* window, const char* path, Vector3 expected) {
    const Vector3 actual = Part(window, path).LocalScale();
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << path;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << path;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << path;
  }
};

TEST_F(ScreenFitTest, TheTagTableOnScreensBelowAndAboveTwiceAsTallAsWide) {
  struct Case {
    engine::Vector2Int screen;
    float r;       // 0.5 × H / W
    float expand;  // FixExpand's factor
  };
  // The first screen gives r = 0.889 and expand = 1.125, the second gives 1.111 for both. Expand
  // is therefore above 1 on either side of the limit: it is 1 / r when r is below 1, and r itself
  // otherwise.
  const Case cases[] = {{{1080, 1920}, 1920.0f / 2160.0f, 2.0f * 1080 / 1920},
                        {{1080, 2400}, 2400.0f / 2160.0f, 0.5f * 2400 / 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.y);
    runtime().SetPlatform(engine::PlatformKind::WindowsEditor);
    // The safe area ends 80 below the top of the screen, at 1840 or 2320, which makes the top
    // inset 80 in both cases. The platform is chosen beforehand because the editor takes the inset
    // from the safe area.
    windows.Boot(c.screen, static_cast<float>(c.screen.y) - 80.0f);  // an 80-pixel notch
    EXPECT_NEAR(ui().mOffRatioY, c.r, 1e-6f);
    tv::UIWindow* window = ui().ShowWindow("TestSafeAreaWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isAdaptive);
    // Most tags never enlarge: the factor is 0.889 on the shorter screen and stays at 1 on the
    // taller one.
    const float shrink = c.r < 1 ? c.r : 1.0f;
    const char* const safe = "SafeArea/";
    ExpectScale(window, (std::string(safe) + "Scale").c_str(), {shrink, shrink, shrink});
    // The nested part gets the full factor in its own local scale as well, so on the shorter
    // screen it is drawn at 0.889 x 0.889 = 0.79 of its size.
    ExpectScale(window, (std::string(safe) + "Scale/Nested").c_str(), {shrink, shrink, shrink});
    ExpectScale(window, (std::string(safe) + "ScaleX").c_str(), {shrink, 1, 1});
    ExpectScale(window, (std::string(safe) + "ScaleY").c_str(), {1, shrink, 1});
    // Unlike the tags above, this one uses r without the limit of 1, so the part grows to 1.111 on
    // the taller screen.
    ExpectScale(window, (std::string(safe) + "UnlimitY").c_str(), {1, c.r, 1});
    ExpectScale(window, (std::string(safe) + "Expand").c_str(), {c.expand, c.expand, c.expand});
    ExpectScale(window, (std::string(safe) + "ScaleHeight").c_str(), {shrink, shrink, shrink});
    // The height follows the unlimited r although the scale is capped: 300 becomes 266.7 on the
    // shorter screen and 333.3 on the taller one.
    EXPECT_NEAR(Part(window, "SafeArea/ScaleHeight").SizeDelta().y, 300 * c.r, 1e-3f);
    ExpectScale(window, "Outside", {1, 1, 1});  // not below SafeArea
    ExpectScale(window, "SafeArea/Plain", {1, 1, 1});
    EXPECT_EQ(Part(window, "SafeArea/Top").AnchoredPosition(), (Vector2{0, -130}));
    // A part stretched vertically is not moved as a whole. Its upper edge comes down by the inset
    // of 80, while its lower edge, checked on BothStretched, stays at 0.
    EXPECT_EQ(Part(window, "SafeArea/TopStretched").OffsetMax(), (Vector2{0, -80}));
    EXPECT_EQ(Part(window, "SafeArea/Bottom").AnchoredPosition(), (Vector2{0, 50}))
        << "the bottom inset is 0";
    EXPECT_EQ(Part(window, "SafeArea/BothStretched").OffsetMax(), (Vector2{0, -80}));
    EXPECT_EQ(Part(window, "SafeArea/BothStretched").OffsetMin(), (Vector2{0, 0}));

    // Once per window: neither its start nor later shows fit it again.
    Frames(1);
    // A second fit would be visible here: taking the inset off again would put Top at -210 instead
    // of -130.
    window->Hide();
    window->Show();
    ExpectScale(window, (std::string(safe) + "Scale").c_str(), {shrink, shrink, shrink});
    EXPECT_EQ(Part(window, "SafeArea/Top").AnchoredPosition(), (Vector2{0, -130}));
    // Each pass boots its own UI for its own screen, so the present one is removed before the next
    // pass begins.
    runtime().DestroyNow(&ui().GetObject());
  }
}

TEST_F(ScreenFitTest, AWindowWithoutSafeAreaFitsFromItsRootAtItsStart) {
  windows.Boot();
  tv::UIWindow* window = ui().GetWindow("TestNormalB");
  // The tag goes on the window's root before the first frame, because the fit runs at the window's
  // start and has to find it there.
  window->GetObject().SetTag("FixScale");
  EXPECT_FALSE(window->isAdaptive);
  Frames(1);
  EXPECT_TRUE(window->isAdaptive) << "the start came first";
  const float r = 1920.0f / 2160.0f;
  EXPECT_NEAR(window->GetTransform().LocalScale().x, r, 1e-6f);
  window->Show();
  // The scale is still r = 0.889 after another show, so the fit made at the start also counts as
  // the only one.
  EXPECT_NEAR(window->GetTransform().LocalScale().x, r, 1e-6f);
}

TEST_F(ScreenFitTest, TheTopInsetComesFromTheCutoutOnADeviceAndIsWorkedOutOnce) {
  struct Case {
    const char* name;
    engine::PlatformKind platform;
    bool plugIn;
    engine::BridgeValue answer;
    // The expected top and bottom insets. The bottom one is 0 in every case, even when the plug-in
    // answers with 40 as its second number.
    std::vector<int32_t> insets;
  };
  // The cutout is used only when the answer holds two numbers and the first is not 0. In the other
  // cases the top inset falls back to the safe area's 79.
  const Case cases[] = {
      // First, before any case gives the plug-in class a handler.
      {"no plug-in", engine::PlatformKind::Android, false, engine::BridgeValue(), {79, 0}},
      // 1920 − 1840.5, truncated.
      {"editor: the safe area",
       engine::PlatformKind::WindowsEditor,
       true,
       std::vector<int32_t>{96, 40},
       {79, 0}},
      {"cutout top", engine::PlatformKind::Android, true, std::vector<int32_t>{96, 40}, {96, 0}},
      {"cutout top 0", engine::PlatformKind::Android, true, std::vector<int32_t>{0, 0}, {79, 0}},
      {"short answer", engine::PlatformKind::Android, true, std::vector<int32_t>{96}, {79, 0}},
      {"no answer", engine::PlatformKind::LinuxPlayer, true, engine::BridgeValue(), {79, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime().SetPlatform(c.platform);
    auto& plugIn = runtime().Service<engine::PluginSimulation>();
    // Calls recorded in earlier cases must go, or the count below would include them.
    plugIn.ClearCalls();
    if (c.plugIn)
      plugIn.SetHandler(tv::AndroidNative::CLASS_NAME, "AN_GetCutout",
                        [answer = c.answer](const std::vector<engine::BridgeValue>&,
                                            engine::SimulatedReply&) { return answer; });
    windows.Boot({1080, 1920}, 1840.5f);
    // Clears whatever booting logged, so that the warning count covers the two inset queries
    // alone.
    log().Clear();
    EXPECT_EQ(ui().GetNotchHeight(), c.insets);
    // The same question again must give the same insets without a further plug-in call, which the
    // call count below verifies.
    EXPECT_EQ(ui().GetNotchHeight(), c.insets);
    // Without the class the plug-in object cannot be made, so the method is never reached.
    const size_t expectedCalls = c.platform == engine::PlatformKind::WindowsEditor || !c.plugIn ? 0 : 1;
    const std::vector<engine::SimulatedCall> calls = plugIn.Calls();
    // Only static method calls are counted; records of other kinds do not matter here.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const engine::SimulatedCall& call) {
                              return call.kind == engine::SimulatedCall::Kind::CallStatic;
                            }),
              expectedCalls)
        << "asked once at most";
    // Only the missing plug-in class is worth a warning. An empty, short or zero answer falls back
    // silently.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), c.plugIn ? 0u : 1u);
    runtime().DestroyNow(&ui().GetObject());
  }
}

}  // namespace
}  // namespace ui_window_tests
