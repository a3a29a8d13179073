/*
 * Keeps the game's objects and components in creation order and calls their callbacks frame by
 * frame. Objects enter through CreateObject or Adopt, which own them in objects_ and index them by
 * name; their components are entered in per-phase lists by Refresh. Step drives the clock, the
 * phases, the scheduler and the hooks, and RunPhase walks one list while callbacks may change it.
 * Removal takes two stages: DestroyNow and DestroyComponentNow run the callbacks and mark things
 * destroyed, then Compact takes the pointers out of the lists and frees the memory. Code that
 * changes a component's enabled, active, started or destroyed state must call Refresh afterwards,
 * or the lists go out of step.
 */
#include "engine/kernel/Engine.h"

#include "BambooPaths.h"

#include <algorithm>
#include <utility>

#include "engine/kernel/Component.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Scheduler.h"

namespace bamboo {

std::filesystem::path DefaultResourceRoot() { return BAMBOO_BUILD_RESOURCE_DIR; }


namespace {
// A function-local static is set up on first use, so it does not depend on the order in which
// other globals are initialized. It returns a reference so that callers can assign through it.
Engine*& CurrentEngine() {
  static Engine* current = nullptr;
  return current;
}
// FindAllNamed returns a reference, so a miss needs an empty vector that outlives the call.
const std::vector<GameObject*> kNoObjects;
}  // namespace

Engine::Engine(std::filesystem::path resourceRoot)
    : resourceRoot_(std::move(resourceRoot)),
      scheduler_(std::make_unique<Scheduler>(time_)),
      scenes_(std::make_unique<SceneManager>(*this)) {
  // Remembers the engine that was current before, so that engines can nest: create A, then B, and
  // destroying B makes A current again.
  previousCurrent_ = CurrentEngine();
  CurrentEngine() = this;
  components_.reserve(1024);
  objects_.reserve(1024);
}

Engine::~Engine() {
  // Objects go without callbacks: the game is over. Services outlive them.
  for (auto& o : objects_)
    for (auto& c : o->components_) c->StopAllRoutines();
  // Members are destroyed in reverse order of declaration, so without this explicit clear
  // services_ would go before the objects.
  objects_.clear();
  if (CurrentEngine() == this) CurrentEngine() = previousCurrent_;
}

Engine* Engine::Current() { return CurrentEngine(); }

// The cast is needed because the first call may install a store from a const method; later calls
// find that one. SetService drops the store it replaces, so a reference taken earlier must not be
// kept across an installation.
KeyValueStore& Engine::prefs() const {
  if (auto* p = Service<KeyValueStore>()) return *p;
  // Installed lazily so that tests and tools work without a platform.
  return *const_cast<Engine*>(this)->SetService<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
}

// objects_ is the owner; the parent, children and root links are plain pointers. An object is
// either in its parent's children_ or in roots_, and DestroyNow relies on this when it unlinks it.
GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  Register(raw);
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  } else {
    roots_.push_back(raw);
  }
  raw->activeInHierarchy_ = raw->activeSelf_ && (!parent || parent->activeInHierarchy_);
  return raw;
}

void Engine::Register(GameObject* o) {
  o->registered_ = true;
  // Appending keeps objects of the same name in the order they were registered, so Find returns
  // the earliest active one.
  byName_[o->name_].push_back(o);
}

void Engine::RegisterComponent(Component* c) {
  // The number must be set before Refresh, which sorts by it. As it only grows, appending keeps
  // components_ in creation order too.
  c->order_ = nextOrder_++;
  components_.push_back(c);
  Refresh(c);
}

// The one test for membership in a phase list, shared by Refresh, Sweep and RunPhase. A component
// waits in the starting list or runs in the other three, never both, because started_ splits them.
bool Engine::Belongs(const Component* c, int phase) const {
  if (c->destroyed_ || !c->enabled_ || !c->object_ || !c->object_->activeInHierarchy_) return false;
  switch (phase) {
    case kStarting: return !c->started_;
    case kFixedUpdate: return c->started_ && !c->noFixedUpdate_;
    case kUpdate: return c->started_ && !c->noUpdate_;
    default: return c->started_ && !c->noLateUpdate_;
  }
}

// Insertion happens at once, but removal only marks the list stale, so no entry disappears under a
// running phase. listed_ holds one bit per phase (phase 2 is bit value 4). A component switched
// off and on again before the sweep still has its bit, so it keeps its place and is not entered
// twice.
void Engine::Refresh(Component* c) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    PhaseList& list = phases_[phase];
    const uint8_t bit = uint8_t(1u << phase);
    bool listed = (c->listed_ & bit) != 0;
    if (Belongs(c, phase)) {
      if (listed) continue;
      // Its place in the creation order; an entry put before the running one waits for the next pass.
      auto at = std::upper_bound(list.items.begin(), list.items.end(), c,
                                 [](const Component* a, const Component* b) { return a->order_ < b->order_; });
      // Taken before the insert, which may invalidate the iterator. With orders 1, 4, 7 and the
      // cursor at 1, a component of order 3 goes in at index 1 and the cursor moves to 2, still on
      // order 4; one of order 5 goes in at index 2, ahead of the cursor, and runs in this pass.
      long index = long(at - list.items.begin());
      list.items.insert(at, c);
      if (list.iterating && index <= list.cursor) ++list.cursor;
      c->listed_ |= bit;
    } else if (listed) {
      list.stale = true;  // taken out by the next sweep; the phase passes over it until then
    }
  }
}

// Packs the remaining entries towards the front in their old order, and may run while the same
// list is being iterated.
void Engine::Sweep(int phase) {
  PhaseList& list = phases_[phase];
  if (!list.stale) return;
  list.stale = false;
  const uint8_t bit = uint8_t(1u << phase);
  long removedBefore = 0;  // entries up to the running one
  size_t kept = 0;
  for (size_t i = 0; i < list.items.size(); ++i) {
    Component* c = list.items[i];
    if (Belongs(c, phase)) {
      list.items[kept++] = c;
    } else {
      // Clearing the bit lets Refresh enter the component again later.
      c->listed_ &= uint8_t(~bit);
      if (list.iterating && long(i) <= list.cursor) ++removedBefore;
    }
  }
  list.items.resize(kept);
  // With A, B, C, D and the cursor at 2 on C, removing A and C leaves B, D and moves the cursor to
  // 0; the loop's increment then lands on D. The cursor can drop to -1, hence the signed type.
  if (list.iterating) list.cursor -= removedBefore;
}

void Engine::Unindex(GameObject* o) {
  auto it = byName_.find(o->name_);
  if (it == byName_.end()) return;
  auto& v = it->second;
  v.erase(std::remove(v.begin(), v.end(), o), v.end());
  if (v.empty()) byName_.erase(it);
}

// Runs after name_ has changed, which is why the old name is passed in. The object joins the end
// of the new name's list, behind those already there.
void Engine::Reindex(GameObject* o, const std::string& oldName) {
  auto it = byName_.find(oldName);
  if (it != byName_.end()) {
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), o), v.end());
    if (v.empty()) byName_.erase(it);
  }
  byName_[o->name_].push_back(o);
}

void Engine::RemoveRoot(GameObject* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }

// Works in separate passes: register everything, settle the active flags, wake, then refresh the
// phase lists. A parent must come before its children in the vector, because the flag pass reads
// the parent's finished flag.
void Engine::Adopt(std::vector<std::unique_ptr<GameObject>> objects) {
  std::vector<GameObject*> order;
  order.reserve(objects.size());
  for (auto& o : objects) {
    GameObject* raw = o.get();
    order.push_back(raw);
    objects_.push_back(std::move(o));
    Register(raw);
    if (!raw->parent_) roots_.push_back(raw);
    for (auto& c : raw->components_) RegisterComponent(c.get());
  }
  // Active flags first, so that Awake sees the whole scene as it will be.
  for (GameObject* o : order)
    o->activeInHierarchy_ = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
  for (GameObject* o : order) {
    // Indexed, with the size read again each time, because Awake may add components to this
    // object.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!o->activeInHierarchy_ || c->destroyed_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // The object's active flag is tested again because Awake may have changed it. A disabled
      // component gets Awake but not OnEnable.
      if (c->enabled_ && !c->enabledCalled_ && o->activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    }
  }
  // Registration refreshed the components before the active flags were settled, so the lists are
  // brought up to date here.
  for (GameObject* o : order)
    for (auto& c : o->components_) Refresh(c.get());
}

void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  // Queued once however often it is requested; Step empties the queue at the end of the frame.
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), object) == pendingDestroy_.end())
    pendingDestroy_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), component) ==
      pendingComponentDestroy_.end())
    pendingComponentDestroy_.push_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
  if (!object || object->destroyed_) return;
  DestroyNow(object);
  Compact();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  // The mark goes on the topmost ancestor because DestroySceneObjects looks only at roots, so the
  // whole tree is kept.
  root->keep_ = true;
}

void Engine::DestroyNow(GameObject* o) {
  if (o->destroyed_) return;
  // Children first, so that a parent's OnDestroy never sees a half-dead child.
  std::vector<GameObject*> kids = o->children_;
  // Walks a copy, since each child erases itself from o->children_ as it is destroyed.
  for (GameObject* ch : kids) DestroyNow(ch);
  for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(o->components_[i].get());
  o->destroyed_ = true;
  o->activeInHierarchy_ = false;
  Unindex(o);
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    o->parent_ = nullptr;
  } else {
    RemoveRoot(o);
  }
  needsCompact_ = true;
}

// Callbacks are paired: OnDisable runs only if OnEnable did, and OnDestroy only if Awake did. The
// memory stays until Compact, so the pointer is still valid for the Refresh below.
void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->StopAllRoutines();
  c->CancelInvoke();
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  Refresh(c);
  needsCompact_ = true;
}

void Engine::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  // Destroyed components leave the phase lists before they are freed, even while a phase runs.
  for (int phase = 0; phase < kPhaseCount; ++phase) Sweep(phase);
  components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
                    components_.end());
  for (auto& o : objects_) {
    // A destroyed object's components are left alone: they are freed together with it, and a busy
    // object still needs them.
    if (o->destroyed_) continue;
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [](const std::unique_ptr<Component>& c) { return c->destroyed_; }),
             cs.end());
  }
  // An object whose routine is running right now (it destroyed itself immediately) is freed later.
  auto busy = [this](const GameObject& o) {
    for (auto& c : o.components_)
      if (c->iterating_ > 0 || c.get() == running_) return true;
    return false;
  };
  bool deferred = false;
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](const std::unique_ptr<GameObject>& o) {
                                  if (!o->destroyed_) return false;
                                  if (busy(*o)) {
                                    deferred = true;
                                    return false;
                                  }
                                  return true;
                                }),
                 objects_.end());
  // Leaves the flag set so that the next Compact, at the latest at the end of a frame, tries the
  // busy objects again.
  if (deferred) needsCompact_ = true;
}

void Engine::DestroySceneObjects() {
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots_)
    if (!r->keep_) doomed.push_back(r);
  // Uses the collected list because DestroyNow edits roots_.
  for (GameObject* r : doomed) DestroyNow(r);
  // Drops the destroyed objects from the queue before Compact frees them; otherwise Step would
  // later follow dangling pointers.
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [](GameObject* o) { return o->destroyed_; }),
                        pendingDestroy_.end());
  Compact();
}

// Looks up the last segment by name, then checks the others against the ancestors. For "A/B/C" it
// takes each active C and expects its parent to be B and B's parent to be A. "B/C" matches at any
// depth, while "/B/C" also requires B to be a root.
GameObject* Engine::FindPath(std::string_view path) const {
  bool anchored = !path.empty() && path.front() == '/';
  if (anchored) path.remove_prefix(1);
  size_t slash = path.rfind('/');
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto it = byName_.find(last);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second) {
    if (!o->activeInHierarchy_ || o->destroyed_) continue;
    // Walk the remaining segments upwards.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    GameObject* cur = o;
    bool ok = true;
    while (!rest.empty()) {
      size_t s = rest.rfind('/');
      std::string_view seg = s == std::string_view::npos ? rest : rest.substr(s + 1);
      cur = cur->parent_;
      if (!cur || cur->name_ != seg) {
        ok = false;
        break;
      }
      rest = s == std::string_view::npos ? std::string_view{} : rest.substr(0, s);
    }
    if (ok && anchored && cur->parent_) ok = false;
    if (ok) return o;
  }
  return nullptr;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return FindPath(nameOrPath);
  auto it = byName_.find(nameOrPath);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_ && !o->destroyed_) return o;
  return nullptr;
}

// The reference points into the name index. Creating, renaming or destroying objects of that name
// changes the vector or removes it, so copy it before doing so in a loop.
const std::vector<GameObject*>& Engine::FindAllNamed(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? kNoObjects : it->second;
}

template <class F>
void Engine::RunPhase(int phase, bool Component::*skipFlag, F&& call) {
  time_.BeginPhase();
  Sweep(phase);
  PhaseList& list = phases_[phase];
  list.iterating = true;
  // The cursor follows the running entry when entries are put in or taken out before it.
  for (list.cursor = 0; list.cursor < long(list.items.size()); ++list.cursor) {
    Component* c = list.items[size_t(list.cursor)];
    // An entry may have become unfit since the sweep, for example when an earlier call disabled
    // it.
    if (!Belongs(c, phase)) continue;
    // Held while it runs: an object that destroys itself at once is freed after the call.
    Component* outer = std::exchange(running_, c);
    call(c);
    running_ = outer;
    // A class without its own method of this phase leaves the list after the first call.
    if (skipFlag && c->*skipFlag) Refresh(c);
  }
  list.iterating = false;
  list.cursor = -1;
  Sweep(phase);
}

void Engine::Step(double realSeconds) {
  for (size_t i = 0; i < frameStartHooks_.size(); ++i) frameStartHooks_[i]();
  time_.BeginFrame(realSeconds);

  // Components made during a Start are started in the same pass.
  RunPhase(kStarting, nullptr, [this](Component* c) {
    // Set before Start so that Refresh moves the component from the starting list to the later
    // phases, letting it update in this same frame.
    c->started_ = true;
    Refresh(c);
    c->Start();
  });

  while (time_.NextFixedStep()) {
    RunPhase(kFixedUpdate, &Component::noFixedUpdate_, [](Component* c) { c->FixedUpdate(); });
    for (size_t i = 0; i < fixedStepHooks_.size(); ++i) {
      time_.BeginPhase();
      fixedStepHooks_[i]();
    }
    time_.BeginPhase();
    scheduler_->RunFixedStepWaits();
  }

  RunPhase(kUpdate, &Component::noUpdate_, [](Component* c) { c->Update(); });

  time_.BeginPhase();
  scheduler_->RunFrameWaits();
  scheduler_->RunTimers();

  RunPhase(kLateUpdate, &Component::noLateUpdate_, [](Component* c) { c->LateUpdate(); });

  for (auto& hook : frameHooks_) hook();

  time_.BeginPhase();
  scheduler_->RunEndOfFrameWaits();

  if (!pendingComponentDestroy_.empty()) {
    // The queue is moved out first, so a component queued by these callbacks waits for the next
    // frame. An object queued by them is still handled just below, in this frame.
    auto doomed = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (Component* c : doomed) DestroyComponentNow(c);
  }
  if (!pendingDestroy_.empty()) {
    auto doomed = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (GameObject* o : doomed) DestroyNow(o);
  }
  Compact();

  // Comes last, after destruction has finished and when no phase is iterating.
  scenes_->AfterFrame();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == paused_) return;
  // Set before the callbacks, so they already see the new state. Disabled components are told as
  // well, since only Awake and the object's active state are tested.
  paused_ = paused;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->destroyed_ && c->awoken_ && c->gameObject()->activeInHierarchy()) c->OnApplicationPause(paused);
  }
  for (auto& l : pauseListeners_) l(paused);
}

void Engine::Quit() {
  if (quit_) return;
  // Set first, so a callback that calls Quit again returns at once. Nothing stops the loop here;
  // the flag is there to be read through quitRequested.
  quit_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->destroyed_ && c->awoken_ && c->gameObject()->activeInHierarchy()) c->OnApplicationQuit();
  }
  for (auto& l : quitListeners_) l();
}

}  // namespace bamboo
