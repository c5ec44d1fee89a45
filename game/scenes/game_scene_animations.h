// GameSceneAnimations: the animation controllers of the scene's interface,
// read from the animations folder (assets/animations; the format is in the
// README there):
//
//   settingsPanel       settings_panel.controller.json: the settings panel
//                       opening and closing with the bool "Opened"
//   newCategoryBanner   new_category_banner.controller.json: the banner
//                       sliding in, holding and sliding out on the trigger
//                       "FinalLevelStarted"
//   polaroid            polaroid.controller.json: the reward card popping up
//                       on "Appear" (its star count in "StarCount"), held,
//                       and leaving on "Disappear"
//   lamp                lamp.controller.json: the hanging lamp lit, and its
//                       tap on "Tapped" (a squash, a push, a whoosh, the
//                       light going out and back on with sparkles)
//   audience            audience.controller.json: the crowd cheering on
//                       "Finish" and settling on "Restart" (their states tell
//                       PlayAnimOnFinish when they are over)
//   audiencePerson      audience_person.controller.json: a spectator idling
//                       (fidgety above an "ExcitementLevel" of 0.6), hopping
//                       on "Start" or "Tapped", jumping while "Excited"
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/data_error.h"

namespace engine {
class RuntimeAnimatorController;
}

namespace game::scenes {

struct GameSceneAnimations {
  using Controller = std::shared_ptr<const engine::RuntimeAnimatorController>;

  Controller settingsPanel;
  Controller newCategoryBanner;
  Controller polaroid;
  Controller lamp;
  Controller audience;
  Controller audiencePerson;

  // Every controller; nothing when any cannot be played, with every
  // problem of its files in `errors`.
  static std::optional<GameSceneAnimations> Load(const std::filesystem::path& folder,
                                                 std::vector<engine::DataError>& errors);
};

}  // namespace game::scenes
