// The game scene as the screens see it: the game manager's test scene with
// one pack, "Forest", of two subjects, and a way to wait for a figure's
// initialisation.
#pragma once

#include <algorithm>
#include <string>

#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {

class ScreensTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    forest = &content.AddPack("Forest", 0);
    content.AddSubject(*forest, "Fox");
    content.AddSubject(*forest, "Owl");
  }

  int InitCount() const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("init "); }));
  }

  // Steps until the next figure initialisation has been announced.
  void StepUntilNextInit() {
    const int before = InitCount();
    for (int frame = 0; frame < 600 && InitCount() == before; ++frame) Step();
    ASSERT_GT(InitCount(), before) << "no figure was initialised";
  }

  ShadowPack* forest = nullptr;
};

}  // namespace game::testing
