// The outside services of the scene "Game": analytics with the progression
// reports, the remote configs and the A/B tests, attribution, the social
// platform and the ads, each on its desktop stand-in.
#pragma once

namespace game::scenes {

class GameSceneAssets;

void BuildGameServices(const GameSceneAssets& assets);

}  // namespace game::scenes
