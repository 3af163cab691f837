/*
 * Compares Text's formatting with and without a DefaultTextHelper installed, using one table of
 * good formats and one of malformed ones. Arguments travel as FormatArg values, and Text passes
 * them to the installed helper or, when that is null, formats them itself. The helper is shared
 * static state, so the tests that depend on it install the one they need before formatting. The
 * last test calls DefaultTextHelper directly to watch the buffer it keeps for each thread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/DefaultTextHelper.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkTestFixture.h"
#include "framework/UtilityText.h"

namespace tv_format_test {
// A game type written through the ToText overload point, found by argument-dependent lookup.
struct Coin {
  int amount;
};
// Has to stay in Coin's own namespace, because that is where argument-dependent lookup searches
// for it.
std::string ToText(const Coin& coin) {
  return std::to_string(coin.amount) + " coins";
}
}  // namespace tv_format_test

namespace {

using tv::FormatArg;
using tv::Utility::Text;

// One good format with its expected output; the name only labels a failure. Text in args is not
// owned, so it must outlive the case.
struct FormatCase {
  const char* name;
  const char* format;
  std::vector<FormatArg> args;
  std::string expected;
};

const std::vector<FormatCase>& FormatCases() {
  static const std::string text = "owned";
  // Text arguments are views: the cases keep what they point at alive.
  static const std::string letterA = "a";
  static const std::optional<int> some = 3;
  static const std::optional<int> nothing;
  // Floats show up to seven significant digits and doubles up to fifteen. Exponent form starts
  // when the decimal exponent reaches that count or drops to -5: 123456.7f stays plain,
  // 123456789.0f becomes 1.234568E+08, and 0.0001f is plain while 1e-5f is not. In "{{{0}}}" the
  // first two braces write one, {0} writes 7 and the closing pair writes the other.
  static const std::vector<FormatCase> cases = {
      {"placeholders in any order", "{1}-{0}-{1}", {1, "b"}, "b-1-b"},
      {"doubled braces", "{{{0}}} {{x}}", {7}, "{7} {x}"},
      {"none writes nothing",
       "[{0}][{1}][{2}][{3}]",
       {nullptr, std::nullopt, nothing, (const char*)nullptr},
       "[][][][]"},
      {"optional with a value", "{0}", {some}, "3"},
      {"zero padding", "{0:D3}|{1:d2}|{2:D2}|{3:D}", {7, 5, 123, 42}, "007|05|123|42"},
      {"minus before the zeros", "{0:D3}", {-5}, "-005"},
      {"time text", "{0:D2}{1}{2:D2}{3}{4:D2}", {1, "h", 5, "m", 9}, "01h05m09"},
      {"64-bit extremes",
       "{0} {1}",
       {std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()},
       "-9223372036854775808 18446744073709551615"},
      {"small integers are numbers, char is a character",
       "{0} {1} {2}",
       {int8_t{-3}, uint8_t{200}, 'x'},
       "-3 200 x"},
      {"bool", "{0}/{1}", {true, false}, "True/False"},
      {"D is ignored on texts and flags", "{0:D4}{1:D2}", {"ab", true}, "abTrue"},
      {"float digits", "{0} {1} {2} {3}", {1.5f, 1.0f / 3.0f, 123456.7f, 0.1f}, "1.5 0.3333333 123456.7 0.1"},
      {"float exponent form",
       "{0} {1} {2} {3}",
       {1e7f, 1e-5f, 0.0001f, 123456789.0f},
       "1E+07 1E-05 0.0001 1.234568E+08"},
      {"double digits",
       "{0} {1} {2}",
       {1.0 / 3.0, 0.1 + 0.2, 123456789012345.0},
       "0.333333333333333 0.3 123456789012345"},
      {"double exponent form", "{0} {1} {2}", {1e15, -2.5e-7, 1e100}, "1E+15 -2.5E-07 1E+100"},
      {"special floats",
       "{0} {1} {2} {3}",
       {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<float>::infinity(), -0.0},
       "NaN Infinity -Infinity 0"},
      {"text kinds", "{0}{1}{2}", {letterA, std::string_view("b"), "c"}, "abc"},
      {"ToText overload point", "{0}", {tv_format_test::Coin{3}}, "3 coins"},
      {"empty specifier formats as usual", "{0:}", {12}, "12"},
      {"spaces after the index", "{0 }|{1  :D2}|{0 :}", {7, 5}, "7|05|7"},
      {"no items at all", "plain text", {1}, "plain text"},
  };
  return cases;
}

class TextFormatTest : public testing_support::WorldTest {
 protected:
  // The initialiser runs while the fixture is built, so the framework classes are in the world
  // before a test body starts.
  framework_test::FrameworkClasses& classes = framework_test::AddFrameworkClasses(world);
};

TEST_F(TextFormatTest, PlainAndDefaultHelperWriteTheSameText) {
  for (const FormatCase& c : FormatCases()) {
    // Null selects the plain path. The same case then runs through the helper against the same
    // expected text, so the two cannot drift apart unnoticed.
    Text::SetTextHelper(nullptr);
    EXPECT_EQ(Text::FormatList(c.format, c.args), c.expected) << c.name << " (plain)";
    Text::SetTextHelper(std::make_shared<tv::DefaultTextHelper>());
    EXPECT_EQ(Text::FormatList(c.format, c.args), c.expected) << c.name << " (DefaultTextHelper)";
  }
}

TEST_F(TextFormatTest, MalformedFormatsRaiseFormatException) {
  struct BadCase {
    const char* format;
    // How many of the sixteen shared arguments the format gets; "{1}" with one argument is already
    // past the end.
    int argCount;
  };
  // Covers indexes out of range, unclosed or stray braces, alignment, unknown specifiers and
  // misplaced spaces. The last index does not fit in 64 bits and must be refused instead of
  // wrapping to a valid one.
  const BadCase cases[] = {
      {"{1}", 1},
      {"{16}", 16},
      {"{0", 1},
      {"{", 1},
      {"abc}", 1},
      {"{0}}", 1},
      {"{0,5}", 1},
      {"{0:X}", 1},
      {"{0:D2x}", 1},
      {"{0:D100}", 1},
      {"{}", 1},
      {"{a}", 1},
      {"{ 0}", 1},
      {"{0 ,5}", 1},
      {"{0 x}", 1},
      {"{0 ", 1},
      {"{0:D2", 1},
      {"{0:N2}", 1},
      {"{99999999999999999999}", 2},
  };
  const std::vector<FormatArg> sixteen(16, FormatArg(1));
  for (const bool withHelper : {false, true}) {
    Text::SetTextHelper(withHelper ? std::make_shared<tv::DefaultTextHelper>() : nullptr);
    for (const BadCase& c : cases) {
      // A view of the first argCount elements, so no vector is built for each case.
      const std::span<const FormatArg> args(sixteen.data(), static_cast<size_t>(c.argCount));
      EXPECT_THROW(Text::FormatList(c.format, args), tv::FormatException)
          << c.format << " helper=" << withHelper;
    }
  }
  // D pads integers only; a float with D is refused rather than written some other way.
  EXPECT_THROW(Text::Format("{0:D2}", 1.5f), tv::FormatException);
}

TEST_F(TextFormatTest, MissingFormatIsAFrameworkErrorWithOrWithoutHelper) {
  for (const bool withHelper : {false, true}) {
    Text::SetTextHelper(withHelper ? std::make_shared<tv::DefaultTextHelper>() : nullptr);
    // Caught by hand because the message is checked too, which EXPECT_THROW cannot do.
    try {
      Text::Format(static_cast<const char*>(nullptr), 1);
      ADD_FAILURE() << "no exception, helper=" << withHelper;
    } catch (const tv::FrameworkException& e) {
      EXPECT_STREQ(e.what(), "Format is invalid.");
    }
  }
}

TEST_F(TextFormatTest, FormatTakesUpToSixteenMixedArguments) {
  // Sixteen arguments have the indexes 0 to 15: {15} is 'z', {0} is 0 and {7} is "h".
  EXPECT_EQ(Text::Format("{15}{0}{7}", 0, 1, 2, 3, 4, 5, 6, "h", 8, 9, 10, 11, 12, 13, 14, 'z'), "z0h");
}

TEST_F(TextFormatTest, InstalledHelperReceivesFormatAndArguments) {
  struct UpperHelper : tv::Utility::Text::ITextHelper {
    std::string Format(std::string_view format, std::span<const FormatArg> args) override {
      // Puts the untouched format, the argument count and the first argument into one text, so a
      // single comparison shows that all of them arrived. It needs at least one argument.
      return std::string(format) + "#" + std::to_string(args.size()) + "#" + args[0].ToString();
    }
  };
  Text::SetTextHelper(std::make_shared<UpperHelper>());
  EXPECT_EQ(Text::Format("{0}", 42, "x"), "{0}#2#42");
}

TEST_F(TextFormatTest, DefaultHelperReusesOneBuilderPerThread) {
  tv::DefaultTextHelper helper;
  const FormatArg small[] = {FormatArg(1)};
  helper.Format("{0}", small);
  EXPECT_GE(tv::DefaultTextHelper::CachedStringBuilderCapacity(),
            tv::DefaultTextHelper::StringBuilderCapacity);

  const std::string big(3000, 'a');
  const FormatArg bigArg[] = {FormatArg(big)};
  EXPECT_EQ(helper.Format("{0}", bigArg), big);
  // Kept to show two things later: a short text leaves the large buffer in place, and another
  // thread does not share it.
  const size_t grown = tv::DefaultTextHelper::CachedStringBuilderCapacity();
  EXPECT_GE(grown, big.size());
  EXPECT_EQ(helper.Format("{0}", small), "1");
  EXPECT_EQ(tv::DefaultTextHelper::CachedStringBuilderCapacity(), grown) << "the builder never shrinks";

  // Both start at values the checks below reject, so they pass only if the thread really wrote
  // them.
  size_t otherThreadBefore = 1;
  size_t otherThreadAfter = 0;
  std::string otherText;
  std::thread other([&] {
    otherThreadBefore = tv::DefaultTextHelper::CachedStringBuilderCapacity();
    otherText = helper.Format("{0}", small);
    otherThreadAfter = tv::DefaultTextHelper::CachedStringBuilderCapacity();
  });
  // Joining first makes the thread's writes visible and keeps the captured locals alive while it
  // uses them.
  other.join();
  EXPECT_EQ(otherThreadBefore, 0u);
  EXPECT_EQ(otherText, "1");
  EXPECT_GE(otherThreadAfter, tv::DefaultTextHelper::StringBuilderCapacity);
  // The other thread formatted only a short text, so its own builder never grew to hold the 3000
  // characters.
  EXPECT_LT(otherThreadAfter, grown);
}

}  // namespace
