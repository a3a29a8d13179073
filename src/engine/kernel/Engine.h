#pragma once
// The kernel: owns every game object, steps the clock and runs the frame loop.
//
// One frame (Step) runs these phases in this order:
//   0. frame-start hooks (answers of the host app arrive here, between frames)
//   1. the clock advances (frame count, game and real time, device date-time)
//   2. Start of every active, enabled component that has not started
//   3. for each fixed step due (0.02 s of game time): FixedUpdate, the fixed-step hooks (the
//      physics: bodies move, trigger contacts are reported), then routines waiting for it
//   4. Update
//   5. routines waiting for game seconds, real seconds, the next frame or a condition; then due timers
//   6. LateUpdate
//   7. frame hooks (drawing)
//   8. routines waiting for the end of the frame
//   9. deferred destruction
//  10. scene loads: a pending synchronous load completes, asynchronous loads advance
// Within a phase components run in the order they were created. Each phase keeps a list of only
// the components that can run in it (active and enabled; started, for phases 3, 4 and 6; with their
// own FixedUpdate / Update / LateUpdate), so a scene of mostly inactive objects costs only what
// runs. A component that becomes runnable in the middle of a phase runs in it when its place in
// the creation order is still ahead; one that stops being runnable is passed over at once.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/services/KeyValueStore.h"
#include "engine/kernel/Time.h"

// Code and tests that named the build folder's resources by this macro keep doing so.
#ifndef BAMBOO_RESOURCE_DIR
#define BAMBOO_RESOURCE_DIR (::bamboo::DefaultResourceRoot())
#endif

namespace bamboo {

// The resources/ folder of the checkout the game was built from: the default when no other is
// given. Kept out of the compile flags so that checkouts in other folders share compiled objects.
std::filesystem::path DefaultResourceRoot();

class Component;
class Scheduler;
class SceneManager;

class Engine {
 public:
  explicit Engine(std::filesystem::path resourceRoot = DefaultResourceRoot());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running game (the most recently created one).
  static Engine* Current();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return *scenes_; }
  const std::filesystem::path& resourceRoot() const { return resourceRoot_; }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Takes objects built elsewhere (a scene being loaded) and wakes the active ones in order.
  void Adopt(std::vector<std::unique_ptr<GameObject>> objects);
  // Destruction is deferred to the end of the frame; the object stays findable until then.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);

  // An active object by name or path ("Parent/Child", "/Root/Child"): a hash lookup.
  GameObject* Find(std::string_view nameOrPath) const;
  // Every registered object with that name, active or not.
  const std::vector<GameObject*>& FindAllNamed(std::string_view name) const;
  const std::vector<GameObject*>& roots() const { return roots_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto* c : components_)
      if (!c->destroyed_ && (includeInactive || c->isActiveAndEnabled()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto* c : components_)
      if (!c->destroyed_ && (includeInactive || c->isActiveAndEnabled()))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }

  // One frame of the given real duration.
  void Step(double realSeconds);

  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  // Sends OnApplicationQuit once and marks the game as ending.
  void Quit();
  bool quitRequested() const { return quit_; }

  // Platform services by interface type (the preferences store, the host, audio ...). Each layer
  // installs its own; the game asks for them by type. Null when none is installed.
  template <class T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T* SetService(std::unique_ptr<T> service) {
    T* raw = service.get();
    services_[std::type_index(typeid(T))] =
        std::shared_ptr<void>(service.release(), [](void* p) { delete static_cast<T*>(p); });
    return raw;
  }
  // The preferences store; an in-memory one until the platform installs its own.
  KeyValueStore& prefs() const;

  // Called in phase 7 of every frame, in the order added.
  void AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
  // Called at every fixed step after FixedUpdate, in the order added.
  void AddFixedStepHook(std::function<void()> hook) { fixedStepHooks_.push_back(std::move(hook)); }
  // Called in phase 0 of every frame, in the order added.
  void AddFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }
  // Called after every component has heard of a pause or resume, or of the quit, in the order added
  // (the platform commits what the components wrote there).
  void AddPauseListener(std::function<void(bool paused)> listener) { pauseListeners_.push_back(std::move(listener)); }
  void AddQuitListener(std::function<void()> listener) { quitListeners_.push_back(std::move(listener)); }

  // Destroys every object that is not kept across loads (scene loads call this).
  void DestroySceneObjects();

  // The routines' and timers' queues (used by components).
  Scheduler& scheduler() { return *scheduler_; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(GameObject* o);
  void RegisterComponent(Component* c);
  // Puts the component into or takes it out of the phase lists after its enabled or active state,
  // its start or its destruction changed.
  void Refresh(Component* c);
  void Unindex(GameObject* o);
  void Reindex(GameObject* o, const std::string& oldName);
  void DestroyNow(GameObject* o);
  void DestroyComponentNow(Component* c);
  void RemoveRoot(GameObject* o);
  void Compact();
  enum Phase { kStarting, kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };
  struct PhaseList {
    std::vector<Component*> items;  // in creation order
    long cursor = -1;               // the entry running now while the list is iterated
    bool iterating = false;
    bool stale = false;             // some entries no longer belong (taken out by Sweep)
  };
  bool Belongs(const Component* c, int phase) const;
  void Sweep(int phase);
  template <class F>
  void RunPhase(int phase, bool Component::*skipFlag, F&& call);
  GameObject* FindPath(std::string_view path) const;

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::filesystem::path resourceRoot_;
  Time time_;
  std::unique_ptr<Scheduler> scheduler_;  // outlives the objects, whose slots it pools
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // creation order
  // Per-phase lists: components waiting for their Start, and those that run in FixedUpdate /
  // Update / LateUpdate.
  PhaseList phases_[kPhaseCount];
  uint64_t nextOrder_ = 0;
  Component* running_ = nullptr;  // the component a phase is calling
  std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> byName_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<std::function<void()>> frameHooks_, frameStartHooks_, fixedStepHooks_;
  std::vector<std::function<void(bool)>> pauseListeners_;
  std::vector<std::function<void()>> quitListeners_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  bool paused_ = false;
  bool quit_ = false;
  bool needsCompact_ = false;
  Engine* previousCurrent_ = nullptr;
};

}  // namespace bamboo
