/*
 * Keeps preferences in a map that answers all reads and in a SQLite database that makes them last.
 * Opening prepares the file, checks it, loads every row it understands into the map and only then
 * keeps the connection. Each write or delete changes the map first and then runs one prepared
 * statement, so a failed statement leaves the new state valid for this run. An unreadable file is
 * renamed aside and replaced by an empty one. When no database can be used, connection_ stays
 * null, reads and writes go on in memory, and the writing methods return false.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stored in the "kind" column; part of the file format.
constexpr int kKindText = 1;
constexpr int kKindInt = 2;
constexpr int kKindFloat = 3;
// Must equal the user_version set in kCreateSchema, or a file made by this code would be refused
// as unknown at its next opening.
constexpr int kSchemaVersion = 1;
// How long SQLite retries when another connection holds a lock before the call fails as busy.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kMaxAsideNumber = 10000;

// One transaction makes the table and the version appear together; a table with version 0 would be
// taken for a foreign database by Open. The value column has no declared type, so integers, floats
// and blobs stay as they were bound.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE entries(key BLOB NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, value);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Keys go into log lines; control bytes are escaped so a key cannot forge or cut a line.
std::string Quoted(std::string_view key) {
  // The quote and the backslash are escaped as well, so the output is unambiguous: a"b becomes
  // "a\x22b". Bytes from 0x80 up pass unchanged, which keeps UTF-8 keys readable, and the unsigned
  // loop variable keeps them from comparing as negative.
  std::string out = "\"";
  for (unsigned char c : key) {
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

// Reads errno, so it has to be called before anything else can change it.
std::string Errno(const char* what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool Exists(const fs::path& path) {
  // lstat also finds a symbolic link whose target is gone, so such a name counts as taken.
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

fs::path WithSuffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

// Makes every missing folder of the path with mode 0700 (chmod after mkdir, as the umask may have narrowed
// it). Folders that exist already keep their mode: TESSILY_DATA_DIR may name a folder shared with other
// things.
bool MakePrivateFolders(const fs::path& folder, std::string& error) {
  fs::path partial;
  // "/home/a" is walked as "/", "/home" and "/home/a"; a trailing slash yields an empty part,
  // which is skipped.
  for (const fs::path& part : folder) {
    if (part.empty()) continue;
    partial /= part;
    struct stat info {};
    // stat follows links, so a link to a folder is accepted as a folder.
    if (stat(partial.c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) continue;
      error = partial.string() + " is not a folder";
      return false;
    }
    if (errno != ENOENT) {
      error = Errno("cannot reach", partial);
      return false;
    }
    if (mkdir(partial.c_str(), 0700) != 0) {
      // Another process may have made the folder since the stat; it is then used as it stands.
      if (errno == EEXIST) continue;
      error = Errno("cannot create", partial);
      return false;
    }
    if (chmod(partial.c_str(), 0700) != 0) {
      error = Errno("cannot set the mode of", partial);
      return false;
    }
  }
  return true;
}

// SQLite gives the WAL and SHM files the main file's mode, so the main file is made (or tightened to) 0600
// before SQLite opens it. Companions left by an earlier run are tightened too.
bool PrepareFile(const fs::path& file, std::string& error) {
  if (file.has_parent_path() && !MakePrivateFolders(file.parent_path(), error)) return false;
  // Without O_TRUNC an existing database keeps its content. The mode given here applies only to a
  // file being created, hence the fchmod that follows.
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Errno("cannot create", file);
    return false;
  }
  bool tightened = fchmod(fd, 0600) == 0;
  // The message is built before close, which may change errno.
  if (!tightened) error = Errno("cannot set the mode of", file);
  close(fd);
  if (!tightened) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path companion = WithSuffix(file, suffix);
    // A missing companion is normal, for example after a clean close.
    if (chmod(companion.c_str(), 0600) != 0 && errno != ENOENT) {
      error = Errno("cannot set the mode of", companion);
      return false;
    }
  }
  return true;
}

// Renames the file and its companions to "<file>.corrupt-N" (N the first number free for all three).
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  for (int n = 1; n <= kMaxAsideNumber; ++n) {
    fs::path aside = WithSuffix(file, (".corrupt-" + std::to_string(n)).c_str());
    // A leftover companion alone blocks a number: if only ".corrupt-1-wal" exists, the file goes
    // to ".corrupt-2".
    if (Exists(aside) || Exists(WithSuffix(aside, "-wal")) || Exists(WithSuffix(aside, "-shm"))) continue;
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
      error = Errno("cannot rename", file);
      return std::nullopt;
    }
    // The companions take the same number because SQLite finds a WAL by the database's name plus
    // "-wal", so the set can still be opened together.
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path companion = WithSuffix(file, suffix);
      if (!Exists(companion)) continue;
      // A WAL left in place would be replayed into the fresh file, so failing here leaves the store closed.
      if (std::rename(companion.c_str(), WithSuffix(aside, suffix).c_str()) != 0) {
        error = Errno("cannot rename", companion);
        return std::nullopt;
      }
    }
    return aside;
  }
  error = "no free name up to .corrupt-" + std::to_string(kMaxAsideNumber);
  return std::nullopt;
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
  // SQLite returns null for a zero-length blob, which the check below turns into an empty string.
  // The bytes are copied because the pointer lasts only until the next step or finalize.
  const void* data = sqlite3_column_blob(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  if (data == nullptr || size <= 0) return {};
  return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Empty texts are bound with a non-null pointer: a null one would store SQL NULL.
int BindBytes(sqlite3_stmt* statement, int index, std::string_view bytes) {
  static constexpr char kEmpty = 0;
  const char* data = bytes.empty() ? &kEmpty : bytes.data();
  // SQLITE_STATIC means SQLite keeps the pointer without copying, so the bytes must outlive the
  // step; Run clears the bindings afterwards.
  return sqlite3_bind_blob64(statement, index, data, bytes.size(), SQLITE_STATIC);
}

}  // namespace

// Owns the database handle and the three statements reused by every write. All pointers start
// null, so an Open that fails halfway can simply drop the object and the destructor releases what
// was made.
struct PreferenceStore::Connection {
  // Why a database could not be used: unreadable files are moved aside, other failures are not.
  struct Failure {
    bool unreadable = false;
    std::string reason;
  };

  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  std::string lastError;  // of the last failed Bind or Run

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    // Statements go first, since sqlite3_close refuses to close a handle that still has some;
    // finalizing null does nothing.
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    sqlite3_finalize(eraseAll);
    // Closing checkpoints the WAL and removes it, except after a failed Open (NO_CKPT_ON_CLOSE still set).
    sqlite3_close(db);
  }

  Failure FailureOf(int rc) const {
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11,
    // SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return {primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB, sqlite3_errmsg(db)};
  }

  // Runs a statement to its end; `first` receives the first row's first column.
  std::optional<Failure> Query(const char* sql, std::string* first = nullptr) const {
    // Open reuses one string for several queries, so a query without rows must not leave the
    // previous answer in it.
    if (first != nullptr) first->clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    bool firstRow = true;
    // SQLITE_OK from the prepare enters the loop, SQLITE_ROW keeps it going, and SQLITE_DONE or an
    // error ends it. A failed prepare skips it.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
      rc = sqlite3_step(statement);
      if (rc == SQLITE_ROW && firstRow && first != nullptr) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        if (text != nullptr) *first = reinterpret_cast<const char*>(text);
      }
      if (rc == SQLITE_ROW) firstRow = false;
    }
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE) return std::nullopt;
    return FailureOf(rc);
  }

  std::optional<Failure> Prepare(const char* sql, sqlite3_stmt** statement) const {
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc == SQLITE_OK) return std::nullopt;
    Failure failure = FailureOf(rc);
    // A file that says it is ours but lacks the table or its columns cannot be read as preferences.
    if ((rc & 0xff) == SQLITE_ERROR) failure.unreadable = true;
    return failure;
  }

  // Reads and checks before it writes anything, and does not checkpoint when it closes until the file has
  // passed, so an unreadable file is moved aside with its WAL exactly as it was found.
  static std::optional<Failure> Open(const std::string& name, Backing backing,
                                     std::unique_ptr<Connection>& out, Entries& entries) {
    auto connection = std::make_unique<Connection>();
    // A file is opened without the create flag because PrepareFile has already made it with its
    // private mode; if it has vanished since, opening fails instead of making one with another
    // mode.
    int flags = SQLITE_OPEN_READWRITE | (backing == Backing::Memory ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(name.c_str(), &connection->db, flags, nullptr);
    if (rc != SQLITE_OK) return connection->FailureOf(rc);
    sqlite3* db = connection->db;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    std::string text;
    if (auto failure = connection->Query("PRAGMA quick_check", &text)) return failure;
    // A damaged file may give several rows; the first serves as the reason.
    if (text != "ok") return Failure{true, "integrity check: " + text};
    if (auto failure = connection->Query("PRAGMA user_version", &text)) return failure;
    int version = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    // SQLite reports version 0 for a database that never set one. A newly made empty file also
    // counts 0 schema entries and gets the table, while a database holding two tables counts "2"
    // and is refused unwritten.
    if (version == 0) {
      if (auto failure = connection->Query("SELECT count(*) FROM sqlite_schema", &text)) return failure;
      if (text != "0") return Failure{true, "not a preference database"};
      rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        // The message is taken before the ROLLBACK, which would replace it. The rollback is needed
        // because sqlite3_exec stops at the failing statement and may leave the transaction open.
        Failure failure = connection->FailureOf(rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return failure;
      }
    } else if (version != kSchemaVersion) {
      return Failure{true, "unknown schema version " + std::to_string(version)};
    }

    // Preparing needs the table, so it comes after the schema step, and it also proves that an
    // existing table has the expected columns. The upsert replaces kind and value together, so a
    // key can change its type in one write.
    if (auto failure =
            connection->Prepare("INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                &connection->upsert))
      return failure;
    if (auto failure = connection->Prepare("DELETE FROM entries WHERE key = ?1", &connection->erase))
      return failure;
    if (auto failure = connection->Prepare("DELETE FROM entries", &connection->eraseAll)) return failure;
    // The rows are read before the journal mode changes, so a file that fails here has not been
    // converted.
    if (auto failure = connection->Load(name, entries)) return failure;

    if (auto failure = connection->Query("PRAGMA journal_mode = WAL", &text)) return failure;
    if (backing == Backing::File && text != "wal")
      Log::Warning("PreferenceStore: " + name + " cannot use a WAL journal (mode " + text +
                   "); writes stay atomic and committed at once");
    // With a WAL, NORMAL syncs at checkpoints instead of at each commit: a power loss may drop the
    // latest writes but does not corrupt the database.
    if (auto failure = connection->Query("PRAGMA synchronous = NORMAL")) return failure;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out = std::move(connection);
    return std::nullopt;
  }

  std::optional<Failure> Load(const std::string& name, Entries& entries) const {
    sqlite3_stmt* select = nullptr;
    if (auto failure = Prepare("SELECT key, kind, value FROM entries", &select)) return failure;
    int rc;
    // In the switch, continue means the row was taken or replaced in the map, while break falls
    // through to the warning below it.
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      std::string key = ColumnBytes(select, 0);
      // Read before the value itself, because SQLite leaves the type undefined once a column has
      // been converted.
      int valueType = sqlite3_column_type(select, 2);
      switch (sqlite3_column_int(select, 1)) {
        case kKindText:
          entries.insert_or_assign(std::move(key), ColumnBytes(select, 2));
          continue;
        case kKindInt: {
          sqlite3_int64 value = sqlite3_column_int64(select, 2);
          // A number outside 32 bits is skipped, not wrapped: 2147483648 would otherwise load as
          // -2147483648.
          if (valueType != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
              value > std::numeric_limits<int32_t>::max())
            break;
          entries.insert_or_assign(std::move(key), static_cast<int32_t>(value));
          continue;
        }
        case kKindFloat:
          // SQLite stores a NaN as NULL.
          if (valueType == SQLITE_NULL) {
            entries.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
            continue;
          }
          if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) break;
          // Every float fits exactly in a double, so a value written by Write comes back
          // unchanged.
          entries.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
          continue;
        default:
          break;
      }
      Log::Warning("PreferenceStore: skipped entry " + Quoted(key) + " of " + name +
                   ": unknown kind or value type; it stays in the file");
    }
    std::optional<Failure> failure;
    // Taken before finalizing, while the error message still belongs to this step.
    if (rc != SQLITE_DONE) failure = FailureOf(rc);
    sqlite3_finalize(select);
    return failure;
  }

  // One statement in autocommit mode is one transaction, committed when the step returns. Takes the
  // result of binding its parameters, so a failed bind is reported the same way.
  bool Run(sqlite3_stmt* statement, int bound) {
    int rc = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
    if (rc != SQLITE_DONE) lastError = sqlite3_errmsg(db);
    // The reset makes the statement usable again and ends its hold on the database; clearing drops
    // pointers to the caller's bytes.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // If the failure left a transaction open, later writes would join it instead of committing by
    // themselves.
    if (rc != SQLITE_DONE && sqlite3_get_autocommit(db) == 0)
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_DONE;
  }
};

PreferenceStore::PreferenceStore() : PreferenceStore(Backing::File, DefaultPath()) {}

PreferenceStore::PreferenceStore(Backing backing, std::filesystem::path file) : file_(std::move(file)) {
  if (backing == Backing::File) {
    OpenFileBacking();
    return;
  }
  if (auto failure = Connection::Open(":memory:", Backing::Memory, connection_, entries_))
    Log::Error("PreferenceStore: cannot open an in-memory database (" + failure->reason +
               "); preferences are kept in memory for this run");
}

// Defined here because the unique pointer needs the complete Connection type to destroy it.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(std::filesystem::path file) {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(Backing::File, std::move(file)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(Backing::Memory, {}));
}

// An empty result means that no user data folder is known; OpenFileBacking then runs without a
// file.
std::filesystem::path PreferenceStore::DefaultPath() {
  std::filesystem::path folder = UserDataFolder();
  return folder.empty() ? folder : folder / kFileName;
}

// Tries the file at most twice: once as found and, if it proved unreadable, once more after moving
// it aside. Each return before a successful Open leaves connection_ null, which is the memory-only
// state.
void PreferenceStore::OpenFileBacking() {
  const std::string memoryOnly = "; preferences are kept in memory for this run";
  if (file_.empty()) {
    Log::Error("PreferenceStore: no file to keep preferences in (no home folder was found)" + memoryOnly);
    return;
  }
  const std::string name = file_.string();
  std::string error;
  if (!PrepareFile(file_, error)) {
    Log::Error("PreferenceStore: cannot open " + name + " (" + error + ")" + memoryOnly);
    return;
  }
  std::optional<Connection::Failure> failure = Connection::Open(name, Backing::File, connection_, entries_);
  if (!failure) return;
  // Load may have added some rows before it failed; they must not mix with a fresh start.
  entries_.clear();
  // A locked or inaccessible file may hold good data, so it stays in place under its name.
  if (!failure->unreadable) {
    Log::Error("PreferenceStore: cannot open " + name + " (" + failure->reason + ")" + memoryOnly);
    return;
  }
  std::optional<fs::path> aside = MoveAside(file_, error);
  if (!aside) {
    Log::Error("PreferenceStore: " + name + " is unreadable (" + failure->reason +
               ") and could not be moved aside (" + error + ")" + memoryOnly);
    return;
  }
  Log::Error("PreferenceStore: " + name + " was unreadable (" + failure->reason + "); moved it to " +
             aside->string() + " and started empty");
  // The old file is gone from this name, so this creates a new one with the private mode.
  if (!PrepareFile(file_, error)) {
    Log::Error("PreferenceStore: cannot open " + name + " (" + error + ")" + memoryOnly);
    return;
  }
  failure = Connection::Open(name, Backing::File, connection_, entries_);
  if (failure) {
    entries_.clear();
    Log::Error("PreferenceStore: cannot open " + name + " (" + failure->reason + ")" + memoryOnly);
  }
}

// False means only that the value was not stored: the getters already return it, but the next run
// will not find it.
bool PreferenceStore::Write(std::string_view key, Value value) {
  auto found = entries_.find(key);
  if (found != entries_.end())
    found->second = std::move(value);
  else
    found = entries_.emplace(std::string(key), std::move(value)).first;

  std::string reason = "the store has no file";
  if (connection_) {
    sqlite3_stmt* upsert = connection_->upsert;
    // The binding uses the map's copy, which stays in place until the step is done, as BindBytes
    // requires.
    const Value& stored = found->second;
    // The first binding that fails stops the rest, and Run turns its code into the error message.
    int rc = BindBytes(upsert, 1, key);
    if (rc == SQLITE_OK) {
      if (const auto* text = std::get_if<std::string>(&stored)) {
        rc = sqlite3_bind_int(upsert, 2, kKindText);
        if (rc == SQLITE_OK) rc = BindBytes(upsert, 3, *text);
      } else if (const auto* integer = std::get_if<int32_t>(&stored)) {
        rc = sqlite3_bind_int(upsert, 2, kKindInt);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 3, *integer);
      } else {
        rc = sqlite3_bind_int(upsert, 2, kKindFloat);
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert, 3, std::get<float>(stored));
      }
    }
    if (connection_->Run(upsert, rc)) return true;
    reason = connection_->lastError;
  }
  Log::Error("PreferenceStore: could not store " + Quoted(key) + " (" + reason +
             "); the value is kept in memory for this run");
  return false;
}

bool PreferenceStore::SetText(std::string_view key, std::string_view value) {
  return Write(key, std::string(value));
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
  return Write(key, value);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  return Write(key, value);
}

// No conversion between types: after SetInt("a", 3), GetFloat("a", 1) returns 1.
template <class T>
T PreferenceStore::Read(std::string_view key, T defaultValue) const {
  auto found = entries_.find(key);
  if (found == entries_.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return defaultValue;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view defaultValue) const {
  auto found = entries_.find(key);
  // Kept apart from Read so that the default is copied into a string only when it is needed.
  if (found != entries_.end())
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  return std::string(defaultValue);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  return Read<int32_t>(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return Read<float>(key, defaultValue);
}

bool PreferenceStore::Has(std::string_view key) const {
  // True for a value of any type, so a getter of another type may still return its default.
  return entries_.find(key) != entries_.end();
}

// Deleting an absent key succeeds, as a DELETE that matches no row still completes. It also
// removes a row that Load skipped, which the map never showed. After a failure the row is still in
// the file and comes back at the next start.
bool PreferenceStore::Delete(std::string_view key) {
  if (auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
  std::string reason = "the store has no file";
  if (connection_) {
    if (connection_->Run(connection_->erase, BindBytes(connection_->erase, 1, key))) return true;
    reason = connection_->lastError;
  }
  Log::Error("PreferenceStore: could not delete " + Quoted(key) + " (" + reason +
             "); it stays deleted in memory for this run");
  return false;
}

bool PreferenceStore::DeleteAll() {
  entries_.clear();
  std::string reason = "the store has no file";
  if (connection_) {
    // There is nothing to bind, so SQLITE_OK stands in for the binding result.
    if (connection_->Run(connection_->eraseAll, SQLITE_OK)) return true;
    reason = connection_->lastError;
  }
  Log::Error("PreferenceStore: could not delete every entry (" + reason +
             "); they stay deleted in memory for this run");
  return false;
}

bool PreferenceStore::Save() {
  std::string reason = "the store has no file";
  if (connection_) {
    // Writes are already committed when they return; this copies the WAL into the main file and
    // cuts the WAL to zero length. A database without a WAL has nothing to copy and reports
    // success.
    int rc =
        sqlite3_wal_checkpoint_v2(connection_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    reason = sqlite3_errmsg(connection_->db);
  }
  Log::Error("PreferenceStore: could not save (" + reason + ")");
  return false;
}

}  // namespace engine
