#pragma once
// The local game server's accounts, social links, cloud saves, orders and purchase history in SQLite.
// One connection, used under one mutex: every operation below is one locked step and, where it writes,
// one transaction, so concurrent requests see each other's changes whole. Values reach SQL only as bound
// parameters. Store failures raise StoreError (its text never holds a stored value).
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/FaultPlan.h"

struct sqlite3;

namespace tv::devserver {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DevStore {
 public:
  static constexpr std::string_view kInMemory = ":memory:";

  // ":memory:" or a file path. A new file is created with mode 0600 and an existing one is set to it.
  // None, with the reason in *error, when the database cannot be opened or set up.
  static std::unique_ptr<DevStore> Open(const std::string& path, std::string* error);
  ~DevStore();
  DevStore(const DevStore&) = delete;
  DevStore& operator=(const DevStore&) = delete;

  struct Login {
    int32_t code = 0;  // 0, or 120 for a known guest name with another key
    int32_t userId = 0;
    std::string openId;
    std::string openKey;
    std::string token;
  };
  // A guest: an unknown or empty name makes a new account with a fresh random pair; a known pair logs
  // in to its account. Every login gets a fresh token, which replaces the account's previous one.
  Login LoginGuest(std::string_view openId, std::string_view openKey, int64_t nowSeconds);
  // A social login: the id names its account (made on first use); the pair answered is the id and key sent.
  Login LoginSocial(int32_t channel, std::string_view socialId, std::string_view socialKey,
                    int64_t nowSeconds);
  // The token is the account's current one.
  bool Authenticate(int32_t userId, std::string_view token);

  struct Purchase {
    int32_t itemId = 0;
    int32_t buyCount = 0;
    int32_t buyDate = 0;
  };
  struct UserInfo {
    int32_t regDate = 0;
    int32_t totalInfull = 0;
    std::vector<Purchase> infull;                            // by pay id
    std::vector<std::pair<std::string, std::string>> saves;  // by name
  };
  std::optional<UserInfo> ReadUser(int32_t userId);
  // The account with its links, saves, orders and history.
  void DeleteUser(int32_t userId);
  // 0, or 111 when another account holds the social id. An account has one id per channel.
  int32_t Bind(int32_t userId, int32_t channel, std::string_view socialId);
  // Each save replaces the stored one of its name.
  void StoreSaves(int32_t userId, const std::vector<std::pair<std::string, std::string>>& saves);

  // A new order with a unique random number; `extend` is the JSON object text of its extra values.
  std::string CreateOrder(int32_t userId, int32_t payId, std::string_view extend, OrderScript script,
                          int64_t nowSeconds);
  // 125 for an order that is unknown or another account's, 126 for a purchase token that belongs to
  // another order or an order that holds another token, else 0 (also for the same token again).
  int32_t SubmitReceipt(int32_t userId, std::string_view orderNo, std::string_view purchaseToken);
  struct OrderState {
    int32_t code = 0;  // 0, or 125 as for receipts
    int32_t state = 0;
    int32_t totalInfull = 0;
    int32_t payId = 0;
    std::string extend;
  };
  // Not paid (0) until the receipt is in and the script's pending polls are answered; then the script's
  // state, once: paying adds one to the account's total and to the pay id's history.
  OrderState CheckOrder(int32_t userId, std::string_view orderNo, int64_t nowSeconds);

 private:
  explicit DevStore(sqlite3* db) : db_(db) {}
  int32_t CreateAccount(std::optional<std::pair<std::string, std::string>> guestPair, int64_t nowSeconds);
  std::string NewToken(int32_t userId);

  std::mutex mutex_;
  sqlite3* db_;
};

}  // namespace tv::devserver
