// The outside services of the scene "Game": analytics with the progression
// reports, the remote configs and the A/B tests, attribution and the social
// platform, each on its desktop stand-in.
#pragma once

namespace game::scenes {

class GameSceneAssets;

void BuildGameServices(const GameSceneAssets& assets);

}  // namespace game::scenes
