/*
 * Runs the store on a real database file and checks what outlives a server restart, which access
 * rights the file gets and which paths are refused. The fixture replaces the usual SetUp and
 * starts no server, so a test that needs one calls Restart itself with the file's path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"

namespace tv::devserver {
namespace {

// A fresh folder per test, removed afterwards.
class DevStoreFile : public testing::DevServerTest {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs that go on at the same time apart. A leftover
    // folder of the same name is cleared first.
    folder_ = std::filesystem::temp_directory_path() /
              ("tessily-devstore-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "dev.db").string();
  }
  void TearDown() override {
    // The server goes first, so that its database file is no longer in use when the folder is
    // deleted.
    server_.reset();
    std::filesystem::remove_all(folder_);
  }
  static mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask keeps the permission bits and drops the file type: 0100600 becomes 0600.
    return info.st_mode & 0777;
  }

  std::filesystem::path folder_;
  std::string path_;
};

TEST_F(DevStoreFile, KeepsAccountsAcrossRestartsInAFileOnlyItsOwnerReads) {
  DevServerOptions options = TestOptions();
  options.database = path_;
  Restart(options);
  const testing::Session player = LoginGuest();
  EXPECT_EQ(Mode(path_), 0600u);

  Restart(options);
  EXPECT_EQ(Send(5, player).Code(), 0) << "the token outlives the restart";
  EXPECT_EQ(LoginGuest(player.openId, player.openKey).userId, player.userId);
}

TEST_F(DevStoreFile, RestrictsAnExistingFileAndRefusesOneThatIsNoDatabase) {
  // Makes an empty file, which the store accepts as a new database. The mode is then set
  // explicitly, because the one at creation depends on the process's umask.
  std::ofstream(path_) << "";
  ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
  std::string error;
  EXPECT_TRUE(DevStore::Open(path_, &error)) << error;
  EXPECT_EQ(Mode(path_), 0600u);

  const std::string text = (folder_ / "notes.txt").string();
  std::ofstream(text) << "these are notes, not a database, and they are long enough to be read as a header";
  EXPECT_FALSE(DevStore::Open(text, &error));
  EXPECT_FALSE(error.empty());
  // The parent folder does not exist, and opening does not create it.
  EXPECT_FALSE(DevStore::Open((folder_ / "missing" / "dev.db").string(), &error));
}

}  // namespace
}  // namespace tv::devserver
