/*
 * Covers the helpers for transforms, layout, files, curves, platforms and the Android bridge. The
 * fixture builds a small object tree anew for each of its tests, which then change it through
 * TransformExtension, TransformEx or Util and read back the engine state or the captured log.
 * Helpers that find no target are expected to log and carry on, whereas a missing file or an
 * unknown bridge method throws. The tests for reward rows, file digests and the curve need no
 * world and stand outside the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AndroidNative.h"
#include "framework/TransformEx.h"
#include "framework/TransformExtension.h"
#include "framework/Util.h"
#include "support/TestWorld.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using tv::TransformExtension;

class TransformHelpersTest : public testing_support::WorldTest {
 protected:
  // Panel / Title / Icon, and Panel / Badge.
  TransformHelpersTest() {
    panel_ = runtime().CreateObject("Panel");
    title_ = runtime().CreateObject("Title", panel_);
    icon_ = runtime().CreateObject("Icon", title_);
    badge_ = runtime().CreateObject("Badge", panel_);
  }
  // Swaps the object's transform for a RectTransform and hands over ownership. A Transform
  // reference taken before the call no longer names the object's current transform, so call this
  // first. The downcast holds because the returned transform is the one just passed in.
  engine::RectTransform& MakeRect(engine::Object& object) {
    return *static_cast<engine::RectTransform*>(
        object.ReplaceTransform(std::make_unique<engine::RectTransform>()));
  }

  engine::Object* panel_;
  engine::Object* title_;
  engine::Object* icon_;
  engine::Object* badge_;
};

TEST_F(TransformHelpersTest, SettersChainOnTheSameComponent) {
  engine::Transform& t = title_->GetTransform();
  t.SetLocalPosition({1, 2, 3});
  // The inner call runs first and changes x alone, giving (5, 2, 3); the outer one then spreads
  // the single factor 2 over all three axes.
  engine::Transform& same = TransformExtension::LocalScale(TransformExtension::LocalPositionX(t, 5), 2.0f);
  EXPECT_EQ(&same, &t);
  EXPECT_EQ(t.LocalPosition(), (Vector3{5, 2, 3}));
  EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 2}));

  // Any component works and comes back itself.
  auto* image = badge_->AddComponent<engine::Image>();
  EXPECT_EQ(&TransformExtension::LocalPosition(*image, 7.0f, 8.0f), image);
  EXPECT_EQ(badge_->GetTransform().LocalPosition(), (Vector3{7, 8, 0}));

  // With the parent off the origin, the title's local and world y differ. A callback that was
  // given one and stored as the other would miss before + 10.
  panel_->GetTransform().SetPosition({0, 1, 0});
  const float before = t.Position().y;
  TransformExtension::PositionY(t, [](float y) { return y + 10.0f; });
  EXPECT_FLOAT_EQ(t.Position().y, before + 10.0f);

  TransformExtension::LocalIdentity(t);
  EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
  EXPECT_EQ(t.LocalScale(), Vector3::One());
}

// Each setter changes one coordinate. Left and Bottom write x and y of the minimum offset as
// given; Right and Top write x and y of the maximum offset negated, so positive amounts shrink the
// rectangle on all sides.
TEST_F(TransformHelpersTest, OffsetsMoveTheRectangleEdgesInward) {
  engine::RectTransform& rect = MakeRect(*badge_);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  TransformExtension::Top(TransformExtension::Left(rect, 20), 20);
  EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{20, 0}));
  EXPECT_EQ(rect.OffsetMax(), (engine::Vector2{0, -20}));
  TransformExtension::Right(TransformExtension::Bottom(rect, 5), 5);
  EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{20, 5}));
  EXPECT_EQ(rect.OffsetMax(), (engine::Vector2{-5, -20}));
}

TEST_F(TransformHelpersTest, MissingChildRectangleOrLabelWarnsAndChangesNothing) {
  engine::Transform& t = panel_->GetTransform();
  // The transform comes back even though the child is missing, so a chain of calls can go on; only
  // the warning tells of the miss.
  EXPECT_EQ(&TransformExtension::HideChildTransByPath(t, "Nope/Icon"), &t);
  EXPECT_TRUE(
      log().Contains(LogLevel::Warning, "TransformExtension: child 'Nope/Icon' of 'Panel' not found"));
  EXPECT_EQ(&TransformExtension::Left(t, 20), &t);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "TransformExtension: 'Panel' has no RectTransform"));
  TransformExtension::SetText(t, "x");
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "TransformExtension.SetText: 'Panel' has no Text"));

  TransformExtension::HideChildTransByPath(t, "Title/Icon");
  // Only the addressed child's own active flag is switched; the path is relative to the panel.
  EXPECT_FALSE(icon_->IsActiveSelf());
  TransformExtension::ShowChildTransByPath(t, "Title/Icon");
  EXPECT_TRUE(icon_->IsActiveSelf());
}

TEST_F(TransformHelpersTest, SearchesOfTheHierarchy) {
  const engine::Transform& t = panel_->GetTransform();
  EXPECT_EQ(TransformExtension::SeekTrans(t, "Icon"), &icon_->GetTransform());
  engine::Object* directIcon = runtime().CreateObject("Icon", panel_);
  // The new Icon was added after Title, yet it wins over the one inside Title: direct children are
  // compared before the search goes deeper.
  EXPECT_EQ(TransformExtension::SeekTrans(t, "Icon"), &directIcon->GetTransform());
  EXPECT_EQ(TransformExtension::SeekTrans(t, "None"), nullptr);

  // FindByPath takes dots between names and starts below the given transform, while GetPath writes
  // slashes and includes the root's own name.
  EXPECT_EQ(TransformExtension::FindByPath(t, "Title.Icon"), &icon_->GetTransform());
  EXPECT_EQ(TransformExtension::GetPath(icon_->GetTransform()), "Panel/Title/Icon");
  const auto* hit = TransformExtension::FindChildRecursion(
      panel_->GetTransform(), [](const engine::Transform& x) { return x.GetObject().Name() == "Badge"; });
  EXPECT_EQ(hit, &badge_->GetTransform());
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Hit Badge"));
}

TEST_F(TransformHelpersTest, ComponentLookupsNameWhatIsMissing) {
  auto* image = panel_->AddComponent<engine::Image>();
  EXPECT_EQ(tv::TransformEx::FindParentsComponentRecursively<engine::Image>(icon_->GetTransform()), image);
  // Only the direct parent, Title, is asked here, and it has no Image. The recursive search above
  // climbs on to Panel.
  EXPECT_EQ(tv::TransformEx::FindParentComponent<engine::Image>(icon_->GetTransform()), nullptr);
  EXPECT_EQ(tv::TransformEx::FindComponent<engine::Image>(panel_->GetTransform(), "Title/Nope"), nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "\"Title/Nope\" not be found!"));
  // The path exists this time but the component does not, so the error names both; the earlier one
  // names only the path.
  EXPECT_EQ(tv::TransformEx::FindComponent<engine::Image>(panel_->GetTransform(), "Title"), nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "\"Title\": \"Image\" not be found!"));
  auto* added = tv::TransformEx::GetorAddComponent<engine::Image>(title_->GetTransform());
  // The second call goes through the object overload and returns the component added before
  // instead of making another.
  EXPECT_EQ(tv::TransformEx::GetorAddComponent<engine::Image>(*title_), added);
  EXPECT_TRUE(tv::TransformEx::HasComponent<engine::Image>(*title_));
}

// Notes its object's name when the layout pass reaches it. Only the horizontal step records, so
// the vertical step adds no second entry.
class LayoutRecorder : public engine::Behaviour, public engine::LayoutController {
 public:
  // Borrowed from the test and used without a null check, so it must be set before a layout pass
  // runs.
  std::vector<std::string>* order = nullptr;
  void SetLayoutHorizontal() override { order->push_back(GetObject().Name()); }
  void SetLayoutVertical() override {}
};

TEST_F(TransformHelpersTest, ForceRefreshRebuildsParentFirstAndSkipsInactive) {
  std::vector<std::string> order;
  for (engine::Object* o : {panel_, title_, badge_}) {
    MakeRect(*o);
    o->AddComponent<LayoutRecorder>()->order = &order;
  }
  badge_->SetActive(false);
  // The cast is valid only because MakeRect has already replaced the panel's transform.
  tv::Util::ForceRefresh(static_cast<engine::RectTransform&>(panel_->GetTransform()));
  // Guards front(), which is undefined on an empty vector. The checks below ask who comes first
  // and who is present, not how often an object was visited.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "Panel");
  EXPECT_NE(std::find(order.begin(), order.end(), "Title"), order.end());
  EXPECT_EQ(std::find(order.begin(), order.end(), "Badge"), order.end());
}

TEST_F(TransformHelpersTest, GraphicAlphaKeepsTheColour) {
  auto* image = panel_->AddComponent<engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  tv::Util::SetPictureAlpha(*image, 0.5f);
  EXPECT_EQ(image->GetColor().a, 0.5f);
  tv::Util::SetAlphaZero(*image);
  EXPECT_EQ(image->GetColor().a, 0.0f);
  // Green still has its first value after two alpha changes, so the setters leave the colour
  // channels alone.
  EXPECT_EQ(image->GetColor().g, 0.4f);
}

// A row is an id followed by a count. Id 1 occurs with 10 and 3 and gives 13, id 2 keeps 5, and
// the third value 99 is dropped. The absent row and the row with only an id are skipped.
TEST(UtilRewardRows, MergeSamePropSumsCountsInOrderOfFirstAppearanceAndSkipsBadRows) {
  const tv::IntRows rows =
      std::vector<tv::IntArray>{std::vector<int32_t>{1, 10}, std::vector<int32_t>{2, 5}, std::nullopt,
                                std::vector<int32_t>{7}, std::vector<int32_t>{1, 3, 99}};
  // Compared at the end to show that merging leaves its input as it was.
  const tv::IntRows copy = rows;
  const tv::IntRows merged = tv::Util::MergeSameProp(rows);
  ASSERT_TRUE(merged);
  EXPECT_EQ(*merged, (std::vector<tv::IntArray>{std::vector<int32_t>{1, 13}, std::vector<int32_t>{2, 5}}));
  EXPECT_EQ(rows, copy);
  EXPECT_FALSE(tv::Util::MergeSameProp(std::nullopt));
}

TEST(UtilFiles, CalcFileMd5IsUpperCaseHexAndAMissingFileRaises) {
  EXPECT_EQ(tv::Util::CalcFileMd5(std::span<const uint8_t>{}), "D41D8CD98F00B204E9800998ECF8427E");
  const std::string abc = "abc";
  EXPECT_EQ(tv::Util::CalcFileMd5(std::span(reinterpret_cast<const uint8_t*>(abc.data()), abc.size())),
            "900150983CD24FB0D6963F7D28E17F72");

  // The process id in the name keeps test runs at the same time out of each other's directories.
  // None of the levels below it exist yet, so CreateFileDir has to make several at once.
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("tv-md5-" + std::to_string(::getpid())) / "a" / "b";
  const std::string file = (dir / "f.bin").string();
  tv::Util::CreateFileDir(file);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is read.
  std::ofstream(file, std::ios::binary) << "abc";
  EXPECT_EQ(tv::Util::CalcFileMd5(file), "900150983CD24FB0D6963F7D28E17F72");

  // Has to exist before the failing call, since the error is logged on the way to the exception.
  engine::LogCapture log;
  const std::string missing = (dir / "none.bin").string();
  EXPECT_THROW((void)tv::Util::CalcFileMd5(missing), std::runtime_error);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "文件未找到，filePath = " + missing));
  // Two steps up from "b" lead to the directory named after the process, so the whole tree goes.
  std::filesystem::remove_all(dir.parent_path().parent_path());
}

TEST(UtilCurve, BezierCurveClampsItsWeight) {
  const Vector3 from{0, 0, 0}, middle{2, 4, 0}, to{4, 0, 2};
  EXPECT_EQ(tv::Util::BezierCurve(from, middle, to, 1.5f), to);
  EXPECT_EQ(tv::Util::BezierCurve(from, middle, to, -1.0f), from);
  // At one half the weights are 1/4, 1/2 and 1/4: x is 1 + 1 = 2, y is 2 and z is 0.5.
  EXPECT_EQ(tv::Util::BezierCurve(from, middle, to, 0.5f), (Vector3{2, 2, 0.5f}));
}

// The three answers do not cover every platform: a Linux player is none of them, and an editor
// does not count as a PC.
TEST_F(TransformHelpersTest, PlatformKinds) {
  struct Case {
    engine::PlatformKind kind;
    bool mobile, editor, pc;
  };
  for (const Case& c : {Case{engine::PlatformKind::Android, true, false, false},
                        Case{engine::PlatformKind::IPhone, true, false, false},
                        Case{engine::PlatformKind::MacEditor, false, true, false},
                        Case{engine::PlatformKind::WindowsPlayer, false, false, true},
                        Case{engine::PlatformKind::LinuxPlayer, false, false, false}}) {
    runtime().SetPlatform(c.kind);
    EXPECT_EQ(tv::Util::IsMobile(runtime()), c.mobile);
    EXPECT_EQ(tv::Util::IsEditor(runtime()), c.editor);
    EXPECT_EQ(tv::Util::IsPC(runtime()), c.pc);
  }
}

TEST_F(TransformHelpersTest, CallActivityFunctionReachesTheCommonManager) {
  auto& simulation = runtime().Service<engine::PluginSimulation>();
  // The handler must be in place before the call. It replies with the number of arguments it
  // received and a fixed 7, so the first element shows how many came through the bridge: 0 for the
  // bare call, 2 for the number and the text.
  simulation.SetHandler(
      "com.android.sorvelta.common.CommonManager", "AN_GetCutout",
      [](const std::vector<engine::BridgeValue>& args, engine::SimulatedReply&) {
        return engine::BridgeValue(std::vector<int32_t>{static_cast<int32_t>(args.size()), 7});
      });
  EXPECT_EQ(tv::AndroidNative::CallActivityFunction<std::vector<int32_t>>("AN_GetCutout"),
            (std::vector<int32_t>{0, 7}));
  EXPECT_EQ(
      tv::AndroidNative::CallActivityFunction<std::vector<int32_t>>("AN_GetCutout", 1, std::string("a")),
      (std::vector<int32_t>{2, 7}));
  // No handler was set for this method name, and the call throws instead of returning a default
  // value.
  EXPECT_THROW((void)tv::AndroidNative::CallActivityFunction<int32_t>("AN_Missing"), engine::BridgeError);
}

}  // namespace
