/*
 * Owns the scene objects, drives their behaviours' hooks frame by frame, and runs routines and
 * delayed calls. Step advances the clocks, goes through the start, update, routine, delayed-call
 * and late-update phases, and ends with the queued destructions. Hooks may create, destroy or
 * re-parent objects in the middle of a phase, so loops work on Ref lists, snapshots or counts
 * taken beforehand, and ended entries leave holes or marks that are swept later. The coroutine
 * code records each wait in a RoutineRecord for the routine phases to check.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineRecord.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Waits count as over when within a microsecond, so 0.1 s frames meet a 0.3 s wait on the third frame.
constexpr double kTimeAllowance = 1e-6;
// The list index of a behaviour taken off the frame's list.
constexpr size_t kUnlisted = SIZE_MAX;

Runtime* currentRuntime = nullptr;

// Pre-order list of handles, so hooks that destroy or re-parent objects cannot leave it dangling.
void CollectSubtree(Object* root, std::vector<Ref<Object>>& out) {
  out.emplace_back(root);
  for (Object* child : root->Children()) CollectSubtree(child, out);
}

std::vector<Ref<Behaviour>> BehavioursOf(const Object& object) {
  std::vector<Ref<Behaviour>> out;
  for (Behaviour* b : object.GetComponents<Behaviour>()) out.emplace_back(b);
  return out;
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : clocks_(std::move(options.clocks)),
      random_(options.randomSeed),
      platform_(options.platform),
      activeScene_(std::make_unique<Scene>(std::move(options.firstSceneName))),
      layerNames_(32) {
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "Ignore Raycast";
  layerNames_[4] = "Water";
  layerNames_[5] = "UI";
  previousCurrent_ = currentRuntime;
  currentRuntime = this;
}

Runtime::~Runtime() {
  // Objects go first, while services_ is still filled and this runtime is still the current one,
  // so destroy hooks find both in place.
  DestroyEverything();
  while (!services_.empty()) services_.pop_back();
  if (currentRuntime == this) currentRuntime = previousCurrent_;
}

Runtime& Runtime::Current() {
  if (!currentRuntime) throw EngineError("No runtime is running");
  return *currentRuntime;
}

bool Runtime::HasCurrent() {
  return currentRuntime != nullptr;
}

// ---------------------------------------------------------------- hooks

namespace {
// "Exception in Class.Hook of 'object': what"; the hook may have destroyed its own behaviour.
void ReportHookException(const Ref<Behaviour>& behaviour, const std::string& className, const char* hook,
                         const char* what) {
  const std::string objectName = behaviour ? behaviour->GetObject().Name() : "<destroyed>";
  std::string text = "Exception in " + className + "." + hook + " of '" + objectName + "'";
  if (what) text += std::string(": ") + what;
  Log::Error(text);
}
}  // namespace

// Turns anything a hook throws into a logged error, so a failing behaviour does not stop the phase
// for the others. The handle and the type are taken before the call, because the hook may free the
// behaviour.
template <class F>
void Runtime::CallHook(Behaviour* behaviour, const char* hook, F&& call) {
  const Ref<Behaviour> ref(behaviour);
  const std::type_info& type = typeid(*behaviour);
  try {
    call();
  } catch (const std::exception& e) {
    ReportHookException(ref, TypeRegistry::Global().NameOf(type), hook, e.what());
  } catch (...) {
    ReportHookException(ref, TypeRegistry::Global().NameOf(type), hook, nullptr);
  }
}

// ---------------------------------------------------------------- objects

Object* Runtime::CreateObject(std::string name, Object* parent) {
  auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object* raw = object.get();
  Adopt(std::move(object));
  // An object has either a parent or a scene: only roots carry scene_, and DetachFromParent picks
  // the list to search by that.
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  } else {
    raw->scene_ = activeScene_.get();
    activeScene_->roots_.push_back(raw);
  }
  return raw;
}

void Runtime::Adopt(std::unique_ptr<Object> object) {
  object->runtimeIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

void Runtime::OnComponentAttached(Component* component) {
  auto* behaviour = dynamic_cast<Behaviour*>(component);
  if (!behaviour) return;
  behaviour->runtimeIndex_ = behaviours_.size();
  behaviours_.push_back(behaviour);
  RefreshBehaviour(behaviour);
}

// Brings the hooks in line with the behaviour's state: Awake once, when its object is first active
// in the tree, then OnEnable or OnDisable for each change. Awake ignores enabled_, so a disabled
// behaviour on an active object awakes but gets no OnEnable.
void Runtime::RefreshBehaviour(Behaviour* behaviour) {
  Ref<Behaviour> ref(behaviour);
  Object& object = behaviour->GetObject();
  if (object.destroying_) return;
  const bool activeInTree = object.IsActiveInTree();
  if (activeInTree && !behaviour->awoken_) {
    behaviour->awoken_ = true;
    pendingStarts_.push_back(ref);
    CallHook(behaviour, "Awake", [&] { behaviour->Awake(); });
    if (!ref) return;
  }
  // A hook may change the state again, so settle until nothing moves.
  while (ref && behaviour->awoken_ && !behaviour->GetObject().destroying_) {
    const bool want = behaviour->enabled_ && behaviour->GetObject().IsActiveInTree();
    if (want == behaviour->enableNotified_) break;
    // Recorded before the hook runs, since a nested refresh compares against it. If OnEnable
    // disables the behaviour, want turns false, differs from the recorded true, and OnDisable
    // follows.
    behaviour->enableNotified_ = want;
    if (want)
      CallHook(behaviour, "OnEnable", [&] { behaviour->OnEnable(); });
    else
      CallHook(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
  }
  // Routines stop only when the object is inactive in the tree; switching off enabled_ alone
  // leaves them running.
  if (ref && !behaviour->GetObject().IsActiveInTree()) StopRoutinesOf(behaviour);
}

void Runtime::RefreshSubtree(Object* root) {
  std::vector<Ref<Object>> objects;
  CollectSubtree(root, objects);
  for (const auto& object : objects) {
    if (!object) continue;
    for (const auto& behaviour : BehavioursOf(*object))
      if (behaviour) RefreshBehaviour(behaviour.Get());
  }
}

// Marks the whole subtree at once but queues only its root, since FlushDestroys takes the children
// along with it. A second request for a marked object is dropped.
void Runtime::Destroy(Object* object) {
  if (!object || object->destroyPending_) return;
  std::vector<Ref<Object>> subtree;
  CollectSubtree(object, subtree);
  for (const auto& o : subtree) o->destroyPending_ = true;
  destroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("Cannot destroy the transform of '" + component->GetObject().Name() +
                 "'; destroy the object");
    return;
  }
  component->destroyPending_ = true;
  destroyComponents_.emplace_back(component);
}

void Runtime::DestroyNow(Object* object) {
  if (!object || object->destroying_) return;
  DestroyObjectTree(object);
}

void Runtime::DestroyNow(Component* component) {
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("Cannot destroy the transform of '" + component->GetObject().Name() +
                 "'; destroy the object");
    return;
  }
  if (component->GetObject().destroying_) return;
  DestroyComponentNow(component, false);
}

// Calls OnDisable, then OnDestroy if the behaviour ever awoke, then ends its routines and delayed
// calls and frees the component. Either hook may free the component, so ref is tested after them
// before the pointer is used again.
void Runtime::DestroyComponentNow(Component* component, bool objectGoing) {
  Ref<Component> ref(component);
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
    if (behaviour->enableNotified_) {
      behaviour->enableNotified_ = false;
      CallHook(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
    }
    // Once only, even when the hook destroys this behaviour's object or an ancestor.
    if (ref && behaviour->awoken_ && !behaviour->destroyNotified_) {
      behaviour->destroyNotified_ = true;
      CallHook(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
    if (!ref) return;
    UnlistBehaviour(behaviour);
  }
  if (objectGoing) return;  // the object frees its components itself
  auto& list = component->GetObject().components_;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  if (found != list.end()) list.erase(found);
}

// The pre-order list of objects one destruction takes. An object whose destruction is already under way
// (a destroy hook reached up to an ancestor) is left, with everything below it, to that destruction.
void Runtime::CollectForDestruction(Object* root, std::vector<Ref<Object>>& going,
                                    std::vector<Ref<Object>>& underWay) {
  going.emplace_back(root);
  for (Object* child : root->children_) {
    if (child->destroying_)
      underWay.emplace_back(child);
    else
      CollectForDestruction(child, going, underWay);
  }
}

// Works in passes: mark, disable hooks, destroy hooks, then detach and free. Freeing comes last,
// so the hooks of one object can still reach the others.
void Runtime::DestroyObjectTree(Object* object) {
  const Ref<Object> rootRef(object);
  if (object->destroying_) {  // a scene teardown reached an object already going: leave it to that
    // Detaching takes the object off the list of roots; otherwise the loops in SwitchActiveScene
    // and DestroyEverything that take the front root would meet it again without end.
    DetachFromParent(object);
    return;
  }
  std::vector<Ref<Object>> subtree;
  std::vector<Ref<Object>> underWay;
  CollectForDestruction(object, subtree, underWay);
  // Marking the whole tree before the first hook makes DestroyNow and RefreshBehaviour return
  // early for its objects, so a hook can not start a second destruction of them or enable them
  // again.
  for (const auto& o : subtree) {
    o->destroying_ = true;
    o->destroyPending_ = true;
  }
  // Every OnDisable first, then every OnDestroy, both parents before children.
  for (const auto& o : subtree) {
    if (!o) continue;
    for (const auto& b : BehavioursOf(*o)) {
      if (b && b->enableNotified_) {
        b->enableNotified_ = false;
        CallHook(b.Get(), "OnDisable", [&] { b->OnDisable(); });
      }
    }
  }
  for (const auto& o : subtree) {
    if (!o) continue;
    for (const auto& b : BehavioursOf(*o))
      if (b) DestroyComponentNow(b.Get(), true);
  }
  // The destructions under way free their own objects once their hooks are done.
  for (const auto& o : underWay)
    if (o) DetachFromParent(o.Get());
  if (!rootRef) return;
  DetachFromParent(object);
  FreeObject(object);
}

// Ends the behaviour's routines and delayed calls and takes it off the frame's list. Its index reads
// unlisted from then on, so a compaction in between (a hook switching scenes) cannot make it stale.
void Runtime::UnlistBehaviour(Behaviour* behaviour) {
  StopRoutinesOf(behaviour);
  CancelInvokesOf(behaviour, nullptr);
  if (behaviour->runtimeIndex_ == kUnlisted) return;
  behaviours_[behaviour->runtimeIndex_] = nullptr;
  behaviour->runtimeIndex_ = kUnlisted;
  behavioursHaveHoles_ = true;
}

void Runtime::DetachFromParent(Object* object) {
  std::vector<Object*>* siblings = nullptr;
  if (object->parent_) {
    siblings = &object->parent_->children_;
  } else if (object->scene_) {
    siblings = &object->scene_->roots_;
  }
  if (siblings) {
    auto found = std::find(siblings->begin(), siblings->end(), object);
    if (found != siblings->end()) siblings->erase(found);
  }
  object->parent_ = nullptr;
  object->scene_ = nullptr;
}

void Runtime::FreeObject(Object* object) {
  // Children made by the hooks during destruction go with their parent.
  for (Object* child : std::vector<Object*>(object->children_)) {
    child->parent_ = nullptr;
    FreeObject(child);
  }
  object->children_.clear();
  // Catches behaviours attached while the destroy hooks ran, which DestroyComponentNow did not
  // visit; their entries in behaviours_ would otherwise point to freed memory.
  for (const auto& c : object->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->runtimeIndex_ != kUnlisted) UnlistBehaviour(b);
  // Read after the children are gone, because removing them can move this object. The last object
  // fills the gap: with five objects and index 1 freed, the one at 4 moves to 1 and its
  // runtimeIndex_ becomes 1.
  const size_t index = object->runtimeIndex_;
  std::unique_ptr<Object> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->runtimeIndex_ = index;
  }
  objects_.pop_back();
  owned.reset();
}

void Runtime::FlushDestroys() {
  // Destroys requested by OnDestroy hooks during the flush are handled in the same flush.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // The queue is moved out first, because hooks may append to it; such requests wait for the
    // next round of the loop. Components go before objects in each round.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (const auto& c : components)
      if (c && !c->GetObject().destroying_) DestroyComponentNow(c.Get(), false);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (const auto& o : objects)
      if (o && !o->destroying_) DestroyObjectTree(o.Get());
  }
  CompactBehaviours();
}

// Closes the holes in place and keeps the order. For A, hole, B, hole, A stays at 0, B moves to 1
// and the list shrinks to two.
void Runtime::CompactBehaviours() {
  if (!behavioursHaveHoles_) return;
  size_t out = 0;
  for (Behaviour* b : behaviours_) {
    if (!b) continue;
    b->runtimeIndex_ = out;
    behaviours_[out++] = b;
  }
  behaviours_.resize(out);
  behavioursHaveHoles_ = false;
}

void Runtime::DestroyEverything() {
  for (Scene* scene : {activeScene_.get(), &survivors_})
    while (!scene->roots_.empty()) DestroyObjectTree(scene->roots_.front());
  while (!objects_.empty()) {
    // Parentless objects outside every scene (already detached) are freed last.
    Object* o = objects_.back().get();
    while (o->parent_) o = o->parent_;
    DestroyObjectTree(o);
  }
  for (const auto& record : std::vector<std::shared_ptr<RoutineRecord>>(routines_)) StopRoutine(record);
  CompactRoutines();
  invokes_.clear();
  destroyObjects_.clear();
  destroyComponents_.clear();
  pendingStarts_.clear();
  CompactBehaviours();
}

// With a slash, the part before the first one must name an active root and the rest goes to
// Transform::Child; for A/B/C that is A and B/C. Without a slash, the trees are searched by name
// at any depth. The active scene comes before the survivors.
Object* Runtime::FindObject(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  for (const Scene* scene : {static_cast<const Scene*>(activeScene_.get()), &survivors_}) {
    for (Object* root : scene->roots_) {
      if (slash != std::string_view::npos) {
        if (root->Name() != nameOrPath.substr(0, slash) || !root->IsActiveInTree()) continue;
        Transform* found = root->GetTransform().Child(nameOrPath.substr(slash + 1));
        if (found && found->GetObject().IsActiveInTree()) return &found->GetObject();
        continue;
      }
      std::vector<Object*> stack{root};
      while (!stack.empty()) {
        Object* o = stack.front();
        stack.erase(stack.begin());
        if (!o->IsActiveSelf()) continue;
        if (o->Name() == nameOrPath) return o;
        // Children go to the front in sibling order, giving a pre-order walk: a root with children
        // A and B, where A holds A1, is visited as root, A, A1, B.
        stack.insert(stack.begin(), o->children_.begin(), o->children_.end());
      }
    }
  }
  return nullptr;
}

void Runtime::KeepAcrossScenes(Object* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warning("Only root objects can be kept across scenes: '" + object->Name() + "'");
    return;
  }
  if (object->scene_ == &survivors_) return;
  DetachFromParent(object);
  object->scene_ = &survivors_;
  survivors_.roots_.push_back(object);
}

// Tears the old scene down at once, not at the end of the frame. The new scene is made only
// afterwards, so a root that a destroy hook creates lands in the old scene and goes in the same
// loop.
Scene& Runtime::SwitchActiveScene(std::string name) {
  while (!activeScene_->roots_.empty()) DestroyObjectTree(activeScene_->roots_.front());
  CompactBehaviours();
  activeScene_ = std::make_unique<Scene>(std::move(name));
  return *activeScene_;
}

// ---------------------------------------------------------------- settings

void Runtime::SetTimeScale(float scale) {
  if (scale < 0) {
    Log::Warning("Time scale can not be negative: " + std::to_string(scale));
    return;
  }
  timeScale_ = scale;
}

const std::string& Runtime::LayerName(int32_t layer) const {
  static const std::string empty;
  return layer >= 0 && layer < 32 ? layerNames_[layer] : empty;
}

int32_t Runtime::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int32_t i = 0; i < 32; ++i)
    if (layerNames_[i] == name) return i;
  return -1;
}

void Runtime::SetLayerName(int32_t layer, std::string name) {
  if (layer < 0 || layer >= 32) return;
  layerNames_[layer] = std::move(name);
}

// Only records the change; the next Step tells the behaviours. Several calls before that Step lead
// to one OnPause round with the last value.
void Runtime::SetPaused(bool paused) {
  paused_ = paused;
  pausePending_ = true;
}

ListenerId Runtime::AddPhaseHandler(Phase phase, std::function<void()> handler) {
  return phaseHandlers_[static_cast<int>(phase)].Add(std::move(handler));
}

bool Runtime::RemovePhaseHandler(Phase phase, ListenerId id) {
  return phaseHandlers_[static_cast<int>(phase)].Remove(id);
}

// ---------------------------------------------------------------- frame

bool Runtime::Step(double frameSeconds) {
  if (hasQuit_) return false;
  // The negated comparison also catches NaN, for which >= is false. A bad frame time still runs a
  // frame, with a length of 0.
  if (!(frameSeconds >= 0) || !std::isfinite(frameSeconds)) {
    Log::Warning("Frame time must be a finite, non-negative number of seconds: " +
                 std::to_string(frameSeconds));
    frameSeconds = 0;
  }
  // Raised before the phases, because waits and delayed calls compare their recorded frame with it
  // to tell whether they began in an earlier frame.
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(frameSeconds);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  clocks_.OnFrame(frameSeconds);

  if (pausePending_) DeliverPause();
  phaseHandlers_[static_cast<int>(Phase::Input)].Invoke();
  // Updates skip behaviours that have not started, so Start precedes the first Update. A behaviour
  // created in a later phase gets its Start in the next frame.
  RunStartPhase();
  RunUpdatePhase(false);
  RunRoutinePhase(false);
  RunInvokes();
  phaseHandlers_[static_cast<int>(Phase::Tweens)].Invoke();
  phaseHandlers_[static_cast<int>(Phase::Animations)].Invoke();
  RunUpdatePhase(true);
  phaseHandlers_[static_cast<int>(Phase::Canvas)].Invoke();
  RunRoutinePhase(true);
  FlushDestroys();

  // A quit takes effect after the full frame and its destructions. OnQuit runs while the
  // behaviours still exist, and later calls of Step return false.
  if (quitRequested_) {
    DeliverQuit();
    DestroyEverything();
    hasQuit_ = true;
    return false;
  }
  return true;
}

void Runtime::DeliverPause() {
  pausePending_ = false;
  const size_t count = behaviours_.size();
  // Behaviours added by a hook lie beyond count and are not told. The second bound is for a hook
  // that switches scenes, which compacts and can shorten the list.
  for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->awoken_ && b->IsActiveAndEnabled()) CallHook(b, "OnPause", [&] { b->OnPause(paused_); });
  }
}

void Runtime::DeliverQuit() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->awoken_ && b->IsActiveAndEnabled()) CallHook(b, "OnQuit", [&] { b->OnQuit(); });
  }
}

void Runtime::RunStartPhase() {
  if (pendingStarts_.empty()) return;
  auto pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  std::vector<Ref<Behaviour>> waiting;
  for (const auto& ref : pending) {
    Behaviour* b = ref.Get();
    if (!b || b->started_) continue;
    // An inactive or disabled behaviour stays queued. With A, B and C pending, B disabled, and D
    // awoken by A's Start, the queue afterwards is B, D.
    if (!b->IsActiveAndEnabled() || b->GetObject().destroying_) {
      waiting.push_back(ref);
      continue;
    }
    b->started_ = true;
    CallHook(b, "Start", [&] { b->Start(); });
  }
  // Keep creation order: the ones still waiting go before any added during this phase.
  waiting.insert(waiting.end(), pendingStarts_.begin(), pendingStarts_.end());
  pendingStarts_ = std::move(waiting);
}

void Runtime::RunUpdatePhase(bool late) {
  // Only behaviours present when the phase began; DestroyNow leaves holes instead of shifting.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->started_ || !b->IsActiveAndEnabled()) continue;
    if (late)
      CallHook(b, "LateUpdate", [&] { b->LateUpdate(); });
    else
      CallHook(b, "Update", [&] { b->Update(); });
  }
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine.IsValid()) return {};
  if (!owner->GetObject().IsActiveInTree() || owner->GetObject().destroying_) {
    Log::Warning("Routine could not be started: '" + owner->GetObject().Name() + "' is inactive");
    return {};  // the Routine's destructor frees the frame
  }
  auto record = std::make_shared<RoutineRecord>();
  record->runtime = this;
  record->owner = owner;
  record->ownerRef = owner;
  record->ownerClass = TypeRegistry::Global().NameOf(typeid(*owner));
  record->self = record;
  ++owner->routineCount_;
  record->handle = routine.Release();
  // Must be set before the first resume, since each co_await looks up the record through the
  // promise.
  record->handle.promise().record = record.get();
  routines_.push_back(record);
  RoutineHandle handle{record};
  ResumeRoutine(record);
  return handle;
}

void Runtime::ResumeRoutine(const std::shared_ptr<RoutineRecord>& record) {
  if (record->ended) return;
  record->wait = RoutineRecord::Wait::None;
  record->predicate = nullptr;
  record->running = true;
  record->handle.resume();
  record->running = false;
  auto& promise = record->handle.promise();
  if (promise.exception) {
    const std::exception_ptr thrown = promise.exception;
    promise.exception = nullptr;
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
      ReportHookException(record->ownerRef, record->ownerClass, "routine", e.what());
    } catch (...) {
      ReportHookException(record->ownerRef, record->ownerClass, "routine", nullptr);
    }
    EndRoutine(record);
    return;
  }
  if (record->stopRequested || record->handle.done()) EndRoutine(record);
}

void Runtime::EndRoutine(const std::shared_ptr<RoutineRecord>& record) {
  if (record->ended) return;
  if (record->running) {  // stopped from inside itself: freed once its resume returns
    record->stopRequested = true;
    return;
  }
  // Set before the frame is destroyed and the waiters resume: a destructor that stops this routine
  // again finds it ended, and a resumed waiter that awaits it again gets a next-frame wait instead
  // of joining the list being walked.
  record->ended = true;
  record->handle.destroy();
  record->handle = {};
  if (Behaviour* owner = record->ownerRef.Get()) --owner->routineCount_;
  routinesHaveHoles_ = true;
  // Routines waiting for this one go on at once.
  for (const auto& weak : record->waiters) {
    auto waiter = weak.lock();
    if (waiter && !waiter->ended && waiter->wait == RoutineRecord::Wait::Routine &&
        waiter->awaited.lock() == record)
      ResumeRoutine(waiter);
  }
  record->waiters.clear();
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineRecord>& record) {
  EndRoutine(record);
}

void Runtime::StopRoutinesOf(Behaviour* owner) {
  if (owner->routineCount_ == 0) return;
  // Collected first, because ending a routine can resume its waiters, and those may start new
  // routines that are appended to routines_.
  std::vector<std::shared_ptr<RoutineRecord>> mine;
  for (const auto& r : routines_)
    if (r->owner == owner && !r->ended) mine.push_back(r);
  for (const auto& r : mine) EndRoutine(r);
}

// Two guards keep a routine from going on in the phase it waited in: waits begun during the phase
// have a serial above phaseSerial, and outside the end-of-frame phase the wait must stem from an
// earlier frame. Wait::Routine reads as not over, as EndRoutine resumes those directly.
bool Runtime::IsWaitOver(const RoutineRecord& r, bool endOfFrame, uint64_t phaseSerial) const {
  using Wait = RoutineRecord::Wait;
  if (r.ended || r.running || r.waitSerial >= phaseSerial) return false;
  if (endOfFrame) return r.wait == Wait::EndOfFrame;
  if (r.waitFrame >= frameCount_) return false;
  switch (r.wait) {
    case Wait::NextFrame:
      return true;
    case Wait::Scaled:
      return time_ + kTimeAllowance >= r.due;
    case Wait::Unscaled:
      return unscaledTime_ + kTimeAllowance >= r.due;
    case Wait::Until:
      return r.predicate && r.predicate();
    case Wait::While:
      return !r.predicate || !r.predicate();
    default:
      return false;
  }
}

void Runtime::RunRoutinePhase(bool endOfFrame) {
  if (routines_.empty()) return;
  const uint64_t phaseSerial = ++waitSerial_;
  // The copy keeps the records alive and the loop steady while routines start others; the new ones
  // are not visited in this phase.
  const auto snapshot = routines_;
  for (const auto& record : snapshot) {
    if (IsWaitOver(*record, endOfFrame, phaseSerial)) ResumeRoutine(record);
  }
  CompactRoutines();
}

void Runtime::CompactRoutines() {
  if (!routinesHaveHoles_) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->ended; }),
                  routines_.end());
  routinesHaveHoles_ = false;
}

namespace {

// Past this many routines awaiting one another the chain counts as ending: only a cycle, which would
// wait for ever anyway, reaches it.
constexpr int kMaxAwaitDepth = 64;

// Tells whether the current wait can end without outside help; what the routine does afterwards is
// not considered. Predicate waits count as open-ended, scaled waits need a time scale above 0, and
// a wait for another routine is judged by that routine's own wait.
bool EndsByItself(const RoutineRecord& r, float timeScale, int depth) {
  using Wait = RoutineRecord::Wait;
  if (r.ended || r.stopRequested) return false;
  switch (r.wait) {
    case Wait::Until:
    case Wait::While:
      return false;
    case Wait::Scaled:
      return timeScale > 0;
    case Wait::Routine: {
      const auto awaited = r.awaited.lock();
      return !awaited || awaited->ended || depth >= kMaxAwaitDepth ||
             EndsByItself(*awaited, timeScale, depth + 1);
    }
    default:
      return true;
  }
}

}  // namespace

size_t Runtime::SelfEndingRoutineCount() const {
  return static_cast<size_t>(std::count_if(
      routines_.begin(), routines_.end(), [this](const auto& r) { return EndsByItself(*r, timeScale_, 0); }));
}

size_t Runtime::SelfEndingInvokeCount() const {
  if (timeScale_ <= 0) return 0;
  return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(), [](const auto& record) {
    return !record->cancelled && !record->repeating;
  }));
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

// Only a routine that was not started still has a frame here; StartRoutine takes the handle away
// with Release, and EndRoutine later destroys the frame.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace {
RoutineRecord& RecordOf(Routine::promise_type& promise) {
  if (!promise.record) throw EngineError("A routine must be started with StartRoutine before it waits");
  return *promise.record;
}

void BeginWait(RoutineRecord& r, RoutineRecord::Wait wait) {
  Runtime& runtime = *r.runtime;
  r.wait = wait;
  r.waitFrame = runtime.FrameCount();
}
}  // namespace

// The wait is written into the record before the coroutine suspends, and the returned awaiter does
// nothing but suspend. A wait begun in Update of frame 7 is passed over by that frame's routine
// phase and ends in frame 8.
Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  RoutineRecord& r = RecordOf(*this);
  BeginWait(r, RoutineRecord::Wait::NextFrame);
  r.waitSerial = ++r.runtime->waitSerial_;
  return {};
}

// A wait begun before the end-of-frame phase ends in the same frame; one begun within that phase
// has a later serial and ends in the next.
Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  RoutineRecord& r = RecordOf(*this);
  BeginWait(r, RoutineRecord::Wait::EndOfFrame);
  r.waitSerial = ++r.runtime->waitSerial_;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
  RoutineRecord& r = RecordOf(*this);
  BeginWait(r, RoutineRecord::Wait::Scaled);
  // Counted from the current frame's time: at time 2.0 a wait of 0.5 is due at 2.5. A wait of 0
  // still lasts until a later frame.
  r.due = r.runtime->Time() + wait.seconds;
  r.waitSerial = ++r.runtime->waitSerial_;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds wait) {
  RoutineRecord& r = RecordOf(*this);
  BeginWait(r, RoutineRecord::Wait::Unscaled);
  r.due = r.runtime->UnscaledTime() + wait.seconds;
  r.waitSerial = ++r.runtime->waitSerial_;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const WaitUntil& wait) {
  RoutineRecord& r = RecordOf(*this);
  BeginWait(r, RoutineRecord::Wait::Until);
  // The record takes the predicate over and the heap object is deleted, so one WaitUntil object
  // can be awaited only once.
  r.predicate = std::move(*wait.predicate);
  delete wait.predicate;
  r.waitSerial = ++r.runtime->waitSerial_;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const WaitWhile& wait) {
  RoutineRecord& r = RecordOf(*this);
  BeginWait(r, RoutineRecord::Wait::While);
  r.predicate = std::move(*wait.predicate);
  delete wait.predicate;
  r.waitSerial = ++r.runtime->waitSerial_;
  return {};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
  RoutineRecord& r = RecordOf(*this);
  auto awaited = other.record_.lock();
  // An ended routine has already resumed its waiters, so a wait registered with it now would not
  // end.
  if (!awaited || awaited->ended) return await_transform(NextFrame{});
  BeginWait(r, RoutineRecord::Wait::Routine);
  r.awaited = awaited;
  r.waitSerial = ++r.runtime->waitSerial_;
  awaited->waiters.push_back(r.self);
  return {};
}

// The nested routine gets its own record and runs to its first wait here. If it finishes at once
// or can not start, the outer one waits for the next frame. Stopping the outer one does not stop
// the nested one.
Routine::WaitAwaiter Routine::promise_type::await_transform(Routine nested) {
  RoutineRecord& r = RecordOf(*this);
  RoutineHandle child = r.runtime->StartRoutine(r.owner, std::move(nested));
  return await_transform(child);
}

bool RoutineHandle::IsRunning() const {
  auto record = record_.lock();
  return record && !record->ended && !record->stopRequested;
}

void RoutineHandle::Stop() const {
  auto record = record_.lock();
  // Routines waiting for this one resume inside this call, unless this one is itself running.
  if (record && !record->ended) record->runtime->EndRoutine(record);
}

// ---------------------------------------------------------------- delayed calls

void Runtime::AddInvoke(Behaviour* owner, std::string name, std::function<void()> action, double first,
                        double rate, bool repeating) {
  auto record = std::make_unique<InvokeRecord>();
  record->owner = owner;
  record->name = std::move(name);
  record->action = std::move(action);
  record->due = time_ + first;
  record->rate = rate;
  record->repeating = repeating;
  // Counts as already handled in this frame, so even a delay of 0 fires in the next frame at the
  // earliest.
  record->lastFrame = frameCount_;
  invokes_.push_back(std::move(record));
}

// A null name cancels the owner's calls of any name. Records are only marked, since RunInvokes may
// be walking the list; it removes them when it is done.
void Runtime::CancelInvokesOf(const Behaviour* owner, const std::string_view* name) {
  if (invokes_.empty()) return;
  for (auto& record : invokes_)
    if (record->owner == owner && (!name || record->name == *name)) record->cancelled = true;
}

bool Runtime::HasInvokeOf(const Behaviour* owner, const std::string_view* name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& record) {
    return !record->cancelled && record->owner == owner && (!name || record->name == *name);
  });
}

void Runtime::RunInvokes() {
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    InvokeRecord* record = invokes_[i].get();
    if (record->cancelled || record->lastFrame >= frameCount_) continue;
    if (time_ + kTimeAllowance < record->due) continue;
    record->lastFrame = frameCount_;
    if (record->repeating) {
      if (record->rate > 0) {
        record->due += record->rate;
        // Missed rounds are skipped, so a long frame causes one call. With due 1.0, rate 0.5 and
        // time 2.2, due first becomes 1.5, behind is about 0.7, floor(1.4) + 1 gives 2 steps, and
        // the next call is due at 2.5.
        if (record->due <= time_ + kTimeAllowance) {
          const double behind = time_ + kTimeAllowance - record->due;
          record->due += (std::floor(behind / record->rate) + 1) * record->rate;
        }
      } else {
        // A repeating call without a positive rate is due again at once and so fires once per
        // frame.
        record->due = time_;
      }
    } else {
      record->cancelled = true;
    }
    Behaviour* owner = record->owner;
    auto action = record->action;  // the call may cancel or add delayed calls
    CallHook(owner, "Invoke", [&] { action(); });
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& r) { return r->cancelled; }),
                 invokes_.end());
}

}  // namespace engine
