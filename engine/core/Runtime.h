#pragma once
// Owns the world and steps it, one frame per Step call. Deterministic: the caller chooses every frame's
// duration, and clocks and random draws are injected.
//
// Step phases, in order: input and queued deliveries; pending Starts; Update; routines, then delayed
// calls; tweens; animations; LateUpdate; canvas and layout rebuild; end-of-frame routines; deferred
// destroys. Behaviours and routines added during a phase take part from the next frame. What a frame
// posts, loads, schedules or opens for "the next frame" arrives in the next frame's input phase, never
// in its own, whatever order the services that deliver it were made in.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

class Object;
class Component;
class Behaviour;
struct InvokeRecord;

enum class PlatformKind { Android, IPhone, WindowsEditor, MacEditor, WindowsPlayer, MacPlayer, LinuxPlayer };
enum class SleepMode { Never, System };
// Points where the later engine services plug into the frame.
enum class Phase { Input, Tweens, Animations, Canvas };

struct RuntimeOptions {
  Clocks clocks = Clocks::System();
  uint64_t randomSeed = 0;
  PlatformKind platform = PlatformKind::LinuxPlayer;
  std::string firstSceneName = "Untitled";
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The most recently made runtime that is still alive, for code reached only statically.
  static Runtime& Current();
  static bool HasCurrent();

  // Runs one frame of the given unscaled duration. False once a requested quit has completed.
  bool Step(double frameSeconds);

  // --- objects and scenes
  Object* CreateObject(std::string name = "New Object", Object* parent = nullptr);
  void Destroy(Object* object);
  void Destroy(Component* component);
  void DestroyNow(Object* object);
  void DestroyNow(Component* component);
  // First active object of that name (or "a/b" path from a root) in any loaded scene.
  Object* FindObject(std::string_view nameOrPath) const;
  Scene& ActiveScene() { return *activeScene_; }
  const Scene& ActiveScene() const { return *activeScene_; }
  Scene& Survivors() { return survivors_; }
  // Moves a root object into the survivor set; a child is refused with a warning.
  void KeepAcrossScenes(Object* object);
  // Destroys the active scene's objects at once and makes an empty scene of the given name active.
  Scene& SwitchActiveScene(std::string name);
  size_t ObjectCount() const { return objects_.size(); }

  // --- time
  // Readable from any thread (posts from other threads stamp their delivery frame with it).
  int64_t FrameCount() const { return frameCount_.load(std::memory_order_relaxed); }
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  int32_t TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int32_t fps) { targetFrameRate_ = fps; }

  // --- application settings
  bool RunInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool on) { runInBackground_ = on; }
  SleepMode GetSleepMode() const { return sleepMode_; }
  void SetSleepMode(SleepMode mode) { sleepMode_ = mode; }
  PlatformKind Platform() const { return platform_; }
  void SetPlatform(PlatformKind kind) { platform_ = kind; }
  bool IsEditor() const {
    return platform_ == PlatformKind::WindowsEditor || platform_ == PlatformKind::MacEditor;
  }
  Vector2Int ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vector2Int size) { screenSize_ = size; }
  Rect SafeArea() const { return safeArea_; }
  void SetSafeArea(Rect area) { safeArea_ = area; }
  // The in-game debug console's display scale (a stored setting the console reads).
  float DebugConsoleScale() const { return debugConsoleScale_; }
  void SetDebugConsoleScale(float scale) { debugConsoleScale_ = scale; }
  const std::string& LayerName(int32_t layer) const;
  int32_t NameToLayer(std::string_view name) const;
  void SetLayerName(int32_t layer, std::string name);

  // --- work under way, for a caller that waits until the world has settled
  // Started routines that end by themselves: each waits for frames, for time (scaled time only while it
  // moves) or for such a routine. One waiting on a condition may wait for ever.
  size_t SelfEndingRoutineCount() const;
  // Delayed calls still to fire that fire once, counted while scaled time moves; a repeating call never
  // ends by itself.
  size_t SelfEndingInvokeCount() const;

  // --- lifecycle notifications
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  bool HasQuit() const { return hasQuit_; }
  void SetPaused(bool paused);
  ListenerId AddLowMemoryListener(std::function<void()> listener) {
    return lowMemory_.Add(std::move(listener));
  }
  bool RemoveLowMemoryListener(ListenerId id) { return lowMemory_.Remove(id); }
  void NotifyLowMemory() { lowMemory_.Invoke(); }

  // --- services
  const Clocks& GetClocks() const { return clocks_; }
  Random& GetRandom() { return random_; }
  ListenerId AddPhaseHandler(Phase phase, std::function<void()> handler);
  bool RemovePhaseHandler(Phase phase, ListenerId id);

  // Per-runtime services (asset store, preference store, message queue, ...), made on first use with
  // T(Runtime&) or T(), or installed beforehand with SetService. They outlive every object and go in
  // reverse order of creation when the runtime is destroyed.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Runtime&>)
      made = std::make_shared<T>(*this);
    else
      made = std::make_shared<T>();
    T* raw = made.get();
    services_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return *raw;
  }
  template <class T>
  T* FindService() const {
    for (const auto& [type, service] : services_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
    return nullptr;
  }
  // Installs (or replaces) a service; tests use it to inject stand-ins and settings.
  template <class T>
  T& SetService(std::shared_ptr<T> service) {
    T* raw = service.get();
    for (auto& [type, existing] : services_) {
      if (type == std::type_index(typeid(T))) {
        existing = std::move(service);
        return *raw;
      }
    }
    services_.emplace_back(std::type_index(typeid(T)), std::move(service));
    return *raw;
  }

 private:
  friend class Object;
  friend class Behaviour;
  friend class Transform;
  friend struct Routine::promise_type;
  friend class RoutineHandle;

  // objects
  void Adopt(std::unique_ptr<Object> object);
  void OnComponentAttached(Component* component);
  void RefreshSubtree(Object* root);
  void RefreshBehaviour(Behaviour* behaviour);
  static void CollectForDestruction(Object* root, std::vector<Ref<Object>>& going,
                                    std::vector<Ref<Object>>& underWay);
  void DestroyObjectTree(Object* object);
  void DestroyComponentNow(Component* component, bool objectGoing);
  void UnlistBehaviour(Behaviour* behaviour);
  void DetachFromParent(Object* object);
  void FreeObject(Object* object);
  void FlushDestroys();
  void DestroyEverything();
  void CompactBehaviours();
  template <class F>
  void CallHook(Behaviour* behaviour, const char* hook, F&& call);

  // routines and delayed calls
  RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  void ResumeRoutine(const std::shared_ptr<RoutineRecord>& record);
  void EndRoutine(const std::shared_ptr<RoutineRecord>& record);
  void StopRoutinesOf(Behaviour* owner);
  void StopRoutine(const std::shared_ptr<RoutineRecord>& record);
  void RunRoutinePhase(bool endOfFrame);
  void CompactRoutines();
  bool IsWaitOver(const RoutineRecord& record, bool endOfFrame, uint64_t phaseSerial) const;
  void AddInvoke(Behaviour* owner, std::string name, std::function<void()> action, double first, double rate,
                 bool repeating);
  void CancelInvokesOf(const Behaviour* owner, const std::string_view* name);
  bool HasInvokeOf(const Behaviour* owner, const std::string_view* name) const;
  void RunInvokes();

  void RunStartPhase();
  void RunUpdatePhase(bool late);
  void DeliverPause();
  void DeliverQuit();

  Clocks clocks_;
  Random random_;
  PlatformKind platform_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed, compacted at the flush
  bool behavioursHaveHoles_ = false;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<Ref<Object>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::unique_ptr<Scene> activeScene_;
  Scene survivors_{"DontDestroyOnLoad"};

  std::vector<std::shared_ptr<RoutineRecord>> routines_;
  std::vector<std::unique_ptr<InvokeRecord>> invokes_;
  uint64_t waitSerial_ = 0;
  bool routinesHaveHoles_ = false;

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  Signal<> phaseHandlers_[4];
  Signal<> lowMemory_;

  std::atomic<int64_t> frameCount_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  int32_t targetFrameRate_ = 60;
  bool runInBackground_ = false;
  SleepMode sleepMode_ = SleepMode::System;
  Vector2Int screenSize_{1080, 1920};
  Rect safeArea_{0, 0, 1080, 1920};
  float debugConsoleScale_ = 1;
  std::vector<std::string> layerNames_;

  bool quitRequested_ = false;
  bool hasQuit_ = false;
  bool pausePending_ = false;
  bool paused_ = false;
  Runtime* previousCurrent_ = nullptr;
};

}  // namespace engine
