#pragma once
// Folders under the application's data folder (engine::UserDataFolder). Nothing in the game calls these
// yet.
#include <string>

namespace tv {

class Files {
 public:
  Files() = delete;

  // The data folder for ""; otherwise the data folder + "/" + the name without one leading "/".
  static std::string GetFullPath(const std::string& name);
  // False for ""; otherwise whether a folder exists at the full path.
  static bool IsFolderExists(const std::string& path);
  // Makes the folder at the full path (and missing parents) when it does not exist; a failure is logged.
  static void CreateFolder(const std::string& path);
};

}  // namespace tv
