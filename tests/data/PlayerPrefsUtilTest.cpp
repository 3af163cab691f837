/*
 * Checks the typed, enciphered entries that PlayerPrefsUtil's static functions keep in the world's
 * PreferenceStore. Tests write through those functions and then look underneath, at the raw store
 * or the deciphered text, so that the stored form is pinned as well as the value. A key may end in
 * the current user id, which is read from the data centre, so several tests create the centre or
 * switch its user between calls. The last fixture swaps the store for one on disk to check commits
 * and file modes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigTables.h"
#include "data/DataGameSave.h"
#include "data/IAnalyticsTools.h"
#include "data/PlayerPrefsUtil.h"
#include "data/RecordFields.h"
#include "data/UtilAesEncrypt.h"
#include "tests/data/DataParts.h"

namespace {

namespace fs = std::filesystem;
using tv::PlayerPrefsUtil;

class PlayerPrefsUtilTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);

  // What the entry deciphers to, read past PlayerPrefsUtil.
  std::optional<std::string> Deciphered(const std::string& storedKey) {
    // Reads the store directly, so the caller must give the full key with any user id, as in
    // "SailBoxId1234".
    return tv::UtilAesEncrypt::AesDecrypt(saves.store().GetText(storedKey));
  }
};

TEST_F(PlayerPrefsUtilTest, TypedReadsFallBackToTheirDefaults) {
  // This entry deciphers well but is not a number, so the typed reads below must fall back just as
  // they do for an absent key.
  PlayerPrefsUtil::SetString("word", "abc");
  EXPECT_EQ(PlayerPrefsUtil::GetInt("word", 7), 7);
  EXPECT_EQ(PlayerPrefsUtil::GetFloat("word", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefsUtil::GetInt("absent", -3), -3);
  PlayerPrefsUtil::SetInt("count", -42);
  EXPECT_EQ(PlayerPrefsUtil::GetInt("count", 7), -42);
  EXPECT_EQ(Deciphered("count"), "-42");
}

TEST_F(PlayerPrefsUtilTest, FlagsReadTrueOnlyForOne) {
  // Nothing is stored yet, so each call returns the default it was given.
  EXPECT_TRUE(PlayerPrefsUtil::GetBool("flag", true));
  EXPECT_FALSE(PlayerPrefsUtil::GetBool("flag", false));
  struct Case {
    int32_t stored;
    bool expected;
  };
  // The default is true in each read, so a false for 0, 2 or -1 must come from the stored number.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
    PlayerPrefsUtil::SetInt("flag", c.stored);
    EXPECT_EQ(PlayerPrefsUtil::GetBool("flag", true), c.expected) << c.stored;
  }
  PlayerPrefsUtil::SetBool("flag", true);
  EXPECT_EQ(Deciphered("flag"), "1");
}

TEST_F(PlayerPrefsUtilTest, FloatsStoreTheShortestTextThatReadsBack) {
  // The values include an exponent form and the largest finite float. The comparison is exact, and
  // the default 9 is none of them, so a failed read would show.
  for (const float value : {0.1f, 1.0f, -2.75f, 1e-7f, 3.4028235e38f}) {
    PlayerPrefsUtil::SetFloat("volume", value);
    EXPECT_EQ(PlayerPrefsUtil::GetFloat("volume", 9), value);
  }
  PlayerPrefsUtil::SetFloat("volume", 0.1f);
  // 0.1f is really about 0.100000001, yet "0.1" is the shortest decimal that reads back as the
  // same float.
  EXPECT_EQ(Deciphered("volume"), "0.1");
}

TEST_F(PlayerPrefsUtilTest, EmptyTextStoresAnEntryThatReadsAsNone) {
  // No value writes nothing, while an empty string writes an entry.
  PlayerPrefsUtil::SetString("name", std::nullopt);
  EXPECT_FALSE(PlayerPrefsUtil::HasData("name"));
  PlayerPrefsUtil::SetString("name", "");
  EXPECT_TRUE(PlayerPrefsUtil::HasData("name"));
  // GetString folds an empty entry into "none"; GetDecryptData keeps the difference and returns
  // "".
  EXPECT_EQ(PlayerPrefsUtil::GetString("name"), std::nullopt);
  EXPECT_EQ(PlayerPrefsUtil::GetDecryptData("name"), "");
  EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(PlayerPrefsUtilTest, EncryptedDataAndStringsAreOneForm) {
  // Each entry is written by one function and read by the other's counterpart, which works only
  // while both use the same enciphered form.
  PlayerPrefsUtil::SaveEncryptData("a", "{\"x\":1}");
  PlayerPrefsUtil::SetString("b", "船长");
  EXPECT_EQ(PlayerPrefsUtil::GetString("a"), "{\"x\":1}");
  EXPECT_EQ(PlayerPrefsUtil::GetDecryptData("b"), "船长");
  EXPECT_EQ(PlayerPrefsUtil::GetData("b", false, true), "船长");
  EXPECT_EQ(PlayerPrefsUtil::GetLocalData("b"), saves.store().GetText("b"));

  // Unlike SetString, SaveEncryptData refuses an empty text, and it refuses an empty key too.
  PlayerPrefsUtil::SaveEncryptData("c", "");
  PlayerPrefsUtil::SaveEncryptData("", "text");
  EXPECT_FALSE(PlayerPrefsUtil::HasData("c"));
  EXPECT_FALSE(PlayerPrefsUtil::HasData(""));
}

TEST_F(PlayerPrefsUtilTest, PlainDataIsStoredAsItIs) {
  PlayerPrefsUtil::SaveLocalData("plain", "not enciphered");
  EXPECT_EQ(saves.store().GetText("plain"), "not enciphered");
  EXPECT_EQ(PlayerPrefsUtil::GetData("plain", false, false), "not enciphered");
  EXPECT_EQ(PlayerPrefsUtil::GetLocalData(""), "");
  EXPECT_EQ(PlayerPrefsUtil::GetLocalData("absent"), "");
}

TEST_F(PlayerPrefsUtilTest, UndecipherableEntriesReadAsNoneWithOneLogLine) {
  // SaveLocalData skips the cipher, which is how a text that cannot be deciphered gets into the
  // store.
  PlayerPrefsUtil::SaveLocalData("broken", "%%%");
  EXPECT_EQ(PlayerPrefsUtil::GetDecryptData("broken"), std::nullopt);
  // The same failure looks different to each caller: GetDecryptData gives none, GetData an empty
  // string and GetInt its default. Each read logs once, hence three lines.
  EXPECT_EQ(PlayerPrefsUtil::GetData("broken", false, true), "");
  EXPECT_EQ(PlayerPrefsUtil::GetInt("broken", 5), 5);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 3u);
}

TEST_F(PlayerPrefsUtilTest, CredentialsNeverReachTheLog) {
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestPwd, "hunter2-secret");
  EXPECT_EQ(PlayerPrefsUtil::GetString(PlayerPrefsUtil::GuestPwd), "hunter2-secret");
  EXPECT_EQ(log().Entries().size(), 0u);

  // Real cipher text is reused so that the search in the loop would find its first ten characters
  // if the error line quoted the entry.
  const std::string cipher = saves.store().GetText("guestPwd");
  for (const tv::PrefText& entry : {PlayerPrefsUtil::GuestPwd, PlayerPrefsUtil::FbOpenKey,
                                    PlayerPrefsUtil::GoogleOpenId, PlayerPrefsUtil::AppleOpenKey}) {
    // Cleared for each entry, so the single line counted below belongs to this key.
    log().Clear();
    // A damaged entry: its cipher text (which opens with the public key) must not be quoted.
    PlayerPrefsUtil::SaveLocalData(entry.key, cipher.substr(0, 10) + "!");
    EXPECT_EQ(PlayerPrefsUtil::GetString(entry), std::nullopt);
    const std::vector<std::string> lines = log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 1u) << entry.key;
    EXPECT_EQ(lines[0].find(" | "), std::string::npos) << entry.key;
    EXPECT_EQ(lines[0].find(cipher.substr(0, 10)), std::string::npos) << entry.key;
  }
}

// An object whose JSON cannot be written.
struct Ratio {
  // The name given here is the place that the error reports as "at ratio".
  static tv::RecordFieldList<Ratio> Fields() {
    return tv::RecordFieldsOf<Ratio>().Field("ratio", &Ratio::ratio);
  }
  std::optional<std::string> ToJson(std::string* error) const { return tv::RecordJson::ToJson(*this, error); }
  // JSON has no number for infinity, so writing this object fails.
  float ratio = std::numeric_limits<float>::infinity();
};

TEST_F(PlayerPrefsUtilTest, JsonErrorsAreLoggedWithWhereAndStoreNothing) {
  const Ratio ratio;
  PlayerPrefsUtil::SaveData("record", &ratio);
  EXPECT_FALSE(PlayerPrefsUtil::HasData("record"));
  EXPECT_EQ(
      log().Texts(engine::LogLevel::Error),
      std::vector<std::string>{"PlayerPrefsUtil.SaveData, json exp: a float that is not finite at ratio"});

  // The type is spelled out because it cannot be deduced from nullptr. A null record is skipped
  // and nothing is stored.
  PlayerPrefsUtil::SaveData<tv::DataGameSave>("record", nullptr);
  EXPECT_FALSE(PlayerPrefsUtil::HasData("record"));

  tv::DataGameSave save;
  save.dataVersion = 3;
  save.dataValue = "ok";
  // With both flags off the JSON is stored unenciphered under the bare key, so the test can
  // compare it directly.
  PlayerPrefsUtil::SaveData("record", &save, false, false);
  EXPECT_EQ(saves.store().GetText("record"), R"({"dataVersion":3,"dataValue":"ok"})");
}

TEST_F(PlayerPrefsUtilTest, ATextThatIsNotUtf8IsSavedWithReplacementsAndOneWarning) {
  tv::DataGameSave save;
  // The byte 0xFF never occurs in UTF-8. It is replaced by U+FFFD and the record is still saved,
  // whereas a float that is not finite stops the save.
  save.dataValue = "bad \xff text";
  PlayerPrefsUtil::SaveData("record", &save, false, false);
  EXPECT_EQ(saves.store().GetText("record"), "{\"dataVersion\":0,\"dataValue\":\"bad \uFFFD text\"}");
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log().Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"invalid UTF-8 written as U+FFFD at dataValue"});
}

TEST_F(PlayerPrefsUtilTest, UserSuffixAppliesOnlyWhileTheDataCentreExists) {
  // The suffix is asked for, but without a data centre there is no user id and the bare key is
  // used.
  PlayerPrefsUtil::SetInt("SailBoxId", 11, true);
  EXPECT_TRUE(saves.store().Has("SailBoxId"));

  tv::DataCenter& dataCenter = saves.MakeDataCenter();
  // The key is now "SailBoxId0", so the 11 stored under the bare key is not seen. User id 0 is a
  // suffix like any other.
  EXPECT_EQ(PlayerPrefsUtil::GetInt("SailBoxId", 0, true), 0);
  PlayerPrefsUtil::SetInt("SailBoxId", 22, true);
  EXPECT_TRUE(saves.store().Has("SailBoxId0"));

  // The user id is read at call time.
  dataCenter.m_dataCenterUser->SetUserId(1234);
  // The catalogue entry carries its own suffix rule, so the call passes no flag.
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::SailBoxId, 33);
  EXPECT_EQ(Deciphered("SailBoxId1234"), "33");
  // Without the suffix the first value is still there, untouched by the writes for users 0 and
  // 1234.
  EXPECT_EQ(PlayerPrefsUtil::GetInt("SailBoxId", 0, false), 11);
  EXPECT_EQ(PlayerPrefsUtil::LoadData("SailBoxId"), "33");

  // HasData takes the key as it is.
  EXPECT_FALSE(PlayerPrefsUtil::HasData("SailBoxId12"));
  EXPECT_TRUE(PlayerPrefsUtil::HasData("SailBoxId1234"));
}

TEST_F(PlayerPrefsUtilTest, CatalogueDefaults) {
  saves.MakeDataCenter(7);
  EXPECT_EQ(PlayerPrefsUtil::RoleNewRedPoint.Key(10001), "RoleRedPoint10001");
  // Nothing has been stored, so this and the reads below return the defaults held by the catalogue
  // entries.
  EXPECT_FALSE(PlayerPrefsUtil::GetBool(PlayerPrefsUtil::RoleNewRedPoint, 10001));
  EXPECT_FALSE(PlayerPrefsUtil::GetBool(PlayerPrefsUtil::IsSaveBattleData));
  EXPECT_TRUE(PlayerPrefsUtil::GetBool(PlayerPrefsUtil::OpenBoatLimit));
  EXPECT_TRUE(PlayerPrefsUtil::GetBool(PlayerPrefsUtil::VolumeOpen));
  EXPECT_EQ(PlayerPrefsUtil::GetFloat(PlayerPrefsUtil::VolumeValue), 1.0f);
  EXPECT_EQ(PlayerPrefsUtil::GetInt(PlayerPrefsUtil::LoginType), 5);
  EXPECT_EQ(PlayerPrefsUtil::GetString(PlayerPrefsUtil::AttributionData), std::nullopt);

  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::RoleNewRedPoint, 10001, true);
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::BackgroundTime, 99);
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, 3);
  // The key is the name, then the role id, then the user id: "RoleRedPoint" + "10001" + "7".
  EXPECT_TRUE(saves.store().Has("RoleRedPoint100017"));
  EXPECT_TRUE(saves.store().Has("BackgroundTime7"));
  // This entry is shared by all users, so it gets no suffix although user 7 is current.
  EXPECT_TRUE(saves.store().Has("loginType"));
}

// Ignores the other events, since the uid test looks only at how often MarkNewUser is called.
class RecordingAnalytics : public tv::IAnalyticsTools {
 public:
  void SendAddProp(int32_t, std::string_view, int32_t, tv::PropSource) override {}
  void SendUserLevelUp() override {}
  void MarkNewUser() override { ++newUsers; }
  void SendAddCrew(int32_t, std::string_view, int32_t, tv::PropSource) override {}
  void SendCompleteMainStage(int32_t) override {}
  int newUsers = 0;
};

TEST_F(PlayerPrefsUtilTest, UidIsMadeOnceFromTheClockAndThreeDraws) {
  auto analytics = std::make_shared<RecordingAnalytics>();
  // Registered under the interface type, not the recorder's own, so that code asking for the
  // interface finds it.
  runtime().SetService<tv::IAnalyticsTools>(analytics);
  saves.MakeDataCenter(1234);
  // 1767225600123.456 ms -> "1767225600123456" -> "67225600123456" -> + 20000 - 10000, then "55555".
  world.utc().SetUnixMicroseconds(1'767'225'600'123'456);
  // The first draw is added and the second subtracted, giving 67225600133456; the third is
  // appended as text.
  runtime().GetRandom().Force({20000, 10000, 55555});
  EXPECT_EQ(PlayerPrefsUtil::GetUid(), "6722560013345655555");
  EXPECT_EQ(analytics->newUsers, 1);
  EXPECT_EQ(Deciphered("AnalyticsUid"), "6722560013345655555");

  // The clock moves on, so a uid made anew would not match; the second call must return the stored
  // one and not report a new user again.
  world.utc().Advance(100);
  EXPECT_EQ(PlayerPrefsUtil::GetUid(), "6722560013345655555");
  EXPECT_EQ(analytics->newUsers, 1);
  EXPECT_EQ(runtime().GetRandom().ForcedCount(), 0u);
}

TEST_F(PlayerPrefsUtilTest, LocalSwitchKeepsItsStoredFlag) {
  saves.MakeDataCenter(5);
  tv::LocalSwitch first("MusicOn", true, true);
  EXPECT_TRUE(first.State());
  first.Set(false);
  // A second switch for the same key sees the change, so the state lives in the store and not in
  // the object.
  EXPECT_FALSE(tv::LocalSwitch("MusicOn", true, true).State());
  first.Change();
  EXPECT_TRUE(first.State());
  EXPECT_TRUE(tv::LocalSwitch("MusicOn", false, true).State());
  EXPECT_TRUE(saves.store().Has("MusicOn5"));
}

TEST_F(PlayerPrefsUtilTest, DeletingAnAccountForgetsThatUserAndItsLoginOnly) {
  tv::DataCenter& dataCenter = saves.MakeDataCenter();
  // The user id has to be set first, because the calls after it build their keys from the current
  // user.
  const auto setUserEntries = [&](int32_t userId) {
    dataCenter.m_dataCenterUser->SetUserId(userId);
    PlayerPrefsUtil::SaveEncryptData("DataCenter_Prop", "{}", true);
    PlayerPrefsUtil::SaveEncryptData("Gift", "{}", true);
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::SailBoxId, 1);
    PlayerPrefsUtil::SetBool(PlayerPrefsUtil::IsSaveBattleData, true);
    PlayerPrefsUtil::SetFloat(PlayerPrefsUtil::VolumeValue, 0.5f);
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::BackgroundTime, 100);
  };
  setUserEntries(1234);
  setUserEntries(5678);
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestUserName, "guest");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestPwd, "pwd");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::FbOpenId, "fb");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::FbOpenKey, "token");
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, 5);
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::PhoneImei, "imei");
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::AnalyticsUid, "uid");

  // The current user is 5678 by now, so the entries to delete must follow from the argument. The
  // second argument selects the login: with 5 the guest name and password go, while the fb entries
  // stay.
  PlayerPrefsUtil::DeleteUserData(1234, 5);

  for (const char* gone : {"DataCenter_Prop1234", "Gift1234", "SailBoxId1234", "IsSaveBattleData1234",
                           "VolumeValue1234", "BackgroundTime1234", "guestUserName", "guestPwd", "loginType"})
    EXPECT_FALSE(saves.store().Has(gone)) << gone;
  for (const char* kept :
       {"DataCenter_Prop5678", "Gift5678", "SailBoxId5678", "IsSaveBattleData5678", "VolumeValue5678",
        "BackgroundTime5678", "fbOpenId", "fbOpenKey", "phoneImei", "AnalyticsUid"})
    EXPECT_TRUE(saves.store().Has(kept)) << kept;
  // This 5 is the entry's default, as the stored loginType is gone. It equals the value stored
  // earlier, so the store check above is what proves the deletion.
  EXPECT_EQ(PlayerPrefsUtil::GetInt(PlayerPrefsUtil::LoginType), 5);
}

TEST_F(PlayerPrefsUtilTest, DeletingAnAccountForgetsItsRedDotsOfTheLoadedTables) {
  tv::ConfigTables tables;
  // Red dot keys hold a table id before the user id, so role 10001 of user 1234 is
  // "RoleRedPoint100011234". The tables supply the same ids that are marked below.
  tables.roleList.LoadContent("roleId\n10001\n10002\n", runtime());
  tables.collectionList.LoadContent("collectionId\n30001\n", runtime());
  tv::DataCenter& dataCenter = saves.MakeDataCenter(1234);
  for (const int32_t userId : {1234, 5678}) {
    dataCenter.m_dataCenterUser->SetUserId(userId);
    PlayerPrefsUtil::SetBool(PlayerPrefsUtil::RoleNewRedPoint, 10001, true);
    PlayerPrefsUtil::SetBool(PlayerPrefsUtil::RoleNewRedPoint, 10002, true);
    PlayerPrefsUtil::SetBool(PlayerPrefsUtil::CollectionRedPoint, 30001, true);
  }
  PlayerPrefsUtil::DeleteUserData(1234, 3);
  for (const char* gone : {"RoleRedPoint100011234", "RoleRedPoint100021234", "CollectionRedPoint300011234"})
    EXPECT_FALSE(saves.store().Has(gone)) << gone;
  for (const char* kept : {"RoleRedPoint100015678", "RoleRedPoint100025678", "CollectionRedPoint300015678"})
    EXPECT_TRUE(saves.store().Has(kept)) << kept;
}

class PlayerPrefsUtilFileTest : public PlayerPrefsUtilTest {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tv-persist-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the pattern must be writable and holds the real
    // folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    file_ = folder_ / "preferences.db";
    runtime().SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenFile(file_)));
  }
  void TearDown() override {
    // Puts another store in place before the folder is removed, so the runtime is not left with a
    // store whose files are gone.
    runtime().SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    std::error_code ignored;
    // The error_code overload does not throw on a file system error, so a failed cleanup does not
    // fail the test.
    fs::remove_all(folder_, ignored);
  }
  static unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    // The mask drops the file type and keeps the permission bits. A file that cannot be examined
    // gives 0, which fails the comparison with 0600.
    return stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 0777) : 0u;
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(PlayerPrefsUtilFileTest, EntriesAreDurableWhenTheCallReturnsInPrivateFiles) {
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::GuestPwd, "pwd");
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::LoginType, 7);
  {
    // A second connection sees the entries without any Save: they are committed.
    const std::unique_ptr<engine::PreferenceStore> reader = engine::PreferenceStore::OpenFile(file_);
    EXPECT_EQ(tv::UtilAesEncrypt::AesDecrypt(reader->GetText("loginType")), "7");
    EXPECT_TRUE(reader->Has("guestPwd"));
  }
  // The two side files can hold entry data as well, so they need the same owner-only mode. The
  // runtime's store is still open here, which keeps them on disk.
  for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(ModeOf(file_.string() + suffix), 0600u) << suffix;
}

}  // namespace
