// The battle HUD: its start from the record, pop-up texts with their clips, fonts and times, the skill
// owner's icon, HP bars, buff icons, the round counter, the speed button and the start banner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "tests/battle/BattleParts.h"

namespace battle_test {
namespace {

using ::testing::ElementsAre;

// Sprites are cut side by side from one row, at x = 0, 16, 32 and so on. The 512-pixel page holds
// 32 of them, and the names given here are what the tests compare.
std::shared_ptr<engine::SpriteAtlas> Atlas(const char* name, std::initializer_list<const char*> sprites) {
  auto page = std::make_shared<engine::Texture>(name, 512, 64);
  std::vector<std::shared_ptr<engine::Sprite>> list;
  float x = 0;
  for (const char* sprite : sprites) {
    auto cut = engine::Sprite::Cut(page, {x, 0, 16, 16}, {0.5f, 0.5f});
    cut->SetName(sprite);
    list.push_back(std::move(cut));
    x += 16;
  }
  return std::make_shared<engine::SpriteAtlas>(name, page, std::move(list));
}

std::string SpriteOf(const engine::Ref<engine::Image>& image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : "";
}

// The constructor enters a one-on-one battle, so each test begins with the HUD filled from
// `record_`. The tests then call the HUD directly and move time with Frames, without playing
// rounds, except for the start banner test.
class UIBattleWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  battle_test::Battle& battle = battle_test::AddBattle(world);
  battle_test::BattleFlow& flow = battle_test::AddBattleFlow(world);

  UIBattleWindowTest() {
    // The atlas is put in place before the battle is entered, so the HUD finds these named sprites
    // whenever it looks up a buff or role icon.
    flow.ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
        Atlas("Common_Normal", {"skill05", "skill10", "skill14", "universal_img_role04", "icon_captain_1",
                                "universal_img_role01", "icon_seaimp_1"});
    runtime().Service<engine::SceneLoader>().OpenScene("Battle");
    Frames(1);
    record_ = OneOnOne();
    flow.Manager()->EnterBattle(record_);
    // The HUD is fetched after EnterBattle; the first test asserts that it is not null before
    // using it.
    hud_ = flow.Hud();
  }

  tv::UITextInfoItem& Item(const std::vector<engine::Ref<tv::UITextInfoItem>>& items, bool left) {
    // Index 0 is the left side and 1 the right, the same order the skill items use.
    return *items[left ? 0 : 1];
  }

  tv::DataBattle record_;
  tv::UIBattleWindow* hud_ = nullptr;
};

TEST_F(UIBattleWindowTest, TheHudStartsFromTheRecordAndDropsTheIconsOfAnEarlierBattle) {
  ASSERT_NE(hud_, nullptr);
  EXPECT_EQ(hud_->txtLeftName->GetText(), "船长");
  EXPECT_EQ(hud_->txtRightName->GetText(), "海怪群");
  EXPECT_EQ(hud_->txtLeftHP->GetText(), "100/100");
  EXPECT_EQ(hud_->txtRightHP->GetText(), "50/50");
  EXPECT_EQ(hud_->imgLeftHP->FillAmount(), 1.0f);
  EXPECT_EQ(hud_->txtRound->GetText(), "50");
  EXPECT_EQ(hud_->txtRound2->GetText(), "50");

  // A buff and a changed round number leave traces of an earlier fight. Showing the HUD again must
  // drop the icon, its counter data and the child object, and put the round back to 50.
  hud_->AddBuff(true, tv::ESkillEffect::Poison, 2, tv::EAddBuffResult::Yes);
  hud_->RoundStart(49);
  Frames(1);
  hud_->Show();
  Frames(1);
  EXPECT_TRUE(hud_->dicLeftBuff.empty());
  EXPECT_TRUE(hud_->leftFighter.dicBuffData.empty());
  EXPECT_TRUE(hud_->leftBuffContent->GetObject().Children().empty());
  EXPECT_EQ(hud_->txtRound->GetText(), "50");
}

TEST_F(UIBattleWindowTest, PopUpTextsTakeTheirClipFontAndTimeFromTheTable) {
  struct Case {
    const char* what;
    std::function<void()> show;
    bool left;
    bool hp;
    const char* text;
    const char* clip;
    double seconds;
  };
  // The lambdas copy this local pointer, so they need not capture the fixture.
  const auto hud = hud_;
  // A dodge text takes the clip of its side and 2.3 s whether or not the critical flag is set. For
  // other texts the flag decides: critical ones use battle_HP_info for 2.1 s, ordinary ones
  // battle_HP_crit for 1.4 s. The clip names suggest the reverse, so check this table before
  // changing them.
  const std::vector<Case> cases = {
      {"dodge", [hud] { hud->ShowTextBuff(true, "闪避", false); }, true, false, "闪避", "battle_dodge_left",
       2.3},
      {"dodge right", [hud] { hud->ShowTextBuff(false, "闪避", true); }, false, false, "闪避",
       "battle_dodge_right", 2.3},
      {"critical effect", [hud] { hud->ShowTextBuff(false, "眩晕", true); }, false, false, "眩晕",
       "battle_HP_info", 2.1},
      {"effect", [hud] { hud->ShowTextBuff(true, "中毒", false); }, true, false, "中毒", "battle_HP_crit",
       1.4},
      {"heal", [hud] { hud->ShowTextHP(true, 12, false); }, true, true, "+12", "battle_HP_crit", 1.4},
      {"critical damage", [hud] { hud->ShowTextHP(false, -25, true); }, false, true, "-25", "battle_HP_info",
       2.1},
      {"no change", [hud] { hud->ShowTextHP(false, 0, false); }, false, true, "0", "battle_HP_crit", 1.4},
  };
  for (const Case& c : cases) {
    c.show();
    tv::UITextInfoItem& item = Item(c.hp ? hud_->hpInfoItem : hud_->buffInfoItem, c.left);
    EXPECT_TRUE(item.IsContentShown()) << c.what;
    EXPECT_EQ(item.Text(), c.text) << c.what;
    EXPECT_EQ(item.showAnimName, c.clip) << c.what;
    EXPECT_TRUE(item.showAnim->IsPlaying(c.clip)) << c.what;
    if (c.hp) {
      // Only a text with a plus sign gets the healing font. A change of 0 is printed without a
      // sign and so shares the font of damage.
      EXPECT_EQ(item.txtInfo->GetFont(), std::string(c.text)[0] == '+' ? hud_->addHPFont : hud_->decHPFont)
          << c.what;
    }
    // The text is checked 0.01 s before and 0.01 s after its time: for 1.4 s that is at 1.39 and
    // 1.41. The second step also leaves the item hidden for the next case.
    Frames(1, c.seconds - 0.01);
    EXPECT_TRUE(item.IsContentShown()) << c.what;
    Frames(1, 0.02);
    EXPECT_FALSE(item.IsContentShown()) << c.what;
  }
  // If both fonts were the same object, the font checks in the loop would pass whatever the HUD
  // picked.
  EXPECT_NE(hud_->addHPFont, hud_->decHPFont);
}

TEST_F(UIBattleWindowTest, ANewTextReplacesTheShownOneAndRestartsItsHide) {
  tv::UITextInfoItem& item = Item(hud_->hpInfoItem, false);
  hud_->ShowTextHP(false, -10, false);
  Frames(1, 1.0);
  hud_->ShowTextHP(false, -20, false);
  EXPECT_EQ(item.Text(), "-20");
  // The clock is now at 1.9 s, past the first text's hide at 1.4 s but before the second's at 1.0
  // + 1.4 = 2.4 s. The last step reaches 2.5 s, when the second must be gone.
  Frames(1, 0.9);
  EXPECT_TRUE(item.IsContentShown()) << "the first hide (1.4 s) does not cut the second short";
  Frames(1, 0.6);
  EXPECT_FALSE(item.IsContentShown());
}

TEST_F(UIBattleWindowTest, TheSkillNameShowsTheOwnersIconOnlyForCrewAndMonstersWithRows) {
  struct Case {
    int32_t roleId;
    bool icon;
    const char* bottom;
    const char* head;
  };
  // 10001 and 50001 have rows and so get a bottom and a head sprite. 10009 and 50099 are ids
  // without rows and 0 names no owner; for these the icon object is switched off and the sprites
  // stay untouched.
  for (const Case& c : {Case{10001, true, "universal_img_role04", "icon_captain_1"},
                        Case{50001, true, "universal_img_role01", "icon_seaimp_1"},
                        Case{10009, false, "", ""}, Case{50099, false, "", ""}, Case{0, false, "", ""}}) {
    tv::UISkillInfoItem& item = *hud_->skillInfoItem[0];
    // Both sprites are cleared first, otherwise the icon of the previous case could satisfy or
    // spoil the comparison.
    item.imgRoleBottom->SetSprite(nullptr);
    item.imgRoleIcon->SetSprite(nullptr);
    hud_->ShowTextSkill(true, "猛击", c.roleId);
    EXPECT_EQ(item.objRoleIcon->IsActiveSelf(), c.icon) << c.roleId;
    EXPECT_EQ(SpriteOf(item.imgRoleBottom), c.bottom) << c.roleId;
    EXPECT_EQ(SpriteOf(item.imgRoleIcon), c.head) << c.roleId;
    EXPECT_EQ(item.textInfoItem->Text(), "猛击");
    EXPECT_EQ(item.textInfoItem->showAnimName, "battle_skill_left");
  }
  // An empty skill name still plays the right side's clip and stays for about 0.9 s: shown at 0.89
  // s, hidden at 0.91 s.
  hud_->ShowTextSkill(false, "", 50001);
  EXPECT_EQ(hud_->skillInfoItem[1]->textInfoItem->showAnimName, "battle_skill_right");
  Frames(1, 0.89);
  EXPECT_TRUE(hud_->skillInfoItem[1]->textInfoItem->IsContentShown());
  Frames(1, 0.02);
  EXPECT_FALSE(hud_->skillInfoItem[1]->textInfoItem->IsContentShown());
}

TEST_F(UIBattleWindowTest, HpStaysWithinZeroAndTheMaximumAndALostSideEndsTheFight) {
  hud_->RefreshHP(true, -30);
  EXPECT_EQ(hud_->txtLeftHP->GetText(), "70/100");
  EXPECT_FLOAT_EQ(hud_->imgLeftHP->FillAmount(), 0.7f);
  // 70 + 500 is cut to the maximum of 100, and below 50 - 80 is cut to 0. The fill follows the
  // clamped value, and a side at 0 is what makes IsFighterLose true.
  hud_->RefreshHP(true, 500);
  EXPECT_EQ(hud_->txtLeftHP->GetText(), "100/100");
  EXPECT_FALSE(hud_->IsFighterLose());
  hud_->RefreshHP(false, -80);
  EXPECT_EQ(hud_->txtRightHP->GetText(), "0/50");
  EXPECT_EQ(hud_->imgRightHP->FillAmount(), 0.0f);
  EXPECT_TRUE(hud_->IsFighterLose());
}

TEST_F(UIBattleWindowTest, BuffIconsAreMadeExtendedCountedDownAndRemovedWithTheStunEndingOnTheFigures) {
  hud_->AddBuff(false, tv::ESkillEffect::Poison, 2, tv::EAddBuffResult::Yes);
  // Extending adds to the running count, 2 + 3 = 5, and keeps the one icon. The Bleed call with
  // the result No must leave neither data nor an icon, so three icons remain from five calls.
  hud_->AddBuff(false, tv::ESkillEffect::Poison, 3, tv::EAddBuffResult::ExtendTime);
  hud_->AddBuff(false, tv::ESkillEffect::Vertigo, 1, tv::EAddBuffResult::Yes);
  hud_->AddBuff(false, tv::ESkillEffect::HitRate, 4, tv::EAddBuffResult::Yes);
  hud_->AddBuff(false, tv::ESkillEffect::Bleed, 2, tv::EAddBuffResult::No);
  ASSERT_EQ(hud_->dicRightBuff.size(), 3u);
  EXPECT_EQ(hud_->rightBuffContent->GetObject().Children().size(), 3u);
  // This reference is used again after the countdown, which works because Poison still has rounds
  // left then and its icon is not removed.
  tv::UIBuffIconItem& poison = *hud_->dicRightBuff.at(tv::ESkillEffect::Poison);
  EXPECT_EQ(poison.txtDuration->GetText(), "5");
  EXPECT_EQ(SpriteOf(poison.imgBuff), "skill14");
  EXPECT_EQ(SpriteOf(hud_->dicRightBuff.at(tv::ESkillEffect::Vertigo)->imgBuff), "skill10");
  EXPECT_EQ(SpriteOf(hud_->dicRightBuff.at(tv::ESkillEffect::HitRate)->imgBuff), "skill05");
  EXPECT_FALSE(hud_->rightFighter.dicBuffData.contains(tv::ESkillEffect::Bleed));

  // The figures are put into the stun animation by hand, since AddBuff is called without playback.
  // Clearing the audio records makes the last one belong to the round ends below.
  flow.Manager()->Group(false)->PlayModelActAnim(tv::EModelActAnim::vertigo, true);
  runtime().Service<engine::AudioManager>().ClearRecords();
  hud_->RoundEndBuff(true);
  EXPECT_EQ(hud_->rightFighter.dicBuffData.at(tv::ESkillEffect::Poison), 5)
      << "only the acting side counts down";
  // Poison goes from 5 to 4. Vertigo goes from 1 to 0, so its icon is removed, the figure returns
  // to idle1 and the stun sound is stopped.
  hud_->RoundEndBuff(false);
  EXPECT_EQ(poison.txtDuration->GetText(), "4");
  EXPECT_FALSE(hud_->dicRightBuff.contains(tv::ESkillEffect::Vertigo));
  EXPECT_EQ(flow.Manager()->Group(false)->listRoleMode[0]->Skeleton()->State()->Current(0)->Name(), "idle1");
  const auto& records = runtime().Service<engine::AudioManager>().Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().call, engine::AudioCall::StopSound);
  EXPECT_EQ(records.back().cue, "battle_skill_stun");

  hud_->AddBuff(false, tv::ESkillEffect::NotHeal, 2, tv::EAddBuffResult::Yes);
  hud_->AddBuff(false, tv::ESkillEffect::Recover, 2, tv::EAddBuffResult::Yes);
  // Poison and NotHeal are removed, HitRate and Recover stay. ElementsAre also fixes the order in
  // which the dictionary is walked.
  hud_->RemoveAllDeBuff(false);
  std::vector<tv::ESkillEffect> left;
  for (const auto& [effect, count] : hud_->rightFighter.dicBuffData) left.push_back(effect);
  EXPECT_THAT(left, ElementsAre(tv::ESkillEffect::HitRate, tv::ESkillEffect::Recover));
  // The data is correct right after the call, but the child objects are counted only after a frame
  // has passed.
  Frames(1);
  EXPECT_EQ(hud_->rightBuffContent->GetObject().Children().size(), 2u);
}

TEST_F(UIBattleWindowTest, TheRoundCounterStaysSilentAt50) {
  hud_->RoundStart(49);
  EXPECT_EQ(hud_->txtRound->GetText(), "49");
  // Round 50 leaves the earlier text alone, so "49" stays until a different round is started.
  hud_->RoundStart(50);
  EXPECT_EQ(hud_->txtRound->GetText(), "49");
  hud_->RoundStart(1);
  EXPECT_EQ(hud_->txtRound->GetText(), "1");
}

TEST_F(UIBattleWindowTest, TheSpeedButtonTogglesOneAndTwoAndTheChoiceIsAppliedOnTheNextShow) {
  // This replaces the HUD's own atlas, so the sprite names do not depend on the shipped one; the
  // next test covers that.
  hud_->spriteAtlas = Atlas("UIBattleWindow", {"fighting_img_accelerate_x1", "fighting_img_accelerate_x2"});
  hud_->RefershTimeScale();
  EXPECT_EQ(SpriteOf(hud_->imgTimeScale), "fighting_img_accelerate_x1");
  flow.TapOn(hud_->btnTimeScale);
  EXPECT_EQ(tv::UIBattleWindow::curTimeScale, 2);
  EXPECT_EQ(runtime().TimeScale(), 2.0f);
  EXPECT_EQ(SpriteOf(hud_->imgTimeScale), "fighting_img_accelerate_x2");
  // The end of the battle puts the engine back to normal speed but keeps the choice of 2, which
  // the next Show applies again.
  hud_->OnBattleEnd();
  EXPECT_EQ(runtime().TimeScale(), 1.0f);
  hud_->Hide();
  hud_->Show();
  EXPECT_EQ(runtime().TimeScale(), 2.0f);
  // Besides testing the way back, this leaves the static curTimeScale at 1, so the choice does not
  // carry over into later tests.
  hud_->OnClickTimeScale();
  EXPECT_EQ(tv::UIBattleWindow::curTimeScale, 1);
  EXPECT_EQ(runtime().TimeScale(), 1.0f);
  EXPECT_EQ(SpriteOf(hud_->imgTimeScale), "fighting_img_accelerate_x1");
}

TEST_F(UIBattleWindowTest, TheShippedHudDrawsBothSpeedsFromItsOwnAtlas) {
  ASSERT_NE(hud_->spriteAtlas, nullptr);
  // Clearing the log here limits the final count to messages from drawing the two speeds.
  log().Clear();
  for (int32_t speed : {1, 2}) {
    tv::UIBattleWindow::curTimeScale = speed;
    hud_->RefershTimeScale();
    EXPECT_EQ(SpriteOf(hud_->imgTimeScale), "fighting_img_accelerate_x" + std::to_string(speed));
  }
  tv::UIBattleWindow::curTimeScale = 1;
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0u)
      << testing::PrintToString(log().Texts(engine::LogLevel::Error));
}

TEST_F(UIBattleWindowTest, TheStartBannerPlaysAfterAFifthOfASecondAndThenThePlaybackStarts) {
  record_.listRound = {tv::DataRound()};
  record_.listRound[0].roundNum = 50;
  record_.listRound[0].isDodge = 1;
  record_.winner = 2;
  // The fixture has already entered a battle with the old record, so the scene is opened and the
  // battle entered again for the changed one.
  runtime().Service<engine::SceneLoader>().OpenScene("Battle");
  Frames(1);
  flow.Manager()->EnterBattle(record_);
  runtime().Service<engine::AudioManager>().ClearRecords();
  flow.Manager()->StartBattle();
  EXPECT_TRUE(hud_->startAnim->GetObject().IsActiveSelf());
  // The entry is held because it exists as soon as the battle starts, yet begins only after its
  // delay: not at 0.19 s, but at 0.21 s. No playback cue may have come by then.
  const auto entry = hud_->startAnim->State()->Current(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Name(), "start");
  Frames(1, 0.19);
  EXPECT_FALSE(entry->IsStarted());
  Frames(1, 0.02);
  EXPECT_TRUE(entry->IsStarted());
  EXPECT_TRUE(flow.Cues().empty());
  // At 1.41 s in total the banner is hidden. As the records were cleared just before StartBattle,
  // the first one shows that the battle music is the first sound of the start.
  Frames(1, 1.2);
  EXPECT_FALSE(hud_->startAnim->GetObject().IsActiveSelf());
  const auto& records = runtime().Service<engine::AudioManager>().Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].cue, "bgm_battle");
}

}  // namespace
}  // namespace battle_test
