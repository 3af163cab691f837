// The item popup as shipped: the item and the crew fragment shown, the where-to-get rows and their
// jumps, the amount selector with typed, clicked and held changes, the use buttons, closing, and a
// template that lacks some of its parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ItemDetailsTestSupport.h"
#include "MadeByNameTestSupport.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputInjector.h"
#include "lobby/UIJumpGuideWindow.h"
#include "progression/UIShopWindow.h"
#include "support/ToastSupport.h"
#include "support/WindowListSupport.h"
#include "ui/UIIgnoreRaycastAll.h"
#include "ui/UIItemDetailsAccessItem.h"
#include "ui/UIItemDetailsWindow.h"

namespace ui_window_tests {
namespace {

using engine::LogLevel;
using tv::UIItemDetailsWindow;
using ui_register_tests::ExpectMadeByName;
using Calls = std::vector<std::string>;

// Gives "(none)" both for an unset image and for an image without a sprite, so a failed comparison
// prints a readable name instead of dereferencing null.
std::string SpriteOf(const engine::Ref<engine::Image>& image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : "(none)";
}

// Fixture for the popup on its shipped template. Tests drive it through Open, real taps or direct
// handler calls, then read its public fields; calls_ collects what the goto callback saw, so an
// empty calls_ means that no jump was started.
class UIItemDetailsWindowTest : public ItemDetailsTest {
 protected:
  UIItemDetailsWindowTest() {
    BootShipped();
    // The shop has no template yet: a bare window stands in for it.
    testing_support::ListBareWindow<tv::UIShopWindow>(runtime()).GetObject().SetActive(false);
    window_ = ui().GetWindow<UIItemDetailsWindow>();
    // A constructor cannot use the fatal ASSERT macros, as they return a value-less result, so a
    // missing popup is recorded as a plain failure.
    if (!window_) ADD_FAILURE() << "the shipped popup did not load";
  }

  // Opens the popup and lets its opening finish; the goto callback notes "goto" and whether the popup
  // was already closing.
  void Open(int32_t itemId, int32_t count = 0, int32_t roleId = 0) {
    window_->ShowWindow(
        itemId, count,
        [this] {
          // "goto!" marks a callback that ran while the popup was still fully open. Expecting
          // exactly {"goto"} thus checks the order, closing before jumping, as well as the number
          // of calls.
          calls_.push_back(window_->IsHideAnimationPlaying() || !window_->IsVisible() ? "goto" : "goto!");
        },
        roleId);
    Frames(4);
  }
  // at() throws on a missing row, so a wrong index ends the test with an error instead of reading
  // past the list.
  tv::UIItemDetailsAccessItem& Row(size_t i) { return *window_->mAccessList.at(i); }
  std::string Amount() { return window_->inputAmount->GetText(); }
  static bool Active(const engine::Component& c) { return c.GetObject().IsActiveSelf(); }
  bool ShopShown() { return ui().IsWindowVisible<tv::UIShopWindow>(); }

  UIItemDetailsWindow* window_ = nullptr;
  Calls calls_;
};

// ---------------------------------------------------------------- what is shown

TEST_F(UIItemDetailsWindowTest, TheGenericFragmentShowsTheCrewsFragmentButKeepsItsOwnId) {
  // Item 10 is the generic fragment, and role 10001 swaps in the name, note and icon of that crew
  // member's fragment. The id reported by GetPropId stays 10, the one passed in.
  Open(10, 5, 10001);
  ASSERT_TRUE(window_->IsVisible());
  EXPECT_EQ(window_->txtPropName->GetText(), "胡须猫碎片");
  EXPECT_EQ(window_->txtPropNote->GetText(), "集齐可招募胡须猫");
  EXPECT_EQ(SpriteOf(window_->imgPropFrame), "universal_img_role03");
  // The crew node and the plain item icon exclude each other: one is switched on and the other
  // off.
  EXPECT_TRUE(window_->roleNode->IsActiveSelf());
  EXPECT_FALSE(Active(*window_->imgPropIcon));
  EXPECT_EQ(SpriteOf(window_->imgRoleFrame), "fragments_purple");
  EXPECT_EQ(SpriteOf(window_->imgRoleIcon), "icon_cat01_1") << "the square head";
  EXPECT_TRUE(Active(*window_->txtPropAmount));
  EXPECT_EQ(window_->txtPropAmount->GetText(), "5");
  EXPECT_EQ(window_->GetPropId(), 10);

  ASSERT_EQ(window_->mAccessList.size(), 1u);
  EXPECT_EQ(Row(0).txtName->GetText(), "前往商店");
  TapOn(Row(0));
  EXPECT_EQ(calls_, (Calls{"goto"})) << "closing first";
  // The shop is up right after the tap, while the popup needs further frames to finish closing.
  EXPECT_TRUE(ShopShown());
  Frames(4);
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(UIItemDetailsWindowTest, DiamondsOpenTheDiamondGoodsAndCountZeroHidesTheCount) {
  Open(2, 0);
  EXPECT_FALSE(Active(*window_->txtPropAmount));
  EXPECT_FALSE(window_->roleNode->IsActiveSelf());
  EXPECT_TRUE(Active(*window_->imgPropIcon));
  EXPECT_EQ(SpriteOf(window_->imgPropIcon), "icon2");
  EXPECT_EQ(SpriteOf(window_->imgPropFrame), "universal_img_role04");
  TapOn(Row(0));
  EXPECT_EQ(calls_, (Calls{"goto"}));
  EXPECT_TRUE(ShopShown());
}

TEST_F(UIItemDetailsWindowTest, AnUnknownItemLogsAndLeavesThePopupClosed) {
  // Opens a valid item first, so that the failed show has a visible popup to close.
  Open(5);
  ASSERT_TRUE(window_->IsVisible());
  window_->ShowWindow(999, 1, {}, 0);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "道具配置不存在 itemId =999"));
  EXPECT_FALSE(window_->IsVisible()) << "closed at once, without a closing";
  EXPECT_FALSE(Locked());
  Frames(2);
  EXPECT_FALSE(window_->IsVisible());

  log().Clear();
  window_->ShowWindow(10, 1, {}, 10002);
  // Compares the whole list of errors, so exactly one message is allowed. The log was cleared just
  // before to drop the one for 999.
  EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{"道具配置不存在 itemId =10"})
      << "the item id as passed, not the fragment looked up";
  EXPECT_FALSE(window_->IsVisible());
}

// ---------------------------------------------------------------- where-to-get rows

TEST_F(UIItemDetailsWindowTest, RowsAreReusedAndTheSurplusDeactivated) {
  Open(5);
  ASSERT_EQ(window_->mAccessList.size(), 5u);
  // Keeps the objects themselves, since equal labels could not tell a reused row from a newly made
  // one.
  std::vector<engine::Object*> objects;
  for (size_t i = 0; i < 5; ++i) {
    objects.push_back(&Row(i).GetObject());
    EXPECT_TRUE(objects.back()->IsActiveSelf());
  }
  EXPECT_EQ(Row(4).txtName->GetText(), "前往船员");
  EXPECT_FALSE(window_->accessItemClone->GetObject().IsActiveSelf()) << "the template row stays hidden";

  Open(6);
  // Item 5 has five jump ids and item 6 has three, so rows 3 and 4 are switched off but stay in
  // mAccessList. Its size is the most rows needed so far, not the number on show.
  ASSERT_EQ(window_->mAccessList.size(), 5u) << "no new rows";
  const Calls labels{"前往试炼", "前往面包房", "前往银行"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(&Row(i).GetObject(), objects[i]);
    EXPECT_TRUE(objects[i]->IsActiveSelf());
    EXPECT_EQ(Row(i).txtName->GetText(), labels[i]);
  }
  EXPECT_FALSE(objects[3]->IsActiveSelf());
  EXPECT_FALSE(objects[4]->IsActiveSelf());
  EXPECT_TRUE(window_->accessRootNode->IsActiveSelf());

  Open(7);
  EXPECT_FALSE(window_->accessRootNode->IsActiveSelf()) << "no jump ids: no section";
}

TEST_F(UIItemDetailsWindowTest, ARowWithoutAJumpRowIsEmptyLogsItsIdAndIgnoresClicks) {
  Open(8);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "UIItemDetailsAccessItem: no jump row for jumpId 13"));
  // Jump id 13 has no configuration, yet its row is made and kept, with a null mConfigJump that
  // the click handler has to check.
  ASSERT_EQ(window_->mAccessList.size(), 1u);
  EXPECT_EQ(Row(0).mConfigJump, nullptr);
  EXPECT_EQ(Row(0).txtName->GetText(), "");
  TapOn(Row(0));
  EXPECT_TRUE(calls_.empty()) << "not even closing";
  EXPECT_TRUE(window_->IsVisible());

  // A row bound before keeps nothing of its old jump.
  Open(6);
  // Rebinds a row that held a working jump. Label and configuration must both be cleared, or the
  // click below would still follow the old jump.
  Row(0).RefreshShow(13, window_);
  EXPECT_EQ(Row(0).txtName->GetText(), "");
  Row(0).OnClickGoto();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(UIItemDetailsWindowTest, EachJumpIdClosesThePopupThenJumps) {
  // The fixture locks the port, the three dungeon types and the trials, each behind its own note, so
  // each of those jumps ends with the note of the gate it reached; the tab jumps: JumpManagerTest.
  struct Case {
    int32_t jumpId;
    Calls calls;
    // Empty by default: the jump is expected to raise no toast.
    Calls toasts = {};
    bool shop = false;
  };
  const Case cases[] = {
      {1, {"goto"}, {kIslandLocked}},   {3, {"goto"}, {kPiratesLocked}}, {6, {"goto"}, {}, true},
      {7, {"goto"}, {kTreasureLocked}}, {8, {"goto"}, {kTrialsLocked}},  {9, {"goto"}, {kPortLocked}},
      {10, {"goto"}, {kPortLocked}},    {11, {"goto"}, {kPortLocked}},   {12, {"goto"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jumpId);
    // The previous case closed the popup, so it is opened afresh. Item 5 is just a carrier; its
    // first row is then rebound to the id under test, which spares an item for each jump.
    Open(5);
    calls_.clear();
    Row(0).RefreshShow(c.jumpId, window_);
    Row(0).OnClickGoto();
    EXPECT_EQ(calls_, c.calls);
    EXPECT_EQ(testing_support::ShownToasts(), c.toasts);
    EXPECT_EQ(ShopShown(), c.shop);
    // Hides the shop again, or the case after jump 6 would find it shown and fail.
    ui().HideWindow<tv::UIShopWindow>();
    Frames(30);  // the toast runs out
  }
}

// ---------------------------------------------------------------- amount selector

TEST_F(UIItemDetailsWindowTest, TheButtonsKeepTheAmountBetweenOneAndTheCountOwned) {
  Open(5);
  EXPECT_TRUE(window_->amountSelectionObj->IsActiveSelf());
  // The count owned is the upper limit of the selector: 3 for item 5.
  EXPECT_EQ(window_->OwnedCount(), 3);
  EXPECT_EQ(Amount(), "1");
  struct Step {
    engine::Component* button;
    const char* amount;
  };
  engine::Component* plus = window_->btnPlus.Get();
  engine::Component* minus = window_->btnMinus.Get();
  engine::Component* min = window_->btnMin.Get();
  engine::Component* max = window_->btnMax.Get();
  // Starting from 1: plus gives 2, 3 and then stays at 3; min gives 1 and minus cannot go below
  // it; max gives 3, minus 2, max 3, and min twice ends at 1.
  const Step steps[] = {{plus, "2"}, {plus, "3"},  {plus, "3"}, {min, "1"}, {minus, "1"},
                        {max, "3"},  {minus, "2"}, {max, "3"},  {min, "1"}, {min, "1"}};
  for (const Step& step : steps) {
    TapOn(*step.button);
    EXPECT_EQ(Amount(), step.amount) << step.button->GetObject().Name();
    // The number and the text in the input are stored separately, so both are checked after a
    // step.
    EXPECT_EQ(std::to_string(window_->mCurAmount), step.amount);
  }
}

TEST_F(UIItemDetailsWindowTest, TypedAmountsAreClampedWhenEditingEnds) {
  Open(5);
  struct Case {
    const char* typed;
    const char* amount;
  };
  // With 3 owned, 7 comes down to 3, while 0 and -5 come up to 1. Text that is no number ends at 1
  // too. The last two values exceed the 32-bit range and must still land on the limit that matches
  // their sign.
  const Case cases[] = {{"7", "3"},   {"0", "1"},   {"-5", "1"},          {"2", "2"},
                        {"abc", "1"}, {"1.5", "1"}, {"99999999999", "3"}, {"-99999999999", "1"}};
  for (const Case& c : cases) {
    engine::InputInjector(runtime()).EnterText(*window_->inputAmount, c.typed);
    Frames(1);
    EXPECT_EQ(Amount(), c.amount) << c.typed;
    EXPECT_EQ(std::to_string(window_->mCurAmount), c.amount) << c.typed;
  }

  // With none owned a positive entry gives 0.
  Open(7);
  // With 0 owned the upper limit lies below the usual minimum of 1, and for a positive entry the
  // upper limit wins: 4 becomes 0.
  EXPECT_EQ(window_->OwnedCount(), 0);
  window_->inputAmount->SetText("4");
  window_->OnEndEditAmount();
  EXPECT_EQ(Amount(), "0");
}

TEST_F(UIItemDetailsWindowTest, AHeldButtonStepsOncePerFrameAfterTheLongPress) {
  Open(5);
  engine::InputInjector input(runtime());
  // Frames of 0.25 s: the press lands in the first, the hold passes 0.6 s in the fourth (0.75 s), and
  // the popup counts from the frame after that, one step a frame up to the count owned.
  const auto hold = [&](const engine::Component& button) {
    std::vector<int32_t> amounts;
    input.Press(0, ScreenCentre(button));
    for (int i = 0; i < 8; ++i) {
      Frames(1, 0.25);
      amounts.push_back(window_->mCurAmount);
    }
    input.Release(0);
    Frames(2, 0.25);
    return amounts;
  };
  // The first four frames leave 1 alone, frames five and six step to 2 and 3, and the limit holds
  // for the rest. The minus run below mirrors this from 3 down to 1.
  EXPECT_EQ(hold(*window_->btnPlus), (std::vector<int32_t>{1, 1, 1, 1, 2, 3, 3, 3}));
  EXPECT_FALSE(window_->isPressPlus);
  EXPECT_EQ(Amount(), "3");
  EXPECT_EQ(hold(*window_->btnMinus), (std::vector<int32_t>{3, 3, 3, 3, 2, 1, 1, 1}));
  EXPECT_FALSE(window_->isPressMinus);
  EXPECT_EQ(Amount(), "1") << "the long press swallowed the click";
}

TEST_F(UIItemDetailsWindowTest, PlusWinsOverMinusAndAClosingDropsTheHold) {
  Open(5);
  // Calls the handlers directly because one pointer cannot hold two buttons. With both flags set,
  // three frames go 2, 3, 3, so minus has had no effect.
  window_->OnPlusBtnDown();
  window_->OnMinusBtnDown();
  Frames(3);
  EXPECT_EQ(window_->mCurAmount, 3);
  window_->OnPlusBtnUp();
  Frames(1);
  EXPECT_EQ(window_->mCurAmount, 2) << "minus counts once plus is let go";

  log().Clear();
  window_->OnMinusBtnUp();
  // The long-press handler sets the same flag as the button-down handler and writes its message at
  // error level.
  window_->OnMinusLongPressDown();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "按下OnMinusLongPress"));
  EXPECT_TRUE(window_->isPressMinus);

  // Leaves both holds set when the popup closes. If the plus hold outlived the closing, the three
  // frames after reopening would raise the amount from 1 to 3.
  window_->OnPlusBtnDown();
  window_->Hide();
  Frames(4);
  Open(5);
  Frames(3);
  EXPECT_EQ(window_->mCurAmount, 1) << "no pointer-up came, yet the hold ended with the closing";
}

// ---------------------------------------------------------------- use buttons, closing

TEST_F(UIItemDetailsWindowTest, UseButtonsFollowTheUseStateAndOtherValuesLeaveThem) {
  struct Case {
    int32_t itemId;
    bool confirm;
    bool toUse;
    bool selector;
  };
  // The order matters. Item 7 shows the to-use button, item 5 the confirm button and item 2
  // neither; item 9 follows each of them and must keep whatever buttons it finds. The selector is
  // not carried over: it is hidden for item 9 even straight after item 5.
  const Case cases[] = {{7, false, true, false}, {9, false, true, false},  {5, true, false, true},
                        {9, true, false, false}, {2, false, false, false}, {9, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    Open(c.itemId);
    EXPECT_EQ(window_->btnConfirmUse->IsActiveSelf(), c.confirm);
    EXPECT_EQ(window_->btnToUse->IsActiveSelf(), c.toUse);
    EXPECT_EQ(window_->amountSelectionObj->IsActiveSelf(), c.selector);
  }
}

TEST_F(UIItemDetailsWindowTest, ConfirmUseOnlyLogsTheAmountText) {
  Open(5);
  // Raises the amount from 1 to 2, so the logged text can be told from the initial value.
  TapOn(*window_->btnPlus);
  log().Clear();
  TapOn(*window_->btnConfirmUse->GetComponent<engine::Button>());
  EXPECT_TRUE(log().Contains(LogLevel::Error, "OnClickConfirmUseBtn text =2"));
  EXPECT_TRUE(window_->IsVisible());
  EXPECT_TRUE(calls_.empty());
}

TEST_F(UIItemDetailsWindowTest, TheCloseButtonAndTheBackKeyCloseWithoutAJump) {
  EXPECT_EQ(window_->windowLayer, tv::EUIWindowLayer::Top);
  EXPECT_TRUE(window_->IsEscClose);
  Open(5);
  TapOn(*window_->btnClose);
  Frames(4);
  EXPECT_FALSE(window_->IsVisible());

  Open(5);
  engine::InputInjector(runtime()).BackKey();
  Frames(5);
  EXPECT_FALSE(window_->IsVisible());
  // Neither way of closing may run the goto callback, which belongs to the jump rows.
  EXPECT_TRUE(calls_.empty());
}

// ---------------------------------------------------------------- registration, bad templates

TEST_F(UIItemDetailsWindowTest, EveryClassIsMadeByNameWithItsFields) {
  // Classes and fields are named here as text, so renaming one in the code means changing it here
  // as well.
  ExpectMadeByName<UIItemDetailsWindow>(
      "UIItemDetailsWindow", {"windowLayer", "IsEscClose", "imgPropFrame", "accessItemClone", "inputAmount",
                              "btnMinus", "btnPlus", "btnClose"});
  ExpectMadeByName<tv::UIItemDetailsAccessItem>("UIItemDetailsAccessItem", {"txtName"});
  ExpectMadeByName<tv::UIJumpGuideWindow>("UIJumpGuideWindow", {"IsCulling", "transImgBg", "transHandAni"});
  ExpectMadeByName<tv::UIIgnoreRaycastAll>("UIIgnoreRaycastAll", {});
}

// Derives from ItemDetailsTest directly, because the fixture above boots the shipped templates in
// its constructor, before a test body could choose another asset root.
class UIItemDetailsBrokenTemplateTest : public ItemDetailsTest {};

TEST_F(UIItemDetailsBrokenTemplateTest, MissingPartsAreWarnedAboutAndLeftOut) {
  // Boots from the ordinary fixture root and switches to the item-details folder afterwards, so
  // the popup, fetched later, is loaded from the incomplete template. The log is cleared in
  // between, leaving just the warnings of that load.
  runtime().Service<engine::AssetStore>().SetRoot(FixtureRoot());
  windows.Boot();
  runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "tests" / "fixtures" / "item-details");
  dataCenter_ = runtime().CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
  log().Clear();

  auto* window = ui().GetWindow<UIItemDetailsWindow>();
  // Missing parts cost a warning each, not the window: it is still created, with the fields
  // concerned left unset.
  ASSERT_NE(window, nullptr);
  for (const char* path : {"Panel/txtPropName", "Panel/accessParent", "Panel/inputAmount", "Panel/btnPlus"})
    EXPECT_TRUE(world.Logged(LogLevel::Warning, path)) << path;
  EXPECT_FALSE(window->txtPropName);
  EXPECT_FALSE(window->accessParent);

  // Item 5 needs both rows and selector, so this show goes through the code for the absent parts.
  // The note, which the template does have, must still be filled in.
  window->ShowWindow(5, 3, {}, 0);
  Frames(1);
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(window->txtPropNote->GetText(), "指引方向");
  EXPECT_TRUE(window->accessRootNode->IsActiveSelf());
  EXPECT_TRUE(window->mAccessList.empty()) << "no parent, no rows";
  window->OnClickMaxBtn();
  // Without an input field the amount reads as 0 and is clamped up to 1, whatever the max button
  // set before.
  window->OnEndEditAmount();
  EXPECT_EQ(window->mCurAmount, 1) << "no input reads as 0";
}

}  // namespace
}  // namespace ui_window_tests
