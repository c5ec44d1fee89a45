// AnimatorTest: a fresh engine per case, a folder to write animation files
// into, a loader for them, and a journal that the test types below write to:
//   Tinted         a component with a colour, offering "color.a" to clips;
//   EventReceiver  answers the events "Snap" and "Count" (which records its parameters);
//   Journaling     a state behaviour (registered as "Journal") noting its hooks.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_asset_loader.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/component_property_registry.h"
#include "engine/animation/state_machine_behaviour_registry.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

inline Journal& journal() {
  static Journal entries;
  return entries;
}

class Tinted : public Component {
 public:
  Color color = Color::white;
};

class EventReceiver : public Behaviour {
 public:
  void Snap() { journal().push_back("Snap"); }
  void Count(const AnimationEvent& event) {
    journal().push_back("Count " + event.stringParameter + " " + std::to_string(event.intParameter) + " " +
                        std::to_string(event.floatParameter).substr(0, 4));
  }
};

class Journaling : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { Note("enter", state); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override { Note("update", state); }
  void OnStateExit(Animator&, const AnimatorStateInfo& state) override { Note("exit", state); }

 private:
  static void Note(std::string_view hook, const AnimatorStateInfo& state) {
    journal().push_back(std::string(hook) + " " + std::string(state.name));
  }
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal().clear();
    ComponentPropertyRegistry::Register<Tinted>(
        "color.a", [](const Tinted& t) { return t.color.a; }, [](Tinted& t, float a) { t.color.a = a; });
    AnimationEventRegistry::Register<EventReceiver>("Snap", &EventReceiver::Snap);
    AnimationEventRegistry::Register<EventReceiver>("Count", &EventReceiver::Count);
    StateMachineBehaviourRegistry::Register<Journaling>("Journal");
  }

  // Writes `text` as the file `name` (which may name subfolders) of the test's folder.
  std::filesystem::path Write(std::string_view name, std::string_view text) {
    const std::filesystem::path file = folder / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
  }

  // The controller (or override) in file `name`; a failure lists the file's errors.
  std::shared_ptr<const RuntimeAnimatorController> Load(std::string_view name) {
    AnimationLoadResult<RuntimeAnimatorController> result = loader.LoadRuntimeAnimatorController(folder / name);
    EXPECT_TRUE(result.ok()) << JoinErrors(result.errors);
    return result.asset;
  }

  // An object with an animator playing the controller in file `name`.
  Animator& Animated(std::string_view controllerFile, std::string name = "Hand") {
    GameObject& object = GameObject::Create(std::move(name));
    Animator& animator = object.AddComponent<Animator>();
    animator.runtimeAnimatorController(Load(controllerFile));
    return animator;
  }

  static Journal TakeJournal() { return std::exchange(journal(), {}); }

  TemporaryFolder folder;
  AnimationAssetLoader loader;
};

}  // namespace engine::testing
