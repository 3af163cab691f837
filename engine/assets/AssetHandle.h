#pragma once
// Handles of asset loads. A handle is a cheap value; copies and As<U> views share one load and one lease
// on the store's cache entry. Everything here is main-loop only.
//
// A load started with AssetStore::LoadAsync completes at the start of the next frame (input phase; a load
// started during an input phase waits for the next one), or at once when a handle of it is waited on.
// Completion callbacks run on the main loop, in the order they were added; one added to a finished handle
// runs at once. Release gives the lease back: the handle and its copies read empty afterwards, and once every
// lease of a cache entry is back the store forgets it (the next load reads the key again).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AssetStore;

enum class LoadStatus { None, Succeeded, Failed };

namespace detail {

// The asset class a load asks for, with the test "is this asset one of them".
struct AssetType {
  std::type_index type;
  std::string name;
  bool (*accepts)(const Asset&);
};

template <class T>
bool IsAssetOf(const Asset& asset) {
  if constexpr (std::is_same_v<T, Asset>) {
    return true;
  } else {
    return dynamic_cast<const T*>(&asset) != nullptr;
  }
}

template <class T>
const AssetType& AssetTypeOf() {
  static const AssetType type{std::type_index(typeid(T)), ClassNameOf(typeid(T)), &IsAssetOf<T>};
  return type;
}

class AssetLoadOp {
 public:
  std::string key;
  const AssetType* type = nullptr;
  LoadStatus status = LoadStatus::None;
  std::shared_ptr<Asset> result;
  std::string error;
  bool missing = false;  // the failure was "no such file", logged as a warning rather than an error
  std::vector<std::function<void()>> callbacks;

  // The store whose cache holds this op; cleared when the store lets go of it.
  AssetStore* store = nullptr;
  int leases = 0;
  bool quiet = true;  // only read on behalf of other reads so far: a failure is not logged yet
  bool logged = false;
  bool reading = false;
  // A chained op follows this one.
  std::shared_ptr<AssetLoadOp> source;

  bool IsDone() const { return status != LoadStatus::None; }
  // Records the outcome (failed without an asset) and runs the waiting callbacks.
  void Finish(std::shared_ptr<Asset> asset, std::string failure);
};

struct AssetLease {
  std::shared_ptr<AssetLoadOp> op;
  bool released = false;
};

// Completes the op now: reads it through its store, or waits on the op it follows.
void WaitForLoad(AssetLoadOp& op);
void ReleaseLease(AssetLease& lease);
// Runs one completion callback; an exception is logged as an engine error naming the key.
void RunLoadCallback(const std::string& key, const std::function<void()>& callback);

}  // namespace detail

template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<detail::AssetLease> lease) : lease_(std::move(lease)) {}

  // A finished handle carrying the given result when it is a T (succeeded), and nothing otherwise (failed).
  static AssetHandle FromResult(std::shared_ptr<Asset> result, std::string key = {}) {
    auto op = std::make_shared<detail::AssetLoadOp>();
    op->key = std::move(key);
    op->type = &detail::AssetTypeOf<T>();
    const bool fits = result && op->type->accepts(*result);
    op->Finish(fits ? std::move(result) : nullptr, fits ? "" : "the given result is not a " + op->type->name);
    return AssetHandle(std::make_shared<detail::AssetLease>(detail::AssetLease{op}));
  }

  // A handle that finishes when source does, with source's result when it is a T and nothing otherwise.
  // Waiting on it waits on source; releasing it leaves source alone.
  template <class U>
  static AssetHandle ChainedTo(const AssetHandle<U>& source) {
    auto op = std::make_shared<detail::AssetLoadOp>();
    op->type = &detail::AssetTypeOf<T>();
    auto handle = AssetHandle(std::make_shared<detail::AssetLease>(detail::AssetLease{op}));
    if (!source.IsValid()) {
      op->Finish(nullptr, "the handle it follows is empty");
      return handle;
    }
    std::shared_ptr<detail::AssetLoadOp> from = source.lease_->op;
    op->key = from->key;
    op->source = from;
    auto complete = [op] {
      std::shared_ptr<detail::AssetLoadOp> followed = std::move(op->source);
      op->source.reset();
      const bool fits = followed->result && op->type->accepts(*followed->result);
      std::string failure;
      if (!fits)
        failure = followed->status == LoadStatus::Failed
                      ? followed->error
                      : "asset '" + op->key + "' is not a " + op->type->name;
      op->Finish(fits ? followed->result : nullptr, std::move(failure));
    };
    if (from->IsDone())
      complete();
    else
      from->callbacks.push_back(std::move(complete));
    return handle;
  }

  // False for a default-made handle and after Release.
  bool IsValid() const { return lease_ && !lease_->released; }
  bool IsDone() const { return IsValid() && lease_->op->IsDone(); }
  // Succeeded only when the load produced a T; a view over an asset of another class reads failed.
  LoadStatus Status() const {
    if (!IsDone()) return LoadStatus::None;
    return Result() ? LoadStatus::Succeeded : LoadStatus::Failed;
  }
  // The asset once succeeded; null before, after a failure and after Release.
  std::shared_ptr<T> Result() const {
    if (!IsDone()) return nullptr;
    return std::dynamic_pointer_cast<T>(lease_->op->result);
  }
  std::string Key() const { return lease_ ? lease_->op->key : std::string(); }
  // Why the handle failed; empty otherwise.
  std::string Error() const {
    if (Status() != LoadStatus::Failed) return {};
    if (lease_->op->status == LoadStatus::Failed) return lease_->op->error;
    return "asset '" + lease_->op->key + "' is not a " + detail::AssetTypeOf<T>().name;
  }

  // Blocks until done (the read happens now when it has not yet) and gives the result.
  std::shared_ptr<T> Wait() const {
    if (!IsValid()) return nullptr;
    detail::WaitForLoad(*lease_->op);
    return Result();
  }

  // Runs on the main loop when the load is done (at once when it already is); not after Release.
  void OnCompleted(std::function<void(const AssetHandle&)> callback) const {
    if (!IsValid() || !callback) return;
    auto lease = lease_;
    auto run = [lease, callback = std::move(callback)] {
      if (!lease->released) callback(AssetHandle(lease));
    };
    if (lease_->op->IsDone())
      detail::RunLoadCallback(lease_->op->key, run);
    else
      lease_->op->callbacks.push_back(std::move(run));
  }

  // The same load seen as a U: failed when its result is not a U. Shares this handle's lease.
  template <class U>
  AssetHandle<U> As() const {
    return AssetHandle<U>(lease_);
  }

  void Release() {
    if (IsValid()) detail::ReleaseLease(*lease_);
  }

 private:
  template <class U>
  friend class AssetHandle;
  std::shared_ptr<detail::AssetLease> lease_;
};

}  // namespace engine
