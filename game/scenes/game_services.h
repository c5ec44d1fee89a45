// The outside services of the scene "Game": analytics with the progression
// reports, attribution and the social platform, each on its desktop stand-in.
#pragma once

namespace game::scenes {

struct GameSceneSettings;

void BuildGameServices(const GameSceneSettings& settings);

}  // namespace game::scenes
