// The billing plug-in's callback texts: result heads, the eleven-field purchase answers and the two lists,
// with short, empty, non-numeric and extra-"|" texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/BillingCallbackText.h"

namespace {

using engine::LogLevel;
using tv::BillingCallbackText;
using tv::GooglePurchaseState;
using tv::GooglePurchaseTemplate;

// One purchase record of nine fields: SKU, package, payload, order id, state, token, signature,
// time and receipt JSON. With a "0|ok|" head in front it becomes an eleven-field purchase answer,
// and in a list it stands without a head.
constexpr const char* kPurchaseFields =
    "gem1|com.tessily.vale|order-1|GPA.1|1|tok-1|sig|1700000000123|{\"a\":1}";

// The record that kPurchaseFields must read as, so the two have to change together. The
// initialisers follow the declaration order of the struct, as C++ demands, and not the order of
// the fields in the text.
GooglePurchaseTemplate Gem1() {
  return {.OrderId = "GPA.1",
          .PackageName = "com.tessily.vale",
          .SKU = "gem1",
          .DeveloperPayload = "order-1",
          .Signature = "sig",
          .Token = "tok-1",
          .Time = 1700000000123,
          .OriginalJson = "{\"a\":1}",
          .State = GooglePurchaseState::PURCHASED};
}

TEST(BillingCallbackTextTest, ResultTextsTooShortOrWithoutANumericCodeAreABadResponse) {
  struct Case {
    const char* text;
    int32_t response;
    const char* message;
  };
  // Two fields are the minimum, so "3" alone is bad although its code is numeric. Spaces around
  // the code are accepted, as in " 6 ", and a third field is ignored.
  const Case cases[] = {
      {"0|Billing setup finished", 0, "Billing setup finished"},
      {"3|unavailable|extra", 3, "unavailable"},
      {" 6 |error", 6, "error"},
      {"3", -1002, "bad response"},
      {"", -1002, "bad response"},
      {"three|unavailable", -1002, "bad response"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture log;
    const tv::BillingResult result =
        BillingCallbackText::ReadResult(c.text, "OnBillingSetupFinishedCallback");
    EXPECT_EQ(result.Response, c.response);
    EXPECT_EQ(result.Message, c.message);
    EXPECT_EQ(result.Purchase(), std::nullopt);
    // The warning is tied to the replacement code -1002. A failure that the plug-in itself
    // reports, such as 3 or 6, is a readable answer and logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.response == -1002 ? 1u : 0u);
  }
}

TEST(BillingCallbackTextTest, APurchaseAnswerCarriesItsPurchaseOnlyWithCodeZero) {
  engine::LogCapture log;
  const tv::BillingResult ok = BillingCallbackText::ReadPurchaseResult(std::string("0|ok|") + kPurchaseFields,
                                                                       "OnProductPurchasedCallback");
  EXPECT_TRUE(ok.IsSuccess());
  EXPECT_EQ(ok.Purchase(), Gem1());

  // The receipt is the last field and takes the rest of the text.
  const tv::BillingResult piped = BillingCallbackText::ReadPurchaseResult(
      "0|ok|gem1|p|o|id|2|t|s|5|{\"note\":\"a|b\",\"c\":\"|\"}", "OnProductPurchasedCallback");
  // Asserted because the next lines dereference the optional. Splitting has to stop after the
  // tenth separator, or the two "|" inside the receipt would cut it into more fields.
  ASSERT_TRUE(piped.Purchase());
  EXPECT_EQ(piped.Purchase()->OriginalJson, "{\"note\":\"a|b\",\"c\":\"|\"}");
  EXPECT_EQ(piped.Purchase()->State, GooglePurchaseState::PENDING);
  EXPECT_TRUE(log.Entries().empty());

  // The text holds a complete purchase, but code 6 keeps it from being read.
  const tv::BillingResult failed = BillingCallbackText::ReadPurchaseResult(
      std::string("6|error|") + kPurchaseFields, "OnProductPurchasedCallback");
  EXPECT_EQ(failed.Response, 6);
  EXPECT_EQ(failed.Purchase(), std::nullopt) << "the later fields are not read";
  // A failure needs only its code and message, so two fields are enough here and no warning is
  // logged.
  const tv::BillingResult cancelled =
      BillingCallbackText::ReadPurchaseResult("1|cancelled", "OnProductPurchasedCallback");
  EXPECT_EQ(cancelled.Response, 1);
  EXPECT_TRUE(log.Entries().empty());

  // Code 0 promises a purchase, so five fields instead of eleven make the answer bad. Both the
  // code and the message are replaced, and neither 0 nor "ok" survives.
  const tv::BillingResult shortText =
      BillingCallbackText::ReadPurchaseResult("0|ok|gem1|p|o", "OnProductPurchasedCallback");
  EXPECT_EQ(shortText.Response, -1002);
  EXPECT_EQ(shortText.Message, "bad response");
  EXPECT_EQ(shortText.Purchase(), std::nullopt);
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"OnProductPurchasedCallback: bad response (5 fields)"});
}

TEST(BillingCallbackTextTest, StateOnlyWhenItReadsZeroToTwoAndTimeAsA64BitNumber) {
  struct Case {
    const char* state;
    const char* time;
    GooglePurchaseState expectedState;
    int64_t expectedTime;
    size_t warnings;
  };
  // A state outside 0 to 2, or one that is no number, turns into UNSPECIFIED_STATE without a
  // warning. An unreadable time turns into 0 with one warning. In both cases the purchase itself
  // is kept.
  const Case cases[] = {
      {"0", "1", GooglePurchaseState::UNSPECIFIED_STATE, 1, 0},
      {"2", "9223372036854775807", GooglePurchaseState::PENDING, INT64_MAX, 0},
      {"5", "1", GooglePurchaseState::UNSPECIFIED_STATE, 1, 0},
      {"x", "1", GooglePurchaseState::UNSPECIFIED_STATE, 1, 0},
      {"1", "soon", GooglePurchaseState::PURCHASED, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.time);
    engine::LogCapture log;
    // The state is the seventh field and the time the tenth, counted with the two fields of the
    // head.
    const std::string text = std::string("0|ok|gem1|p|o|id|") + c.state + "|t|s|" + c.time + "|{}";
    const tv::BillingResult result =
        BillingCallbackText::ReadPurchaseResult(text, "OnConsumeFinishedCallBack");
    ASSERT_TRUE(result.Purchase());
    EXPECT_EQ(result.Purchase()->State, c.expectedState);
    EXPECT_EQ(result.Purchase()->Time, c.expectedTime);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
  }
}

TEST(BillingCallbackTextTest, ListsAreWholeRecordsAndAPartialOneIsDropped) {
  engine::LogCapture log;
  // An empty text means no records. It does not count as one empty field, which would bring the
  // warning about a partial record.
  EXPECT_TRUE(BillingCallbackText::ReadPurchases("").empty());
  EXPECT_TRUE(BillingCallbackText::ReadProductDetails("").empty());
  EXPECT_TRUE(log.Entries().empty());

  const std::string two = std::string(kPurchaseFields) + "|gem2|p|o2|id2|2|t2|s2|7|{}";
  const std::vector<GooglePurchaseTemplate> purchases = BillingCallbackText::ReadPurchases(two);
  ASSERT_EQ(purchases.size(), 2u);
  EXPECT_EQ(purchases[0], Gem1());
  EXPECT_EQ(purchases[1].SKU, "gem2");
  EXPECT_EQ(purchases[1].State, GooglePurchaseState::PENDING);
  EXPECT_TRUE(log.Entries().empty());

  // Nine fields and three more make 12, so one record is kept and the last three fields are
  // dropped. The two fields of the next call make no record at all. Both warnings land in the same
  // log and are compared together below.
  EXPECT_EQ(BillingCallbackText::ReadPurchases(std::string(kPurchaseFields) + "|gem2|p|o2").size(), 1u);
  EXPECT_EQ(BillingCallbackText::ReadPurchases("gem1|p").size(), 0u);
  EXPECT_EQ(
      log.Texts(LogLevel::Warning),
      (std::vector<std::string>{
          "OnPurchasesReceive: 12 fields are no whole number of records of 9; the partial record is dropped",
          "OnPurchasesReceive: 2 fields are no whole number of records of 9; the partial record is "
          "dropped"}));
}

TEST(BillingCallbackTextTest, ProductDetailsWithMicrosThatAreNoNumberReadAsTheDefault) {
  engine::LogCapture log;
  const auto products = BillingCallbackText::ReadProductDetails(
      "gem1|US$4.99|Gems|A bag|4990000|USD|{\"productId\":\"gem1\"}|gem2|€1,09|Gold|Coins|abc|EUR|{}|gem3|x");
  using Details = BillingCallbackText::ProductDetails;
  // A product takes seven fields, so the 16 fields give two products and two left over. The micros
  // "abc" read as 990000 without a warning of their own, which is why the single warning counted
  // below belongs to the partial record.
  EXPECT_EQ(products, (std::vector<Details>{
                          {"gem1", "US$4.99", "Gems", "A bag", 4990000, "USD", "{\"productId\":\"gem1\"}"},
                          {"gem2", "€1,09", "Gold", "Coins", 990000, "EUR", "{}"},
                      }));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the partial third record";
}

}  // namespace
