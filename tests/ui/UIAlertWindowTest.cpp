// The confirm dialog as shipped: labels and alignment, the buttons, when the chosen action runs, the
// back key, and a second ShowWindow while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "PopupTestSupport.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TextAnchor.h"
#include "net/LoginManager.h"
#include "net/RegisterTypes.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertItem.h"

namespace ui_window_tests {
namespace {

// Boots the shipped popups and keeps a log of the actions that ran. Record() makes the actions,
// Open() shows the dialog and waits, and the tests then tap, press back or let frames pass before
// reading runs.
class UIAlertWindowTest : public PopupTest {
 protected:
  // The popups must be booted before the window is asked for. A fatal failure here keeps the test
  // body from running with a null alert.
  void SetUp() override {
    popups.BootShipped();
    alert = ui().GetWindow<tv::UIAlertWindow>();
    ASSERT_NE(alert, nullptr);
  }

  // What an action saw when it ran.
  struct Run {
    std::string name;
    bool dialogVisible;
    bool locked;
  };
  // The action samples visibility and lock when it runs, not when it is made, which lets a test
  // check what the closing had already done by then.
  tv::UIAlertWindow::Action Record(std::string name) {
    return [this, name] { runs.push_back({name, alert->IsVisible(), Locked()}); };
  }
  std::vector<std::string> RunNames() const {
    std::vector<std::string> out;
    for (const Run& run : runs) out.push_back(run.name);
    return out;
  }
  // Opens the dialog and lets its opening finish.
  void Open(const std::string& message, tv::UIAlertWindow::Action confirm, tv::UIAlertWindow::Action cancel) {
    // Four frames cover the opening. Tests that tap a button go through here so that the input
    // lock is gone first.
    alert->ShowWindow(message, std::move(confirm), std::move(cancel));
    Frames(4);
    ASSERT_FALSE(Locked());
  }

  tv::UIAlertWindow* alert = nullptr;
  std::vector<Run> runs;
};

// Templates refer to classes and fields by name, so renaming a class or a listed field breaks this
// lookup.
TEST_F(UIAlertWindowTest, RegisteredByNameWithTheirTemplateFields) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"UIAlertWindow",
       {"windowLayer", "IsEscClose", "txtTips", "txtMsg", "btnConfirm", "btnCancel", "perLineHeight"}},
      {"UILitAlertWindow", {"windowLayer", "IsCulling", "transItemContent", "tipItem"}},
      {"UILitAlertItem", {"canvasGroup", "txtTip", "txtTitle"}}};
  for (const auto& [name, fields] : cases) {
    std::unique_ptr<engine::Component> made =
        engine::TypeRegistry::Global().CreateAs<engine::Component>(name);
    ASSERT_NE(made, nullptr) << name;
    // typeid on the dereferenced pointer gives the created object's real class, not Component, and
    // that is the key for its field table.
    const auto kind = engine::ComponentKinds::Global().FindForClass(std::type_index(typeid(*made)));
    ASSERT_NE(kind, nullptr) << name;
    for (const std::string& field : fields)
      EXPECT_NE(kind->fields.Find(field), nullptr) << name << "." << field;
  }
}

TEST_F(UIAlertWindowTest, TheShippedDialogIsATopWindowTheBackKeyCloses) {
  EXPECT_EQ(alert->windowLayer, tv::EUIWindowLayer::Top);
  EXPECT_TRUE(alert->IsEscClose);
  EXPECT_FALSE(alert->IsCulling);
  EXPECT_FLOAT_EQ(alert->perLineHeight, 54.0f);
  EXPECT_TRUE(alert->txtTips && alert->txtMsg && alert->btnConfirm && alert->btnCancel);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

// A preferred height up to perLineHeight (54) is centred, anything above it left aligned. The
// heights equal font size * line spacing * 1.25: 48 * 0.9 * 1.25 = 54 stays centred, while 44 *
// 1.0 * 1.25 = 55 is already too tall.
TEST_F(UIAlertWindowTest, OneLineIsCentredAndAnythingTallerLeftAligned) {
  struct Case {
    const char* name;
    int32_t fontSize;
    float lineSpacing;
    std::string message;
    float height;
    engine::TextAnchor alignment;
  };
  const std::vector<Case> cases = {
      {"one line of exactly 54", 48, 0.9f, "背包已满", 54.0f, engine::TextAnchor::MiddleCenter},
      {"one line of 55", 44, 1.0f, "背包已满", 55.0f, engine::TextAnchor::MiddleLeft},
      {"two lines", 48, 0.9f, "一二三四五六七八九十一二三四五", 108.0f, engine::TextAnchor::MiddleLeft},
      {"empty", 48, 0.9f, "", 0.0f, engine::TextAnchor::MiddleCenter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Font size and spacing must be set before ShowWindow, which measures the text and chooses the
    // alignment.
    alert->txtMsg->SetFontSize(c.fontSize);
    alert->txtMsg->SetLineSpacing(c.lineSpacing);
    // Neither expected result, so a passing check proves that ShowWindow set the alignment itself.
    alert->txtMsg->SetAlignment(engine::TextAnchor::UpperRight);
    alert->ShowWindow(c.message, nullptr, nullptr);
    EXPECT_EQ(alert->txtMsg->GetText(), c.message);
    EXPECT_FLOAT_EQ(alert->txtMsg->PreferredHeight(), c.height);
    EXPECT_EQ(alert->txtMsg->Alignment(), c.alignment);
  }
}

TEST_F(UIAlertWindowTest, TheTitleIsTipsUnlessGivenAndCancelShowsOnlyWithAnAction) {
  alert->ShowWindow("m1", nullptr, nullptr);
  EXPECT_EQ(alert->txtTips->GetText(), "提示");
  EXPECT_FALSE(alert->btnCancel->GetObject().IsActiveSelf());
  EXPECT_TRUE(alert->btnConfirm->GetObject().IsActiveSelf());

  // An empty lambda is still an action, so the cancel button appears; the confirm button shows
  // even though its own action is null.
  alert->ShowWindow("m2", "出航", nullptr, [] {});
  EXPECT_EQ(alert->txtTips->GetText(), "出航");
  EXPECT_EQ(alert->txtMsg->GetText(), "m2");
  EXPECT_TRUE(alert->btnCancel->GetObject().IsActiveSelf());
  EXPECT_TRUE(alert->btnConfirm->GetObject().IsActiveSelf());
}

// A click stores the choice and starts the closing; the action runs when the closing ends. By then
// the window is hidden and unlocked, so the action may open another one.
TEST_F(UIAlertWindowTest, TheClickedActionRunsOnceTheClosingHasFinished) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirm" : "cancel");
    runs.clear();
    Open("确定出售？", Record("confirm"), Record("cancel"));
    windows.TapOn(confirm ? *alert->btnConfirm : *alert->btnCancel);
    EXPECT_TRUE(runs.empty()) << "nothing runs while the dialog closes";
    EXPECT_TRUE(Locked());
    Frames(3);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].name, confirm ? "confirm" : "cancel");
    EXPECT_FALSE(runs[0].dialogVisible) << "the base hook ran first";
    EXPECT_FALSE(runs[0].locked) << "the closing's lock is gone before the action";
    // The stored action is emptied once used, so a later closing cannot run it again.
    EXPECT_FALSE(alert->runCallback);
    Frames(5);
    EXPECT_EQ(runs.size(), 1u);
  }
}

TEST_F(UIAlertWindowTest, ConfirmWithoutAnActionOnlyCloses) {
  // A cancel action is supplied to show that confirming without an action does not fall back to
  // the other one.
  Open("只有确定", nullptr, Record("cancel"));
  windows.TapOn(*alert->btnConfirm);
  Frames(3);
  EXPECT_FALSE(alert->IsVisible());
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(Locked());
}

TEST_F(UIAlertWindowTest, TheBackKeyClosesWithoutAnyAction) {
  Open("返回键", Record("confirm"), Record("cancel"));
  windows.BackKey();
  Frames(3);
  EXPECT_FALSE(alert->IsVisible());
  EXPECT_TRUE(runs.empty());

  // A click already chosen is not undone by a back key pressed while the dialog closes.
  Open("返回键", Record("confirm"), Record("cancel"));
  windows.TapOn(*alert->btnConfirm);
  // Pressed after the tap and before the closing has finished, while the confirm action is still
  // waiting to run.
  windows.BackKey();
  Frames(3);
  EXPECT_EQ(RunNames(), (std::vector<std::string>{"confirm"}));
}

TEST_F(UIAlertWindowTest, ASecondShowWhileOpenReplacesTextsAndActionsAndOpensAgain) {
  Open("第一个", Record("first confirm"), Record("first cancel"));
  // The null cancel action must hide the button that the first call had shown, and neither of the
  // first call's actions may run later.
  alert->ShowWindow("第二个", "标题", Record("second confirm"), nullptr);
  EXPECT_TRUE(Locked()) << "the opening plays again";
  EXPECT_EQ(alert->txtMsg->GetText(), "第二个");
  EXPECT_EQ(alert->txtTips->GetText(), "标题");
  EXPECT_FALSE(alert->btnCancel->GetObject().IsActiveSelf());
  Frames(4);
  EXPECT_FALSE(Locked());
  windows.TapOn(*alert->btnConfirm);
  Frames(3);
  EXPECT_EQ(RunNames(), (std::vector<std::string>{"second confirm"}));
}

// The inner ShowWindow stores a new action while the first one is still running. That new action
// must survive the first one's return, or the second confirm would run nothing.
TEST_F(UIAlertWindowTest, AnActionMayOpenTheNextDialog) {
  Open(
      "第一步", [this] { alert->ShowWindow("第二步", Record("second"), nullptr); }, nullptr);
  windows.TapOn(*alert->btnConfirm);
  Frames(3);
  EXPECT_TRUE(alert->IsVisible());
  EXPECT_EQ(alert->txtMsg->GetText(), "第二步");
  // Lets the second dialog finish opening before its button is tapped.
  Frames(4);
  windows.TapOn(*alert->btnConfirm);
  Frames(3);
  EXPECT_EQ(RunNames(), (std::vector<std::string>{"second"}));
  EXPECT_FALSE(alert->IsVisible());
}

// During an account reload a Hide finishes at once, so an action that closes the dialog re-enters
// OnHideFinished while it is still running.
TEST_F(UIAlertWindowTest, AnActionThatClosesTheDialogAtOnceRunsOnlyOnce) {
  int calls = 0;
  Open(
      "重新登录",
      [this, &calls] {
        // Bounded, so a dialog that re-runs its action fails here instead of recursing without end.
        if (++calls < 3) alert->Hide();
      },
      nullptr);
  tv::net::RegisterTypes();
  // Set after Open, so the opening has already played in the normal way and just the closing is
  // affected.
  tv::LoginManager::isStartReload = true;
  // No frame passes between this call and the checks: closing, action and the nested Hide all
  // happen inside it.
  alert->OnClickConfirm();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alert->IsVisible());
}

// The toast is shown later, yet FindTopWindow still answers with the dialog. The back key
// therefore closes the dialog and leaves the toast up.
TEST_F(UIAlertWindowTest, TheBackKeyPassesOverTheToastOverlay) {
  Open("下面的对话框", Record("confirm"), nullptr);
  auto* toasts = ui().GetWindow<tv::UILitAlertWindow>();
  ASSERT_NE(toasts, nullptr);
  toasts->ShowWindow("上面的提示", "提示");
  EXPECT_EQ(ui().FindTopWindow(), alert);
  windows.BackKey();
  Frames(3);
  EXPECT_FALSE(alert->IsVisible());
  EXPECT_TRUE(toasts->IsVisible());
  EXPECT_TRUE(runs.empty());
}

}  // namespace
}  // namespace ui_window_tests
