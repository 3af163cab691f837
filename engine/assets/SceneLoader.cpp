/*
 * Opens scenes in two steps. A call reads the scene asset at once and queues a request with the
 * frame it falls due; the input phase handler later switches to the due ones. Asynchronous
 * requests also carry an operation, which gets progress while waiting and is finished after the
 * switch.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void SceneOperation::OnCompleted(std::function<void(const SceneOperation&)> callback) {
  if (!callback) return;
  if (done_)
    callback(*this);
  else
    callbacks_.push_back(std::move(callback));
}

void SceneOperation::Finish(bool succeeded) {
  done_ = true;
  succeeded_ = succeeded;
  progress_ = 1;
  // The state is set and the list moved out before any callback runs, so one that registers
  // another callback has it run at once and leaves this loop's list untouched.
  auto waiting = std::move(callbacks_);
  callbacks_.clear();
  for (const auto& callback : waiting) {
    // A throwing callback is logged here, so the remaining callbacks and due requests still run.
    try {
      callback(*this);
    } catch (const std::exception& e) {
      Log::Error("Exception in a completion callback of scene '" + name_ + "': " + e.what());
    } catch (...) {
      Log::Error("Exception in a completion callback of scene '" + name_ + "'");
    }
  }
}

// The asset store is made first, so its input handler (finishing loads) runs before scene switches.
SceneLoader::SceneLoader(Runtime& runtime) : runtime_(runtime) {
  runtime_.Service<AssetStore>();
  inputHandler_ = runtime_.AddPhaseHandler(Phase::Input, [this] { OnInput(); });
}

// The handler captures this, so it must not outlive the loader.
SceneLoader::~SceneLoader() {
  runtime_.RemovePhaseHandler(Phase::Input, inputHandler_);
}

std::shared_ptr<const SceneAsset> SceneLoader::Read(std::string_view name) {
  std::string reason;
  std::shared_ptr<SceneAsset> scene =
      runtime_.Service<AssetStore>().TryLoad<SceneAsset>("Scenes/" + std::string(name), reason);
  if (!scene) Log::Error("Scene '" + std::string(name) + "' cannot be opened: " + reason);
  return scene;
}

void SceneLoader::Queue(std::string_view name, std::shared_ptr<const SceneAsset> scene, int64_t delay,
                        std::shared_ptr<SceneOperation> operation) {
  const int64_t now = runtime_.FrameCount();
  requests_.push_back({std::string(name), std::move(scene), now, now + delay, std::move(operation)});
}

bool SceneLoader::OpenScene(std::string_view name) {
  std::shared_ptr<const SceneAsset> scene = Read(name);
  if (!scene) return false;
  Queue(name, std::move(scene), 1, nullptr);
  return true;
}

std::shared_ptr<SceneOperation> SceneLoader::OpenSceneAsync(std::string_view name) {
  auto operation = std::make_shared<SceneOperation>();
  operation->name_ = std::string(name);
  std::shared_ptr<const SceneAsset> scene = Read(name);
  if (!scene) {
    // Finished before it is returned, so a callback added by the caller runs immediately with
    // Succeeded() false.
    operation->Finish(false);
    return operation;
  }
  // One frame as for OpenScene, plus the loading frames: with 3 of them, a call in frame 10 falls
  // due in frame 14.
  Queue(name, std::move(scene), 1 + static_cast<int64_t>(loadingFrames_), operation);
  return operation;
}

void SceneLoader::OnInput() {
  if (requests_.empty()) return;
  const int64_t frame = runtime_.FrameCount();
  std::vector<Request> ready;
  std::vector<Request> waiting;
  for (Request& request : requests_) {
    if (request.dueFrame <= frame) {
      ready.push_back(std::move(request));
      continue;
    }
    // The divisor is the queued delay, at least 1 from both callers. Requested in frame 10 and due
    // in 14, frame 11 gives 0.9 * 1 / 4 = 0.225.
    if (request.operation)
      request.operation->progress_ = 0.9f * static_cast<float>(frame - request.requestedFrame) /
                                     static_cast<float>(request.dueFrame - request.requestedFrame);
    waiting.push_back(std::move(request));
  }
  // Requests made by the hooks of a new scene wait for a later frame.
  requests_ = std::move(waiting);
  // Requests due in the same frame are all switched to in the order made, so the last one's scene
  // stays active.
  for (const Request& request : ready) {
    Switch(request);
    if (request.operation) request.operation->Finish(true);
  }
}

void SceneLoader::Switch(const Request& request) {
  runtime_.SwitchActiveScene(request.name);
  detail::TemplateBuilder builder(runtime_);
  for (const detail::TemplateEntry& root : request.scene->Roots())
    builder.AddRoot(root, request.scene->Key(), nullptr);
  // Woken once after all roots are added, so hooks of the first root run when the later roots
  // already exist.
  builder.Wake();
}

}  // namespace engine
