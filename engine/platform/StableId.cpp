/*
 * Gives each data folder ids that survive restarts. LoadOrCreateStableId first tries the stored
 * file and accepts its text only if it passes IsUsableId. Otherwise it draws a new id and stores
 * it through a temporary file, and a failure there costs only the persistence, not the id.
 */
#include "engine/platform/StableId.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

constexpr size_t kMaxIdLength = 128;

bool IsUsableId(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdLength) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_' || c == '.';
  });
}

std::string ReadStoredId(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  // Two bytes beyond the limit leave room for a line end of "\r\n" and still let an overlong id
  // show: 129 characters stay 129 and are refused.
  std::string content(kMaxIdLength + 2, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<size_t>(in.gcount()));
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
  return content;
}

// Writes a temporary file and renames it over the target, so a crash never leaves half an id behind.
bool StoreId(const std::filesystem::path& file, const std::string& id, std::string& error) {
  // The process id keeps two processes from writing the same temporary file.
  const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const std::string line = id + "\n";
  // The fsync comes before the rename, so the new name never points at data that has not reached
  // the disk.
  const bool written =
      ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
  // Saved at once because close and unlink may overwrite errno.
  const int writeError = errno;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    error = std::strerror(written ? errno : writeError);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string NewRandomId() {
  std::random_device entropy;
  uint8_t bytes[16];
  for (size_t i = 0; i < sizeof bytes; i += 4) {
    const uint32_t draw = entropy();
    std::memcpy(bytes + i, &draw, 4);
  }
  // Only the top bits are fixed: 0xab becomes 0x4b here, and 0xff in byte 8 becomes 0xbf.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 1
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (size_t i = 0; i < sizeof bytes; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the groups of 8, 4, 4, 4 and 12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[bytes[i] >> 4];
    id += kHex[bytes[i] & 0x0f];
  }
  return id;
}

std::string LoadOrCreateStableId(const std::filesystem::path& folder, std::string_view fileName) {
  const std::filesystem::path file = folder / fileName;
  if (!folder.empty()) {
    std::error_code ec;
    // Tells a first run, which is silent, from a stored id that had to be refused, which is
    // logged.
    const bool exists = std::filesystem::exists(file, ec);
    if (std::string stored = ReadStoredId(file); IsUsableId(stored)) return stored;
    if (exists) Log::Warning("The id stored in " + file.string() + " is unreadable; a new one replaces it");
  }
  std::string id = NewRandomId();
  // Stands when the folder step fails; StoreId overwrites it with its own reason.
  std::string error = "the folder cannot be made";
  if (!EnsureUserDataFolder(folder) || !StoreId(file, id, error))
    Log::Warning("Cannot store the id in " + file.string() + " (" + error + "); it lasts for this run only");
  return id;
}

}  // namespace engine
