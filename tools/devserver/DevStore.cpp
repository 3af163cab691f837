/*
 * Runs each operation on one SQLite connection. After Open, each public operation but
 * Authenticate, a single query, takes the mutex, opens a Transaction, runs Statements and commits;
 * an early return or a StoreError skips the commit, so the Transaction's destructor rolls back.
 * Expected refusals come back as codes, SQLite failures as exceptions. A login finds or makes an
 * account and replaces the token that Authenticate compares. An order passes from CreateOrder
 * through SubmitReceipt to CheckOrder, which counts polls and credits the account when the order
 * settles as paid.
 */
#include "devserver/DevStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "devserver/SecureRandom.h"

namespace tv::devserver {
namespace {

constexpr size_t kTokenBytes = 16;
constexpr size_t kGuestNameBytes = 8;
constexpr size_t kGuestKeyBytes = 16;
constexpr size_t kOrderNoBytes = 12;
constexpr int kOrderNoTries = 8;
constexpr int32_t kNewGuestError = 120;
constexpr int32_t kSocialIdTaken = 111;
constexpr int32_t kOrderUnknown = 125;
constexpr int32_t kPurchaseTokenTaken = 126;
constexpr int32_t kPaid = 1;

// Runs at every Open. IF NOT EXISTS keeps the stored rows, but also means that a column changed
// here does not reach a table that already exists. AUTOINCREMENT keeps a deleted account's id from
// going to a new one. UNIQUE treats NULLs as distinct, so many rows may lack a guest_name or
// purchase_token.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  user_id INTEGER PRIMARY KEY AUTOINCREMENT,
  guest_name TEXT UNIQUE,
  guest_key TEXT,
  token TEXT NOT NULL DEFAULT '',
  reg_date INTEGER NOT NULL,
  total_infull INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS social_links (
  channel INTEGER NOT NULL,
  social_id TEXT NOT NULL,
  user_id INTEGER NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
  PRIMARY KEY (channel, social_id),
  UNIQUE (user_id, channel));
CREATE TABLE IF NOT EXISTS saves (
  user_id INTEGER NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (user_id, name));
CREATE TABLE IF NOT EXISTS orders (
  order_no TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
  pay_id INTEGER NOT NULL,
  extend TEXT NOT NULL,
  purchase_token TEXT UNIQUE,
  pending_polls INTEGER NOT NULL,
  script_state INTEGER NOT NULL,
  polls INTEGER NOT NULL DEFAULT 0,
  state INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS purchases (
  user_id INTEGER NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
  pay_id INTEGER NOT NULL,
  buy_count INTEGER NOT NULL,
  buy_date INTEGER NOT NULL,
  PRIMARY KEY (user_id, pay_id));
)sql";

[[noreturn]] void Fail(sqlite3* db) {
  // SQLite's message names tables and constraints, never a bound value.
  throw StoreError(std::string("the store failed: ") + sqlite3_errmsg(db));
}

void Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db);
}

// One prepared statement; parameters are bound in order.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail(db);
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int64_t value) {
    Check(sqlite3_bind_int64(statement_, next_++, value));
    return *this;
  }
  Statement& BindNull() {
    Check(sqlite3_bind_null(statement_, next_++));
    return *this;
  }
  Statement& Bind(std::string_view text) {
    Check(sqlite3_bind_text64(statement_, next_++, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
  }
  // True while there is a row.
  bool Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail(db_);
    return false;
  }
  void Run() { (void)Step(); }
  int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  // SQL NULL reads as an empty string; IsNull tells the two apart. The text is fetched before its
  // size because the fetch may convert the value, and the size must be that of the converted text.
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
  }

 private:
  void Check(int rc) const {
    if (rc != SQLITE_OK) Fail(db_);
  }
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  // SQLite counts parameters from 1 but result columns from 0. This is not wound back, so a
  // Statement serves one set of values.
  int next_ = 1;
};

// Rolled back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so another connection cannot change what an
  // operation has read before it writes. BEGIN does not nest, so CreateAccount and NewToken rely
  // on their caller's transaction.
  explicit Transaction(sqlite3* db) : db_(db) { Execute(db, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // The result is ignored: this may run while a StoreError is unwinding and must not throw.
    if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    Execute(db_, "COMMIT");
    // Set after COMMIT has succeeded; if that throws, the destructor still rolls back.
    committed_ = true;
  }

 private:
  sqlite3* db_;
  bool committed_ = false;
};

int32_t ToInt32(int64_t value) {
  return static_cast<int32_t>(value);
}

// The file exists with mode 0600 before SQLite opens it; its journals take the same mode.
bool PrepareFile(const std::string& path, std::string* error) {
  // The mode given here counts only for a file that open creates, so fchmod below covers one that
  // was there before. Without O_TRUNC an existing database keeps its content.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    if (error) *error = std::string("cannot create the database file: ") + std::strerror(errno);
    return false;
  }
  const bool modeSet = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  ::close(fd);
  if (!modeSet && error) *error = "cannot restrict the database file to its owner";
  return modeSet;
}

}  // namespace

std::unique_ptr<DevStore> DevStore::Open(const std::string& path, std::string* error) {
  if (path != kInMemory && !PrepareFile(path, error)) return nullptr;
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails; its message must be read before the
    // close. Null means that none could be allocated, and closing null does nothing.
    if (error) *error = std::string("cannot open the database: ") + (db ? sqlite3_errmsg(db) : "no memory");
    sqlite3_close(db);
    return nullptr;
  }
  // The store owns the connection from here, so a failure in the setup below also closes it.
  std::unique_ptr<DevStore> store(new DevStore(db));
  try {
    // SQLite keeps this setting per connection; without it the REFERENCES checks and the cascades
    // that DeleteUser needs would not run.
    Execute(db, "PRAGMA foreign_keys = ON");
    Execute(db, kSchema);
  } catch (const StoreError& failure) {
    if (error) *error = failure.what();
    return nullptr;
  }
  return store;
}

DevStore::~DevStore() {
  // sqlite3_close refuses while a statement is unfinalized; Statements are locals of the methods,
  // so none is left here.
  sqlite3_close(db_);
}

// The caller holds the mutex and an open transaction. Without a pair both guest columns stay NULL,
// so no guest name finds the account. user_id is an alias of the rowid, hence the last insert's
// rowid is the new id.
int32_t DevStore::CreateAccount(std::optional<std::pair<std::string, std::string>> guestPair,
                                int64_t nowSeconds) {
  Statement insert(db_, "INSERT INTO accounts (guest_name, guest_key, reg_date) VALUES (?, ?, ?)");
  if (guestPair)
    insert.Bind(guestPair->first).Bind(guestPair->second);
  else
    insert.BindNull().BindNull();
  insert.Bind(nowSeconds).Run();
  return ToInt32(sqlite3_last_insert_rowid(db_));
}

// Runs inside the caller's transaction, so a login that fails before its commit leaves the old
// token in force.
std::string DevStore::NewToken(int32_t userId) {
  std::string token = SecureRandom::Hex(kTokenBytes);
  Statement(db_, "UPDATE accounts SET token = ? WHERE user_id = ?").Bind(token).Bind(userId).Run();
  return token;
}

// A sent name that is not stored is not adopted: the new account gets a drawn pair, which the
// client learns from the answer. Should the drawn name exist already, the UNIQUE column makes the
// insert throw and the login is rolled back.
DevStore::Login DevStore::LoginGuest(std::string_view openId, std::string_view openKey, int64_t nowSeconds) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Login login;
  std::optional<int32_t> userId;
  if (!openId.empty()) {
    Statement find(db_, "SELECT user_id, guest_key FROM accounts WHERE guest_name = ?");
    find.Bind(openId);
    if (find.Step()) {
      if (find.Text(1) != openKey) {
        login.code = kNewGuestError;
        return login;
      }
      userId = ToInt32(find.Int(0));
      login.openId = std::string(openId);
      login.openKey = std::string(openKey);
    }
  }
  if (!userId) {
    login.openId = "guest_" + SecureRandom::Hex(kGuestNameBytes);
    login.openKey = SecureRandom::Hex(kGuestKeyBytes);
    userId = CreateAccount(std::pair(login.openId, login.openKey), nowSeconds);
  }
  login.userId = *userId;
  login.token = NewToken(*userId);
  transaction.Commit();
  return login;
}

// A new account and its link share the transaction, so a failure cannot leave an account that no
// social id reaches.
DevStore::Login DevStore::LoginSocial(int32_t channel, std::string_view socialId, std::string_view socialKey,
                                      int64_t nowSeconds) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Login login;
  Statement find(db_, "SELECT user_id FROM social_links WHERE channel = ? AND social_id = ?");
  find.Bind(channel).Bind(socialId);
  if (find.Step()) {
    login.userId = ToInt32(find.Int(0));
  } else {
    login.userId = CreateAccount(std::nullopt, nowSeconds);
    Statement(db_, "INSERT INTO social_links (channel, social_id, user_id) VALUES (?, ?, ?)")
        .Bind(channel)
        .Bind(socialId)
        .Bind(login.userId)
        .Run();
  }
  login.openId = std::string(socialId);
  login.openKey = std::string(socialKey);
  login.token = NewToken(login.userId);
  transaction.Commit();
  return login;
}

// An empty token is refused without a query, whatever the row holds.
bool DevStore::Authenticate(int32_t userId, std::string_view token) {
  if (token.empty()) return false;
  const std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT 1 FROM accounts WHERE user_id = ? AND token = ?");
  return find.Bind(userId).Bind(token).Step();
}

// The transaction makes the three queries see the same moment of the store.
std::optional<DevStore::UserInfo> DevStore::ReadUser(int32_t userId) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  UserInfo info;
  Statement account(db_, "SELECT reg_date, total_infull FROM accounts WHERE user_id = ?");
  if (!account.Bind(userId).Step()) return std::nullopt;
  info.regDate = ToInt32(account.Int(0));
  info.totalInfull = ToInt32(account.Int(1));
  Statement purchases(db_,
                      "SELECT pay_id, buy_count, buy_date FROM purchases WHERE user_id = ? ORDER BY pay_id");
  purchases.Bind(userId);
  while (purchases.Step())
    info.infull.push_back({ToInt32(purchases.Int(0)), ToInt32(purchases.Int(1)), ToInt32(purchases.Int(2))});
  Statement saves(db_, "SELECT name, value FROM saves WHERE user_id = ? ORDER BY name");
  saves.Bind(userId);
  while (saves.Step()) info.saves.emplace_back(saves.Text(0), saves.Text(1));
  transaction.Commit();
  return info;
}

// Only the accounts row is named; the other four tables lose their rows by cascade. An unknown id
// deletes nothing and is no error.
void DevStore::DeleteUser(int32_t userId) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Statement(db_, "DELETE FROM accounts WHERE user_id = ?").Bind(userId).Run();
  transaction.Commit();
}

int32_t DevStore::Bind(int32_t userId, int32_t channel, std::string_view socialId) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Statement find(db_, "SELECT user_id FROM social_links WHERE channel = ? AND social_id = ?");
  if (find.Bind(channel).Bind(socialId).Step()) return ToInt32(find.Int(0)) == userId ? 0 : kSocialIdTaken;
  // The old link must go first, because UNIQUE (user_id, channel) would reject a second one. If
  // account 5 holds "a" on channel 2 and binds "b", "a" is removed and becomes free for another
  // account.
  Statement(db_, "DELETE FROM social_links WHERE user_id = ? AND channel = ?")
      .Bind(userId)
      .Bind(channel)
      .Run();
  Statement(db_, "INSERT INTO social_links (channel, social_id, user_id) VALUES (?, ?, ?)")
      .Bind(channel)
      .Bind(socialId)
      .Bind(userId)
      .Run();
  transaction.Commit();
  return 0;
}

// The whole list is stored or none of it. A name given twice keeps its last value, names not given
// stay as they are, and a save for an unknown user id breaks the foreign key and throws.
void DevStore::StoreSaves(int32_t userId, const std::vector<std::pair<std::string, std::string>>& saves) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  for (const auto& [name, value] : saves)
    Statement(db_,
              "INSERT INTO saves (user_id, name, value) VALUES (?, ?, ?) "
              "ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value")
        .Bind(userId)
        .Bind(name)
        .Bind(value)
        .Run();
  transaction.Commit();
}

std::string DevStore::CreateOrder(int32_t userId, int32_t payId, std::string_view extend, OrderScript script,
                                  int64_t nowSeconds) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  // The check and the insert share the transaction, so a number found free stays free. A taken one
  // is drawn again, up to eight draws in all.
  for (int attempt = 0; attempt < kOrderNoTries; ++attempt) {
    std::string orderNo = SecureRandom::Hex(kOrderNoBytes);
    if (Statement(db_, "SELECT 1 FROM orders WHERE order_no = ?").Bind(orderNo).Step()) continue;
    Statement(db_,
              "INSERT INTO orders (order_no, user_id, pay_id, extend, pending_polls, script_state, created) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(orderNo)
        .Bind(userId)
        .Bind(payId)
        .Bind(extend)
        .Bind(script.pendingPolls)
        .Bind(script.state)
        .Bind(nowSeconds)
        .Run();
    transaction.Commit();
    return orderNo;
  }
  throw StoreError("no unique order number was drawn");
}

int32_t DevStore::SubmitReceipt(int32_t userId, std::string_view orderNo, std::string_view purchaseToken) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Statement order(db_, "SELECT user_id, purchase_token FROM orders WHERE order_no = ?");
  if (!order.Bind(orderNo).Step() || ToInt32(order.Int(0)) != userId) return kOrderUnknown;
  // An order keeps its first token: the same one again answers 0 without a write, another is
  // refused.
  if (!order.IsNull(1)) return order.Text(1) == purchaseToken ? 0 : kPurchaseTokenTaken;
  // Asked before the update so that a token used elsewhere gives a code; the UNIQUE column alone
  // would raise a StoreError.
  if (Statement(db_, "SELECT 1 FROM orders WHERE purchase_token = ?").Bind(purchaseToken).Step())
    return kPurchaseTokenTaken;
  Statement(db_, "UPDATE orders SET purchase_token = ? WHERE order_no = ?")
      .Bind(purchaseToken)
      .Bind(orderNo)
      .Run();
  transaction.Commit();
  return 0;
}

// Each poll after the receipt advances the order until it settles. With pending_polls 2 and
// script_state 1, the first two store polls 1 and 2 and answer state 0; the third gives 3 > 2,
// stores state 1 and credits the account. Later polls find a state other than 0 and only report
// it. Polls before the receipt are not counted.
DevStore::OrderState DevStore::CheckOrder(int32_t userId, std::string_view orderNo, int64_t nowSeconds) {
  const std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  OrderState result;
  Statement order(db_,
                  "SELECT user_id, pay_id, extend, purchase_token, pending_polls, script_state, polls, state "
                  "FROM orders WHERE order_no = ?");
  if (!order.Bind(orderNo).Step() || ToInt32(order.Int(0)) != userId) {
    result.code = kOrderUnknown;
    return result;
  }
  result.payId = ToInt32(order.Int(1));
  result.extend = order.Text(2);
  result.state = ToInt32(order.Int(7));
  const bool receiptIn = !order.IsNull(3);
  if (receiptIn && result.state == 0) {
    const int64_t polls = order.Int(6) + 1;
    if (polls > order.Int(4)) result.state = ToInt32(order.Int(5));
    Statement(db_, "UPDATE orders SET polls = ?, state = ? WHERE order_no = ?")
        .Bind(polls)
        .Bind(result.state)
        .Bind(orderNo)
        .Run();
    // Reached only in the call that moves the state away from 0 and committed together with that
    // move, so an order is credited once.
    if (result.state == kPaid) {
      Statement(db_, "UPDATE accounts SET total_infull = total_infull + 1 WHERE user_id = ?")
          .Bind(userId)
          .Run();
      Statement(db_,
                "INSERT INTO purchases (user_id, pay_id, buy_count, buy_date) VALUES (?, ?, 1, ?) "
                "ON CONFLICT (user_id, pay_id) DO UPDATE SET buy_count = buy_count + 1, "
                "buy_date = excluded.buy_date")
          .Bind(userId)
          .Bind(result.payId)
          .Bind(nowSeconds)
          .Run();
    }
  }
  // Read after the update, so the poll that settles a paid order already answers the raised total.
  Statement total(db_, "SELECT total_infull FROM accounts WHERE user_id = ?");
  if (total.Bind(userId).Step()) result.totalInfull = ToInt32(total.Int(0));
  transaction.Commit();
  return result;
}

}  // namespace tv::devserver
