/*
 * Checks where the user's data folder is placed, how it is created, how ids are kept in files, and
 * what the device object reports and records. The parts build on each other: an environment
 * variable selects the folder, the id file lives in it, and the device takes its default id from
 * that file. Scratch folders and scoped variables stand in for the real ones, and a log capture
 * counts the messages of the calls made while it exists.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/StableId.h"

namespace {

using engine::LogLevel;
using platform_test::ModeOf;
using platform_test::ReadFile;
using platform_test::ScopedEnv;
using platform_test::ScratchFolder;
namespace fs = std::filesystem;

TEST(UserDataFolderTest, FollowsTheOverrideThenXdgThenHome) {
  // A null pointer stands for a variable that is not set, as opposed to one set to an empty text.
  struct Case {
    const char* own;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/tv", "/xdg", "/home/u", "/data/tv"},
      {"", "/xdg", "/home/u", "/xdg/tessily"},  // an empty override does not count
      {nullptr, "/xdg", "/home/u", "/xdg/tessily"},
      {nullptr, "", "/home/u", "/home/u/.local/share/tessily"},
      {nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/tessily"},  // relative XDG is ignored
      {nullptr, nullptr, "/home/u", "/home/u/.local/share/tessily"},
  };
  for (const Case& c : cases) {
    ScopedEnv env;
    // Every row sets all three variables, so nothing from the environment of the test run decides
    // a result.
    env.Set("TESSILY_DATA_DIR", c.own);
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    EXPECT_EQ(engine::UserDataFolder(), fs::path(c.expected))
        << (c.own ? c.own : "-") << " " << (c.xdg ? c.xdg : "-");
  }
  ScopedEnv env;
  env.Set("TESSILY_DATA_DIR", nullptr);
  env.Set("XDG_DATA_HOME", nullptr);
  env.Set("HOME", nullptr);
  const fs::path fallback = engine::UserDataFolder();  // from the password entry
  // With no variable left the answer depends on the account running the test, so an empty path is
  // accepted too.
  EXPECT_TRUE(fallback.empty() || fallback.filename() == "tessily") << fallback;
}

TEST(UserDataFolderTest, MakesAPrivateFolderWhateverTheUmaskAndLeavesExistingOnesAlone) {
  ScratchFolder scratch;
  // A mask of 0 removes no permission bits, so owner-only access has to come from the function
  // itself. The mask belongs to the whole process and is put back before ASSERT_TRUE, which may
  // leave the test early.
  const mode_t oldMask = ::umask(0);
  const fs::path made = scratch.Path() / "a" / "b" / "tessily";
  const bool ok = engine::EnsureUserDataFolder(made);
  ::umask(oldMask);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ModeOf(made), fs::perms::owner_all);

  // Mode 0744 is wider than what a new folder gets; the call succeeds and must not tighten it.
  fs::permissions(scratch.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(engine::EnsureUserDataFolder(scratch.Path()));
  EXPECT_EQ(ModeOf(scratch.Path()), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);

  engine::LogCapture log;
  std::ofstream(scratch.Path() / "file") << "x";
  // A regular file blocks both paths, once as the parent and once as the folder itself. Each
  // attempt logs one error, hence the count of 2.
  EXPECT_FALSE(engine::EnsureUserDataFolder(scratch.Path() / "file" / "tessily"));
  EXPECT_FALSE(engine::EnsureUserDataFolder(scratch.Path() / "file"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(StableIdTest, StaysTheSameForOneFolderAndDiffersBetweenFolders) {
  ScratchFolder one;
  ScratchFolder two;
  // The "data" folder does not exist yet, so this call makes it as well as the id.
  const std::string first = engine::LoadOrCreateStableId(one.Path() / "data", "device_id");
  // The text form of a UUID has 36 characters in groups of 8-4-4-4-12; index 14 starts the third
  // group, where a 4 marks version 4.
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(first[14], '4');
  EXPECT_EQ(engine::LoadOrCreateStableId(one.Path() / "data", "device_id"), first);
  EXPECT_EQ(ModeOf(one.Path() / "data" / "device_id"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(engine::LoadOrCreateStableId(two.Path(), "device_id"), first);
  EXPECT_NE(engine::LoadOrCreateStableId(one.Path() / "data", "other_id"), first);
  for (const auto& entry : fs::directory_iterator(one.Path() / "data"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "no temporary file left";
}

TEST(StableIdTest, AnUnreadableIdIsReplacedAndAnUnwritableFolderStillGivesOne) {
  ScratchFolder scratch;
  // The last entry passes its length of 6 explicitly, since otherwise the string would end at the
  // NUL.
  for (const std::string& bad :
       std::vector<std::string>{"", "\n", "has space", std::string(200, 'a'), std::string("nul\0id", 6)}) {
    // The temporary stream closes at the end of this statement, so the content is on file before
    // it is read.
    std::ofstream(scratch.Path() / "id", std::ios::binary) << bad;
    engine::LogCapture log;
    const std::string id = engine::LoadOrCreateStableId(scratch.Path(), "id");
    EXPECT_NE(id, bad);
    // The replacement is stored with a newline that the returned id lacks.
    EXPECT_EQ(ReadFile(scratch.Path() / "id"), id + "\n");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  }
  // The line ending is stripped, and an id need not look like a UUID to be kept.
  std::ofstream(scratch.Path() / "id") << "kept-id_1.0\r\n";
  EXPECT_EQ(engine::LoadOrCreateStableId(scratch.Path(), "id"), "kept-id_1.0");

  engine::LogCapture log;
  // Here "id" is a regular file, so no folder can be made below it; the caller still gets a new
  // id, along with a warning.
  const std::string id = engine::LoadOrCreateStableId(scratch.Path() / "id" / "below-a-file", "id");
  EXPECT_EQ(id.size(), 36u);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Cannot store the id in " +
                                          (scratch.Path() / "id" / "below-a-file" / "id").string() +
                                          " (the folder cannot be made); it lasts for this run only"));
}

TEST(DeviceTest, DetailsAreSettableAndTheDefaultIdComesFromTheDataFolder) {
  ScratchFolder scratch;
  ScopedEnv env;
  env.Set("TESSILY_DATA_DIR", scratch.Path().c_str());
  engine::Device device;
  const engine::DeviceDetails defaults = device.Details();
  // The file holds the id and a newline, so the first 36 characters are the id. Details() ran
  // above, so the file exists by now.
  EXPECT_EQ(defaults.deviceId, ReadFile(scratch.Path() / "device_id").substr(0, 36));
  EXPECT_EQ(engine::Device().Details().deviceId, defaults.deviceId);
  EXPECT_TRUE(defaults.model.empty());
  EXPECT_EQ(defaults.versionCode, 0);

  // Filled by position, so reordering the fields of DeviceDetails would change what these values
  // mean.
  engine::DeviceDetails set{"13", "Pixel", "Google", "", "Op", "WIFI", "US", "en", "gaid-1", "1.2.0", 120};
  device.SetDetails(set);
  EXPECT_EQ(device.Details(), set);  // an empty id stays empty: a device that reports none
}

TEST(DeviceTest, VibrationAndAddressesAreOnlyRecorded) {
  engine::LogCapture log;
  engine::Device device;
  device.Vibrate();
  device.Vibrate();
  EXPECT_EQ(device.VibrationCount(), 2);
  device.OpenUrl("https://example.org/a?b=1");
  // Contains a line break followed by text that looks like a log entry. The recorded address keeps
  // it unchanged, while the log shows the break as \x0a, so the message stays on one line.
  device.OpenUrl("x'; rm -rf ~ #\n[error] forged");
  EXPECT_EQ(device.OpenedUrls(),
            (std::vector<std::string>{"https://example.org/a?b=1", "x'; rm -rf ~ #\n[error] forged"}));
  EXPECT_EQ(log.Texts(LogLevel::Info),
            (std::vector<std::string>{"Open URL: https://example.org/a?b=1",
                                      "Open URL: x'; rm -rf ~ #\\x0a[error] forged"}));
}

}  // namespace
