// The effects of the scene "Game", built into its canvas after the rest of
// the interface:
//
//   Canvas
//   ├ Lamp        drawn first, behind all: a lamp hanging from the top edge
//   │             on a hinge spring, its light a flipbook; a tap swings it
//   │             (its animator's clip whooshes, pushes it, puts the light
//   │             out and on again with sparkles), and so does every snap
//   ├ …           the interface
//   ├ Confetti    bursting down from the top at every finished figure
//   └ Flash       the screen's flash, clear but for a flash
//   Feedbacks     the players of a finished figure, a snap, the success
//                 screen and the lamp's tap
//
// and sends the coins of a claimed reward flying into the coin counter.
#pragma once

namespace engine {
class Transform;
}

namespace game::scenes {

class GameSceneAssets;

void BuildGameEffects(const GameSceneAssets& assets, engine::Transform& canvas);

}  // namespace game::scenes
