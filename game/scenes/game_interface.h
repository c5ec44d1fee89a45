// The interface of the scene "Game": one screen-space canvas, laid out for
// the 540 × 960 portrait reference screen.
//
//   Canvas
//   ├ Target      ShadowProjector of sub-level 0, top left: the live shadow
//   │             (ShadowImage) under the figure's target (FigureOutline)
//   ├ Gauge       ProgressGauge on a Slider, top centre, with its thumbs-up
//   ├ Dots        DotsContainer, one Dot per figure of a subject, under the gauge
//   ├ Audience    the spectators along the bottom corners (game_audience.h)
//   ├ Controls    UIManager over the whole screen
//   │ ├ Perfect   the praise label
//   │ └ Circle <hand> <finger> × 10, each bound to its fingertip's targetUI
//   ├ HUD         level, stars, coins, reset and settings (game_hud.h)
//   ├ Home, New Category, Finish   the screens, over all the rest (game_screens.h)
//   └ Lamp (behind all), Confetti, Flash   the effects (game_effects.h)
#pragma once

namespace engine {
class Canvas;
}

namespace game {
class Hands;
}

namespace game::scenes {

class GameSceneAssets;

engine::Canvas& BuildGameInterface(const GameSceneAssets& assets, Hands& hands);

}  // namespace game::scenes
