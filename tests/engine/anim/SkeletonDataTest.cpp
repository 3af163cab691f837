/*
 * Checks how skeleton metadata is parsed and how a pose uses the result. The parsing tests read
 * the hero fixture for good input and short JSON literals for bad input, and start the LogCapture
 * before the parse so that its warnings are counted. The pose tests build a SkeletonPose on the
 * same fixture and change its draw order and skin; there a refused change shows as a false return
 * value and leaves the pose as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/MotionFixtures.h"

namespace engine {
namespace {

std::vector<std::string> AnimationNames(const SkeletonData& data) {
  std::vector<std::string> out;
  for (const auto& animation : data.Animations()) out.push_back(animation.name);
  return out;
}

TEST(SkeletonDataTest, ReadsAnimationsInFileOrderWithEventsByTimeSkinsAndSlotsInSetupOrder) {
  LogCapture log;
  auto data = motion_test::Hero();
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(AnimationNames(*data), (std::vector<std::string>{"attack", "idle", "pose"}));
  const SkeletonAnimation* attack = data->FindAnimation("attack");
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->duration, 1.0);
  ASSERT_EQ(attack->events.size(), 2u);
  EXPECT_EQ(attack->events[0].name, "hit");  // listed second, earlier in time
  EXPECT_EQ(attack->events[1].time, 1.0);
  EXPECT_EQ(data->FindAnimation("pose")->duration, 0.0);
  EXPECT_EQ(data->Skins(), (std::vector<std::string>{"default", "cat01"}));
  ASSERT_EQ(data->Slots().size(), 4u);
  EXPECT_EQ(data->FindSlot("weapon")->index, 2);
  EXPECT_EQ(data->FindSlot("nope"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

struct BadMetadata {
  const char* json;
  std::vector<std::string> animations;
  const char* warning;  // a piece of the one warning expected
};

class SkeletonDataBadInputTest : public ::testing::TestWithParam<BadMetadata> {};

TEST_P(SkeletonDataBadInputTest, WarnsOnceAndKeepsWhatIsUsable) {
  LogCapture log;
  auto data = SkeletonData::Parse(GetParam().json, "broken");
  EXPECT_EQ(AnimationNames(*data), GetParam().animations);
  // This must stop the test on failure, because the lines below index the first warning.
  ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_NE(log.Texts(LogLevel::Warning)[0].find(GetParam().warning), std::string::npos)
      << log.Texts(LogLevel::Warning)[0];
  EXPECT_NE(log.Texts(LogLevel::Warning)[0].find("'broken'"), std::string::npos);
  // Whatever survives must still satisfy 0 <= event time <= duration. A duration of -2 may not
  // come through negative, and an event at 3 in an animation of length 1 may not stay where it
  // was.
  for (const auto& animation : data->Animations()) {
    EXPECT_GE(animation.duration, 0.0);
    for (const auto& event : animation.events) {
      EXPECT_GE(event.time, 0.0);
      EXPECT_LE(event.time, animation.duration);
    }
  }
}

// Each row triggers exactly one warning. In the first row the closing brace is missing, so the
// whole text is refused and no animation is left. Where only one entry is bad, its neighbours
// stay: the nameless animation is dropped and "b" is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonDataBadInputTest,
    ::testing::Values(
        BadMetadata{R"({"animations": [{"name": "a", "duration": 1}])", {}, "malformed metadata"},
        BadMetadata{R"([1, 2])", {}, "not an object"},
        BadMetadata{R"({"animations": {"a": 1}})", {}, "not a list"},
        BadMetadata{
            R"({"animations": [{"duration": 1}, {"name": "b", "duration": 1}]})", {"b"}, "without a text"},
        BadMetadata{R"({"animations": [{"name": "a", "duration": -2}]})", {"a"}, "bad duration"},
        BadMetadata{R"({"animations": [{"name": "a"}]})", {"a"}, "no number \"duration\""},
        BadMetadata{R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 3}]}]})",
                    {"a"},
                    "outside the animation"},
        BadMetadata{R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})",
                    {"a"},
                    "needs a text \"name\""},
        BadMetadata{R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
                    {"a"},
                    "repeated animation 'a'"},
        BadMetadata{R"({"slots": ["s", 4]})", {}, "is not a text"}));

TEST(SkeletonPoseTest, DrawOrderRemovesAndReinsertsSlotsAtTheirSetupPosition) {
  auto data = motion_test::Hero();
  SkeletonPose pose(data);
  SkeletonDrawOrder& order = pose.DrawOrder();
  const SkeletonSlot* weapon = pose.FindSlot("weapon");
  ASSERT_TRUE(weapon);
  EXPECT_TRUE(order.Remove(weapon));
  EXPECT_FALSE(order.Remove(weapon));
  EXPECT_FALSE(order.Contains(weapon));
  EXPECT_EQ(order.Size(), 3u);
  // Going back in at its setup index 2 restores the original order, which the check of Slots()[2]
  // relies on.
  EXPECT_TRUE(order.Insert(static_cast<size_t>(weapon->index), weapon));
  EXPECT_FALSE(order.Insert(0, weapon));  // already in
  EXPECT_FALSE(order.Insert(0, nullptr));
  EXPECT_EQ(order.Slots()[2], weapon);
  // This leaves three slots, so index 99 below lands at position 3, behind the others.
  order.Remove(pose.FindSlot("shadow"));
  EXPECT_TRUE(order.Insert(99, pose.FindSlot("shadow")));  // clamped to the end
  EXPECT_EQ(order.Slots().back()->name, "shadow");
  // The reference taken at the top is read again after the reset, so the reset has to restore the
  // same draw order object, not swap in another.
  pose.ResetToSetup();
  EXPECT_EQ(order.Slots().front()->name, "shadow");
  EXPECT_EQ(order.Size(), 4u);
}

TEST(SkeletonPoseTest, UnknownSkinIsRefusedWithAWarningAndTheSkinStays) {
  LogCapture log;
  SkeletonPose pose(motion_test::Hero());
  EXPECT_TRUE(pose.SetSkin("cat01", "knight"));
  EXPECT_FALSE(pose.SetSkin("dog", "knight"));
  EXPECT_EQ(pose.Skin(), "cat01");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Skeleton 'knight' (hero): no skin named 'dog'"));
  EXPECT_TRUE(pose.SetSkin("", "knight"));  // the setup look
  EXPECT_EQ(pose.Skin(), "");
}

}  // namespace
}  // namespace engine
