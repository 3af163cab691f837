// The crew widgets: the figure's animation cycle, skill icon, star row, tag icons and the pooled tag
// panels of crew members and ship rooms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrewWidgetTestSupport.h"
#include "crew/BaseRole.h"
#include "crew/UIRoleSkillIcon.h"
#include "crew/UIRoleTagPanel.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/Util.h"
#include "ship/DataBoatRoom.h"
#include "ship/UIRoomTagPanel.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIRoleStar.h"
#include "ui/UIRoleTag.h"
#include "ui/UIRoomTag.h"

namespace ui_window_tests {
namespace {

using engine::LogLevel;

// Members are initialised in declaration order, so the windows are registered in the world before
// the crew widgets, and both exist when the constructor body boots it. Swapping the two fields
// would change that order.
class RoleWidgetsTest : public testing_support::WorldTest {
 protected:
  Windows& windows = AddWindows(world);
  CrewWidgets& widgets = AddCrewWidgets(world);

  RoleWidgetsTest() { widgets.BootWorld(); }

  // A tag icon with its two images, inactive (a template the panels copy).
  tv::UIRoomTag* MakeRoomTag(const std::string& name, engine::Object* parent) {
    engine::Object* object = widgets.MakeUI(name, parent);
    auto* tag = object->AddComponent<tv::UIRoomTag>();
    // The background sits on the tag's own object and the icon on a child object, so each can take
    // its own sprite and only the icon needs the tint.
    tag->imgBg = engine::Ref<engine::Image>(object->AddComponent<engine::Image>());
    tag->imgTag = engine::Ref<engine::Image>(widgets.MakeImage("imgTag", object));
    return tag;
  }

  // The pooled tags: "sprite/lit" for each shown one, "-" for each hidden one.
  static std::vector<std::string> PoolView(const tv::UIRoomTag::Pool& pool) {
    std::vector<std::string> out;
    for (const auto& ref : pool) {
      const tv::UIRoomTag* tag = ref.Get();
      // A destroyed entry and an inactive one both give "-", which keeps each position in the
      // result equal to the index in the pool. Leaving them out would hide which slot was reused.
      if (!tag || !tag->GetObject().IsActiveSelf()) {
        out.push_back("-");
        continue;
      }
      // Lit is read from the background sprite alone. The icon sprite is the same in both states,
      // so it cannot tell them apart.
      const bool lit = SpriteName(tag->imgBg.Get()) == tv::UIRoomTag::kActivateBg;
      out.push_back(SpriteName(tag->imgTag.Get()) + (lit ? "/lit" : "/dim"));
    }
    return out;
  }

  // Only the id is set here. Tests that need skill levels or skill points write them into the
  // returned role themselves.
  tv::BaseRole MakeRole(int32_t roleId) {
    tv::BaseRole role;
    role.Init(roleId);
    return role;
  }
};

// ---------------------------------------------------------------- UIRoleAnim

// idle4 lasts 1 s, every mood 0.5 s.
std::shared_ptr<engine::SkeletonData> Figure() {
  // The durations are whole multiples of the 0.25 s frame that Played uses, so an animation ends
  // on a frame boundary: idle4 after four frames, a mood after two.
  std::string animations = R"({"name": "idle4", "duration": 1.0})";
  for (const char* mood :
       {"idle2", "busy", "exp_happy", "exp_sad", "exp_shock", "exp_urgent", "vertigo", "win"})
    animations += std::string(R"(, {"name": ")") + mood + R"(", "duration": 0.5})";
  return engine::SkeletonData::Parse(R"({"kind": "skeleton", "slots": ["body"], "skins": ["default"],
                                         "animations": [)" +
                                         animations + "]}",
                                     "figure");
}

class RoleAnimTest : public RoleWidgetsTest {
 protected:
  // The figure object with its skeleton one level down, as a template builds it.
  tv::UIRoleAnim* MakeFigure() {
    engine::Object* root = widgets.MakeUI("Figure");
    // The root stays inactive while it is put together, so the figure first becomes active with a
    // skeleton below it that already has its data.
    root->SetActive(false);
    engine::Object* graphic = widgets.MakeUI("Spine", root);
    auto* skeleton = graphic->AddComponent<engine::UiSkeleton>();
    skeleton->SetData(Figure());
    auto* anim = root->AddComponent<tv::UIRoleAnim>();
    root->SetActive(true);
    return anim;
  }
  // The animations the figure chose over `seconds`, in 0.25 s frames, one entry per change.
  std::vector<std::string> Played(tv::UIRoleAnim& anim, double seconds) {
    // The first entry is the animation already chosen when the call starts, so ActivateAnim has to
    // run before this. The caller also sets lastType_ to the current animType, otherwise an old
    // value would add a false change on the first frame.
    std::vector<std::string> out{anim.animName};
    for (double t = 0; t < seconds; t += 0.25) {
      Frames(1, 0.25);
      // The type is compared as well as the name, so a flip of the cycle counts as a change even
      // if the same name were chosen again.
      if (anim.animName != out.back() || anim.animType != lastType_) out.push_back(anim.animName);
      lastType_ = anim.animType;
    }
    return out;
  }
  // Kept in the fixture, not in Played, so that a test can set it between ActivateAnim and the
  // first recorded frame.
  int32_t lastType_ = 0;
};

TEST_F(RoleAnimTest, AlternatesIdle4WithTheMoodTheSharedGeneratorPicks) {
  tv::UIRoleAnim* anim = MakeFigure();
  ASSERT_TRUE(anim->sg) << "the first skeleton below the figure";
  EXPECT_EQ(anim->animCount, 8);
  // The forced numbers are indices into the figure's mood names: 3 gives exp_sad and 7 gives win.
  // Only moods draw a number. If idle4 drew one too, the 3 would be spent before the first mood.
  runtime().GetRandom().Force({3, 7});

  anim->ActivateAnim();
  EXPECT_EQ(anim->animType, 0) << "flipped before the first choice";
  lastType_ = anim->animType;
  // The choices fall at 0 s (idle4), 1.0 s (exp_sad), 1.5 s (idle4) and 2.5 s (win). Stopping at
  // 2.75 s stays inside win, which lasts until 3.0 s, so no fifth choice needs a number that was
  // not forced.
  EXPECT_EQ(Played(*anim, 2.75), (std::vector<std::string>{"idle4", "exp_sad", "idle4", "win"}));
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
}

TEST_F(RoleAnimTest, UnforcedMoodsAreDrawnFromZeroToEightOnTheSeededGenerator) {
  tv::UIRoleAnim* anim = MakeFigure();
  runtime().GetRandom().Seed(77);
  // A second generator with the same seed repeats the figure's draws. This works only while
  // nothing else draws from the runtime's generator between the seeding and the end of the run.
  engine::Random expected(77);
  anim->ActivateAnim();
  lastType_ = anim->animType;
  // One idle4 and one mood take 1.5 s, so the third mood starts at 4.0 s and would end at 4.5 s.
  // Stopping at 4.25 s gives six entries.
  const std::vector<std::string> played = Played(*anim, 4.25);
  // idle4 (1 s) and a mood (0.5 s), three times over.
  ASSERT_EQ(played.size(), 6u);
  for (size_t i = 0; i < played.size(); i += 2) {
    // Even positions hold idle4 and use no draw. Each odd position takes the next number from the
    // mirror generator, so the loop has to visit the moods in playing order.
    EXPECT_EQ(played[i], "idle4");
    EXPECT_EQ(played[i + 1], anim->animNames[static_cast<size_t>(expected.Range(0, 8))]) << i;
  }
}

TEST_F(RoleAnimTest, WithoutASkeletonNothingPlaysAndTheErrorNamesTheFigure) {
  // The object has no children, so there is no skeleton to find. The error carries the object's
  // name, and animName stays empty because no animation was chosen.
  auto* anim = widgets.MakeUI("Bare")->AddComponent<tv::UIRoleAnim>();
  anim->ActivateAnim();
  EXPECT_TRUE(world.Logged(LogLevel::Error, "UIRoleAnim Bare"));
  EXPECT_TRUE(anim->animName.empty());
}

TEST_F(RoleAnimTest, TheCycleStopsWithTheFigure) {
  tv::UIRoleAnim* anim = MakeFigure();
  anim->ActivateAnim();
  // The figure goes while idle4 is still running. The eight frames that follow cover 2 s, well
  // past the 1 s mark where the completion would have started the next choice.
  runtime().DestroyNow(&anim->GetObject());
  EXPECT_TRUE(Frames(8, 0.25)) << "a completion after the figure is gone reaches nothing";
}

// ---------------------------------------------------------------- UIRoleSkillIcon, UIRoleStar, tags

TEST_F(RoleWidgetsTest, SkillIconShowsTheMembersLevelTheIconAndTheUpgradeDot) {
  engine::Object* object = widgets.MakeUI("Skill");
  auto* icon = object->AddComponent<tv::UIRoleSkillIcon>();
  icon->txtLevel = engine::Ref<engine::Text>(widgets.MakeUI("Lv", object)->AddComponent<engine::Text>());
  icon->imgIcon = engine::Ref<engine::Image>(widgets.MakeImage("Icon", object));
  icon->imgRedPoint = engine::Ref<engine::Object>(widgets.MakeUI("Dot", object));
  tv::BaseRole role = MakeRole(10005);
  const auto skill = widgets.tables.skillList.GetSkillById(1001);
  // This has to be an ASSERT, because the row is dereferenced below and a missing one must end the
  // test here.
  ASSERT_NE(skill, nullptr);

  // The level is keyed by skill id. At level 2 with one point to spend the skill can still be
  // raised, so the dot shows.
  role.dicSkillLevel[1001] = 2;
  role.roleSkillPoint = 1;
  icon->RefreshShow(role, *skill);
  EXPECT_EQ(icon->txtLevel->GetText(), "Lv.2");
  EXPECT_EQ(SpriteName(icon->imgIcon.Get()), "skill_strike");
  EXPECT_TRUE(icon->imgRedPoint->IsActiveSelf());

  // The skill point is still there, so the dot goes out because of the level alone: 3 is the
  // maximum for this skill.
  role.dicSkillLevel[1001] = 3;
  icon->RefreshShow(role, *skill);
  EXPECT_EQ(icon->txtLevel->GetText(), "Lv.3");
  EXPECT_FALSE(icon->imgRedPoint->IsActiveSelf()) << "at its maximum level";
}

TEST_F(RoleWidgetsTest, StarRowDelayedShowsTheNewestStarTransparentWithTheLayoutRebuiltAtOnce) {
  engine::Object* row = widgets.MakeUI("Stars");
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  // With width and height left to the children and no forced expansion, each star keeps its 20
  // units and the row stays packed round its centre. The distances checked below rest on this.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto* stars = row->AddComponent<tv::UIRoleStar>();
  stars->panel = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(*row));
  for (int i = 0; i < 5; ++i) {
    engine::Object* star = widgets.MakeUI("Star" + std::to_string(i), row);
    engine::RectTransform::Of(*star)->SetSizeDelta({20, 20});
    stars->stars.emplace_back(star->AddComponent<engine::CanvasGroup>());
  }
  // The ordinary layout pass runs with this frame, which gives the five-star positions that serve
  // as the base for comparison.
  Frames(1);
  const auto x = [&](size_t i) {
    return engine::RectTransform::Of(stars->stars[i]->GetObject())->AnchoredPosition().x;
  };
  const float firstOfFive = x(0);

  // No frame runs between this call and the position checks, so the rebuild has to happen inside
  // RefreshDelay. A layout left for the next frame would still show the five-star positions.
  stars->RefreshDelay(3, true);
  std::vector<std::string> view;
  // Hidden stars give "-" and shown ones their alpha. The third star is active but at alpha 0, so
  // it already takes up its place in the row while it cannot be seen.
  for (const auto& star : stars->stars)
    view.push_back(star->GetObject().IsActiveSelf() ? std::to_string(static_cast<int>(star->Alpha())) : "-");
  EXPECT_EQ(view, (std::vector<std::string>{"1", "1", "0", "-", "-"}));
  // Five stars are 100 units wide and three are 60. Both rows are centred, so the left edge moves
  // right by (100 - 60) / 2 = 20. The first and third star are two widths apart, which is 40.
  EXPECT_FLOAT_EQ(x(0) - firstOfFive, 20.0f) << "three centred stars, placed without waiting for a frame";
  EXPECT_FLOAT_EQ(x(2) - x(0), 40.0f);

  // The delayed form left the third star at alpha 0, so the plain form has to set the alpha back
  // and not just activate the objects.
  stars->RefreshShow(5);
  for (const auto& star : stars->stars) EXPECT_FLOAT_EQ(star->Alpha(), 1.0f);
}

TEST_F(RoleWidgetsTest, RoomTagLitOrDimmedTakesTheRowsIconBackgroundAndTint) {
  tv::UIRoomTag* tag = MakeRoomTag("Tag", nullptr);
  tag->RefreshShow(2, true);
  EXPECT_EQ(SpriteName(tag->imgTag.Get()), "universal_img_role_category02");
  EXPECT_EQ(SpriteName(tag->imgBg.Get()), "universal_img_role_category_bottom01");
  EXPECT_EQ(tag->imgTag->GetColor(), tv::Util::HexToColor("ffffff"));

  // This form takes the table row itself, where the call above took the tag id. Both lead to the
  // same choice of icon, background and tint.
  tag->RefreshShow(widgets.tables.roleTagList.GetConfigRoleTag(3), false);
  EXPECT_EQ(SpriteName(tag->imgTag.Get()), "universal_img_role_category03");
  EXPECT_EQ(SpriteName(tag->imgBg.Get()), "universal_img_role_category_bottom02");
  EXPECT_EQ(tag->imgTag->GetColor(), tv::Util::HexToColor("705353"));

  tag->RefreshShow(99, true);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "tag 99"));
  EXPECT_EQ(SpriteName(tag->imgTag.Get()), "universal_img_role_category03")
      << "an unknown tag changes nothing";
  // An empty row is ignored as a whole. The call asks for lit, yet the background stays the dimmed
  // one from tag 3, so nothing was touched before the row was checked.
  tag->RefreshShow(tv::UIRoomTag::TagRow{}, true);
  EXPECT_EQ(SpriteName(tag->imgBg.Get()), "universal_img_role_category_bottom02");
}

TEST_F(RoleWidgetsTest, RoleTagShowsTheNameAndTheLitIcon) {
  engine::Object* object = widgets.MakeUI("RoleTag");
  auto* roleTag = object->AddComponent<tv::UIRoleTag>();
  roleTag->txtName = engine::Ref<engine::Text>(widgets.MakeUI("Name", object)->AddComponent<engine::Text>());
  roleTag->uiRoomTag = engine::Ref<tv::UIRoomTag>(MakeRoomTag("Icon", object));
  // RefreshTag has no lit argument: the icon inside a role tag comes out with the activated
  // background.
  roleTag->RefreshTag(widgets.tables.roleTagList.GetConfigRoleTag(4));
  EXPECT_EQ(roleTag->txtName->GetText(), "厨师");
  EXPECT_EQ(SpriteName(roleTag->uiRoomTag->imgTag.Get()), "universal_img_role_category04");
  EXPECT_EQ(SpriteName(roleTag->uiRoomTag->imgBg.Get()), tv::UIRoomTag::kActivateBg);
}

class RoleTagPanelTest : public RoleWidgetsTest {
 protected:
  RoleTagPanelTest() {
    engine::Object* object = widgets.MakeUI("TagPanel");
    panel_ = object->AddComponent<tv::UIRoleTagPanel>();
    // Copies go under this child while the template stays on the panel object. The number of
    // children here is therefore the number of pooled copies, which a later test counts.
    engine::Object* parent = widgets.MakeUI("Tags", object);
    panel_->tagsPanel = engine::Ref<engine::Transform>(&parent->GetTransform());
    tv::UIRoomTag* prototype = MakeRoomTag("TagTemplate", object);
    prototype->GetObject().SetActive(false);
    panel_->uiRoomTag = engine::Ref<tv::UIRoomTag>(prototype);
  }
  tv::UIRoleTagPanel* panel_ = nullptr;
};

TEST_F(RoleTagPanelTest, TheThreeFormsLightTheLabelsAsAsked) {
  const tv::BaseRole role = MakeRole(10001);  // labels 1, 2
  // The type of the second argument picks the meaning. A bool lights all labels or none, while an
  // int lights the label with that id.
  panel_->RefreshTags(role, true);
  EXPECT_EQ(PoolView(panel_->roomTags), (std::vector<std::string>{"universal_img_role_category01/lit",
                                                                  "universal_img_role_category02/lit"}));
  panel_->RefreshTags(role, false);
  EXPECT_EQ(PoolView(panel_->roomTags), (std::vector<std::string>{"universal_img_role_category01/dim",
                                                                  "universal_img_role_category02/dim"}));
  panel_->RefreshTags(role, 2);
  EXPECT_EQ(PoolView(panel_->roomTags), (std::vector<std::string>{"universal_img_role_category01/dim",
                                                                  "universal_img_role_category02/lit"}));
  // The int 0 names no single label and lights them all, the opposite of passing false. Changing 0
  // to false here would pick the other form and dim both tags.
  panel_->RefreshTags(role, 0);
  EXPECT_EQ(PoolView(panel_->roomTags), (std::vector<std::string>{"universal_img_role_category01/lit",
                                                                  "universal_img_role_category02/lit"}));
  // With an int first, one tag is shown without a role. The pool still holds two copies from
  // before, so the second is hidden.
  panel_->RefreshTags(3, false);
  EXPECT_EQ(PoolView(panel_->roomTags), (std::vector<std::string>{"universal_img_role_category03/dim", "-"}));
  for (const auto& tag : panel_->roomTags)
    EXPECT_EQ(tag->GetObject().Parent(), &panel_->tagsPanel->GetObject()) << "copies go under the tag parent";
}

TEST_F(RoleTagPanelTest, ShowingTwoLabelsAfterFourKeepsFourPooledTwoHidden) {
  // Member 10005 gets four labels and 10001 two, so the second refresh needs fewer tags than the
  // pool already holds.
  world.Fill(widgets.tables.roleList,
             TableText({"roleId\troleName\tlistLabel\tlistSkill\tquality\tmodelName",
                        "10005\t大副猫\t1|2|3|4\t1001\t4\tcat05", "10001\t胡须猫\t1|2\t1001\t2\tcat01"}));
  panel_->RefreshTags(MakeRole(10005), true);
  ASSERT_EQ(panel_->roomTags.size(), 4u);
  // The address is kept to show below that the same component is filled again. A rebuilt pool
  // could show the same sprites and still fail that check.
  const tv::UIRoomTag* first = panel_->roomTags[0].Get();

  panel_->RefreshTags(MakeRole(10001), true);
  EXPECT_EQ(PoolView(panel_->roomTags),
            (std::vector<std::string>{"universal_img_role_category01/lit",
                                      "universal_img_role_category02/lit", "-", "-"}));
  EXPECT_EQ(panel_->roomTags[0].Get(), first) << "reused, not made anew";
  EXPECT_EQ(panel_->tagsPanel->GetObject().Children().size(), 4u) << "hidden, never destroyed";
}

TEST_F(RoleTagPanelTest, AMemberWithoutACrewRowShowsNoTags) {
  // A known member goes first so that two tags are on show. Without that the pool would be empty
  // and the test could not tell whether old tags are hidden.
  panel_->RefreshTags(MakeRole(10001), true);
  panel_->RefreshTags(MakeRole(10999), true);
  EXPECT_EQ(PoolView(panel_->roomTags), (std::vector<std::string>{"-", "-"}));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "10999"));
}

// ---------------------------------------------------------------- UIRoomTagPanel

class RoomTagPanelTest : public RoleWidgetsTest {
 protected:
  // The panel object that gets shown and hidden is a child, separate from the object that carries
  // the component. PanelShown reads that child's own active flag.
  RoomTagPanelTest() {
    engine::Object* object = widgets.MakeUI("RoomTags");
    panel_ = object->AddComponent<tv::UIRoomTagPanel>();
    panel_->tagPanel = engine::Ref<engine::Object>(widgets.MakeUI("TagPanel", object));
    tv::UIRoomTag* prototype = MakeRoomTag("TagTemplate", object);
    prototype->GetObject().SetActive(false);
    panel_->uIRoomTag = engine::Ref<tv::UIRoomTag>(prototype);
    // One crew row per tag a room's crew may cover.
    world.Fill(widgets.tables.roleList,
               TableText({"roleId\troleName\tlistLabel", "10003\t航海猫\t3", "10004\t厨师猫\t4"}));
  }
  // A room (the fixture's row is room 2's; without it room 6's, which has none) whose seated crew carry
  // the covered tags, one member per tag (10000 + tag).
  std::shared_ptr<tv::DataBoatRoom> Room(int32_t roomType, int32_t level, std::vector<int32_t> covered,
                                         bool withRow = true) {
    auto room = std::make_shared<tv::DataBoatRoom>();
    room->roomType = roomType;
    // The index counts from zero, so 1 stands for room 2 and 5 for room 6.
    room->roomIndex = withRow ? 1 : 5;
    room->level = level;
    // This call comes before the loop, which appends to the crew list of the room's formation.
    room->InitBoatFomration();
    int32_t pos = 0;
    for (const int32_t tagId : covered)
      room->GetBoatFormation().m_listRoles.push_back({10000 + tagId, pos++});
    return room;
  }
  bool PanelShown() const { return panel_->tagPanel->IsActiveSelf(); }
  tv::UIRoomTagPanel* panel_ = nullptr;
};

TEST_F(RoomTagPanelTest, AnOrdinaryRoomLightsTheRequiredTagsItsCrewCover) {
  panel_->InitPanel(Room(2, 2, {4}));
  // InitPanel looks up the skill row, so it is already there before the first RefreshTags.
  ASSERT_NE(panel_->configRoomSkill, nullptr);
  panel_->RefreshTags();
  EXPECT_TRUE(PanelShown());
  // The row asks for tags 3 and 4, in that order. Only member 10004 is seated, so 3 is dimmed and
  // 4 is lit.
  EXPECT_EQ(PoolView(panel_->tags), (std::vector<std::string>{"universal_img_role_category03/dim",
                                                              "universal_img_role_category04/lit"}));
}

TEST_F(RoomTagPanelTest, TheCaptainRoomAndLevelOneHideThePanel) {
  for (const auto& [type, level] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 1}}) {
    // The panel is switched on again in each pass, so the hidden state must come from this pass
    // and not from the one before.
    panel_->tagPanel->SetActive(true);
    panel_->InitPanel(Room(type, level, {3}));
    panel_->RefreshTags();
    EXPECT_FALSE(PanelShown()) << type << "/" << level;
    // No copies are made at all, which differs from a pool whose tags are merely hidden.
    EXPECT_TRUE(panel_->tags.empty());
  }
}

TEST_F(RoomTagPanelTest, NoRoomSkillRowOrALevelBeyondItsTagsShowsNoTags) {
  // Two visible tags are set up first, so the cases below have something to hide.
  panel_->InitPanel(Room(2, 2, {3, 4}));
  panel_->RefreshTags();
  ASSERT_EQ(panel_->tags.size(), 2u);

  panel_->InitPanel(Room(2, 3, {3, 4}));  // the row lists two tags, so level 3 has none
  panel_->RefreshTags();
  // The panel itself stays on at level 3. Only its tags go, unlike at level one, where the whole
  // panel is hidden.
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(PoolView(panel_->tags), (std::vector<std::string>{"-", "-"}));

  log().Clear();
  panel_->InitPanel(Room(2, 2, {3, 4}, false));
  panel_->RefreshTags();
  EXPECT_EQ(PoolView(panel_->tags), (std::vector<std::string>{"-", "-"}));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "no boat_room_skill row"));

  // A null room leaves the panel as if it had not been initialised, so the refresh that follows
  // logs an error and shows nothing from the earlier room.
  panel_->InitPanel(nullptr);
  panel_->RefreshTags();
  EXPECT_TRUE(world.Logged(LogLevel::Error, "before InitPanel"));
}

}  // namespace
}  // namespace ui_window_tests
