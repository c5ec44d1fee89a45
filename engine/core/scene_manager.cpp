/*
 * Keeps the registered builders, the loaded scenes and the pending loads in function-local
 * statics, and runs scenes from load to removal. Immediate and background loads both end in Build,
 * which creates the scene, runs its builder and then wakes its objects. Unloading only marks a
 * scene and requests the destruction of its roots; ProcessPendingLoads erases it once it holds no
 * objects. The active, building and persistent pointers do not own their scenes, so they must be
 * cleared or replaced when a scene goes.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <map>

#include "engine/log/log.h"

namespace engine {
namespace {

// Holds the objects that outlive every scene load; made on first need.
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
// Where objects go when they are made before any scene was loaded.
constexpr const char* kUntitledSceneName = "Untitled";

struct SceneState {
  // std::less<> lets a string_view be looked up without building a std::string.
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  Scene* active = nullptr;
  Scene* building = nullptr;
  Scene* persistent = nullptr;
  std::vector<std::shared_ptr<SceneLoadOperation>> loads;
};

SceneState& state() {
  static SceneState instance;
  return instance;
}

}  // namespace

std::vector<std::unique_ptr<Scene>>& SceneManager::scenes() {
  static std::vector<std::unique_ptr<Scene>> loaded;
  return loaded;
}

void SceneManager::Register(std::string name, Builder builder) { state().builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return state().builders.contains(name); }

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Build(name, mode); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneLoadOperation>();
  operation->name_ = std::string(name);
  operation->mode_ = mode;
  state().loads.push_back(operation);
  return operation;
}

Scene* SceneManager::Build(std::string_view name, LoadSceneMode mode) {
  SceneState& s = state();
  const auto found = s.builders.find(name);
  if (found == s.builders.end()) {
    log::Error("Scene '{0}' cannot be loaded: no scene of that name is registered", name);
    return nullptr;
  }
  const Builder builder = found->second;  // a builder may register scenes itself
  if (mode == LoadSceneMode::Single) {
    // Unloading leaves the scenes() vector as it is, so this loop stays valid. The persistent
    // scene is passed over, which is how its objects survive.
    for (const auto& scene : scenes())
      if (scene.get() != s.persistent) UnloadScene(*scene);
  }
  scenes().push_back(std::make_unique<Scene>(std::string(name)));
  Scene& scene = *scenes().back();
  // Builders may load further scenes, so the enclosing one is remembered and restored; at the
  // outermost level this is nullptr.
  Scene* const outer = s.building;
  s.building = &scene;
  scene.BeginBuilding();
  builder(scene);
  s.building = outer;
  // An additive load becomes active only when nothing else is. Building has already been restored,
  // so objects that hooks create during the wake pass go to the outer or active scene, which may
  // not be this one.
  if (mode == LoadSceneMode::Single || s.active == nullptr) s.active = &scene;
  scene.FinishBuilding();
  return &scene;
}

void SceneManager::UnloadScene(Scene& scene) {
  scene.unloading_ = true;
  for (GameObject* root : scene.GetRootGameObjects()) Destroy(*root);
}

Scene& SceneManager::GetActiveScene() {
  if (state().active == nullptr) {
    scenes().push_back(std::make_unique<Scene>(kUntitledSceneName));
    state().active = scenes().back().get();
  }
  return *state().active;
}

void SceneManager::SetActiveScene(Scene& scene) { state().active = &scene; }

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& scene : scenes())
    if (scene->name() == name && !scene->unloading_) return scene.get();
  // A scene being unloaded is still in the list but no longer found by name, so a fresh scene of
  // the same name can be found at once.
  return nullptr;
}

Scene& SceneManager::creationScene() {
  if (state().building != nullptr) return *state().building;
  return GetActiveScene();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  SceneState& s = state();
  if (object.transform().parent() != nullptr) {
    log::Warning("DontDestroyOnLoad: '{0}' is not a root object; keeping its whole root instead", object.name());
  }
  GameObject& root = object.transform().root().gameObject();
  if (s.persistent == nullptr) {
    scenes().push_back(std::make_unique<Scene>(kPersistentSceneName));
    s.persistent = scenes().back().get();
  }
  // Does nothing when the root is already in the persistent scene, so repeated calls are harmless.
  root.scene().MoveSubtree(root, *s.persistent);
}

void SceneManager::ProcessPendingLoads() {
  SceneState& s = state();
  // A copy, because a builder may call LoadSceneAsync and grow s.loads. Loads added that way wait
  // for the next call.
  const std::vector<std::shared_ptr<SceneLoadOperation>> loads = s.loads;
  for (const auto& operation : loads) {
    if (operation->done_ || !operation->allowSceneActivation) continue;
    operation->scene_ = Build(operation->name_, operation->mode_);
    // Set even when Build returned nullptr, so a load with an unknown name finishes with a null
    // scene and is not tried again.
    operation->done_ = true;
  }
  std::erase_if(s.loads, [](const auto& operation) { return operation->done_; });

  auto& all = scenes();
  for (auto it = all.begin(); it != all.end();) {
    Scene* scene = it->get();
    // A scene whose objects are not all gone yet stays for a later call.
    if (scene->unloading_ && scene->objectCount() == 0) {
      if (s.active == scene) s.active = nullptr;
      it = all.erase(it);
    } else {
      ++it;
    }
  }
  // The earliest loaded scene still in use takes over. With A (active, unloading, empty), the
  // persistent scene and B, A is erased and B becomes active. If none qualifies, active stays null
  // and GetActiveScene makes an untitled scene on demand.
  if (s.active == nullptr) {
    for (const auto& scene : all)
      if (scene.get() != s.persistent && !scene->unloading_) {
        s.active = scene.get();
        break;
      }
  }
}

void SceneManager::Reset() {
  SceneState& s = state();
  s.loads.clear();
  s.active = s.building = s.persistent = nullptr;
  // Later scenes first: objects made in them may belong under earlier ones.
  auto& all = scenes();
  while (!all.empty()) all.pop_back();
  s.builders.clear();
}

}  // namespace engine
