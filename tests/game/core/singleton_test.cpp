// Singleton managers and the start-up launcher.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/core/launcher.h"
#include "game/core/mono_singleton.h"
#include "game/core/serialized_mono_singleton.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class Manager : public MonoSingleton<Manager> {
 public:
  int awakeCalls = 0;

 protected:
  void OnAwake() override { ++awakeCalls; }
};

class SpecialManager : public Manager {};

class Registry : public SerializedMonoSingleton<Registry> {};

using SingletonTest = engine::testing::EngineTest;

TEST_F(SingletonTest, NothingIsCachedWhileNoInstanceExists) {
  EXPECT_EQ(Manager::instance(), nullptr);
  Manager& made = engine::GameObject::Create("manager").AddComponent<Manager>();
  EXPECT_EQ(Manager::instance(), &made) << "searched again because nothing was found before";
  EXPECT_EQ(made.awakeCalls, 1);
}

TEST_F(SingletonTest, TheFirstFoundServesAndTheNextTakesOverAfterDestroy) {
  Manager& first = engine::GameObject::Create("first").AddComponent<Manager>();
  Manager& second = engine::GameObject::Create("second").AddComponent<SpecialManager>();
  EXPECT_EQ(Manager::instance(), &first);
  EXPECT_EQ(second.awakeCalls, 1) << "a second instance still runs its creation hook";

  engine::Destroy(first.gameObject());
  Step();
  EXPECT_EQ(Manager::instance(), &second) << "a derived type is found too";
}

TEST_F(SingletonTest, InactiveObjectsAreNeverTheInstance) {
  engine::GameObject& off = engine::GameObject::Create("off");
  off.AddComponent<Registry>();
  off.SetActive(false);
  Registry& on = engine::GameObject::Create("on").AddComponent<Registry>();
  EXPECT_EQ(Registry::instance(), &on);
}

TEST_F(SingletonTest, LauncherLoadsTheGameSceneBesideItAndMakesItActive) {
  engine::SceneManager::Register("Game", [](engine::Scene&) { engine::GameObject::Create("manager").AddComponent<Manager>(); });
  engine::SceneManager::Register("Start", [](engine::Scene&) { engine::GameObject::Create("launcher").AddComponent<Launcher>(); });
  engine::SceneManager::LoadScene("Start");
  EXPECT_EQ(Manager::instance(), nullptr) << "before the game scene has loaded";

  Step();            // the launcher starts: half a second from now
  StepSeconds(0.5);  // the load happens in the frame the half second is over
  ASSERT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Start");
  EXPECT_NE(Manager::instance(), nullptr);
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
  EXPECT_NE(engine::SceneManager::GetSceneByName("Start"), nullptr) << "the start scene stays loaded";
}

}  // namespace
}  // namespace game
