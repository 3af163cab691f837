// Values, kinds, persistence, file modes and the data folder of the preference store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

using prefs_test::EnvOverride;
using prefs_test::TempFolder;
namespace fs = std::filesystem;

// Checks what the store keeps and how it lies on disk. The parameterized tests write through one
// store and read through Reopened(), so with a file behind it the answers must come from disk,
// while the in-memory run holds the same calls to the same results. The remaining tests use file
// stores only: permission bits under different umasks, the checkpoint done by Save, and the store
// that a Runtime hands out. The log capture belongs to the fixture, so a test can also demand that
// nothing was logged.
enum class Backing { Memory, File };

// Runs each case on the in-memory store and on a file store, reading back after a reopen; the in-memory
// store "reopens" as itself.
class PreferenceStoreTest : public ::testing::TestWithParam<Backing> {
 protected:
  PreferenceStoreTest() { store_ = Make(); }

  std::unique_ptr<PreferenceStore> Make() {
    return GetParam() == Backing::Memory ? PreferenceStore::InMemory()
                                         : PreferenceStore::OpenFile(folder_ / PreferenceStore::kFileName);
  }
  // With a file behind it this destroys the old store, so references taken earlier dangle; tests
  // must go on with the returned one.
  PreferenceStore& Reopened() {
    if (GetParam() == Backing::File) {
      // Assigning alone would run Make() first and open the file a second time while the old store
      // still held it.
      store_.reset();
      store_ = Make();
    }
    return *store_;
  }

  // Declared before the store, so the folder exists when the constructor calls Make() and is
  // removed only after the store is destroyed.
  TempFolder folder_;
  LogCapture log_;
  std::unique_ptr<PreferenceStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Backings, PreferenceStoreTest, ::testing::Values(Backing::Memory, Backing::File),
                         [](const auto& info) { return info.param == Backing::Memory ? "Memory" : "File"; });

// The explicit lengths matter: built from a plain literal, each string would end at its first NUL,
// and both keys would become "a".
const std::string kNulKey("a\0b", 3);
const std::string kNulKey2("a\0c", 3);
const std::string kNulValue("x\0y\0", 4);

TEST_P(PreferenceStoreTest, KeepsEveryKeyAndValueExactly) {
  PreferenceStore& s = *store_;
  ASSERT_TRUE(s.SetText(kNulKey, kNulValue));
  ASSERT_TRUE(s.SetText(kNulKey2, "second"));  // differs from the first key only after the NUL
  ASSERT_TRUE(s.SetText("a", "prefix"));
  ASSERT_TRUE(s.SetText("", "empty key"));
  ASSERT_TRUE(s.SetText("empty", ""));
  ASSERT_TRUE(s.SetText("'); DROP TABLE entries; --", "quote"));
  ASSERT_TRUE(s.SetText("ключ 🐱", "värde ✓"));
  ASSERT_TRUE(s.SetInt("min", std::numeric_limits<int32_t>::min()));
  ASSERT_TRUE(s.SetInt("max", std::numeric_limits<int32_t>::max()));
  // One third has no exact binary form, so the exact comparison after the reopen catches any
  // rounding on the way to disk and back.
  ASSERT_TRUE(s.SetFloat("third", 1.0f / 3.0f));
  ASSERT_TRUE(s.SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
  ASSERT_TRUE(s.SetFloat("-inf", -std::numeric_limits<float>::infinity()));
  // SQLite turns a bound NaN into NULL, so a plain floating-point column would lose this value.
  ASSERT_TRUE(s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));

  PreferenceStore& r = Reopened();
  EXPECT_EQ(r.GetText(kNulKey), kNulValue);
  EXPECT_EQ(r.GetText(kNulKey2), "second");
  EXPECT_EQ(r.GetText("a"), "prefix");
  EXPECT_EQ(r.GetText(""), "empty key");
  EXPECT_TRUE(r.Has("empty"));
  // The non-empty default tells a stored empty text apart from a missing entry.
  EXPECT_EQ(r.GetText("empty", "default"), "");
  EXPECT_EQ(r.GetText("'); DROP TABLE entries; --"), "quote");
  EXPECT_EQ(r.GetText("ключ 🐱"), "värde ✓");
  EXPECT_EQ(r.GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(r.GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(r.GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(r.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(r.GetFloat("-inf"), -std::numeric_limits<float>::infinity());
  // NaN is not equal to itself, hence isnan. A lost entry would give the default 1.0f and fail.
  EXPECT_TRUE(std::isnan(r.GetFloat("nan", 1.0f)));
  EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_P(PreferenceStoreTest, ReadingAnotherKindGivesTheDefault) {
  PreferenceStore& s = *store_;
  ASSERT_TRUE(s.SetText("text", "12"));
  ASSERT_TRUE(s.SetInt("int", 3));
  ASSERT_TRUE(s.SetFloat("float", 2.0f));
  ASSERT_TRUE(s.SetText("changes", "was text"));
  ASSERT_TRUE(s.SetInt("changes", 5));  // a set replaces the kind too

  PreferenceStore& r = Reopened();
  // The text "12" is not parsed as a number: the caller's default 7 comes back, not 12.
  EXPECT_EQ(r.GetInt("text", 7), 7);
  EXPECT_EQ(r.GetFloat("text", 2.5f), 2.5f);
  EXPECT_EQ(r.GetText("int", "d"), "d");
  EXPECT_EQ(r.GetFloat("int", 1.5f), 1.5f);
  EXPECT_EQ(r.GetInt("float", 9), 9);
  EXPECT_EQ(r.GetText("float", "d"), "d");
  EXPECT_EQ(r.GetText("changes", "d"), "d");
  EXPECT_EQ(r.GetInt("changes"), 5);
  EXPECT_EQ(r.GetText("absent", "d"), "d");
  EXPECT_EQ(r.GetInt("absent", -4), -4);
  EXPECT_EQ(r.GetFloat("absent", 0.25f), 0.25f);
  for (const char* key : {"text", "int", "float", "changes"}) EXPECT_TRUE(r.Has(key)) << key;
  EXPECT_FALSE(r.Has("absent"));
}

TEST_P(PreferenceStoreTest, DeletesStayDeleted) {
  PreferenceStore& s = *store_;
  ASSERT_TRUE(s.SetText("a", "1"));
  ASSERT_TRUE(s.SetInt("b", 2));
  ASSERT_TRUE(s.SetText(kNulKey, "3"));
  EXPECT_TRUE(s.Delete("b"));
  // Deleting a key that does not exist counts as success.
  EXPECT_TRUE(s.Delete("missing"));
  EXPECT_TRUE(s.Delete("a"));  // the key "a" must not match "a\0b"
  EXPECT_FALSE(s.Has("b"));

  PreferenceStore& r = Reopened();
  EXPECT_FALSE(r.Has("a"));
  EXPECT_FALSE(r.Has("b"));
  EXPECT_EQ(r.GetText(kNulKey), "3");
  EXPECT_TRUE(r.DeleteAll());
  EXPECT_FALSE(r.Has(kNulKey));
  ASSERT_TRUE(r.SetText("after", "x"));

  // A second reopen shows that DeleteAll reached the disk and that the store still takes writes
  // afterwards.
  PreferenceStore& again = Reopened();
  EXPECT_FALSE(again.Has(kNulKey));
  EXPECT_EQ(again.GetText("after"), "x");
  EXPECT_TRUE(again.Save());
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  // The mask drops the file type bits and keeps the permissions along with setuid, setgid and
  // sticky, so an unexpected special bit fails the comparison too.
  return info.st_mode & 07777;
}

// The widest and a write-blocking umask, with and without a file left too open by something else.
TEST(PreferenceStoreFileTest, FolderIs0700AndFilesAre0600WhateverTheUmask) {
  struct Case {
    mode_t umask;
    bool existingWideFile;
  };
  // Creation modes alone cannot pass these: umask 0277 turns 0600 into 0400 and 0700 into 0500,
  // while 0000 removes nothing from a mode that is too wide.
  for (const Case& c : {Case{0000, false}, Case{0277, false}, Case{0000, true}}) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask << " existing " << c.existingWideFile);
    TempFolder folder;
    const fs::path data = folder / "made" / "tessily";
    const fs::path file = data / PreferenceStore::kFileName;
    if (c.existingWideFile) {
      fs::create_directories(data);
      // SQLite accepts a zero-byte file as an empty database, so only its 0644 mode sets this case
      // apart.
      prefs_test::WriteBytes(file, "");
      fs::permissions(file, fs::perms(0644));
    }
    // The umask belongs to the whole process, so it is put back before any check can fail. Both
    // the open and the first write run under it.
    mode_t old = umask(c.umask);
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
    bool stored = store->SetText("token", "secret");
    umask(old);
    EXPECT_TRUE(stored);
    // In the other case the test made the folders itself, so their modes say nothing about the
    // store.
    if (!c.existingWideFile) {
      EXPECT_EQ(ModeOf(folder / "made"), 0700u);
      EXPECT_EQ(ModeOf(data), 0700u);
    }
    EXPECT_EQ(ModeOf(file), 0600u);
    // Checked while the store is open, because SQLite normally removes the -wal and -shm files
    // when the last connection closes.
    EXPECT_EQ(ModeOf(fs::path(file.string() + "-wal")), 0600u);
    EXPECT_EQ(ModeOf(fs::path(file.string() + "-shm")), 0600u);
  }
}

TEST(PreferenceStoreFileTest, SaveCheckpointsEverythingIntoTheMainFile) {
  TempFolder folder;
  const fs::path file = folder / PreferenceStore::kFileName;
  std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
  ASSERT_TRUE(store->SetText("name", "Mira"));
  ASSERT_TRUE(store->SetInt("level", 12));
  ASSERT_TRUE(store->Save());
  // Zero length means that Save also emptied the WAL, beyond copying its pages into the main file.
  EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0u);

  // Only the main file travels: without the checkpoint the entries would still sit in the WAL.
  TempFolder copy;
  // The first store is still open here, so the copy relies on Save and not on a checkpoint made
  // when closing.
  fs::copy_file(file, copy / PreferenceStore::kFileName);
  std::unique_ptr<PreferenceStore> copied = PreferenceStore::OpenFile(copy / PreferenceStore::kFileName);
  EXPECT_EQ(copied->GetText("name"), "Mira");
  EXPECT_EQ(copied->GetInt("level"), 12);
}

TEST(PreferenceStoreFileTest, RuntimeServiceUsesTheUserDataFolderAndIsPerRuntime) {
  TempFolder folder;
  // Set before the first Runtime is built and, being declared earlier, restored only after the
  // last one is destroyed.
  EnvOverride env({{"TESSILY_DATA_DIR", (folder / "data").string()}});
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  {
    // The scope ends this Runtime before the second one starts, so the value read below has to
    // come from the file.
    Runtime runtime(options);
    ASSERT_TRUE(runtime.Service<PreferenceStore>().SetText("loginType", "7"));
  }
  EXPECT_TRUE(fs::is_regular_file(folder / "data" / "preferences.db"));
  Runtime runtime(options);
  EXPECT_EQ(runtime.Service<PreferenceStore>().GetText("loginType"), "7");
}

}  // namespace
}  // namespace engine
