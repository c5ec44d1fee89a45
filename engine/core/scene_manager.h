// SceneManager: scenes are registered by name with a builder that creates
// their objects. Scenes load at once or in the background (with activation
// held back until allowed), additively or replacing the others. New objects
// are created in the active scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A background load. It completes at the end of a frame once
// `allowSceneActivation` is true; until then `progress` holds at 0.9.
class SceneLoadOperation {
 public:
  bool allowSceneActivation = true;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.9f; }
  // The loaded scene once done, otherwise nullptr.
  Scene* scene() const { return scene_; }

 private:
  friend class SceneManager;
  std::string name_;
  LoadSceneMode mode_ = LoadSceneMode::Additive;
  bool done_ = false;
  Scene* scene_ = nullptr;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);

  // Builds the scene now. Single mode destroys the objects of every other
  // scene (at the end of the frame, as any destroy) and makes the new scene
  // active. Returns nullptr, with an error in the log, for an unknown name.
  static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                            LoadSceneMode mode = LoadSceneMode::Additive);
  // Destroys the scene's objects at the end of the frame and then forgets it.
  static void UnloadScene(Scene& scene);

  static Scene& GetActiveScene();
  static void SetActiveScene(Scene& scene);
  static Scene* GetSceneByName(std::string_view name);
  static std::size_t sceneCount() { return scenes().size(); }
  static Scene& GetSceneAt(std::size_t index) { return *scenes()[index]; }

  // The scene where new objects go: the one being built, else the active one.
  static Scene& creationScene();
  // Moves a root object into the scene that is never unloaded.
  static void DontDestroyOnLoad(GameObject& object);

  // End of frame: finishes background loads that may activate and forgets
  // unloaded scenes.
  static void ProcessPendingLoads();
  // Drops every scene and registration (tests call this between cases).
  static void Reset();

 private:
  static std::vector<std::unique_ptr<Scene>>& scenes();
  static Scene* Build(std::string_view name, LoadSceneMode mode);
};

}  // namespace engine
