/*
 * Follows log calls from the formatting front end, through the installed helper, to the engine log
 * or an exception. The helper is shared state: a recorder replaces it where the exact level, text
 * and report level matter, and otherwise the first call looks up "DefaultLogHelper" in the current
 * type registry. Failure cases cover null text, fatal levels, unusable helper classes and a helper
 * that is removed during its own call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/EngineError.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/DefaultLogHelper.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkTestFixture.h"
#include "framework/Log.h"
#include "framework/UtilityAssembly.h"

namespace {

using engine::LogLevel;
using framework_test::LoggedLine;
using tv::FrameworkLogLevel;
using tv::Log;
using tv::ReportLevel;

// Log::Error takes at most four values; a fifth, or a level anywhere but last, does not compile.
template <class L>
concept ErrorTakesFiveValues = requires {
  L::Error("{0}", 1, 2, 3, 4, 5);
};
// The level does not count towards the four values.
template <class L>
concept ErrorTakesFourValuesAndLevel = requires {
  L::Error("{0}", 1, 2, 3, 4, ReportLevel(1));
};
template <class L>
concept ErrorTakesLevelFirst = requires {
  L::Error("{0}", ReportLevel(1), 2);
};
template <class L>
concept InfoTakesLevel = requires {
  L::Info("{0}", 1, ReportLevel(1));
};
// The calls depend on a template parameter, so an ill-formed one makes its concept false instead
// of stopping the build, and the limits can be asserted here.
static_assert(!ErrorTakesFiveValues<Log>);
static_assert(ErrorTakesFourValuesAndLevel<Log>);
static_assert(!ErrorTakesLevelFirst<Log>);
static_assert(!InfoTakesLevel<Log>);

// Registers the framework classes in the test world before each test body, so that the default
// helper can be found by name. Tests that want to see raw helper calls install the recorder first.
class LogTest : public testing_support::WorldTest {
 protected:
  framework_test::FrameworkClasses& classes = framework_test::AddFrameworkClasses(world);

  // The recorder is shared between the framework log and the test, so its lines can still be read
  // after logging. While it is installed nothing reaches the default helper, which is why even
  // Fatal returns here.
  std::shared_ptr<framework_test::RecordingLogHelper> InstallRecorder() {
    auto recorder = std::make_shared<framework_test::RecordingLogHelper>();
    tv::FrameworkLog::SetLogHelper(recorder);
    return recorder;
  }
};

TEST_F(LogTest, HelperGetsLevelMessageAndReportLevel) {
  auto recorder = InstallRecorder();
  Log::Debug("d");
  Log::Info("{0}+{1}", 1, 2);
  Log::Warning("{0}{1}{2}{3}", 'a', "b", true, 2.5);
  Log::Error("{0}-{1}", 3, "a");
  Log::Error("{0},{1},{2}", 1, 2, 0);  // three values, never two and a level
  Log::Error("{0},{1}", 1, 2, ReportLevel(7));
  Log::Error("e", ReportLevel(2));
  Log::Fatal("{0}", 9, ReportLevel(4));
  Log::Info(42);
  // Inserted text is not scanned again, so the braces inside the argument survive.
  Log::Info("{0} stays", "literal {braces}");
  Log::Warning("a lone message is not a format: {0}");
  const std::vector<LoggedLine> expected = {
      {FrameworkLogLevel::Debug, "d", 0},
      {FrameworkLogLevel::Info, "1+2", 0},
      {FrameworkLogLevel::Warning, "abTrue2.5", 0},
      {FrameworkLogLevel::Error, "3-a", 0},
      {FrameworkLogLevel::Error, "1,2,0", 0},
      {FrameworkLogLevel::Error, "1,2", 7},
      {FrameworkLogLevel::Error, "e", 2},
      {FrameworkLogLevel::Fatal, "9", 4},
      {FrameworkLogLevel::Info, "42", 0},
      {FrameworkLogLevel::Info, "literal {braces} stays", 0},
      {FrameworkLogLevel::Warning, "a lone message is not a format: {0}", 0},
  };
  EXPECT_EQ(recorder->lines, expected);
}

// The engine log receives Debug as Info, told apart only by the grey colour tags around the text.
TEST_F(LogTest, DefaultHelperWritesToTheEngineLog) {
  Log::Debug("abc");
  Log::Info("i");
  Log::Warning("w");
  Log::Error("{0}-{1}", 3, "a");
  const std::vector<engine::LogEntry> expected = {
      {LogLevel::Info, "<color=#888888>abc</color>"},
      {LogLevel::Info, "i"},
      {LogLevel::Warning, "w"},
      {LogLevel::Error, "3-a"},
  };
  EXPECT_EQ(log().Entries(), expected);
}

// A null lone message is treated as empty text, unlike a null format with values, which raises.
TEST_F(LogTest, NullMessageLogsTheEmptyTextAtItsLevel) {
  const char* missing = nullptr;
  Log::Debug(missing);
  Log::Info(missing);
  Log::Warning(missing);
  Log::Error(missing);
  const std::vector<engine::LogEntry> expected = {
      {LogLevel::Info, "<color=#888888></color>"},
      {LogLevel::Info, ""},
      {LogLevel::Warning, ""},
      {LogLevel::Error, ""},
  };
  EXPECT_EQ(log().Entries(), expected);
}

// With the default helper, Fatal turns the formatted message into the exception text and leaves
// the engine log empty. ADD_FAILURE is reached only if the call returns.
TEST_F(LogTest, FatalAndHigherLevelsRaiseAndWriteNothing) {
  try {
    Log::Fatal("x");
    ADD_FAILURE() << "Fatal returned";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "x");
  }
  try {
    Log::Fatal("{0}:{1}", "y", 2, ReportLevel(1));
    ADD_FAILURE() << "Fatal returned";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "y:2");
  }
  tv::DefaultLogHelper helper;
  try {
    // The helper is called directly because a raw level value of 5 has to bypass the named Log
    // functions.
    helper.Log(static_cast<FrameworkLogLevel>(5), "five", 0);
    ADD_FAILURE() << "level 5 returned";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "five");
  }
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LogTest, NullFormatRaisesWithOrWithoutHelper) {
  // The pass without a recorder must come first, since the recorder stays installed once set.
  for (const bool recorder : {false, true}) {
    if (recorder) InstallRecorder();
    try {
      // The added value makes the null a format rather than a lone message, and that is what
      // raises.
      Log::Info(static_cast<const char*>(nullptr), 1);
      ADD_FAILURE() << "no exception";
    } catch (const tv::FrameworkException& e) {
      EXPECT_STREQ(e.what(), "Format is invalid.");
    }
  }
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LogTest, FirstCallInstallsTheDefaultHelperByName) {
  // The helper must still be unset here, or the next call would not exercise the lookup by name.
  ASSERT_EQ(tv::FrameworkLog::GetLogHelper(), nullptr);
  Log::Info("hello");
  auto installed = tv::FrameworkLog::GetLogHelper();
  EXPECT_NE(std::dynamic_pointer_cast<tv::DefaultLogHelper>(installed), nullptr);
  Log::Info("again");
  EXPECT_EQ(tv::FrameworkLog::GetLogHelper(), installed) << "installed once, then reused";
  EXPECT_TRUE(log().Contains(LogLevel::Info, "hello"));
}

// A world whose "DefaultLogHelper" is missing, cannot be made, or is no log helper.
struct HelperWithoutInstance : tv::FrameworkLog::ILogHelper {
  TV_CLASS(HelperWithoutInstance, tv::FrameworkLog::ILogHelper);
  // The pure virtual method keeps the class abstract, so it can be registered and found but never
  // instantiated.
  virtual void CannotBeMade() = 0;
};
struct NotAHelper : engine::Reflected {};

// Covers a name that is not found, a class that cannot be made and an object of the wrong type. A
// failed first call leaves no helper installed, so the next Log::Info repeats the lookup against
// whichever registry is then in use.
TEST_F(LogTest, BrokenDefaultHelperRaisesFromTheFirstCall) {
  engine::TypeRegistry empty;
  tv::Utility::Assembly::UseRegistry(&empty);
  try {
    Log::Info("x");
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Can not find log helper type 'DefaultLogHelper'.");
  }

  engine::TypeRegistry abstract;
  abstract.Register<HelperWithoutInstance, tv::FrameworkLog::ILogHelper>("DefaultLogHelper");
  tv::Utility::Assembly::UseRegistry(&abstract);
  try {
    Log::Info("x");
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Can not create log helper instance 'DefaultLogHelper'.");
  }

  engine::TypeRegistry wrong;
  wrong.Register<NotAHelper>("DefaultLogHelper");
  tv::Utility::Assembly::UseRegistry(&wrong);
  // The class is found and can be made, but it does not derive from ILogHelper, so the failure is
  // a TypeError.
  EXPECT_THROW(Log::Info("x"), engine::TypeError);

  EXPECT_EQ(tv::FrameworkLog::GetLogHelper(), nullptr);
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LogTest, HelperThatUninstallsItselfWhileLoggingStaysAliveForTheCall) {
  struct SelfRemoving : tv::FrameworkLog::ILogHelper {
    void Log(FrameworkLogLevel, std::string_view message, int32_t) override {
      tv::FrameworkLog::SetLogHelper(nullptr);
      seen = std::string(message);  // would touch a freed helper without the caller's copy
    }
    std::string seen;
  };
  auto helper = std::make_shared<SelfRemoving>();
  std::weak_ptr<SelfRemoving> watch = helper;
  // Moving the pointer gives up the test's own reference, so SetLogHelper(nullptr) inside Log
  // drops the installed one. Only a copy held by the caller keeps the object alive until Log
  // returns, and the expired weak pointer then shows that nothing kept it longer.
  tv::FrameworkLog::SetLogHelper(std::move(helper));
  Log::Warning("bye");
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(tv::FrameworkLog::GetLogHelper(), nullptr);
}

}  // namespace
