// Folders under the user data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/PlatformTestSupport.h"
#include "platform/Files.h"

namespace {

TEST(FilesTest, PathsAndFoldersUnderTheDataFolder) {
  platform_test::ScratchFolder scratch;
  platform_test::ScopedEnv env;
  // Set before the first path is asked for, because the expected paths all start at this folder.
  env.Set("TESSILY_DATA_DIR", scratch.Path().c_str());
  const std::string root = scratch.Path().string();
  EXPECT_EQ(tv::Files::GetFullPath(""), root);
  EXPECT_EQ(tv::Files::GetFullPath("saves/a"), root + "/saves/a");
  EXPECT_EQ(tv::Files::GetFullPath("/saves/a"), root + "/saves/a");
  EXPECT_EQ(tv::Files::GetFullPath("//saves"), root + "//saves") << "only one leading / goes";
  // An empty name counts as no folder, although GetFullPath turns it into the data folder itself.
  EXPECT_FALSE(tv::Files::IsFolderExists(""));
  EXPECT_FALSE(tv::Files::IsFolderExists("saves/a"));
  tv::Files::CreateFolder("/saves/a");
  // Names the same folder as the call before, so creating a folder that already exists must do no
  // harm. The missing parent "saves" is made along with it.
  tv::Files::CreateFolder("saves/a");
  EXPECT_TRUE(tv::Files::IsFolderExists("saves/a"));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "saves" / "a"));
}

}  // namespace
