// Singleton managers.
#include "engine/core/game_object.h"
#include "game/core/mono_singleton.h"
#include "game/core/serialized_mono_singleton.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Checks which component instance() returns as managers are created, destroyed and switched off.
// Manager counts its OnAwake calls, so a test can see that the hook ran for a component whether or
// not it became the instance.
class Manager : public MonoSingleton<Manager> {
 public:
  int awakeCalls = 0;

 protected:
  void OnAwake() override { ++awakeCalls; }
};

// Adds nothing, so finding it shows that the search for Manager also accepts derived types.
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
  // The lookup comes after a step, so that the destruction has taken effect.
  Step();
  EXPECT_EQ(Manager::instance(), &second) << "a derived type is found too";
}

TEST_F(SingletonTest, InactiveObjectsAreNeverTheInstance) {
  // Made before the active one, so a search that simply took the first would return it.
  engine::GameObject& off = engine::GameObject::Create("off");
  off.AddComponent<Registry>();
  off.SetActive(false);
  Registry& on = engine::GameObject::Create("on").AddComponent<Registry>();
  EXPECT_EQ(Registry::instance(), &on);
}

}  // namespace
}  // namespace game
