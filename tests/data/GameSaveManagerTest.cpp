/*
 * Exercises the manager that keeps each record as an encrypted, versioned envelope, queues it for
 * upload and merges copies from the server. A save writes to the local store at once and joins the
 * pending records; a later framework update hands them, gzip-packed, to the HTTP service, which a
 * recorder replaces here. The tests play the server by reporting success or failure, and move time
 * forward with Tick. Sent records are held until an answer covers their version, a newer server
 * copy replaces them or the uploads are reset. The data center with its user id and the HTTP
 * service must be in place before a test saves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GameSaveManager.h"
#include "data/IHttpMsgReq.h"
#include "data/PlayerPrefsUtil.h"
#include "data/UtilAesEncrypt.h"
#include "framework/Base64.h"
#include "framework/Gzip.h"
#include "framework/UtilString.h"
#include "tests/data/DataParts.h"

namespace {

using tv::EGameSaveType;
using tv::GameSaveManager;

// Takes the place of the message layer. Accepted uploads are copied and refused ones only counted,
// so an index into batches is the number of an upload that really left.
class RecordingHttp : public tv::IHttpMsgReq {
 public:
  using Batch = std::vector<std::pair<std::string, std::string>>;
  // While `refuse` is set, uploads are refused before they leave, as the message layer does while an earlier
  // one waits for its answer.
  bool SendGameSave(const tv::OrderedMap<std::string, std::string>& updateSave) override {
    // Returning false tells the manager that no answer will come for this batch, so it must not
    // wait for one.
    if (refuse) {
      ++refusals;
      return false;
    }
    // Copied as a list of pairs, because the tests compare the order of the records too.
    batches.emplace_back(updateSave.begin(), updateSave.end());
    return true;
  }
  // The envelopes of a batch, unpacked.
  static std::vector<std::pair<std::string, std::string>> Unpacked(const Batch& batch) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, packed] : batch) out.emplace_back(name, tv::UtilString::GZipUncompress(packed));
    return out;
  }
  std::vector<Batch> batches;
  bool refuse = false;
  int refusals = 0;
};

class GameSaveManagerTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);

  GameSaveManagerTest() {
    // The user id becomes part of the stored key: the Port record of this user lies under
    // "Port1234".
    saves.MakeDataCenter(1234);
    // The fixture keeps its own pointer, so tests can inspect the batches and switch refusals on
    // after the runtime has received the service.
    http_ = std::make_shared<RecordingHttp>();
    runtime().SetService<tv::IHttpMsgReq>(http_);
  }
  // One module pass of the given unscaled length.
  void Tick(float seconds = 0.1f) { tv::FrameworkEntry::Update(seconds, seconds); }
  std::string StoredEnvelope(const std::string& storedKey) {
    return tv::UtilAesEncrypt::AesDecrypt(saves.store().GetText(storedKey)).value_or("<none>");
  }
  // Builds the expected text with the same ToJson the envelope type offers. The result is
  // dereferenced unchecked, so the value must be one that can be written.
  static std::string Envelope(int64_t version, const std::string& value) {
    tv::DataGameSave save;
    save.dataVersion = version;
    save.dataValue = value;
    return *save.ToJson();
  }
  // The inverse of Unpacked, and the form in which MergeServerSave expects a server copy.
  static std::string Packed(const std::string& json) { return tv::UtilString::GZipCompress(json); }
  // Code 0 to the upload of that batch, naming what it carried.
  void Acknowledge(size_t batch) {
    // Gives back the very texts that were sent, since the manager matches an answer by record and
    // version. A batch number that was never sent makes at() throw.
    tv::OrderedMap<std::string, std::string> carried;
    for (const auto& [name, packed] : http_->batches.at(batch)) carried.insert_or_assign(name, packed);
    saves.manager()->OnSendGameSaveSuccess(carried);
  }

  std::shared_ptr<RecordingHttp> http_;
};

TEST_F(GameSaveManagerTest, NothingStoredReadsEmpty) {
  EXPECT_EQ(saves.manager()->GetLocalData(EGameSaveType::Port), "");
  EXPECT_EQ(saves.manager()->GetLocalGameSaveData(EGameSaveType::Port), "");
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::Port), 0);
}

TEST_F(GameSaveManagerTest, EachSaveRaisesTheStoredVersionAndKeepsOnePendingEnvelope) {
  saves.manager()->SaveLocalData(EGameSaveType::DataCenter_User, R"({"a":1})");
  EXPECT_EQ(StoredEnvelope("DataCenter_User1234"), R"({"dataVersion":1,"dataValue":"{\"a\":1}"})");
  ASSERT_EQ(saves.manager()->PendingSaves().size(), 1u);
  EXPECT_EQ(saves.manager()->PendingSaves().at(EGameSaveType::DataCenter_User).dataVersion, 1);

  // A different record in between: the second DataCenter_User save must update its pending entry
  // in place, so that record is still first in the queue.
  saves.manager()->SaveLocalData(EGameSaveType::Port, "p");
  saves.manager()->SaveLocalData(EGameSaveType::DataCenter_User, R"({"a":2})");
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::DataCenter_User), 2);
  EXPECT_EQ(saves.manager()->GetLocalData(EGameSaveType::DataCenter_User), R"({"a":2})");
  EXPECT_EQ(saves.manager()->GetLocalGameSaveData(EGameSaveType::DataCenter_User),
            R"({"dataVersion":2,"dataValue":"{\"a\":2}"})");
  ASSERT_EQ(saves.manager()->PendingSaves().size(), 2u);
  EXPECT_EQ(saves.manager()->PendingSaves().begin()->first, EGameSaveType::DataCenter_User);
  EXPECT_EQ(saves.manager()->PendingSaves().at(EGameSaveType::DataCenter_User).dataValue, R"({"a":2})");
}

TEST_F(GameSaveManagerTest, AnEnvelopeWithATextThatIsNotUtf8IsStoredAndSentWithReplacements) {
  // A readable save comes first, so the damaged text arrives as version 2 and has to replace an
  // envelope already queued.
  saves.manager()->SaveLocalData(EGameSaveType::Port, "ok");
  saves.manager()->SaveLocalData(EGameSaveType::Port, "bad \xff");
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"invalid UTF-8 written as U+FFFD at dataValue"});
  EXPECT_EQ(StoredEnvelope("Port1234"), Envelope(2, "bad \uFFFD"));
  // The upload must carry the replaced text as well, equal to what was stored.
  Tick();
  ASSERT_EQ(http_->batches.size(), 1u);
  EXPECT_EQ(RecordingHttp::Unpacked(http_->batches[0]),
            (std::vector<std::pair<std::string, std::string>>{{"Port", Envelope(2, "bad \uFFFD")}}));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameSaveManagerTest, VersionsArePerUser) {
  saves.manager()->SaveLocalData(EGameSaveType::Port, "mine");
  // Switches the account in the middle of the test. The key becomes "Port99", under which nothing
  // is stored, so its versions start again at 1 and the other user's envelope stays untouched.
  tv::DataCenter::instance->m_dataCenterUser->SetUserId(99);
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::Port), 0);
  saves.manager()->SaveLocalData(EGameSaveType::Port, "theirs");
  EXPECT_EQ(StoredEnvelope("Port99"), R"({"dataVersion":1,"dataValue":"theirs"})");
  EXPECT_EQ(StoredEnvelope("Port1234"), R"({"dataVersion":1,"dataValue":"mine"})");
}

TEST_F(GameSaveManagerTest, TheNextUpdateSendsPendingRecordsInFirstQueuedOrderOneUploadAtATime) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  saves.manager()->SaveLocalData(EGameSaveType::Gift, "g1");
  // Shop keeps its place ahead of Gift although its newest text was saved last; only version and
  // value change.
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s2");
  // Saving alone sends nothing; the batch leaves with the next update.
  EXPECT_TRUE(http_->batches.empty());
  Tick();
  ASSERT_EQ(http_->batches.size(), 1u);
  EXPECT_EQ(RecordingHttp::Unpacked(http_->batches[0]),
            (std::vector<std::pair<std::string, std::string>>{{"Shop", Envelope(2, "s2")},
                                                              {"Gift", Envelope(1, "g1")}}));
  EXPECT_TRUE(saves.manager()->PendingSaves().empty());
  EXPECT_FALSE(saves.manager()->IsCanUpload());

  saves.manager()->SaveLocalData(EGameSaveType::Port, "p1");
  // Two updates pass without an upload, because the first batch has not been answered yet.
  Tick();
  Tick();
  EXPECT_EQ(http_->batches.size(), 1u);

  Acknowledge(0);
  EXPECT_TRUE(saves.manager()->SentSaves().empty());
  Tick();
  ASSERT_EQ(http_->batches.size(), 2u);
  EXPECT_EQ(RecordingHttp::Unpacked(http_->batches[1]),
            (std::vector<std::pair<std::string, std::string>>{{"Port", Envelope(1, "p1")}}));
  Acknowledge(1);
  // With nothing pending, an update must not send an empty batch.
  Tick();
  EXPECT_EQ(http_->batches.size(), 2u);
}

TEST_F(GameSaveManagerTest, AFailedUploadGoesAgainAfterABackOffThatDoublesUpTo300Seconds) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  Tick();
  ASSERT_EQ(http_->batches.size(), 1u);

  // Back-offs after the 1st, 2nd, ... failure, none of them followed by a new save.
  const float expected[] = {5, 10, 20, 40, 80, 160, 300, 300};
  // Each round fails the upload in flight and waits out one back-off. The seventh wait would be
  // 320 by doubling and is held at 300.
  for (const float backOff : expected) {
    saves.manager()->OnSendGameSaveFailed();
    // Ready again as far as the answer is concerned; from here on only the back-off holds the
    // upload back.
    EXPECT_TRUE(saves.manager()->IsCanUpload());
    const size_t sent = http_->batches.size();
    // For the first round 4.5 seconds pass without a resend, and the next 0.5 complete the 5.
    // Halves are exact in a float, so the sum meets the limit without rounding.
    Tick(backOff - 0.5f);
    EXPECT_EQ(http_->batches.size(), sent) << backOff;
    Tick(0.5f);
    ASSERT_EQ(http_->batches.size(), sent + 1) << backOff;
    EXPECT_EQ(RecordingHttp::Unpacked(http_->batches.back()),
              (std::vector<std::pair<std::string, std::string>>{{"Shop", Envelope(1, "s1")}}));
  }

  // A success resets the back-off.
  Acknowledge(http_->batches.size() - 1);
  // The last wait was 300 seconds; that 5 are enough after this failure shows the success put the
  // back-off to its start.
  saves.manager()->SaveLocalData(EGameSaveType::Gift, "g");
  Tick();
  saves.manager()->OnSendGameSaveFailed();
  const size_t sent = http_->batches.size();
  Tick(5);
  EXPECT_EQ(http_->batches.size(), sent + 1);
}

TEST_F(GameSaveManagerTest, SavesMadeDuringTheBackOffLeaveWithTheResend) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  saves.manager()->SaveLocalData(EGameSaveType::Gift, "g1");
  Tick();
  saves.manager()->OnSendGameSaveFailed();
  // Port is new and joins behind the records being resent, while s2 takes the place of the sent
  // s1. The resend thus holds Shop at version 2, Gift, then Port.
  saves.manager()->SaveLocalData(EGameSaveType::Port, "p1");
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s2");
  Tick(1);
  EXPECT_EQ(http_->batches.size(), 1u);
  // Completes the 5 seconds begun by the tick of 1; the saves made meanwhile neither shorten nor
  // restart the wait.
  Tick(4);
  ASSERT_EQ(http_->batches.size(), 2u);
  EXPECT_EQ(RecordingHttp::Unpacked(http_->batches[1]),
            (std::vector<std::pair<std::string, std::string>>{
                {"Shop", Envelope(2, "s2")}, {"Gift", Envelope(1, "g1")}, {"Port", Envelope(1, "p1")}}));
}

TEST_F(GameSaveManagerTest, AnUnansweredUploadTimesOutAsAFailure) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  Tick();
  // The wait is counted from the update that sent the batch: 59 seconds are still within it, the
  // sixtieth ends it.
  for (int i = 0; i < 59; ++i) Tick(1);
  EXPECT_FALSE(saves.manager()->IsCanUpload());
  EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "上报数据超时"));
  Tick(1);
  EXPECT_TRUE(saves.manager()->IsCanUpload());
  EXPECT_EQ(log().Texts(engine::LogLevel::Warning), std::vector<std::string>{"上报数据超时"});
  // A timeout is followed by the same first back-off of 5 seconds as a reported failure.
  Tick(5);
  EXPECT_EQ(http_->batches.size(), 2u);

  // The answer to the timed-out upload arrives late, while the resend is in flight: it settles the resend,
  // which carries the same records.
  Acknowledge(0);
  EXPECT_TRUE(saves.manager()->SentSaves().empty());
  EXPECT_TRUE(saves.manager()->IsCanUpload());
}

TEST_F(GameSaveManagerTest, AFailureWhileNothingIsInFlightIsIgnored) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  Tick();
  saves.manager()->OnSendGameSaveFailed();
  // A second failure for the same upload must not lengthen the back-off or count twice.
  saves.manager()->OnSendGameSaveFailed();
  EXPECT_EQ(saves.manager()->SentSaves().size(), 1u);
  // Had the second report counted, the wait would be 10 seconds and this tick would send nothing.
  Tick(5);
  EXPECT_EQ(http_->batches.size(), 2u);
}

TEST_F(GameSaveManagerTest, ACodeZeroTakesOutOnlyTheRecordsInTheVersionsTheAnsweredUploadCarried) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  saves.manager()->SaveLocalData(EGameSaveType::Gift, "g1");
  Tick();
  saves.manager()->OnSendGameSaveFailed();
  // Raises Shop to version 2. The first upload carried version 1, so its late answer must not take
  // this record out.
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s2");
  saves.manager()->SaveLocalData(EGameSaveType::Port, "p1");
  Tick(5);
  ASSERT_EQ(http_->batches.size(), 2u);

  // The first upload's answer comes late, while the second is in flight: of what it carried, only the gift
  // is still the sent copy.
  Acknowledge(0);
  EXPECT_EQ(saves.manager()->SentSaves().size(), 2u);
  EXPECT_TRUE(saves.manager()->SentSaves().contains("Shop"));
  EXPECT_TRUE(saves.manager()->SentSaves().contains("Port"));
  EXPECT_FALSE(saves.manager()->IsCanUpload()) << "the second upload's own answer ends the wait";
  // The second upload is still unanswered, so this update must not send Shop and Port again.
  Tick();
  EXPECT_EQ(http_->batches.size(), 2u);
  Acknowledge(1);
  EXPECT_TRUE(saves.manager()->SentSaves().empty());
  EXPECT_TRUE(saves.manager()->IsCanUpload());
}

// The records of a refused upload leave with the next one; an answer to an earlier upload, even one that
// comes while nothing is in flight, takes out only its own records and lets the others go at once.
TEST_F(GameSaveManagerTest, ARecordOfARefusedUploadLeavesAfterTheAnswerOfTheUploadThatBlockedIt) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "old");
  Tick();
  // Saved while Shop is in flight, so it stays pending until the next attempt.
  saves.manager()->SaveLocalData(EGameSaveType::Gift, "new");
  // A single tick as long as the answer timeout turns the unanswered upload into a failure.
  Tick(GameSaveManager::kAnswerTimeoutSeconds);
  http_->refuse = true;
  // The first back-off is over and the manager offers both records, but the layer refuses them.
  Tick(GameSaveManager::kFirstRetrySeconds);
  EXPECT_EQ(http_->refusals, 1);
  EXPECT_TRUE(saves.manager()->IsCanUpload()) << "a refused upload is not waited for";
  // Refused records are kept with the sent ones, which is how the next attempt finds them.
  EXPECT_EQ(saves.manager()->SentSaves().size(), 2u);
  // The refusal is the second setback in a row, so the wait is twice the first one; half a second
  // before its end nothing may be tried.
  Tick(2 * GameSaveManager::kFirstRetrySeconds - 0.5f);
  EXPECT_EQ(http_->refusals, 1) << "refusals back off like failures";
  Tick(0.5f);
  EXPECT_EQ(http_->refusals, 2);

  // The blocking upload is answered; it carried only the old record.
  http_->refuse = false;
  Acknowledge(0);
  // A default tick of 0.1 seconds is enough: the answer also ended the back-off. Shop is gone from
  // the sent records, so Gift leaves alone.
  Tick();
  ASSERT_EQ(http_->batches.size(), 2u);
  EXPECT_EQ(RecordingHttp::Unpacked(http_->batches[1]),
            (std::vector<std::pair<std::string, std::string>>{{"Gift", Envelope(1, "new")}}));
  Acknowledge(1);
  EXPECT_TRUE(saves.manager()->SentSaves().empty());
  Tick();
  EXPECT_EQ(http_->batches.size(), 2u);
}

TEST_F(GameSaveManagerTest, ResetUploadsForgetsEverythingUnsent) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  Tick();
  saves.manager()->OnSendGameSaveFailed();
  saves.manager()->SaveLocalData(EGameSaveType::Gift, "g1");
  // At this point there is a sent record awaiting its resend, a pending one and a running
  // back-off; the reset has to clear all three.
  saves.manager()->ResetUploads();
  EXPECT_TRUE(saves.manager()->PendingSaves().empty());
  EXPECT_TRUE(saves.manager()->SentSaves().empty());
  EXPECT_TRUE(saves.manager()->IsCanUpload());
  // Ten seconds go past the 5 second back-off, so a record left behind would have been sent by
  // now.
  for (int i = 0; i < 10; ++i) Tick(1);
  EXPECT_EQ(http_->batches.size(), 1u);

  // No back-off is left over either: the next account's first save leaves at once.
  saves.manager()->SaveLocalData(EGameSaveType::Port, "p");
  Tick();
  ASSERT_EQ(http_->batches.size(), 2u);
  EXPECT_EQ(http_->batches[1].size(), 1u);
}

// Installs no HTTP service, unlike the fixture above, so an update has nobody to hand a batch to.
class GameSaveManagerOfflineTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
};

TEST_F(GameSaveManagerOfflineTest, WithoutAServerLinkRecordsStayPending) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "s1");
  tv::FrameworkEntry::Update(0.1f, 0.1f);
  // The record must stay pending, not move to the sent ones, and no answer may be waited for.
  EXPECT_EQ(saves.manager()->PendingSaves().size(), 1u);
  EXPECT_TRUE(saves.manager()->IsCanUpload());
}

TEST_F(GameSaveManagerTest, AnUnreadableStoredEnvelopeCountsAsNothingStored) {
  // A raw text for the store and the beginning of the one error line it must cause.
  struct Case {
    std::string stored;
    std::string logged;
  };
  // In turn: decrypted text that is no JSON, an envelope without a version, a version given as a
  // string, and a text that cannot be decrypted at all.
  const Case cases[] = {
      {*tv::UtilAesEncrypt::AesEncrypt("not json"), "存档数据无法解析，key=Port，"},
      {*tv::UtilAesEncrypt::AesEncrypt(R"({"dataValue":"x"})"),
       "存档数据无法解析，key=Port，the envelope lacks"},
      {*tv::UtilAesEncrypt::AesEncrypt(R"({"dataVersion":"2","dataValue":"x"})"),
       "存档数据无法解析，key=Port，"},
      {"%%%", "AESCrypt.Decrypt, exp: "},
  };
  for (const Case& c : cases) {
    // Written straight into the store, since the manager itself would wrap and encrypt the text.
    saves.store().SetText("Port1234", c.stored);
    log().Clear();
    EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::Port), 0);
    const std::vector<std::string> lines = log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u) << c.stored;
    EXPECT_TRUE(lines[0].starts_with(c.logged)) << lines[0];
    // Comes after the lines were collected, because this second read may log again and would upset
    // the count of one.
    EXPECT_EQ(saves.manager()->GetLocalData(EGameSaveType::Port), "");
  }
  // An unreadable envelope counts as version 0, so the next save overwrites it as version 1.
  saves.manager()->SaveLocalData(EGameSaveType::Port, "fresh");
  EXPECT_EQ(StoredEnvelope("Port1234"), Envelope(1, "fresh"));
}

TEST_F(GameSaveManagerTest, MergeTakesOnlyNewerServerCopiesWithTheirOwnVersion) {
  // Three saves bring the local version to 3, below the server's 10, and leave a pending copy for
  // the merge to drop.
  for (int i = 0; i < 3; ++i) saves.manager()->SaveLocalData(EGameSaveType::DataCenter_User, "local");
  EXPECT_EQ(saves.manager()->MergeServerSave("DataCenter_User", Packed(Envelope(10, "server"))),
            GameSaveManager::MergeResult::Taken);
  EXPECT_EQ(StoredEnvelope("DataCenter_User1234"), Envelope(10, "server"));
  // Taking a server copy queues nothing and drops the older local copy waiting for upload.
  EXPECT_TRUE(saves.manager()->PendingSaves().empty());

  // Equal versions keep the local text; the server copy must be strictly newer.
  EXPECT_EQ(saves.manager()->MergeServerSave("DataCenter_User", Packed(Envelope(10, "other"))),
            GameSaveManager::MergeResult::KeptLocal);
  EXPECT_EQ(saves.manager()->GetLocalData(EGameSaveType::DataCenter_User), "server");

  // Taken even at version 0, because no Gift is stored. GetGameSaveDataVersion gives 0 for a
  // missing record too, so a merge cannot decide on that number alone.
  EXPECT_EQ(saves.manager()->MergeServerSave("Gift", Packed(Envelope(0, "first"))),
            GameSaveManager::MergeResult::Taken);
  EXPECT_EQ(saves.manager()->GetLocalData(EGameSaveType::Gift), "first");

  // The next local save continues from the server's version.
  saves.manager()->SaveLocalData(EGameSaveType::DataCenter_User, "after");
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::DataCenter_User), 11);
  // Keeping the local copy is a normal outcome and leaves no log line either.
  EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(GameSaveManagerTest, TheLargestVersionStaysTheNewest) {
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  // One below the limit, so the first save reaches the largest int64_t and the second cannot go
  // higher.
  ASSERT_EQ(saves.manager()->MergeServerSave("Port", Packed(Envelope(kLargest - 1, "server"))),
            GameSaveManager::MergeResult::Taken);
  saves.manager()->SaveLocalData(EGameSaveType::Port, "one");
  saves.manager()->SaveLocalData(EGameSaveType::Port, "two");
  // The version stays at the limit instead of overflowing, yet the newer text is still stored and
  // queued.
  EXPECT_EQ(StoredEnvelope("Port1234"), Envelope(kLargest, "two"));
  EXPECT_EQ(saves.manager()->PendingSaves().at(EGameSaveType::Port).dataVersion, kLargest);
  // Even the largest possible server version is only equal here, so the local text is kept.
  EXPECT_EQ(saves.manager()->MergeServerSave("Port", Packed(Envelope(kLargest, "other"))),
            GameSaveManager::MergeResult::KeptLocal);
  EXPECT_EQ(saves.manager()->GetLocalData(EGameSaveType::Port), "two");
}

TEST_F(GameSaveManagerTest, MergeDropsASentCopyOfTheRecordButNotOthers) {
  saves.manager()->SaveLocalData(EGameSaveType::Shop, "old shop");
  saves.manager()->SaveLocalData(EGameSaveType::Gift, "old gift");
  Tick();
  saves.manager()->OnSendGameSaveFailed();
  // Version 5 beats the local 1. The merge must also remove the Shop copy waiting for its resend,
  // or the next upload would send the older text.
  EXPECT_EQ(saves.manager()->MergeServerSave("Shop", Packed(Envelope(5, "server shop"))),
            GameSaveManager::MergeResult::Taken);
  Tick(5);
  ASSERT_EQ(http_->batches.size(), 2u);
  EXPECT_EQ(RecordingHttp::Unpacked(http_->batches[1]),
            (std::vector<std::pair<std::string, std::string>>{{"Gift", Envelope(1, "old gift")}}));
}

TEST_F(GameSaveManagerTest, BadMergeEntriesAreLoggedAndSkipped) {
  // A valid envelope, so in the cases using it unchanged the name alone is the cause of the
  // refusal.
  const std::string good = Packed(Envelope(3, "x"));
  // Valid Base64 around bytes that are no gzip stream, which gets past the first check and fails
  // the second.
  const std::string notGzip = tv::Base64::Encode(std::string_view("plain text, no gzip"));
  // An empty reason means that only the common beginning of the log line, with the record's name,
  // is checked.
  struct Case {
    std::string name;
    std::string packed;
    std::string reason;
  };
  // Names must match exactly: numbers, a leading space and another case are refused. The shortened
  // text loses eight characters, two whole Base64 groups, so it still decodes but the gzip stream
  // ends too early. The version 1e30 lies far above the int64_t maximum of about 9.2e18.
  const Case cases[] = {
      {"Foreign", good, "not a save record name"},
      {"99", good, "not a save record name"},
      {"12", good, "not a save record name"},
      {" Shop", good, "not a save record name"},
      {"shop", good, "not a save record name"},
      {"Shop", "***", "not Base64"},
      {"Shop", notGzip, "not a gzip stream"},
      {"Shop", good.substr(0, good.size() - 8), ""},
      {"Shop", Packed("not json"), ""},
      {"Shop", Packed(R"({"dataValue":"x"})"), "the envelope lacks dataVersion"},
      {"Shop", Packed(R"({"dataVersion":3})"), "the envelope lacks dataValue"},
      {"Shop", Packed(R"({"dataVersion":1e30,"dataValue":"x"})"), ""},
  };
  for (const Case& c : cases) {
    log().Clear();
    EXPECT_EQ(saves.manager()->MergeServerSave(c.name, c.packed), GameSaveManager::MergeResult::Refused)
        << c.name;
    const std::vector<std::string> lines = log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u) << c.name << " " << c.packed;
    EXPECT_TRUE(lines[0].starts_with("云存档无法解析，name=" + c.name + "，" + c.reason)) << lines[0];
  }
  // None of the refused entries may have stored anything under Shop; the intact envelope is then
  // taken under the same name.
  EXPECT_EQ(saves.manager()->GetGameSaveDataVersion(EGameSaveType::Shop), 0);
  EXPECT_EQ(saves.manager()->MergeServerSave("Shop", good), GameSaveManager::MergeResult::Taken);
}

}  // namespace
