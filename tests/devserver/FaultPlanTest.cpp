/*
 * Checks how command-line texts become faults and order scripts. A fault reads as message id, an
 * optional x with a count or a star, a kind and the kind's own arguments, separated by colons; a
 * script is two numbers. A text that breaks the form gives no value at all.
 */
#include <gtest/gtest.h>

#include "devserver/FaultPlan.h"

namespace tv::devserver {
namespace {

TEST(FaultPlan, ReadsCommandLineFaults) {
  // Read from the left: id 4, two requests, kind code, code 94. All that follows is the message,
  // so the colon inside it does not split it.
  const std::optional<FaultPlan::Parsed> code = FaultPlan::ParseFault("4x2:code:94:down: back soon");
  ASSERT_TRUE(code);
  EXPECT_EQ(code->msgType, 4);
  EXPECT_EQ(code->count, 2);
  EXPECT_EQ(code->action.code, 94);
  EXPECT_EQ(code->action.errorMsg, "down: back soon") << "the message keeps its colons";

  const std::optional<FaultPlan::Parsed> delay = FaultPlan::ParseFault("69x*:delay:1500");
  ASSERT_TRUE(delay);
  EXPECT_EQ(delay->count, FaultPlan::kEveryRequest);
  EXPECT_EQ(delay->action.delay, std::chrono::milliseconds(1500));

  EXPECT_EQ(FaultPlan::ParseFault("5:http:502")->action.httpStatus, 502);
  EXPECT_TRUE(FaultPlan::ParseFault("5:reset")->action.reset);
  // The message may be left out and is then empty.
  EXPECT_EQ(FaultPlan::ParseFault("5:code:97")->action.errorMsg, "");
  const struct {
    const char* text;
    GarbageBody body;
  } garbage[] = {{"1:garbage:empty", GarbageBody::Empty},
                 {"1:garbage:not-base64", GarbageBody::NotBase64},
                 {"1:garbage:not-gzip", GarbageBody::CipherOfNonGzip},
                 {"1:garbage:not-json", GarbageBody::GzipOfNonJson}};
  for (const auto& c : garbage) EXPECT_EQ(FaultPlan::ParseFault(c.text)->action.garbage, c.body) << c.text;

  // Among the refused are counts below one, an x with nothing after it, statuses just outside 100
  // to 599 and extra text after a kind that takes none.
  for (const char* bad :
       {"", "4", "4:", "x2:reset", "4x0:reset", "4x-1:reset", "4x:reset", "4:code", "4:code:ninety",
        "4:delay:-5", "4:http:99", "4:http:600", "4:reset:now", "4:garbage:noise", "4:explode"})
    EXPECT_FALSE(FaultPlan::ParseFault(bad)) << bad;
}

TEST(FaultPlan, ReadsCommandLineOrderScripts) {
  EXPECT_EQ(FaultPlan::ParseOrderScript("3:1"), (OrderScript{3, 1}));
  EXPECT_EQ(FaultPlan::ParseOrderScript("0:2"), (OrderScript{0, 2}));
  // Zero pending polls are allowed, but a final state of 0 is not: that is what an order still
  // pending reports.
  for (const char* bad : {"", "3", "3:", ":1", "-1:1", "2:0", "a:1"})
    EXPECT_FALSE(FaultPlan::ParseOrderScript(bad)) << bad;
}

}  // namespace
}  // namespace tv::devserver
