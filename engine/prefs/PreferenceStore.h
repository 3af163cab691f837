#pragma once
// The durable key-value preference store: text, 32-bit integer and float entries under text keys, kept in one
// SQLite file and mirrored in memory. Every change is its own committed transaction before the call returns,
// so a process killed at any moment keeps each write it was told succeeded and never sees a half-written
// value. Main loop only. One per runtime: `runtime.Service<PreferenceStore>()` opens the file in the user
// data folder; tests build their own with `InMemory()` or `OpenFile(path)` and install it with `SetService`.
//
// Durability: WAL journal with synchronous=NORMAL. A commit is in the WAL file (the OS's cache) when the call
// returns, which is what survives a killed or crashed process. FULL would also survive power loss, at the
// price of an fsync on the main loop for every record change the game makes; we take NORMAL because a power
// loss at worst rolls back the last commits since a checkpoint (the file stays consistent), `Save` (pause,
// quit) checkpoints with a sync, and the server keeps uploaded copies of the saves.
//
// Failures never throw and never lose what is on disk: a write that cannot reach the file returns false, logs
// an engine error naming the key (never the value) and keeps the value in memory for the run; a file that
// cannot be read as a preference database is renamed aside ("<file>.corrupt-N", companions with it) and the
// store starts empty; a file that cannot be opened at all leaves the store working in memory only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "preferences.db";

  // The file `kFileName` in UserDataFolder().
  PreferenceStore();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A store kept in the given file. Missing folders are made 0700; the file and its WAL and SHM companions
  // are 0600 whatever the umask.
  static std::unique_ptr<PreferenceStore> OpenFile(std::filesystem::path file);
  // A store that runs the same statements on a private in-memory database.
  static std::unique_ptr<PreferenceStore> InMemory();
  static std::filesystem::path DefaultPath();

  // Keys and texts are any bytes (UTF-8 with NUL included). Each setter replaces the entry and its kind.
  bool SetText(std::string_view key, std::string_view value);
  bool SetInt(std::string_view key, int32_t value);
  bool SetFloat(std::string_view key, float value);
  // The entry's value, or the default when it is absent or of another kind.
  std::string GetText(std::string_view key, std::string_view defaultValue = {}) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  bool Has(std::string_view key) const;
  bool Delete(std::string_view key);
  bool DeleteAll();
  // Every change is already committed; this copies the WAL into the main file with a sync and truncates the
  // WAL. False (and an engine error) when that fails or the store has no file.
  bool Save();

 private:
  struct Connection;
  using Value = std::variant<std::string, int32_t, float>;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Entries = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  enum class Backing { File, Memory };
  PreferenceStore(Backing backing, std::filesystem::path file);

  void OpenFileBacking();
  bool Write(std::string_view key, Value value);
  template <class T>
  T Read(std::string_view key, T defaultValue) const;

  std::filesystem::path file_;              // empty for the in-memory store
  std::unique_ptr<Connection> connection_;  // null when the store works in memory only
  Entries entries_;
};

}  // namespace engine
