// The hint ladder in the scene "Game" (game/hints/): the HUD's hint button
// (made by the HUD as its other round buttons are) gets its price tag, its
// HintButton and its HintLadder, with game.json's "hints" values; the
// ladder's two pictures go first among the HUD's children, so the buttons
// stay over them.
//
//   HUD
//   ├ Hint Outline  HintOutline: the target's shape over the framed wall
//   ├ Hint Ring     HintRing: a ghost circle
//   ├ …
//   └ Hint          the button, HintButton, HintLadder
//     └ Price       a pill: Coin or Video icon, Label ("Free", the price, "Watch")
#pragma once

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game::scenes {

class GameSceneAssets;

void BuildHintLadder(const GameSceneAssets& assets, engine::Transform& hud, engine::GameObject& hintButton,
                     engine::Button& button);

}  // namespace game::scenes
