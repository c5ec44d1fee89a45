// The start scene: the splash screen (the game's title on the wall's colour,
// over everything the game draws), the promotion overlays the run keeps for
// good, with the desktop's promotion plug-in behind them, and the start-scene
// manager, which requests the publisher's promotion, preloads the scene
// "Game", switches to it once the promotion is over and fades the splash out.
#pragma once

#include "engine/math/color.h"
#include "game/services/sim/threaded_promo_plugin.h"

namespace game::scenes {

// Above the game's canvases and the ads', below the plug-in's overlays.
inline constexpr int kSplashSortingOrder = 500;

// Makes the start scene's objects in the scene being built. `promotion` is
// how the plug-in behaves; it is made with the first start scene of a run.
void BuildStartScene(engine::Color wallColor, const sim::PromoPluginSettings& promotion);

}  // namespace game::scenes
