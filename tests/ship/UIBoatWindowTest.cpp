// The shipyard screen on its shipped templates over the ship record's world: what it shows per level,
// what refreshes the costs, the answers to a level-up request, the room animations that follow a
// level-up (and the new-ship celebration before them), the back action of one opening, and the room
// detail panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShipFixture.h"
#include "data/ConfigNeighbours.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/media/AudioManager.h"
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ResLoader.h"
#include "framework/Util.h"
#include "lobby/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "ship/UIBoatWindow.h"
#include "ship/UIChangeBoatWindow.h"
#include "tests/support/TemplateReferenceSupport.h"
#include "tests/ui/PopupTestSupport.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/UIItemDetailsWindow.h"
#include "ui/UILitAlertWindow.h"

namespace ship_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Result = tv::EBoatLevelUpResult;

// Drives the shipyard window through its public members, with the ship record, the item store and
// the event queue behind it. A test changes the data, delivers the queued events, opens the window
// and reads texts, colours and active flags back. The animation tests add listeners through
// Record() after an opening, request a level-up, run frames until the button is pressable again
// and then compare the order of the starts.
class UIBoatWindowTest : public ShipTest {
 protected:
  // The defaults let a level-up through as far as the shipyard (level 10) and the captain (level
  // 20) are concerned, so a test that wants a refusal lowers one of them. The types are registered
  // and this data is set before BootShipped() brings the screens up.
  UIBoatWindowTest() {
    tv::ship::RegisterTypes();
    tv::lobby::RegisterTypes();
    tv::ui::RegisterItemDetailsTypes();
    OwnAndLoad({10001, 10002, 10003});
    Dock(10);
    data.user().m_iLevel = 20;
    popups_.BootShipped();
  }

  // The port's shipyard at that level.
  void Dock(int32_t level) {
    auto row = std::make_shared<tv::ConfigPortBuilding>();
    row->type = static_cast<int32_t>(tv::EPortBuilding::Shipyard);
    row->level = level;
    // The lambda holds the row by shared pointer, so the row outlives this call. A second Dock()
    // replaces the whole function, and the new level counts from the next query on; other building
    // types get null.
    runtime().Service<tv::ConfigNeighbours>().portBuilding = [row](tv::EPortBuilding type) {
      return type == tv::EPortBuilding::Shipyard ? row : nullptr;
    };
  }
  // The window is looked up once and kept, so the helpers below read the same instance, shown or
  // hidden.
  tv::UIBoatWindow& Window() {
    if (!window_) window_ = ui_window_tests::ui().GetWindow<tv::UIBoatWindow>();
    EXPECT_NE(window_, nullptr);
    return *window_;
  }
  // Uses the plain Show(), which hands over no back action; tests of that action call ShowWindow()
  // themselves.
  tv::UIBoatWindow& Open() {
    Window().Show();
    Frames(1);
    return *window_;
  }
  // Stages count from 1 and the panels from 0, so stage 3 reads panels[2]. A wrong stage throws in
  // at() instead of reading past the list.
  tv::UIBoatRoomsPanel& Panel(int32_t stage) { return *Window().panels.at(static_cast<size_t>(stage - 1)); }
  // Tile 0 is the captain room, and room n sits at tile n + 1: room 2 is Tile(1, 3). The same
  // index is the room's position in the record's list.
  tv::UIBoatLevelUpRoom& Tile(int32_t stage, size_t k) { return *Panel(stage).rooms.at(k); }
  // Delivers the queued events.
  void Deliver() { ShipEvents(); }
  // Fire() only queues the event, so the delivery belongs to the helper: a test can check the
  // screen on its next line.
  void Fire(std::shared_ptr<tv::GameEventArgs> e) {
    tv::EventComponent::instance->Fire(nullptr, std::move(e));
    Deliver();
  }
  // The items are pooled and stay in the list after use, so isUse picks out those now showing. The
  // texts come in pool order, and a toast window that does not exist gives an empty list.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (auto* toasts = ui_window_tests::ui().GetWindow<tv::UILitAlertWindow>())
      for (const auto& item : toasts->listItemPool)
        if (item && item->isUse) texts.push_back(item->txtTip->GetText());
    return texts;
  }
  // Tells whether a press is taken, not how the button looks. The two differ on purpose in the
  // tests: a level-up that can't be paid greys the text and leaves the button pressable.
  bool ButtonOn() { return Window().btnLevelUp->Interactable(); }
  std::string LevelUpTextColour() { return Colour(*Window().txtLevelUp); }
  // Turns a colour back into the hex code it was made from by trying the codes the tests expect.
  // The match is exact, and "other" keeps an unlisted colour readable in a failure message.
  static std::string Colour(const engine::Text& text) {
    const engine::Color c = text.GetColor();
    for (const char* hex : {"983402", "4D4D4D", "FF0505", "78DD26", "FFFFFF", "FF382B"})
      if (tv::Util::HexToColor(hex) == c) return hex;
    return "other";
  }
  std::string Cell(size_t i) { return Window().consumptionItems.at(i)->txtCount->GetText(); }
  std::string CellColour(size_t i) { return Colour(*Window().consumptionItems.at(i)->txtCount); }
  // Replaces the level table by two rows, which makes level 2 the top level. The price of level 1
  // is a list of "item,count" pairs parted by semicolons: "10,5;999,3" gives two cost cells.
  void Costs(const char* levelOne) {
    world.Fill(data.tables->boatList,
               data_test::Table({"boatLevel\tstage\tboxMax\troomLevel\tlevelUpCondition\tlevelUpProp",
                                 std::string("1\t1\t10\t1,1,0,0,0,0,0,0,0\t0\t") + levelOne,
                                 "2\t1\t20\t2,1,1,0,0,0,0,0,0\t0\t10,5"}));
  }

  // Animation starts on the screen's skeletons and the cabin cues, in order, as "<object>:<animation>"
  // and "cue:<name>".
  void Record() {
    // The closing skeleton must stay first, because the loop below names index 0 "closing" and
    // takes the name of the others from their tile.
    std::vector<engine::UiSkeleton*> skeletons{Window().skeletonUnlock.Get()};
    // The tiles of hidden panels are recorded too: a level-up into a new stage animates a panel
    // that was not showing when the recording began.
    for (const auto& panel : Window().panels)
      for (const auto& tile : panel->rooms) skeletons.push_back(tile->skeletonLock.Get());
    for (size_t i = 0; i < skeletons.size(); ++i) {
      engine::AnimationState* state = skeletons[i]->State();
      ASSERT_NE(state, nullptr);
      // A tile's skeleton is known by its parent object, so tile 3 reports as "room3" although it
      // shows room 2.
      const std::string who = i == 0 ? "closing" : skeletons[i]->GetObject().Parent()->Name();
      // The name is captured by value since the listener outlives this pass of the loop.
      // "suo_idle" is dropped, which leaves the unlock, raise and closing effects in the list.
      // Calling Record() twice in a test would add a second listener and double the steps.
      state->OnStart().Add([this, who](engine::TrackEntry& entry) {
        if (entry.Name() != "suo_idle") steps_.push_back(who + ":" + entry.Name());
      });
    }
    // Cues played before this point, such as those of the opening, must not count.
    runtime().Service<engine::AudioManager>().ClearRecords();
  }
  // Returns the steps gathered since Record(); they add up and are not cleared. As a side effect
  // it moves the played sounds into cues_ and clears the audio records, so that repeated calls, as
  // in a RunUntil condition, do not count a cue twice.
  std::vector<std::string> Steps() {
    for (const engine::AudioRecord& record : runtime().Service<engine::AudioManager>().Records())
      if (record.call == engine::AudioCall::PlaySound) cues_.push_back(record.cue);
    runtime().Service<engine::AudioManager>().ClearRecords();
    return steps_;
  }
  // The items for one level, the screen open and recorded, the request made and its event delivered.
  void RequestLevelUp() {
    // The order matters. The items are delivered before the opening, so the costs read as paid
    // for. The recording starts after the opening, which keeps the opening's own animations out,
    // and before the request, because the first tiles start while its answer is handled.
    crew.Give(10, 5);
    Deliver();
    Open();
    Record();
    Window().OnClickLevelUp();
    Deliver();
  }
  // Frames until the button is back; false when it never came back.
  bool RunAnimations() {
    // Gives up after 200 frames of 0.05 s, ten seconds of game time. It returns true at once when
    // the button is already on, so a test that means to see an animation checks first that the
    // button went off, or compares the steps afterwards.
    return world.RunUntil([this] { return ButtonOn(); }, 200, 0.05);
  }

  // Set by its initializer, so it is ready when the constructor's body calls BootShipped().
  ui_window_tests::Popups& popups_ = ui_window_tests::AddPopups(world);
  tv::UIBoatWindow* window_ = nullptr;
  // Filled by the listeners as the animations start, whereas cues_ is filled by Steps() alone:
  // call Steps() before reading cues_.
  std::vector<std::string> steps_;
  std::vector<std::string> cues_;
};

TEST_F(UIBoatWindowTest, TheShippedTemplatesLoadAndBindEveryReferenceTheirClassesDeclare) {
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), log(), "UIBoatWindow",
      {"UIBoatWindow", "UIBoatRoomsPanel", "UIBoatLevelUpRoom", "UIBoatRoomDetailInfo",
       "UIBoatLevelUpConsumptionItem", "UIRoomTagPanel", "UIPropIcon"});
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), "UIChangeBoatWindow",
                                                       {"UIChangeBoatWindow"});
  // The lists the generic check passes over: three stage panels, stage s with s × 3 + 1 tiles.
  tv::UIBoatWindow& window = Window();
  // The sizes are asserted before the loop indexes the panels; the tile counts it expects are 4, 7
  // and 10, the captain room and three more rooms per stage.
  ASSERT_EQ(window.panels.size(), 3u);
  for (int32_t stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(window.panels[static_cast<size_t>(stage - 1)]);
    EXPECT_EQ(Panel(stage).stage, stage);
    ASSERT_EQ(Panel(stage).rooms.size(), static_cast<size_t>(stage * 3 + 1));
    for (const auto& tile : Panel(stage).rooms) EXPECT_TRUE(tile);
  }
  EXPECT_FALSE(window.uIBoatLevelUpConsumption->GetObject().IsActiveSelf()) << "the cost cell is a prototype";
  for (const char* picture : {"Boat/Texture/universal_img_boat.png", "Boat/Texture/universal_img_boat02.png"})
    EXPECT_NE(tv::ResLoader::LoadSprite(picture), nullptr) << picture;
}

// The queue waits for "showupdown"; art without it would stall the level-up for good.
TEST_F(UIBoatWindowTest, TheShippedAnimationsCarryEveryAnimationAndEventTheScreensWaitFor) {
  // Lists the events of one animation. A missing skeleton or animation yields a "<no ...>" entry
  // instead of an empty list; otherwise the IsEmpty() checks below would pass for art that isn't
  // there.
  auto events = [this](const char* skeleton, const char* animation) {
    auto data = runtime().Service<engine::AssetStore>().Load<engine::SkeletonData>(skeleton).Result();
    std::vector<std::string> names;
    const engine::SkeletonAnimation* found = data ? data->FindAnimation(animation) : nullptr;
    if (!found) return std::vector<std::string>{"<no " + std::string(animation) + ">"};
    for (const auto& event : found->events) names.push_back(event.name);
    return names;
  };
  EXPECT_THAT(events("Skeletons/UI/BoatRoomLock", "shengji"), ElementsAre("showupdown"));
  EXPECT_THAT(events("Skeletons/UI/BoatRoomLock", "jiesuo"), IsEmpty());
  EXPECT_THAT(events("Skeletons/UI/BoatRoomLock", "suo_idle"), IsEmpty());
  EXPECT_THAT(events("Skeletons/UI/BoatLevelUpDown", "jiesuo_down"), IsEmpty());
  EXPECT_THAT(events("Skeletons/UI/BoatLevelUpDown", "shengji_down"), IsEmpty());
  // The names are compared without their order, since this test asks only that the four events
  // exist.
  EXPECT_THAT(events("Skeletons/UI/BoatChangeMain", "appear"),
              ::testing::UnorderedElementsAre("click", "congratulation", "ships", "chuan"));
  EXPECT_THAT(events("Skeletons/UI/BoatChangeMain", "idle"), IsEmpty());
  EXPECT_THAT(events("Skeletons/UI/BoatChangeFrame", "appear"), IsEmpty());
  EXPECT_THAT(events("Skeletons/UI/BoatChangeFrame", "idle"), IsEmpty());
  // The skeleton data alone does not show that the tiles listen for the same name, so the screen
  // is opened and its warnings are searched for it.
  Open();
  EXPECT_FALSE(world.Logged(engine::LogLevel::Warning, "showupdown"))
      << "the tiles' listener finds its event";
}

TEST_F(UIBoatWindowTest, EachLevelShowsItsStagePanelClassBoxesTilesAndTheTopLevelHidesTheCosts) {
  struct Case {
    int32_t level;
    int32_t stage;
    const char* type;
    const char* box;
    bool top;
  };
  // One level from each stage; 6 is the top level, where panelMax takes the place of the normal
  // and the cost panels.
  for (const Case& c : {Case{1, 1, "小型帆船", "10", false}, Case{3, 2, "中型帆船", "30", false},
                        Case{6, 3, "大型帆船", "60", true}}) {
    SCOPED_TRACE(c.level);
    data.boat().SetBoatLevel(c.level, tv::ERefresh::Yes);
    Deliver();
    tv::UIBoatWindow& window = Open();
    EXPECT_EQ(window.txtLevel->GetText(), "Lv." + std::to_string(c.level));
    EXPECT_EQ(window.txtBoatType->GetText(), c.type);
    EXPECT_EQ(window.txtBoxMax->GetText(), c.box);
    for (int32_t stage = 1; stage <= 3; ++stage)
      EXPECT_EQ(Panel(stage).GetObject().IsActiveSelf(), stage == c.stage) << "panel " << stage;
    EXPECT_EQ(window.panelMax->IsActiveSelf(), c.top);
    EXPECT_EQ(window.panelNormal->IsActiveSelf(), !c.top);
    EXPECT_EQ(window.panelConsumption->IsActiveSelf(), !c.top);
    // Hidden between the cases, so that the next Open() is a new showing and not a Show() on a
    // window already up.
    window.Hide();
    Frames(1);
  }
}

TEST_F(UIBoatWindowTest, TilesShowSeatsLocksWithTheirOpeningLevelAndTheTagsOfFullGrownRooms) {
  Open();
  // Level 1: captain room, rooms 0 and 1 with one seat each, room 2 opens at level 2, room 3 at level 3.
  tv::UIBoatLevelUpRoom& captain = Tile(1, 0);
  EXPECT_EQ(captain.txtLevel->GetText(), "Lv.1");
  EXPECT_EQ(captain.txtMaxRoleCount->GetText(), "/1");
  EXPECT_FALSE(captain.uiRoomTagPanel->GetObject().IsActiveSelf());
  tv::UIBoatLevelUpRoom& locked = Tile(1, 3);
  EXPECT_TRUE(locked.panelLock->IsActiveSelf());
  EXPECT_FALSE(locked.panelUnlock->IsActiveSelf());
  EXPECT_TRUE(locked.skeletonLock->GetObject().IsActiveSelf());
  EXPECT_EQ(locked.txtTips->GetText(), "船只等级2");

  // The top level belongs to stage 3, so the window is shown again and the checks move from the
  // first panel to the third.
  data.boat().SetBoatLevel(6, tv::ERefresh::Yes);
  Deliver();
  Window().Hide();
  Frames(1);
  Open();
  // The seat count is read from the record rather than written down, so the test does not depend
  // on how the crew was seated. List position 1 and tile 1 are the same room.
  const std::vector<int32_t> seated = data.boat().GetBoatRoom(1)->GetRoleIds();
  tv::UIBoatLevelUpRoom& grown = Tile(3, 1);
  EXPECT_EQ(grown.txtLevel->GetText(), "Lv.3");
  EXPECT_EQ(grown.txtRoleCount->GetText(), std::to_string(seated.size()));
  EXPECT_EQ(grown.txtMaxRoleCount->GetText(), "/3");
  EXPECT_EQ(Colour(*grown.txtRoleCount), "FF382B") << "not full";
  EXPECT_TRUE(grown.uiRoomTagPanel->GetObject().IsActiveSelf());
  EXPECT_FALSE(grown.skeletonLock->GetObject().IsActiveSelf());
}

// An account change replaces the ship record: the tiles bound on the first showing follow the new one.
TEST_F(UIBoatWindowTest, TilesFollowTheShipRecordThatReplacedTheOneTheyWereFirstBoundTo) {
  Open();
  EXPECT_TRUE(Tile(1, 3).panelLock->IsActiveSelf()) << "room 2 opens at level 2";
  Window().Hide();
  Frames(1);
  // The record is swapped while the window is hidden, so it is the next opening that has to bind
  // the tiles again.
  auto replaced = std::make_shared<tv::DataCenterBoat>();
  tv::DataCenter::instance->SetBoatRecord(replaced);
  replaced->Load();
  replaced->SetBoatLevel(2, tv::ERefresh::Yes);
  Deliver();
  Open();
  // Compares the object itself: the tile must hold the new record's room, not merely show a text
  // that fits it.
  EXPECT_EQ(Tile(1, 3).mRoom.get(), replaced->GetBoatRoom(3));
  EXPECT_FALSE(Tile(1, 3).panelLock->IsActiveSelf());
  EXPECT_EQ(Tile(1, 3).txtLevel->GetText(), "Lv.1");
}

TEST_F(UIBoatWindowTest, CostsReadOwnedAgainstNeededAndFollowItemChangesWhileShown) {
  // A price of 2000 reaches the shortened form. 1500 owned reads "1.5k"; 2000 reads "2.0k" as the
  // owned amount but "2k" as the needed one, which drops the empty decimal.
  Costs("10,2000");
  crew.Give(10, 1500);
  Deliver();
  Open();
  ASSERT_EQ(Window().consumptionItems.size(), 1u);
  EXPECT_EQ(Cell(0), "1.5k/2k");
  EXPECT_EQ(CellColour(0), "FF0505");
  EXPECT_EQ(LevelUpTextColour(), "4D4D4D");
  EXPECT_TRUE(ButtonOn()) << "the button stays pressable";

  // 1500 and 500 make exactly 2000, so this also fixes the boundary: owning just the price is
  // enough.
  crew.Give(10, 500);
  Deliver();
  EXPECT_EQ(Cell(0), "2.0k/2k");
  EXPECT_EQ(CellColour(0), "78DD26");
  EXPECT_EQ(LevelUpTextColour(), "983402");

  // A tap on a cost cell opens the details of its item. They are hidden again, with frames to
  // finish, before the screen itself is hidden.
  Window().consumptionItems[0]->btnConsume->onClick.Invoke();
  auto* details = ui_window_tests::ui().GetWindow<tv::UIItemDetailsWindow>();
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(details->IsVisible());
  details->Hide();
  Frames(10);

  Window().Hide();
  Frames(1);
  // Leaves 1000 of the item. Were the change handler still attached, the cell would now show the
  // smaller amount.
  data.props().DescProp(10, 1000, 0, tv::PropSource::None);
  Deliver();
  EXPECT_EQ(Cell(0), "2.0k/2k") << "no handler while hidden";
}

TEST_F(UIBoatWindowTest, APlayerLevelUpRefreshesTheButtonButAnExperienceGainWithoutOneDoesNot) {
  data.boat().SetBoatLevel(2, tv::ERefresh::Yes);  // "1,5;2,10": a captain of level 10
  crew.Give(10, 5);
  // One level short of what the row asks, with the items already there, so that the captain's
  // level alone decides the colour.
  data.user().m_iLevel = 9;
  Deliver();
  Open();
  EXPECT_EQ(LevelUpTextColour(), "4D4D4D");
  EXPECT_EQ(Window().txtConditions->GetText(), "需要：10级船长");

  // The record now meets the condition, but the view must not notice yet. The first event carries
  // 10 as both the old and the new level and is passed over; the second goes from 9 to 10 and
  // refreshes.
  data.user().m_iLevel = 10;
  Fire(tv::UserExpEventArgs::Create(50, 10, 10));
  EXPECT_EQ(LevelUpTextColour(), "4D4D4D") << "no level change: no refresh";
  EXPECT_TRUE(Window().txtConditions->GetObject().IsActiveSelf());
  Fire(tv::UserExpEventArgs::Create(0, 9, 10));
  EXPECT_EQ(LevelUpTextColour(), "983402");
  EXPECT_FALSE(Window().txtConditions->GetObject().IsActiveSelf());
}

TEST_F(UIBoatWindowTest, ACostItemWithoutAnItemRowShowsNoFrameAndLogsOneLine) {
  // Item 999 has no row. Its cell must still appear with its count, "0/3", and only the frame
  // picture stays empty.
  Costs("10,5;999,3");
  log().Clear();
  Open();
  ASSERT_EQ(Window().consumptionItems.size(), 2u);
  tv::UIBoatLevelUpConsumptionItem& unknown = *Window().consumptionItems[1];
  EXPECT_EQ(unknown.imgBottom->GetSprite(), nullptr);
  EXPECT_EQ(unknown.txtCount->GetText(), "0/3");
  EXPECT_EQ(world.CountLogged(engine::LogLevel::Error, "999"), 1u);
}

// -1 (the top level) has nothing to tell: the button is hidden there, and a stray request stays silent.
TEST_F(UIBoatWindowTest, ARefusedLevelUpToastsItsReasonAndTheTopLevelToastsNothing) {
  // dock, captain and items are the three things a level-up asks for, each set afresh per case;
  // result is the record's own answer and toasts what the player sees of it.
  struct Case {
    int32_t level;
    int32_t dock;
    int32_t captain;
    int32_t items;
    Result result;
    std::vector<std::string> toasts;
  };
  // The first three rows each break one condition and meet the other two, so the toast can't come
  // from a neighbouring check. The last row meets the three but stands at level 6, which has no
  // next level.
  const std::vector<Case> cases = {
      {2, 10, 20, 0, Result::NoProp, {"所需材料不足"}},
      {2, 4, 20, 5, Result::DockLevel, {"船坞等级不足"}},
      {2, 10, 9, 5, Result::UserLevel, {"船长等级不足"}},
      {6, 10, 20, 5, Result::MaxLevel, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.result));
    data.boat().SetBoatLevel(c.level, tv::ERefresh::Yes);
    Dock(c.dock);
    data.user().m_iLevel = c.captain;
    // What the case before left is taken away first, which makes c.items the total held and not an
    // addition to it.
    if (const int32_t held = data.props().GetPropCount(10))
      data.props().DescProp(10, held, 0, tv::PropSource::None);
    crew.Give(10, c.items);
    Deliver();
    Open();
    // The record can be asked ahead of the window because a refusal leaves the level as it was;
    // the window's own request then gets the same answer.
    ASSERT_EQ(data.boat().BoatLevelUp(tv::ERefresh::No), c.result) << "the case sets up its answer";
    if (Window().btnLevelUp->GetObject().IsActiveInTree())
      popups_.windows.TapOn(*Window().btnLevelUp);  // pressable whatever its look
    else
      Window().OnClickLevelUp();  // at the top level the button is hidden: a stray request
    EXPECT_EQ(Toasts(), c.toasts);
    EXPECT_EQ(data.boat().GetBoatLevel(), c.level);
    Window().Hide();
    world.Frames(40);  // the toasts run out
  }
}

TEST_F(UIBoatWindowTest, ALevelThatUnlocksAndRaisesRoomsPlaysUnlocksThenRaisesThenTheUnlockClosing) {
  RequestLevelUp();  // level 2 opens room 2 (tile 3) and raises room 0 (tile 1)
  EXPECT_FALSE(ButtonOn()) << "off from the answer on";
  EXPECT_EQ(Window().txtLevel->GetText(), "Lv.2");
  ASSERT_TRUE(RunAnimations());
  // Unlocks go before raises whatever the room order: tile 3 starts ahead of tile 1. This Steps()
  // call also fills cues_ for the check below.
  EXPECT_THAT(Steps(), ElementsAre("room3:jiesuo", "room1:shengji", "closing:jiesuo_down"));
  // The first tiles start within the answer, before its hull cue.
  EXPECT_THAT(cues_, ElementsAre("ui_ship_cabin_unlock", "ui_ship_hull_upgrade", "ui_ship_cabin_upgrade"));
  EXPECT_TRUE(Window().objUnlock->IsActiveSelf());
  EXPECT_FALSE(Window().objLevelUp->IsActiveSelf());
  EXPECT_EQ(Tile(1, 3).txtLevel->GetText(), "Lv.1");
  EXPECT_FALSE(Tile(1, 3).skeletonLock->GetObject().IsActiveSelf()) << "the unlock effect hides at its end";
}

TEST_F(UIBoatWindowTest, ALevelThatOnlyRaisesRoomsGoesOnAtShowUpDownAndClosesWithTheLevelUpCaption) {
  data.boat().SetBoatLevel(5, tv::ERefresh::Yes);  // level 6 raises rooms 2 to 8
  RequestLevelUp();
  // Held at the level-up effects: the closing starts at their "showupdown", before they end.
  world.RunUntil([this] { return !Steps().empty() && steps_.back() == "closing:shengji_down"; }, 200, 0.05);
  EXPECT_TRUE(Tile(3, 9).skeletonLock->GetObject().IsActiveSelf()) << "the last tile's effect still runs";
  ASSERT_TRUE(RunAnimations());
  // Tiles are named one above their room, so rooms 2 to 8 give "room3" to "room9", seven starts in
  // room order, and then the closing. The seven raises share a single cabin cue.
  std::vector<std::string> expected;
  for (int32_t room = 2; room <= 8; ++room)
    expected.push_back("room" + std::to_string(room + 1) + ":shengji");
  expected.push_back("closing:shengji_down");
  EXPECT_EQ(Steps(), expected);
  EXPECT_THAT(cues_, ElementsAre("ui_ship_cabin_upgrade", "ui_ship_hull_upgrade"));
  EXPECT_TRUE(Window().objLevelUp->IsActiveSelf());
  EXPECT_FALSE(Window().objUnlock->IsActiveSelf());
}

TEST_F(UIBoatWindowTest, ALevelThatRaisesNoRoomGivesTheButtonBackAtOnce) {
  world.Fill(data.tables->boatList,
             data_test::Table({"boatLevel\tstage\tboxMax\troomLevel\tlevelUpCondition\tlevelUpProp",
                               "1\t1\t10\t1,1,0,0,0,0,0,0,0\t0\t10,5", "2\t1\t15\t1,1,0,0,0,0,0,0,0\t0\t10,5",
                               "3\t1\t20\t2,1,1,0,0,0,0,0,0\t0\t10,5"}));
  // Levels 1 and 2 have the same room levels in this table and differ in boxMax alone, 10 against
  // 15. The third row keeps level 2 from being the top level, where the button is hidden.
  RequestLevelUp();
  EXPECT_TRUE(ButtonOn());
  EXPECT_EQ(Window().txtBoxMax->GetText(), "15");
  // Gives a wrongly queued animation time to start before the list is found empty.
  Frames(30);
  EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(UIBoatWindowTest, ANewStageCelebratesTheBiggerShipClosesOnlyAfterClickThenAnimatesTheNewPanel) {
  // Level 2 asks for a captain of level 10, so 10 is just enough.
  data.boat().SetBoatLevel(2, tv::ERefresh::Yes);
  data.user().m_iLevel = 10;
  RequestLevelUp();  // level 3: stage 2, raises room 1 and opens room 3
  EXPECT_TRUE(Panel(2).GetObject().IsActiveSelf());
  EXPECT_FALSE(Panel(1).GetObject().IsActiveSelf());
  auto* celebration = ui_window_tests::ui().GetWindow<tv::UIChangeBoatWindow>();
  ASSERT_NE(celebration, nullptr);
  EXPECT_TRUE(celebration->IsVisible());
  EXPECT_EQ(celebration->txtShips->GetText(), "提升为中型帆船");
  ASSERT_NE(celebration->imgBoat->GetSprite(), nullptr);
  EXPECT_EQ(celebration->imgBoat->GetSprite()->Name(), "Boat/Texture/universal_img_boat02.png");
  // Text and picture are already filled in but stay hidden until the celebration's animation
  // reaches the events that show them.
  EXPECT_FALSE(celebration->txtShips->GetObject().IsActiveSelf());
  EXPECT_FALSE(celebration->imgBoat->GetObject().IsActiveSelf());

  popups_.windows.TapOn(*celebration->btnClose);
  EXPECT_TRUE(celebration->IsVisible()) << "the mask takes the tap before \"click\"";
  // Called directly to get past the mask: the window itself must refuse to close before "click",
  // not just the tap.
  celebration->OnClickClose();
  EXPECT_TRUE(celebration->IsVisible()) << "and the close itself waits for it";
  EXPECT_TRUE(celebration->mask->IsActiveSelf());
  EXPECT_FLOAT_EQ(celebration->txtClose->Alpha(), 0);
  // The mask goes when the running animation fires "click", so frames are run up to that point
  // rather than for a fixed time.
  ASSERT_TRUE(world.RunUntil([&] { return !celebration->mask->IsActiveSelf(); }, 100, 0.05));
  EXPECT_TRUE(celebration->txtShips->GetObject().IsActiveSelf());
  EXPECT_TRUE(celebration->imgBoat->GetObject().IsActiveSelf());
  EXPECT_TRUE(celebration->txtCongratulations->GetObject().IsActiveSelf());
  Frames(5);
  EXPECT_FLOAT_EQ(celebration->txtClose->Alpha(), 1) << "faded in over 0.2 s";
  EXPECT_THAT(Steps(), IsEmpty()) << "the rooms wait for the close";

  // Closing is what starts the rooms. Level 3 opens room 3 (tile 4) and raises room 1 (tile 2),
  // both on the panel of stage 2.
  popups_.windows.TapOn(*celebration->btnClose);
  ASSERT_TRUE(RunAnimations());
  EXPECT_FALSE(celebration->IsVisible());
  EXPECT_THAT(Steps(), ElementsAre("room4:jiesuo", "room2:shengji", "closing:jiesuo_down"));
}

TEST_F(UIBoatWindowTest, TheCelebrationShowsTheShipOfTheStageAndLeavesOtherStagesAsTheyAre) {
  auto* celebration = ui_window_tests::ui().GetWindow<tv::UIChangeBoatWindow>();
  ASSERT_NE(celebration, nullptr);
  struct Case {
    int32_t level;
    const char* text;
    const char* picture;
  };
  // The order of the cases is part of the test. Level 5 sets the ship of stage 3, level 1 has no
  // celebration of its own and must keep that text and picture, and level 3 then replaces them.
  for (const Case& c : {Case{5, "提升为大型帆船", "Boat/Texture/universal_img_boat.png"},
                        Case{1, "提升为大型帆船", "Boat/Texture/universal_img_boat.png"},
                        Case{3, "提升为中型帆船", "Boat/Texture/universal_img_boat02.png"}}) {
    SCOPED_TRACE(c.level);
    data.boat().SetBoatLevel(c.level, tv::ERefresh::Yes);
    Deliver();
    int closed = 0;
    celebration->ShowWindow([&] { ++closed; });
    EXPECT_EQ(celebration->txtShips->GetText(), c.text);
    ASSERT_NE(celebration->imgBoat->GetSprite(), nullptr);
    EXPECT_EQ(celebration->imgBoat->GetSprite()->Name(), c.picture);
    // Hands the window the event its animation would fire, so the close is allowed without running
    // the frames.
    celebration->SKGHandleEvent("click");
    celebration->OnClickClose();
    EXPECT_EQ(closed, 1);
    Frames(10);
  }
}

TEST_F(UIBoatWindowTest, ALevelUpWhileHiddenShowsAtTheNextShowWithoutAnimation) {
  Open();
  Record();
  Window().Hide();
  Frames(1);
  crew.Give(10, 5);
  // Raised through the record, since the window is hidden and has no part in the request. The
  // listeners of Record() stay on the skeletons and would report an animation at either moment.
  ASSERT_EQ(data.boat().BoatLevelUp(tv::ERefresh::Yes), Result::Done);
  Deliver();
  Open();
  EXPECT_EQ(Window().txtLevel->GetText(), "Lv.2");
  EXPECT_EQ(Tile(1, 3).txtLevel->GetText(), "Lv.1");
  EXPECT_TRUE(ButtonOn());
  Frames(30);
  EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(UIBoatWindowTest, BackRunsTheActionOfThisOpeningOnlyAndHideDropsIt) {
  int backs = 0;
  // ShowWindow() takes the action for this one opening, here a counter.
  Window().ShowWindow([&] { ++backs; });
  Frames(1);
  Window().OnClickBack();
  EXPECT_EQ(backs, 1);
  // Holds both when the window is already gone and while its hide animation runs.
  EXPECT_FALSE(Window().IsVisible() && !Window().IsHideAnimationPlaying());
  Frames(10);

  Window().ShowWindow([&] { ++backs; });
  Frames(1);
  Window().Hide();
  Frames(10);
  // Opened without an action after an opening that had one and was hidden unused. A kept action
  // would raise the count to 2.
  Window().Show();  // the port's opening
  Frames(1);
  Window().OnClickBack();
  EXPECT_EQ(backs, 1) << "the formation screen's action went with the Hide";
}

TEST_F(UIBoatWindowTest, TheRoomDetailTellsTheNextRaiseOrThatTheRoomIsFullGrown) {
  Open();
  tv::UIBoatRoomDetailInfo& detail = *Window().uiRoomDetailInfo;
  // The panel is hidden by its alpha and not switched off, so the checks read 0 and 1 instead of
  // an active flag.
  EXPECT_FLOAT_EQ(detail.roomDetailInfo->Alpha(), 0);
  struct Case {
    int32_t level;
    int32_t stage;
    size_t tile;
    const char* tips;
    bool skillTips;
  };
  // Room 0 is level 1 at ship level 1 and reaches level 2 first at ship level 2; at level 6 it is 3.
  for (const Case& c : {Case{1, 1, 0, "当前已满级", false}, Case{1, 1, 1, "下次升级;船坞等级2", false},
                        Case{6, 3, 1, "当前已满级", true}}) {
    SCOPED_TRACE(c.tile);
    data.boat().SetBoatLevel(c.level, tv::ERefresh::Yes);
    Deliver();
    Window().Hide();
    Frames(1);
    Open();
    // Goes through the button on the tile's own object, so the wiring from the tile to the shared
    // detail panel is tested too.
    Tile(c.stage, c.tile).GetObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(detail.roomDetailInfo->Alpha(), 1);
    EXPECT_EQ(detail.txtLevelUpTips->GetText(), c.tips);
    EXPECT_EQ(detail.txtSkillTips->GetObject().IsActiveSelf(), c.skillTips);
    detail.btnClose->onClick.Invoke();
    EXPECT_FLOAT_EQ(detail.roomDetailInfo->Alpha(), 0);
  }
}

}  // namespace
}  // namespace ship_test
