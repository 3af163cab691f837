#pragma once
// Scenes by name ("<root>/Scenes/<name>.json", see SceneAsset.h), one loader per runtime
// (runtime.Service<SceneLoader>()). Main loop only.
//
// OpenScene takes effect at the start of the next frame (input phase): the active scene's objects are
// destroyed (survivors stay, without hooks), the new roots are created and then woken in order, and the
// active scene takes the new name. OpenSceneAsync does the same after the loading frames (1 unless set),
// so it takes effect, and its operation reports done, that many frames later than OpenScene would.
// A scene that cannot be read gives an engine error and changes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Runtime;
class SceneAsset;

class SceneOperation {
 public:
  const std::string& SceneName() const { return name_; }
  bool IsDone() const { return done_; }
  // Done and the scene is the active one now.
  bool Succeeded() const { return succeeded_; }
  // From 0 up to 0.9 while loading, 1 when done.
  float Progress() const { return progress_; }
  // Runs on the main loop when done; at once when it already is.
  void OnCompleted(std::function<void(const SceneOperation&)> callback);

 private:
  friend class SceneLoader;
  void Finish(bool succeeded);

  std::string name_;
  bool done_ = false;
  bool succeeded_ = false;
  float progress_ = 0;
  std::vector<std::function<void(const SceneOperation&)>> callbacks_;
};

class SceneLoader {
 public:
  explicit SceneLoader(Runtime& runtime);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  // False (and an engine error) when the scene cannot be read.
  bool OpenScene(std::string_view name);
  // Never null; done and failed at once when the scene cannot be read.
  std::shared_ptr<SceneOperation> OpenSceneAsync(std::string_view name);

  int32_t LoadingFrames() const { return loadingFrames_; }
  // Frames an asynchronous open spends loading; negative counts as 0.
  void SetLoadingFrames(int32_t frames) { loadingFrames_ = frames < 0 ? 0 : frames; }

 private:
  struct Request {
    std::string name;
    std::shared_ptr<const SceneAsset> scene;
    int64_t requestedFrame;
    int64_t dueFrame;
    std::shared_ptr<SceneOperation> operation;
  };
  std::shared_ptr<const SceneAsset> Read(std::string_view name);
  void Queue(std::string_view name, std::shared_ptr<const SceneAsset> scene, int64_t delay,
             std::shared_ptr<SceneOperation> operation);
  void OnInput();
  void Switch(const Request& request);

  Runtime& runtime_;
  ListenerId inputHandler_ = 0;
  int32_t loadingFrames_ = 1;
  std::vector<Request> requests_;
};

}  // namespace engine
