// On a terminal the start-up is one line, rewritten in place with the start window's percentage; a stop
// says where, and what the game's alert shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/BootObserver.h"
#include "framework/FrameworkEntry.h"
#include "net/RegisterTypes.h"
#include "net/UIStartWindow.h"
#include "ui/UIAlertWindow.h"
#include "ui/WindowTestSupport.h"

namespace {

using ui_window_tests::ui;

// Points a BootObserver at a memory stream, moves the start window's state by hand and compares
// the bytes written, control characters included. The tests call AfterFrame themselves instead of
// running a boot, so no procedure is current and stops read "none (node 0)".
class BootObserverLineTest : public ui_window_tests::WindowTest {
 protected:
  BootObserverLineTest() {
    tv::net::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(ui_window_tests::SourceRoot() / "assets");
    windows.BootShippedRoot();
    out_ = open_memstream(&buffer_, &size_);
  }
  // The stream must be closed first because it still uses the buffer, which then belongs to the
  // caller and is freed here.
  ~BootObserverLineTest() override {
    std::fclose(out_);
    std::free(buffer_);
  }
  // open_memstream brings the pointer and size up to date only on a flush or close, so both are
  // stale until then.
  std::string Written() {
    std::fflush(out_);
    return std::string(buffer_, size_);
  }

  char* buffer_ = nullptr;
  size_t size_ = 0;
  std::FILE* out_ = nullptr;
};

// The second call at 45% writes nothing. A carriage return and an erase-to-end code start each
// rewrite, so a shorter text leaves no remains.
TEST_F(BootObserverLineTest, TheLineIsRewrittenOnlyWhenItChangesAndEndsBeforeTheReport) {
  tv::app::BootObserver observer(out_, tv::app::BootObserver::Display::OneLine);
  EXPECT_FALSE(observer.AfterFrame());
  auto* start = dynamic_cast<tv::UIStartWindow*>(ui().ShowWindow("UIStartWindow"));
  ASSERT_NE(start, nullptr);
  start->mCurProgress = 45;
  observer.AfterFrame();
  observer.AfterFrame();
  start->mCurProgress = 100;
  observer.AfterFrame();
  observer.PrintStopped();
  EXPECT_EQ(Written(),
            "\rtessily: starting\x1b[K"
            "\rtessily: starting 45%\x1b[K"
            "\rtessily: starting 100%\x1b[K"
            "\ntessily: stopped in none (node 0)\n");
}

TEST_F(BootObserverLineTest, AStopSaysWhatTheGamesAlertShows) {
  for (const auto display :
       {tv::app::BootObserver::Display::OneLine, tv::app::BootObserver::Display::Lines}) {
    // Swaps in a fresh stream for each display mode; the destructor releases the last one.
    std::fclose(out_);
    std::free(buffer_);
    buffer_ = nullptr;
    out_ = open_memstream(&buffer_, &size_);
    tv::app::BootObserver observer(out_, display);
    tv::UIAlertWindow::Open("网络连接超时\n请重试");
    observer.PrintStopped();
    EXPECT_TRUE(Written().ends_with(
        "tessily: stopped in none (node 0)\ntessily: the game shows \"提示\": \"网络连接超时\\n请重试\"\n"))
        << Written();
  }
}

TEST_F(BootObserverLineTest, OffATerminalEachProcedureHasItsOwnLine) {
  tv::app::BootObserver observer(out_);
  ui().ShowWindow("UIStartWindow");
  observer.AfterFrame();
  observer.PrintStopped();
  EXPECT_EQ(Written(), "tessily: stopped in none (node 0)\n");
}

}  // namespace
