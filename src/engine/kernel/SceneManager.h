#pragma once
// Scenes by build index, loaded from JSON files in resources/scenes/.
//
// build.json lists {"index", "name", "file"} for each build index. A scene file is
//   {"objects": [ {"name": "...", "active": true, "layer": 0, "tag": "...",
//                  "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//                  "components": [ {"type": "TypeName", "enabled": true, <fields>...} ],
//                  "children": [ ... ] } ]}
// ("comment" is allowed anywhere and ignored). Any object can be an instance of a prefab
// ({"prefab": "rooms/Kuhinja", ...overrides}, see PrefabExpander.h). The whole scene is built and
// its references resolved before the current scene is replaced, so a bad file leaves the running
// scene alone.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace bamboo {

class Engine;
class GameObject;

struct SceneInfo {
  int index = -1;
  std::string name;
  std::string file;
};

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // While false the load stops at 0.9 and the new scene is not shown.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  int target_ = -1;
  int frames_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  static constexpr int kBuildScenes = 20;
  // Frames an asynchronous load takes before it can activate.
  static constexpr int kAsyncFrames = 3;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Reads scenes/build.json under the engine's resource root.
  bool LoadBuildTable();
  void SetBuildTable(std::vector<SceneInfo> table);
  const std::vector<SceneInfo>& buildTable() const { return table_; }
  const SceneInfo* Info(int index) const;
  const SceneInfo* Info(std::string_view name) const;

  int activeIndex() const { return activeIndex_; }
  const std::string& activeName() const { return activeName_; }

  // Completes at the end of the current frame.
  void LoadScene(int index);
  void LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Loads at once (start-up, tests). False on failure; see lastError().
  bool LoadSceneNow(int index);
  // Loads a scene from a file that is not in the build table (tests).
  bool LoadSceneFile(const std::string& path, int index = -1, std::string name = "");

  // Builds a scene file as a load would, without touching the running scene: the errors, each
  // naming the file and the object path (none when it would load).
  std::vector<std::string> CheckSceneFile(const std::string& path);
  // The same for one prefab. References to objects outside it are left to the scenes that place it.
  std::vector<std::string> CheckPrefab(const std::string& prefab);

  // Builds objects from an object description under a parent (or as a root) in the running scene.
  // Its references may name objects of the running scene. Null (logged) on any error.
  GameObject* Instantiate(const nlohmann::json& objectSpec, GameObject* parent = nullptr);
  // The same for a prefab by its path under prefabs/ ("rooms/Kuhinja").
  GameObject* Instantiate(const std::string& prefab, GameObject* parent = nullptr);
  GameObject* Instantiate(const char* prefab, GameObject* parent = nullptr) {
    return Instantiate(std::string(prefab), parent);
  }
  // A copy of a live object with its children and components, same names and active flags; every
  // bound field has the original's current value. References to objects inside the copied subtree
  // point at their copies, others at the same objects as the original's.
  GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);

  using LoadedHook = std::function<void(int index, const std::string& name)>;
  int AddSceneLoadedHook(LoadedHook hook);
  void RemoveSceneLoadedHook(int id);
  // Called at every scene load once the old scene's objects are gone and before the new scene's
  // wake (scene-wide settings go back to their defaults here), in the order added.
  void AddSceneChangeHook(std::function<void()> hook) { changeHooks_.push_back(std::move(hook)); }

  const std::string& lastError() const { return lastError_; }
  int failedLoads() const { return failedLoads_; }
  // A resource file refused outside a scene load (a data file read during play): logged as an
  // error and counted with the failed loads, so that a run that met one does not end as clean.
  void ReportFailedLoad(const std::string& message);

  // Called by the engine at the end of every frame.
  void AfterFrame();

 private:
  bool LoadFromJson(const nlohmann::json& doc, const std::string& file, int index, const std::string& name);
  GameObject* BuildLive(const nlohmann::json& desc, const std::string& what, GameObject* parent);
  GameObject* BuildLiveOrThrow(const nlohmann::json& desc, const std::string& what, GameObject* parent);
  GameObject* CloneOrThrow(const GameObject& original, GameObject* parent);
  bool Fail(const std::string& message);
  std::optional<nlohmann::json> ReadScene(const std::string& file);

  Engine& engine_;
  std::vector<SceneInfo> table_;
  int activeIndex_ = -1;
  std::string activeName_;
  std::optional<int> pending_;
  std::vector<std::shared_ptr<AsyncOperation>> async_;
  std::map<int, LoadedHook> hooks_;
  std::vector<std::function<void()>> changeHooks_;
  int nextHook_ = 1;
  std::string lastError_;
  int failedLoads_ = 0;
};

}  // namespace bamboo
