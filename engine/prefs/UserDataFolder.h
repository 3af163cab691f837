#pragma once
// Where the game keeps its files on this device (the preference store, device ids).
#include <filesystem>

namespace engine {

// TESSILY_DATA_DIR when set and not empty, else $XDG_DATA_HOME/tessily (an absolute XDG_DATA_HOME only, as
// the XDG rules ask), else ~/.local/share/tessily ($HOME, or the account's home when HOME is unset). Empty
// when no home can be found. Read from the environment on every call; nothing is created.
std::filesystem::path UserDataFolder();

}  // namespace engine
