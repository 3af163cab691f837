/*
 * Loads assets by key and requested class, and caches each such pair as one load op shared by
 * everyone who asks for it. Start hands out a lease and queues the op for a later frame's input
 * phase, while Fetch reads at once; both reach Complete, which runs the reader and lets Finish
 * publish the result and call the callbacks. Dropping the last lease takes the op out of the
 * cache, and a null store pointer marks an op that is cut off from the store. Project settings and
 * the shader catalogue are read from the same root when first needed, and SetRoot replaces all of
 * this state together.
 */
#include "engine/assets/AssetStore.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/AssetJson.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// ---------------------------------------------------------------- load ops

namespace detail {

// The first outcome stands; a later call returns without touching the result or the callbacks. A
// null asset means failure, and an empty reason gets a general text so that error is not blank.
void AssetLoadOp::Finish(std::shared_ptr<Asset> asset, std::string failure) {
  if (IsDone()) return;
  if (asset) {
    status = LoadStatus::Succeeded;
    result = std::move(asset);
    error.clear();
  } else {
    status = LoadStatus::Failed;
    result.reset();
    error = failure.empty() ? "the load failed" : std::move(failure);
  }
  // Callbacks run after the state is final, so a callback that waits or adds callbacks sees it done.
  std::vector<std::function<void()>> waiting = std::move(callbacks);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
  // can add to it.
  callbacks.clear();
  for (const auto& callback : waiting) RunLoadCallback(key, callback);
}

// Exceptions stop here, so one throwing callback neither keeps the later ones from running nor
// unwinds into the code that finished the load.
void RunLoadCallback(const std::string& key, const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("Exception in a completion callback of asset '" + key + "': " + e.what());
  } catch (...) {
    Log::Error("Exception in a completion callback of asset '" + key + "'");
  }
}

// Completes the load now instead of waiting for its frame. If the op is already being read further
// up the stack, Complete returns at once and the op is still unfinished afterwards.
void WaitForLoad(AssetLoadOp& op) {
  if (op.IsDone()) return;
  if (op.store) {
    op.store->Complete(op);
    return;
  }
  // An op without a store may depend on another op, which is waited for first; the local copy
  // keeps that one alive while its callbacks run. If op is still unfinished after that, it is
  // failed, since nothing else here would end it.
  if (std::shared_ptr<AssetLoadOp> source = op.source) WaitForLoad(*source);
  if (!op.IsDone()) op.Finish(nullptr, "the load of '" + op.key + "' can no longer complete");
}

// Releasing twice counts once. The flag is set before DropLease, whose callbacks may come back to
// this same lease.
void ReleaseLease(AssetLease& lease) {
  if (lease.released) return;
  lease.released = true;
  // This copy keeps the op alive while DropLease erases the cache's reference and runs callbacks.
  std::shared_ptr<AssetLoadOp> op = lease.op;
  if (op->store) op->store->DropLease(*op);
}

}  // namespace detail

namespace {

// A key is a relative path that stays below the root.
bool IsValidKey(std::string_view key) {
  // Backslashes are refused because Windows treats them as separators, which the split on '/'
  // below would miss.
  if (key.empty() || key.front() == '/' || key.find('\0') != std::string_view::npos ||
      key.find('\\') != std::string_view::npos)
    return false;
  size_t start = 0;
  // Only a whole segment of ".." is refused: "a/../b" fails, "a..b" passes. The bound includes
  // key.size() so that the empty segment after a trailing slash is visited too; the next start
  // then lies past the end and stops the loop.
  while (start <= key.size()) {
    size_t end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    if (key.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

constexpr const char* kInvalidKey = "the key is not a relative path below the asset root";

// Only the last extension goes, so "a/boat.tar.gz" gives "boat.tar". A dot in first place is part
// of the name, so ".hidden" stays whole.
std::string StemOf(std::string_view key) {
  const size_t slash = key.rfind('/');
  std::string_view file = slash == std::string_view::npos ? key : key.substr(slash + 1);
  const size_t dot = file.rfind('.');
  if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
  return std::string(file);
}

// missing is only ever set to true, so callers pass it in as false. It separates an absent file,
// which is logged as a warning or not at all, from one that exists but cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& reason, bool& missing) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    reason = "no file " + path.string();
    missing = true;
    return false;
  }
  // Binary mode keeps the bytes as stored; text mode on Windows would convert line endings.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reason = "cannot open " + path.string();
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    reason = "cannot read " + path.string();
    return false;
  }
  return true;
}

// A parse error leaves missing alone, so broken JSON is reported as an error and not taken for an
// absent file.
bool ParseFile(const std::filesystem::path& path, rapidjson::Document& doc, std::string& reason,
               bool& missing) {
  std::string text;
  if (!ReadWholeFile(path, text, reason, missing)) return false;
  std::string error;
  if (!detail::ParseAssetJson(text, doc, error)) {
    reason = path.string() + ": " + error;
    return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- read context

AssetReadContext::AssetReadContext(AssetStore& store, std::string key)
    : store_(&store), key_(std::move(key)) {}

std::string AssetReadContext::DefaultName() const {
  return StemOf(key_);
}

Runtime& AssetReadContext::GetRuntime() const {
  return store_->GetRuntime();
}

// Logging is off because the reason goes back to the reader, which decides whether it matters. The
// cached op stays quiet until someone asks for that asset directly.
std::shared_ptr<Asset> AssetReadContext::LoadDependency(std::string_view key, const detail::AssetType& type,
                                                        std::string& reason) {
  return store_->Fetch(key, type, reason, false);
}

// The first reason is kept, so readers can run several checks in a row and test Failed() once.
void AssetReadContext::Fail(std::string reason) {
  if (failed_) return;
  failed_ = true;
  reason_ = std::move(reason);
}

void AssetReadContext::Warn(std::string_view text) const {
  Log::Warning("Asset '" + key_ + "': " + std::string(text));
}

// ---------------------------------------------------------------- store

AssetStore::AssetStore(Runtime& runtime) : runtime_(runtime) {
  // The handler captures this, so the destructor has to remove it before the store is gone.
  inputHandler_ = runtime_.AddPhaseHandler(Phase::Input, [this] { CompletePending(); });
}

AssetStore::~AssetStore() {
  runtime_.RemovePhaseHandler(Phase::Input, inputHandler_);
  // The world is going: loads still under way are cut loose without running their callbacks.
  for (auto& [key, op] : cache_) {
    // Handles may outlive the store; with a null pointer here, waiting on them or releasing them
    // no longer reaches it.
    op->store = nullptr;
    if (!op->IsDone()) op->callbacks.clear();
  }
}

void AssetStore::SetRoot(std::filesystem::path root) {
  // The new root is in place before the dropped loads report, so a callback that loads again reads it.
  auto dropped = std::move(cache_);
  cache_.clear();
  pending_.clear();
  // Every op is cut loose before the first one reports, so a callback that releases a lease cannot
  // change the new cache.
  for (auto& [key, op] : dropped) op->store = nullptr;
  root_ = std::move(root);
  shaders_.reset();
  sortingLayers_ = {"Default"};
  // Set before reading, so a call to EnsureProject from within does not start a second read.
  projectRead_ = true;
  ReadProject();
  for (auto& [key, op] : dropped)
    if (!op->IsDone()) op->Finish(nullptr, "the asset root changed before the load finished");
}

// The class is part of the cache key: one key asked for as Texture and as Sprite makes two ops,
// each with its own read and result. The op keeps a pointer to type, which must therefore outlive
// it.
std::shared_ptr<detail::AssetLoadOp>& AssetStore::Entry(std::string_view key, const detail::AssetType& type) {
  std::shared_ptr<detail::AssetLoadOp>& slot = cache_[CacheKey(std::string(key), type.type)];
  if (!slot) {
    slot = std::make_shared<detail::AssetLoadOp>();
    slot->key = std::string(key);
    slot->type = &type;
    slot->store = this;
  }
  return slot;
}

// Always gives a lease, even for a bad key; failure shows in the op's status.
std::shared_ptr<detail::AssetLease> AssetStore::Start(std::string_view key, const detail::AssetType& type) {
  EnsureProject();
  if (!IsValidKey(key)) {
    // A bad key gets an op of its own that never enters the cache or the queue and is finished on
    // the spot. The error is set before LogFailure, which builds its message from it.
    auto op = std::make_shared<detail::AssetLoadOp>();
    op->key = std::string(key);
    op->type = &type;
    op->quiet = false;
    op->error = kInvalidKey;
    LogFailure(*op);
    op->Finish(nullptr, kInvalidKey);
    return std::make_shared<detail::AssetLease>(detail::AssetLease{op});
  }
  // Has to be asked before Entry, which creates the missing slot. A known op was either queued by
  // an earlier Start or is handled by Fetch, so queuing it again would be pointless.
  const bool known = cache_.count(CacheKey(std::string(key), type.type)) != 0;
  std::shared_ptr<detail::AssetLoadOp> op = Entry(key, type);
  if (!known) pending_.push_back({op, runtime_.FrameCount() + 1});
  ++op->leases;
  // An op that failed quietly as a dependency is reported now that it is requested directly.
  if (op->quiet) {
    op->quiet = false;
    if (op->status == LoadStatus::Failed) LogFailure(*op);
  }
  return std::make_shared<detail::AssetLease>(detail::AssetLease{op});
}

// Takes no lease, so an op that is only ever fetched stays cached until the root changes or the
// store goes.
std::shared_ptr<Asset> AssetStore::Fetch(std::string_view key, const detail::AssetType& type,
                                         std::string& reason, bool log) {
  EnsureProject();
  if (!IsValidKey(key)) {
    reason = kInvalidKey;
    if (log) Log::Error("Cannot load asset '" + std::string(key) + "' as " + type.name + ": " + reason);
    return nullptr;
  }
  std::shared_ptr<detail::AssetLoadOp> op = Entry(key, type);
  if (log && op->quiet) {
    op->quiet = false;
    if (op->status == LoadStatus::Failed) LogFailure(*op);
  }
  // The op is being read further up the stack: A needs B, and B asks for A again. Giving a reason
  // here ends what would otherwise be endless recursion.
  if (op->reading) {
    reason = "'" + op->key + "' refers to itself";
    return nullptr;
  }
  // This may also finish a load that Start has queued; CompletePending later finds it done and
  // passes over it.
  if (!op->IsDone()) Complete(*op);
  if (op->status != LoadStatus::Succeeded) {
    reason = op->error;
    return nullptr;
  }
  return op->result;
}

// The caller must hold a reference to op, since the callbacks run by Finish can release the last
// lease and erase the cache's own.
void AssetStore::Complete(detail::AssetLoadOp& op) {
  if (op.IsDone() || op.reading) return;
  op.reading = true;
  Failure failure;
  std::shared_ptr<Asset> asset;
  try {
    asset = Read(op.key, *op.type, failure);
  } catch (const std::exception& e) {
    // An exception becomes an ordinary failure, and not a missing file, so it is logged as an
    // error.
    asset.reset();
    failure = {std::string("reading failed: ") + e.what(), false};
  }
  op.reading = false;
  // The reader may have changed the root or released this load, which already finished it; the
  // asset just read is then discarded.
  if (op.IsDone()) return;
  if (!asset) {
    // LogFailure reads these fields, so they are filled first, and the log line appears before the
    // callbacks run.
    op.error = failure.reason;
    op.missing = failure.missing;
    if (!op.quiet) LogFailure(op);
  }
  op.Finish(std::move(asset), std::move(failure.reason));
}

// With leases left, nothing happens. The last one ends an unfinished load as failed, so its
// callbacks still run; a queued entry for it stays behind and is skipped by CompletePending, as
// its store is null.
void AssetStore::DropLease(detail::AssetLoadOp& op) {
  if (--op.leases > 0) return;
  auto found = cache_.find(CacheKey(op.key, op.type->type));
  // The slot may by now hold a newer op for the same key and class, so only this very op is
  // erased.
  if (found != cache_.end() && found->second.get() == &op) cache_.erase(found);
  op.store = nullptr;
  if (!op.IsDone()) op.Finish(nullptr, "released before it finished");
}

// The queue holds references of its own, so ops stay valid even if a callback releases them before
// their turn; the store check then skips them.
void AssetStore::CompletePending() {
  if (pending_.empty()) return;
  // Stamped by frame, as a load started earlier in this input phase (by a message handler, say) is
  // due in the next one.
  const int64_t frame = runtime_.FrameCount();
  std::vector<PendingLoad> due;
  std::vector<PendingLoad> waiting;
  // A load started in frame 7 is stamped 8 and stays in waiting while the frame count is 7. Both
  // lists keep the order in which loads were started.
  for (PendingLoad& load : pending_) (load.dueFrame <= frame ? due : waiting).push_back(std::move(load));
  pending_ = std::move(waiting);
  // Loads the callbacks below start are due in a later frame and queue up behind these.
  for (const PendingLoad& load : due)
    if (load.op->store == this && !load.op->IsDone()) Complete(*load.op);
}

// Logs at most once per op, however many callers ask for it. An absent file is a warning, anything
// else an error.
void AssetStore::LogFailure(detail::AssetLoadOp& op) {
  if (op.logged) return;
  op.logged = true;
  const std::string text = "Cannot load asset '" + op.key + "' as " + op.type->name + ": " + op.error;
  if (op.missing)
    Log::Warning(text);
  else
    Log::Error(text);
}

// For a TextAsset the key is the file itself, extension included; every other class goes through a
// descriptor.
std::shared_ptr<Asset> AssetStore::Read(const std::string& key, const detail::AssetType& type,
                                        Failure& failure) {
  if (type.type == std::type_index(typeid(TextAsset))) {
    std::string bytes;
    if (!ReadWholeFile(root_ / key, bytes, failure.reason, failure.missing)) return nullptr;
    return std::make_shared<TextAsset>(StemOf(key), std::move(bytes));
  }
  return ReadDescriptor(key, type, failure);
}

// The suffix is added to the full key, so "Boat/boat.png" reads "Boat/boat.png.json". The kind
// named there chooses the reader, and the requested class is compared only with what comes out.
std::shared_ptr<Asset> AssetStore::ReadDescriptor(const std::string& key, const detail::AssetType& type,
                                                  Failure& failure) {
  rapidjson::Document doc;
  if (!ParseFile(root_ / (key + ".json"), doc, failure.reason, failure.missing)) return nullptr;
  if (!doc.IsObject()) {
    failure.reason = "the descriptor is not a JSON object";
    return nullptr;
  }
  const std::optional<std::string> kindName = detail::StringMember(doc, "kind");
  if (!kindName) {
    failure.reason = "the descriptor names no \"kind\"";
    return nullptr;
  }
  const AssetKind* kind = AssetKinds::Global().Find(*kindName);
  if (!kind) {
    failure.reason = "unknown asset kind '" + *kindName + "'";
    return nullptr;
  }
  AssetReadContext context(*this, key);
  std::shared_ptr<Asset> asset = kind->read(doc, context);
  // A reader that called Fail has failed even if it also returned an asset.
  if (!asset || context.Failed()) {
    failure.reason =
        context.Failed() ? context.FailureReason() : "the " + kind->name + " reader gave nothing";
    return nullptr;
  }
  if (type.accepts(*asset)) return asset;
  // A texture can stand in for a sprite: the whole image is cut with a centred pivot and the
  // texture's own pixels per unit. The sprite is named by the full key, not by the file name
  // alone.
  if (type.type == std::type_index(typeid(Sprite))) {
    if (auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
      const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
      std::shared_ptr<Sprite> sprite = Sprite::Cut(texture, whole, {0.5f, 0.5f}, texture->PixelsPerUnit());
      if (sprite) {
        sprite->SetName(key);
        return sprite;
      }
    }
  }
  failure.reason = "it is a " + kind->name + ", not a " + type.name;
  return nullptr;
}

std::shared_ptr<Asset> AssetStore::LoadBuiltin(std::string_view path, const detail::AssetType& type) {
  EnsureProject();
  if (!IsValidKey(path)) {
    Log::Error("Cannot load built-in resource '" + std::string(path) + "': " + kInvalidKey);
    return nullptr;
  }
  const bool plainFile = type.type == std::type_index(typeid(TextAsset));
  for (const std::string& extension : AssetKinds::Global().BuiltinExtensionsFor(type.type)) {
    const std::string key = "builtin/" + std::string(path) + extension;
    std::error_code ec;
    // Testing for the file first keeps absent candidates out of the cache and the log. The first
    // one present decides: a Sprite "ui/button" tries "builtin/ui/button.png.json", then the
    // ".jpg" one, and if the first exists but cannot be read the second is not tried.
    if (!std::filesystem::is_regular_file(root_ / (plainFile ? key : key + ".json"), ec)) continue;
    std::string reason;
    return Fetch(key, type, reason, true);
  }
  Log::Warning("Built-in resource '" + std::string(path) + "' (" + type.name + ") not found below " +
               (root_ / "builtin").string());
  return nullptr;
}

// ---------------------------------------------------------------- project settings and shaders

void AssetStore::EnsureProject() {
  if (projectRead_) return;
  // Set before reading, so a missing or broken file is not tried again until SetRoot.
  projectRead_ = true;
  ReadProject();
}

// A missing file is normal and leaves the settings as they are. The two sections are independent,
// and a bad entry costs only itself.
void AssetStore::ReadProject() {
  const std::filesystem::path path = root_ / "project.json";
  rapidjson::Document doc;
  std::string reason;
  bool missing = false;
  if (!ParseFile(path, doc, reason, missing)) {
    if (!missing) Log::Error("Project settings ignored: " + reason);
    return;
  }
  if (!doc.IsObject()) {
    Log::Error("Project settings ignored: " + path.string() + " is not a JSON object");
    return;
  }
  if (const rapidjson::Value* layers = detail::Member(doc, "layers")) {
    if (!layers->IsObject()) Log::Warning("project.json: \"layers\" must map layer numbers to names");
    for (auto it = layers->MemberBegin(); layers->IsObject() && it != layers->MemberEnd(); ++it) {
      const std::string_view number(it->name.GetString(), it->name.GetStringLength());
      int32_t layer = -1;
      // The whole member name must be a number: "8" is taken, while "8a", " 8" and "32" are
      // skipped.
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), layer);
      if (ec != std::errc() || end != number.data() + number.size() || layer < 0 || layer > 31 ||
          !it->value.IsString()) {
        Log::Warning("project.json: layer entry '" + std::string(number) +
                     "' skipped (a number 0-31 and a name)");
        continue;
      }
      runtime_.SetLayerName(layer, std::string(it->value.GetString(), it->value.GetStringLength()));
    }
  }
  if (const rapidjson::Value* sorting = detail::Member(doc, "sortingLayers")) {
    std::vector<std::string> names;
    if (!sorting->IsArray()) Log::Warning("project.json: \"sortingLayers\" must be a list of names");
    for (rapidjson::SizeType i = 0; sorting->IsArray() && i < sorting->Size(); ++i) {
      const rapidjson::Value& entry = (*sorting)[i];
      std::string name = entry.IsString() ? std::string(entry.GetString(), entry.GetStringLength()) : "";
      // Names must be unique because SortingLayerIndex finds a layer by name and would never reach
      // the second.
      if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) {
        Log::Warning("project.json: sorting layer " + std::to_string(i) +
                     " skipped (empty, repeated or no text)");
        continue;
      }
      // Skipped entries leave no gap: "Back", "", "Front" gives Back index 0 and Front index 1.
      names.push_back(std::move(name));
    }
    // A list without one usable name keeps the layers already set.
    if (!names.empty()) sortingLayers_ = std::move(names);
  }
}

const std::vector<std::string>& AssetStore::SortingLayers() {
  EnsureProject();
  return sortingLayers_;
}

// The index is the position in the list, and -1 means there is no such layer.
int32_t AssetStore::SortingLayerIndex(std::string_view name) {
  const auto& layers = SortingLayers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int32_t>(i);
  return -1;
}

void AssetStore::EnsureShaders() {
  if (shaders_) return;
  // The empty catalogue is created first, so an absent or unusable file counts as read and every
  // lookup simply finds nothing until SetRoot resets it.
  shaders_.emplace();
  const std::filesystem::path path = root_ / "shaders.json";
  rapidjson::Document doc;
  std::string reason;
  bool missing = false;
  if (!ParseFile(path, doc, reason, missing)) {
    if (!missing) Log::Error("Shader catalogue ignored: " + reason);
    return;
  }
  const rapidjson::Value* list = detail::Member(doc, "shaders");
  if (!list || !list->IsArray()) {
    Log::Error("Shader catalogue ignored: " + path.string() + " has no \"shaders\" list");
    return;
  }
  for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
    const rapidjson::Value& entry = (*list)[i];
    std::optional<std::string> name = detail::StringMember(entry, "name");
    // The first shader of a name stands; later ones are skipped.
    if (!name || name->empty() || shaders_->count(*name)) {
      Log::Warning("shaders.json: shader " + std::to_string(i) + " skipped (no name, or a repeated one)");
      continue;
    }
    MaterialProperties defaults;
    detail::ReadMaterialProperties(entry, defaults, [&](std::string_view text) {
      Log::Warning("shaders.json: shader '" + *name + "': " + std::string(text));
    });
    shaders_->emplace(*name, std::make_shared<const Shader>(*name, std::move(defaults)));
  }
}

// The result shares ownership, so a material keeps its shader after SetRoot drops the catalogue.
// Null means the name is not in it.
std::shared_ptr<const Shader> AssetStore::FindShader(std::string_view name) {
  EnsureShaders();
  auto found = shaders_->find(name);
  return found == shaders_->end() ? nullptr : found->second;
}

}  // namespace engine
