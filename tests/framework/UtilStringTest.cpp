/*
 * Checks the text helpers that split delimited strings into numbers and rows, join them again,
 * read enum names, pack text, and scan for braces and keyed blocks. The functions are called
 * directly, without a fixture, and a LogCapture is opened where the logged errors matter. Much of
 * the checking is about how bad input is reported: as nullopt, as zero, as zero with a log entry,
 * as -1 or as a FrameworkException.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/FrameworkException.h"
#include "framework/UtilString.h"

namespace {

using tv::IntArray;
using tv::IntRows;
using tv::UtilString;

// The int8_t base puts 300 out of range, which the ToEnum test relies on.
enum class Tint : int8_t { Red = 0, Blue = 2 };

}  // namespace

// A specialisation must stand in a namespace that encloses its template, so the unnamed namespace
// is closed before it and reopened afterwards. Tint can still be named here.
template <>
struct tv::EnumNames<Tint> {
  static constexpr tv::EnumMember<Tint> members[] = {{"Red", Tint::Red}, {"Blue", Tint::Blue}};
};

namespace {

// Gives a braced list a definite type, so that rows can stand beside std::nullopt in one IntRows
// list.
std::vector<int32_t> V(std::initializer_list<int32_t> values) {
  return values;
}

TEST(UtilStringTest, SplitStrToIntArr2KeepsNoneRowsApartFromEmptyInput) {
  EXPECT_EQ(UtilString::SplitStrToIntArr2("1,100|2,5", "|", ","), IntRows({V({1, 100}), V({2, 5})}));
  // An empty part becomes a nullopt row, while an unreadable number inside a row becomes 0. A
  // trailing separator also leaves a nullopt row, but empty input gives no rows object at all.
  EXPECT_EQ(UtilString::SplitStrToIntArr2("1,100||2,x", "|", ","),
            IntRows({V({1, 100}), std::nullopt, V({2, 0})}));
  EXPECT_EQ(UtilString::SplitStrToIntArr2("7,1;", ";", ","), IntRows({V({7, 1}), std::nullopt}));
  EXPECT_EQ(UtilString::SplitStrToIntArr2("", "|", ","), std::nullopt);
}

TEST(UtilStringTest, SplittersReadUnparsablePartsAsZero) {
  EXPECT_EQ(UtilString::SplitToInt("3,,4", ","), IntArray(V({3, 0, 4})));
  // Blanks around a number are accepted. A fraction does not count as an integer, so 1.5 reads as
  // 0 and not as 1.
  EXPECT_EQ(UtilString::SplitToInt(" 7 ,-2,1.5", ","), IntArray(V({7, -2, 0})));
  EXPECT_EQ(UtilString::SplitToInt("12", ""), IntArray(V({12})));  // no separator: one part
  EXPECT_EQ(UtilString::SplitToInt("", ","), std::nullopt);
  EXPECT_EQ(UtilString::SplitToListInt("1::2", "::"), IntArray(V({1, 2})));
  EXPECT_EQ(UtilString::SplitToFloat("1.5,x,-2", ","), (std::vector<float>{1.5f, 0.0f, -2.0f}));
  EXPECT_EQ(UtilString::SplitStr2Arr("a||b", "|"), (std::vector<std::string>{"a", "", "b"}));
  // Here empty parts are dropped, whereas SplitStrToIntArr2 keeps them as nullopt rows. That is
  // why ";" alone gives an empty list in the next check.
  EXPECT_EQ(UtilString::SplitStrToIntList("1,2;;3", ";", ","),
            (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
  EXPECT_EQ(UtilString::SplitStrToIntList2(";", ";", ","), (std::vector<std::vector<int32_t>>{}));
  // Parts after the second are ignored. With fewer than two the result is the zero vector, so "1"
  // does not become (1, 0).
  EXPECT_EQ(UtilString::ConverToVector2("1.5,2,9", ","), (engine::Vector2{1.5f, 2.0f}));
  EXPECT_EQ(UtilString::ConverToVector2("1", ","), (engine::Vector2{0.0f, 0.0f}));
}

TEST(UtilStringTest, PatternSplits) {
  // The text after the last separator is kept, so the trailing ";" adds a row holding one empty
  // string.
  EXPECT_EQ(UtilString::SplitStrToArr2("a,b;c;", ";", ","),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}, {""}}));
  // A captured group is kept as a part of its own.
  EXPECT_EQ(UtilString::SplitStrToArr2("a(;)b", "(\\(;\\))", ","),
            (std::vector<std::vector<std::string>>{{"a"}, {"(;)"}, {"b"}}));
  // The separators go from the outermost to the innermost: "#" parts blocks, "|" parts rows and
  // "," parts numbers.
  const auto blocks = UtilString::SplitStrToIntArr3("1,2|3#4", "#", "|", ",");
  // Stops the test on an empty result, which the next line must not dereference.
  ASSERT_TRUE(blocks);
  EXPECT_EQ(*blocks, (std::vector<IntRows>{IntRows({V({1, 2}), V({3})}), IntRows({V({4})})}));
  // An unclosed group is not a valid pattern, and the failure surfaces as a FrameworkException.
  EXPECT_THROW(UtilString::SplitStrToArr2("a", "(", ","), tv::FrameworkException);
}

TEST(UtilStringTest, JoiningAndRewardTexts) {
  EXPECT_EQ(UtilString::IntArrToStr(V({1, -2, 3}), "|"), "1|-2|3");
  EXPECT_EQ(UtilString::StrArrToStr(std::vector<std::string>{"a", "b"}, ", "), "a, b");
  // A nullopt row is left out together with its separator.
  EXPECT_EQ(UtilString::Int2ArrConvertAwardStr(IntRows({V({1, 100}), std::nullopt, V({2, 5})})), "1,100;2,5");
  EXPECT_EQ(UtilString::Int2ArrConvertAwardStr(std::nullopt), "");
  // Counts of the same id are added, here 100 + 50 = 150 for id 1, and a new id goes to the end.
  // The inputs separate rows with "|", the result with ";".
  EXPECT_EQ(UtilString::combAwardStr("1,100|2,5", "1,50|3,1"), "1,150;2,5;3,1");
  EXPECT_EQ(UtilString::combAwardStr("1,100||2,5", ""), "1,100;2,5");
  EXPECT_EQ(UtilString::combAwardStr("", "4,1"), "4,1");
}

TEST(UtilStringTest, StrToIntLogsAndGivesZeroForUnreadableText) {
  // Opened before the calls so that it sees their messages. The first call succeeds and must add
  // none, so the list below holds just the three failures, in call order.
  engine::LogCapture log;
  EXPECT_EQ(UtilString::StrToInt(" 42 "), 42);
  EXPECT_EQ(UtilString::StrToInt(""), 0);
  EXPECT_EQ(UtilString::StrToInt("x"), 0);
  // One more than INT32_MAX: a number that does not fit is treated as unreadable and gives 0, not
  // the nearest limit.
  EXPECT_EQ(UtilString::StrToInt("2147483648"), 0);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"StrToInt 转换失败，str = ", "StrToInt 转换失败，str = x",
                                      "StrToInt 转换失败，str = 2147483648"}));
  EXPECT_EQ(UtilString::StrToFloat("2.5"), 2.5f);
  EXPECT_EQ(UtilString::StrToFloat("y"), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StrToInt 转换失败，str = y"));
}

TEST(UtilStringTest, ToEnumReadsNamesAndNumbers) {
  EXPECT_EQ(UtilString::ToEnum<Tint>("Blue"), Tint::Blue);
  EXPECT_EQ(UtilString::ToEnum<Tint>(" Red "), Tint::Red);
  EXPECT_EQ(UtilString::ToEnum<Tint>("2"), Tint::Blue);
  EXPECT_EQ(static_cast<int>(UtilString::ToEnum<Tint>("-7")), -7);  // numbers need not name a member
  // Names are matched with their case, so "blue" fails. 300 does not fit into int8_t, and "1.0" is
  // not an integer.
  for (const std::string_view bad : {"blue", "", "Green", "300", "1.0"})
    EXPECT_THROW(UtilString::ToEnum<Tint>(bad), tv::FrameworkException) << bad;
}

TEST(UtilStringTest, GzipEnvelopeRoundTripsAndNeverLogsTheInput) {
  const std::string text = "登录令牌 token=abc123 {\"a\":[1,2,3]} 😀";
  const std::string packed = UtilString::GZipCompress(text);
  // The packed text must consist of Base64 characters only, padding included.
  EXPECT_EQ(packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(UtilString::GZipUncompress(packed), text);
  EXPECT_EQ(UtilString::GZipCompress(""), "");
  EXPECT_EQ(UtilString::GZipUncompress(""), "");
  EXPECT_EQ(UtilString::GZipUncompress(UtilString::GZipCompress("a\xE2\x82x\xFF")), "a\uFFFDx\uFFFD")
      << "bytes that are not UTF-8 come back as replacement characters";

  // Opened after the round trips, so that it holds only the two failures below.
  engine::LogCapture log;
  const std::string secret = "token=s3cr3t!";
  EXPECT_THROW(UtilString::GZipUncompress(secret), tv::FrameworkException);
  EXPECT_THROW(UtilString::GZipUncompress("dG9rZW49czNjcjN0"), tv::FrameworkException);  // Base64, not gzip
  // The messages give the length of the input, 13 and 16 bytes, in place of its content, since the
  // text may hold a token.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"解压字符串失败，str = 13 bytes", "解压字符串失败，str = 16 bytes"}));
}

TEST(UtilStringTest, SmallTextOperations) {
  EXPECT_EQ(UtilString::RemoveString("a-b_c--", std::vector<std::string>{"-", "", "_"}), "abc");
  // The entries are removed in list order: taking "ab" out of "aab" leaves "a", which the second
  // entry removes. In the reverse order "b" would remain.
  EXPECT_EQ(UtilString::RemoveString("aab", std::vector<std::string>{"ab", "a"}), "");
  EXPECT_EQ(UtilString::str2HexStr("A\xC3\xA9"), "41C3A9");
  // This is not the UTF-8 length, which would be 1 + 3 + 4 = 8.
  EXPECT_EQ(UtilString::GetByteLength("a\xE4\xB8\xAD\xF0\x9F\x98\x80"), 1 + 2 + 4);  // a 中 😀
  EXPECT_TRUE(UtilString::CompareIgnoreCase(" Abc\t", "aBC"));
  EXPECT_FALSE(UtilString::CompareIgnoreCase("abc", "abd"));
}

TEST(UtilStringTest, GetUTF8StringDropsAByteOrderMark) {
  const auto bytes = [](std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); };
  EXPECT_EQ(UtilString::GetUTF8String(bytes("\xEF\xBB\xBF"
                                            "abc")),
            "abc");
  EXPECT_EQ(UtilString::GetUTF8String(bytes("\xEF\xBB\xBF")),
            "\xEF\xBB\xBF");  // only with more bytes after it
  EXPECT_EQ(UtilString::GetUTF8String(bytes("a\xFF")), "a\xEF\xBF\xBD");
  // No bytes give nullopt, not an empty string.
  EXPECT_EQ(UtilString::GetUTF8String({}), std::nullopt);
}

TEST(UtilStringTest, BraceScansCountUtf16Units) {
  // Blanks after the given position are skipped. If nothing else follows, the result is a blank.
  EXPECT_EQ(UtilString::GetNextToken("{  x}", 0), u'x');
  EXPECT_EQ(UtilString::GetNextToken("{   ", 0), u' ');
  // The result is the index of the brace and not of the token: "{a}" takes 0 to 2 and the blank 3,
  // so the brace before b is at 4.
  EXPECT_EQ(UtilString::FindNextBraceWithToken("{a} { b}", u'b'), 4);
  EXPECT_EQ(UtilString::FindNextBraceWithToken("\xF0\x9F\x98\x80{b", u'b'), 2);  // the emoji is two units
  EXPECT_EQ(UtilString::FindNextBraceWithToken("{a}", u'b'), -1);
  // Nested braces are balanced: the pair at 2 and 4 is passed over, and the brace at 0 closes at
  // 6.
  EXPECT_EQ(UtilString::GetRightIndex("{a{b}c}", 0), 6);
  // The first character has three bytes but is one UTF-16 unit, so the opening brace is at 1.
  EXPECT_EQ(UtilString::GetRightIndex("\xE4\xB8\xAD{a}", 1), 3);
  EXPECT_EQ(UtilString::GetRightIndex("{a{b}", 0), -1);
  EXPECT_EQ(UtilString::GetRightIndex("a{", 1), -1);
  EXPECT_EQ(UtilString::GetRightIndex("{}", -1), -1);
}

TEST(UtilStringTest, GetContentGroupsLinesUnderKeys) {
  // Keys and values lose their surrounding blanks, and empty lines are dropped. In the first
  // result the line "# single" becomes neither a key nor a value.
  const std::string text = "#first \n v1 \n//note\n\nv2\n# single\n#second\n//kept\n";
  const auto skipped = UtilString::GetContent(text, false, "//", "#");
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_EQ(skipped.begin()->first, "first");
  EXPECT_EQ(skipped.at("first"), (std::vector<std::string>{"v1", "v2"}));
  EXPECT_EQ(skipped.at("second"), (std::vector<std::string>{}));
  const auto kept = UtilString::GetContent(text, true, "//", "#");
  EXPECT_EQ(kept.at("first"), (std::vector<std::string>{"v1", "//note", "v2"}));
  // A repeated key is an error; its lines are not merged into the earlier group.
  EXPECT_THROW(UtilString::GetContent("#k\na\n#k\nb", false, "//", "#"), tv::FrameworkException);
}

}  // namespace
