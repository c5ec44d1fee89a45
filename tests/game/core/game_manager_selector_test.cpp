// The selector keeps one of the game managers standing in the scene and puts
// the others away, so that the managers' singleton finds the chosen one.
#include "game/core/game_manager_selector.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

struct SelectionCase {
  const char* name;
  std::vector<std::string> ids;  // of the managers, in list order; "-" leaves a gap in the list
  std::string chosen;
  std::vector<bool> active;  // each listed manager's object afterwards
  int chosenIndex;           // the singleton's instance; -1: none
  std::string error;         // expected in the log; empty: no error
};

class GameManagerSelectorTest : public engine::testing::EngineTest,
                                public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(GameManagerSelectorTest, KeepsTheManagerWithTheChosenIdActiveAndOffersEveryId) {
  const SelectionCase& c = GetParam();
  std::vector<GameManager*> managers;
  GameManagerSelector* selector = nullptr;
  LoadTestScene([&](engine::Scene&) {
    // The managers stand active in the scene and wake before the selector does.
    for (const std::string& id : c.ids) {
      if (id == "-") {
        managers.push_back(nullptr);
        continue;
      }
      GameManager& manager = engine::GameObject::Create("GameManager " + id).AddComponent<GameManager>();
      manager.managerId = id;
      managers.push_back(&manager);
    }
    selector = &engine::GameObject::Create("Selector").AddComponent<GameManagerSelector>();
    selector->gameManagers = managers;
    selector->debug_managerId = c.chosen;
  });

  std::vector<std::string> offered;  // the choices the scene's author is given
  for (const std::string& id : c.ids) offered.push_back(id == "-" ? "" : id);
  EXPECT_EQ(selector->managerIds(), offered);
  std::vector<bool> active;
  for (const GameManager* manager : managers)
    if (manager != nullptr) active.push_back(manager->gameObject().activeSelf());
  EXPECT_EQ(active, c.active);
  EXPECT_EQ(GameManager::instance(), c.chosenIndex >= 0 ? managers[static_cast<std::size_t>(c.chosenIndex)] : nullptr);
  if (c.error.empty()) {
    EXPECT_TRUE(log.lines().empty());
  } else {
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, c.error));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerSelectorTest,
    ::testing::Values(
        SelectionCase{"Second", {"allFingers", "oneByOne", "bonus"}, "oneByOne", {false, true, false}, 1, ""},
        SelectionCase{"First", {"allFingers", "oneByOne"}, "allFingers", {true, false}, 0, ""},
        SelectionCase{"IdsAreExact", {"oneByOne", "OneByOne"}, "OneByOne", {false, true}, 1, ""},
        SelectionCase{"NoneMatches", {"allFingers", "oneByOne"}, "classic", {false, false}, -1,
                      "0 game managers have the id 'classic', where exactly one should"},
        SelectionCase{"TwoMatch", {"oneByOne", "allFingers", "oneByOne"}, "oneByOne", {true, false, true}, 0,
                      "2 game managers have the id 'oneByOne'"},
        SelectionCase{"GapInTheList", {"allFingers", "-", "oneByOne"}, "oneByOne", {false, true}, 2,
                      "gameManagers[1] is not set"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
