// ABTestDependantActiveState: of the test's objects only the player's
// variant's stays active; a player without a variant gets the
// existing-players object's place, and that object is switched only when it
// is one of the variants' objects.
#include "game/services/ab_test_dependant_active_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "game/services/ab_test_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::GameObject;

// Loads a scene with three variant objects, the test manager and the state component, then checks
// which of the objects are still switched on. A test fills setUpStore first if the player needs a
// history, calls Build once, and reads the result through Active. The store is seeded while the
// scene is being built, before the state component is added, so the component finds the player's
// history when it picks a variant.
class ABTestDependantActiveStateTest : public engine::testing::EngineTest {
 protected:
  // The test "BG" over three objects, with `existing` for existing players.
  void Build(int defaultVariant, const char* existing) {
    LoadTestScene([&](engine::Scene&) {
      for (std::size_t i = 0; i < 3; ++i) objects[i] = &GameObject::Create(names[i]);
      GameObject* existingPlayers = nullptr;
      if (existing != nullptr) {
        existingPlayers = &GameObject::Create(existing);
        // A name shared with a variant must lead to that variant's own object, as the component is
        // handed pointers: "Plain" gives objects[2].
        for (std::size_t i = 0; i < 3; ++i)
          if (std::string(names[i]) == existing) existingPlayers = objects[i];
      }
      own = existingPlayers;
      GameObject::Create("ABTestManager").AddComponent<ABTestManager>();
      if (setUpStore) setUpStore();
      auto& state = GameObject::Create("Backgrounds").AddComponent<ABTestDependantActiveState>();
      state.key = "BG";
      state.defaultVariant = defaultVariant;
      state.existingPlayers = existingPlayers;
      for (std::size_t i = 0; i < 3; ++i) state.variants.push_back({objects[i], names[i], 1.0f});
    });
  }

  // Flags come in the order of names, so {false, true, false} means that only "Textures" is on.
  std::vector<bool> Active() const {
    std::vector<bool> active;
    for (const GameObject* object : objects) active.push_back(object->activeSelf());
    return active;
  }

  GameObject* objects[3] = {};
  GameObject* own = nullptr;  // the existing players' object
  const char* names[3] = {"Colors", "Textures", "Plain"};
  // Has to be set before Build; left empty, the player is a new one.
  std::function<void()> setUpStore;
};

TEST_F(ABTestDependantActiveStateTest, ShowsOnlyTheNewPlayersDefaultVariant) {
  Build(1, nullptr);
  EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(engine::StoredSettings::GetInt("AB_BG"), 1);
}

TEST_F(ABTestDependantActiveStateTest, ShowsTheStoredVariantOfAnEarlierLaunch) {
  setUpStore = [] { engine::StoredSettings::SetInt("AB_BG", 2); };
  Build(0, nullptr);
  // The stored 2 wins over the default 0.
  EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
}

TEST_F(ABTestDependantActiveStateTest, AnExistingPlayerWithoutAVariantSeesTheExistingPlayersObject) {
  setUpStore = [] { engine::StoredSettings::SetInt(ABTestManager::NEW_PLAYER_COUNTED_KEY, 1); };  // launched before
  Build(0, "Plain");
  // "Plain" is on as the existing players' object, not as a drawn variant, which is why nothing
  // may be stored.
  EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(engine::StoredSettings::HasKey("AB_BG"));
}

TEST_F(ABTestDependantActiveStateTest, AnExistingPlayersObjectOfItsOwnIsNotSwitched) {
  setUpStore = [] { engine::StoredSettings::SetInt(ABTestManager::NEW_PLAYER_COUNTED_KEY, 1); };  // launched before
  Build(0, "Existing");
  EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(own->activeSelf());
}

}  // namespace
}  // namespace game
