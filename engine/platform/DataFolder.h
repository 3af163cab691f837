#pragma once
// Where the user's data lives (preferences, stable device ids): TESSILY_DATA_DIR when set and not empty,
// else $XDG_DATA_HOME/tessily when that is an absolute path, else ~/.local/share/tessily. The rule is read
// from the environment on every call, so tests can point it at a scratch folder.
#include <filesystem>

namespace engine {

// Empty only when no home folder can be found at all.
std::filesystem::path UserDataFolder();

// Makes the folder (and missing parents) when it does not exist; the folder itself is made 0700 whatever
// the umask. An existing folder is left as it is: an override may name a shared folder such as /tmp.
// False, with an engine error, when it cannot be made.
bool EnsureUserDataFolder(const std::filesystem::path& folder);

}  // namespace engine
