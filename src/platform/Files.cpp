/*
 * Maps names onto the user data folder and checks or makes folders there, taking filesystem errors
 * as error codes, not exceptions.
 */
#include "platform/Files.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace tv {

std::string Files::GetFullPath(const std::string& name) {
  const std::string folder = engine::UserDataFolder().string();
  if (name.empty()) return folder;
  // Both "/save" and "save" give the same path.
  return folder + "/" + (name.front() == '/' ? name.substr(1) : name);
}

bool Files::IsFolderExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  return std::filesystem::is_directory(GetFullPath(path), error);
}

void Files::CreateFolder(const std::string& path) {
  const std::string fullPath = GetFullPath(path);
  std::error_code error;
  // An empty path means the data folder itself here, so CreateFolder("") can make it, whereas
  // IsFolderExists("") is false.
  if (std::filesystem::is_directory(fullPath, error)) return;
  std::filesystem::create_directories(fullPath, error);
  if (error) engine::Log::Warning("Files.CreateFolder: " + error.message());
}

}  // namespace tv
