// The preference store when things go wrong: a killed writer, unreadable files, failed writes.
//
// The tests run as root, where a chmod-ed folder does not stop writes. They therefore make writes fail in
// ways root cannot override: a file-size limit (RLIMIT_FSIZE, what a full disk looks like to SQLite) and
// paths that cannot hold a file (a folder under a regular file, a folder where the file should be).
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using prefs_test::ReadBytes;
using prefs_test::TempFolder;
using prefs_test::WriteBytes;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// Breaks a store on disk from outside, then checks what it still answers, what it logs and which
// files remain. Each test prepares its path in a new temporary folder, and the damage comes from a
// killed child process, overwritten bytes, raw SQL, a lowered limit or a path that cannot hold a
// file. The log capture starts after the preparation, so the counted entries belong to the step
// under test. Where a test reads a value back from disk, the earlier store has to be gone first,
// or the answer could come from memory.
constexpr size_t kMiB = 1 << 20;

fs::path Sibling(const fs::path& file, const std::string& suffix) {
  return fs::path(file.string() + suffix);
}

// A torn mix of two writes has the right length but fails the last check: 4096 bytes of 'b'
// followed by 'a' makes find_first_not_of return 4096 instead of npos.
bool IsWhole(const std::string& value) {
  return value.size() == kMiB && (value[0] == 'a' || value[0] == 'b') &&
         value.find_first_not_of(value[0]) == std::string::npos;
}

// The child writes 1 MiB of 'a', then of 'b', ... under one key and reports each commit through a pipe; the
// parent kills it after `commits` of them, so the kill lands wherever the next write happens to be.
TEST(PreferenceStoreCrashTest, KilledWriterLeavesOneWholeValueOrNone) {
  for (int commits : {0, 1, 4}) {
    SCOPED_TRACE(testing::Message() << "killed after " << commits << " commits");
    TempFolder folder;
    const fs::path file = folder / PreferenceStore::kFileName;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      // Without this the child would go on writing if the test process died before reaching the
      // kill.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
      const std::string values[2] = {std::string(kMiB, 'a'), std::string(kMiB, 'b')};
      char signal = 'o';
      // Sent once the store is open, so even with 0 commits the kill cannot land before OpenFile
      // has returned. The child leaves through _exit, which skips the test framework's teardown
      // copied by fork.
      if (write(pipeFds[1], &signal, 1) != 1) _exit(2);
      for (int i = 0; i < 100000; ++i) {
        signal = store->SetText("save", values[i % 2]) ? 'c' : 'f';
        if (write(pipeFds[1], &signal, 1) != 1) _exit(2);
      }
      _exit(3);
    }
    // With the parent's copy of the write end closed, read returns 0 when the child dies early,
    // and the loop below ends instead of blocking forever.
    close(pipeFds[1]);
    std::string signals;
    // One byte for the open plus one per commit: for 4 commits the expected text is "occcc". A
    // failed write sends 'f' and breaks the comparison below.
    for (int i = 0; i < commits + 1; ++i) {
      char c = 0;
      if (read(pipeFds[0], &c, 1) != 1) break;
      signals += c;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child to be gone also means its descriptors and file locks are released
    // before the parent opens the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeFds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(signals, "o" + std::string(commits, 'c'));

    LogCapture log;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
    // No commit was reported, so a missing entry is fine here. If the first write did get through,
    // it must still be whole, so the checks below run.
    if (commits == 0 && !store->Has("save")) continue;
    ASSERT_TRUE(store->Has("save"));  // a commit that returned survives the kill
    EXPECT_TRUE(IsWhole(store->GetText("save")));
    EXPECT_EQ(log.Entries().size(), 0u);
  }
}

// The temporary store is destroyed at the end of the statement, so callers can change the file
// without a live store on it.
void MakeStoreWithEntry(const fs::path& file) {
  ASSERT_TRUE(PreferenceStore::OpenFile(file)->SetText("k", "v"));
}

// Goes around the store, straight through SQLite, which creates the file if it is missing. This
// allows tables and rows that the store's own setters would not write.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(PreferenceStoreCorruptTest, UnreadableFileIsMovedAsideWhole) {
  struct Case {
    const char* name;
    void (*prepare)(const fs::path& file);
    const char* aside;  // the name it is moved to
  };
  const Case cases[] = {
      {"not a database", [](const fs::path& file) { WriteBytes(file, std::string(9000, 'G')); },
       ".corrupt-1"},
      {"damaged pages",
       [](const fs::path& file) {
         MakeStoreWithEntry(file);
         std::string bytes = ReadBytes(file);
         ASSERT_GT(bytes.size(), 4096u);
         // The first 4096 bytes, with SQLite's file header, stay intact, so the file still looks
         // like a database and the damage shows only further in. A 12288-byte file gets 8192 bytes
         // of 'Z'.
         bytes.replace(4096, bytes.size() - 4096, bytes.size() - 4096, 'Z');
         WriteBytes(file, bytes);
       },
       ".corrupt-1"},
      {"someone else's database", [](const fs::path& file) { RunSql(file, "CREATE TABLE other(x)"); },
       ".corrupt-1"},
      {"our version, wrong table",
       [](const fs::path& file) { RunSql(file, "CREATE TABLE entries(x); PRAGMA user_version = 1;"); },
       ".corrupt-1"},
      {"first name taken",
       [](const fs::path& file) {
         WriteBytes(file, "garbage");
         WriteBytes(Sibling(file, ".corrupt-1"), "older");
         // The name .corrupt-2 itself is free, but its WAL name is taken. Using it would pair the
         // moved file with a foreign WAL, so the expected name is .corrupt-3.
         WriteBytes(Sibling(file, ".corrupt-2-wal"), "older wal");
       },
       ".corrupt-3"},
      {"with a WAL left behind",
       [](const fs::path& file) {
         WriteBytes(file, std::string(5000, 'G'));
         WriteBytes(Sibling(file, "-wal"), "wal bytes");
       },
       ".corrupt-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder / PreferenceStore::kFileName;
    c.prepare(file);
    // Read before OpenFile, which moves the file away and puts a new one under the same name.
    const std::string original = ReadBytes(file);
    const bool hadWal = fs::exists(Sibling(file, "-wal"));
    const std::string originalWal = hadWal ? ReadBytes(Sibling(file, "-wal")) : "";

    LogCapture log;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
    EXPECT_FALSE(store->Has("k"));
    const fs::path aside = Sibling(file, c.aside);
    // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of the failure message.
    EXPECT_TRUE(ReadBytes(aside) == original) << "the file changed on its way aside";
    if (hadWal) {
      EXPECT_TRUE(ReadBytes(Sibling(aside, "-wal")) == originalWal) << "the WAL changed on its way aside";
    }
    std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("moved it to " + aside.string() + " and started empty"));

    // The replacement must be a real file store, not one in memory only, so the value is read back
    // through a second open.
    ASSERT_TRUE(store->SetText("fresh", "1"));
    store.reset();
    EXPECT_EQ(PreferenceStore::OpenFile(file)->GetText("fresh"), "1");
    if (aside != Sibling(file, ".corrupt-1") && fs::exists(Sibling(file, ".corrupt-1"))) {
      EXPECT_EQ(ReadBytes(Sibling(file, ".corrupt-1")), "older");
    }
  }
}

TEST(PreferenceStoreCorruptTest, RowOfUnknownKindIsSkippedAndKept) {
  TempFolder folder;
  const fs::path file = folder / PreferenceStore::kFileName;
  MakeStoreWithEntry(file);
  RunSql(file, "INSERT INTO entries VALUES(CAST('odd' AS BLOB), 9, 1)");
  LogCapture log;
  std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
  EXPECT_EQ(store->GetText("k"), "v");
  EXPECT_FALSE(store->Has("odd"));
  EXPECT_THAT(log.Texts(LogLevel::Warning), ::testing::ElementsAre(HasSubstr("skipped entry \"odd\"")));
  // One odd row costs only itself: the good entry still loads, a warning is logged, and the file
  // is not treated as corrupt.
  EXPECT_FALSE(fs::exists(Sibling(file, ".corrupt-1")));
}

// Lowers the file-size limit for its lifetime; writes past it fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Must come before the limit is lowered, because the default action of SIGXFSZ ends the
    // process. Only the soft limit changes, so it can be raised again later.
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Undone in reverse: the limit is lifted while the signal is still ignored, so no write in
  // between can kill the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t old_handler_;
};

TEST(PreferenceStoreWriteFailureTest, FullDiskKeepsTheValueInMemoryAndTheOldOneOnDisk) {
  TempFolder folder;
  const fs::path file = folder / PreferenceStore::kFileName;
  std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
  ASSERT_TRUE(store->SetText("save", "old"));
  ASSERT_TRUE(store->SetInt("other", 1));
  const std::string big(kMiB, 'n');
  LogCapture log;
  bool stored = true;
  {
    // 256 KiB is a quarter of the 1 MiB value, so no single file can take it whole. The scope ends
    // before the checks, which then run under the normal limit.
    FileSizeLimit limit(256 * 1024);
    stored = store->SetText("save", big);
  }
  EXPECT_FALSE(stored);
  EXPECT_EQ(store->GetText("save"), big);  // the run goes on with what the game wrote
  EXPECT_EQ(store->GetInt("other"), 1);
  std::vector<std::string> errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("could not store \"save\""));
  // The log names the key but must not carry the value.
  EXPECT_THAT(errors[0], Not(HasSubstr("nnnn")));

  ASSERT_TRUE(store->SetText("after", "x"));  // the connection recovers once there is room
  store.reset();
  store = PreferenceStore::OpenFile(file);
  // The later successful write of "after" does not bring the failed value along: after a reopen,
  // the last committed "old" is back.
  EXPECT_EQ(store->GetText("save"), "old");
  EXPECT_EQ(store->GetText("after"), "x");
  EXPECT_EQ(store->GetInt("other"), 1);
}

TEST(PreferenceStoreWriteFailureTest, UnusablePlaceLeavesAWorkingMemoryOnlyStore) {
  struct Case {
    const char* name;
    fs::path (*prepare)(const fs::path& folder);  // gives the store's file path
  };
  const Case cases[] = {
      {"folder under a regular file",
       [](const fs::path& folder) {
         // A regular file cannot have children, so creating the folders below it fails even for
         // root.
         WriteBytes(folder / "blocker", "x");
         return folder / "blocker" / "tessily" / "preferences.db";
       }},
      {"a folder where the file belongs",
       [](const fs::path& folder) {
         fs::create_directories(folder / "preferences.db" / "inside");
         return folder / "preferences.db";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = c.prepare(folder.path());
    LogCapture log;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
    std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("cannot open " + file.string()));
    // Drops the open error, so the count below covers only the calls that follow.
    log.Clear();

    // False means "not on disk", not "ignored": the reads below still see the new values, and the
    // deleted key is gone from memory.
    EXPECT_FALSE(store->SetText("guestPwd", "hunter2"));
    EXPECT_FALSE(store->SetInt("loginType", 5));
    EXPECT_EQ(store->GetText("guestPwd"), "hunter2");
    EXPECT_EQ(store->GetInt("loginType"), 5);
    EXPECT_FALSE(store->Delete("loginType"));
    EXPECT_FALSE(store->Has("loginType"));
    EXPECT_FALSE(store->Save());
    errors = log.Texts(LogLevel::Error);
    // Two sets, one delete and one Save, each with its own error.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], HasSubstr("could not store \"guestPwd\""));
    EXPECT_THAT(errors[1], HasSubstr("could not store \"loginType\""));
    EXPECT_THAT(errors[2], HasSubstr("could not delete \"loginType\""));
    for (const std::string& error : errors) EXPECT_THAT(error, Not(HasSubstr("hunter2")));
    // True only for the second case; a path below a regular file counts as not found.
    if (fs::is_directory(file)) {
      EXPECT_TRUE(fs::exists(file / "inside"));  // nothing moved or deleted
    }
  }
}

}  // namespace
}  // namespace engine
