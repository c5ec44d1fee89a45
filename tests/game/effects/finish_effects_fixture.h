// The game manager's test scene with animation controllers written for the
// case, as the finish effects' tests need them: the finish effects' state
// behaviours registered, one pack of one subject to play, files written to a
// folder of the case's own, and a way to follow a listener's routine to its end.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_asset_loader.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/log/log.h"
#include "engine/routines/routine.h"
#include "game/effects/finish_state_behaviours.h"
#include "tests/game/core/game_flow_fixture.h"
#include "tests/support/temporary_folder.h"

namespace game::testing {

// Idle until "Finish" or "Restart", then a one-second state that goes back.
inline constexpr std::string_view kFinishAndRestart = R"({
  "parameters": [{"name": "Finish", "type": "trigger"}, {"name": "Restart", "type": "trigger"}],
  "states": [
    {"name": "Idle", "transitions": [{"to": "Finish", "conditions": [{"parameter": "Finish"}]},
                                     {"to": "Restart", "conditions": [{"parameter": "Restart"}]}]},
    {"name": "Finish", "behaviours": ["FinishAnimation"], "transitions": [{"to": "Idle", "hasExitTime": true}]},
    {"name": "Restart", "behaviours": ["RestartAnimation"], "transitions": [{"to": "Idle", "hasExitTime": true}]}
  ]
})";

class FinishEffectsTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    RegisterFinishStateBehaviours();
    content.AddSubject(content.AddPack("Forest", 0), "Fox");
  }

  // The controller written as `text`.
  std::shared_ptr<const engine::RuntimeAnimatorController> Controller(std::string_view text) {
    const std::filesystem::path file = folder / ("controller" + std::to_string(++written_) + ".json");
    std::ofstream(file) << text;
    engine::AnimationLoadResult<engine::RuntimeAnimatorController> loaded = loader_.LoadRuntimeAnimatorController(file);
    EXPECT_TRUE(loaded.ok()) << engine::JoinErrors(loaded.errors);
    return loaded.asset;
  }

  // Runs `routine` on `host` and sets `done` once it has ended.
  static void Follow(engine::Behaviour& host, engine::Routine routine, bool& done);

  bool Logged(engine::log::Level level, std::string_view text) const {
    for (const auto& line : log.lines())
      if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
  }

  engine::testing::TemporaryFolder folder;

 private:
  engine::AnimationAssetLoader loader_;
  int written_ = 0;
};

}  // namespace game::testing
