#pragma once
// Identifiers that stay the same for one data folder across runs (device id, analytics device id,
// attribution install id), each kept in its own small file of the folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The id stored in <folder>/<fileName>; when there is none (or it is unreadable) a new random one is made
// and stored (file 0600, written whole or not at all). When it cannot be stored, a warning is logged and
// the new id is returned anyway, so the run still has one.
std::string LoadOrCreateStableId(const std::filesystem::path& folder, std::string_view fileName);

// A random id in the 8-4-4-4-12 hexadecimal form, drawn from the operating system's entropy.
std::string NewRandomId();

}  // namespace engine
