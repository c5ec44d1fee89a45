// The names under which the game's scenes are registered.
#pragma once

#include <functional>

namespace game::sim {
struct PromoPluginSettings;
}

namespace game::scenes {

class GameSceneAssets;

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kGameScene = "Game";

// Registers the start scene and the scene "Game" with the scene manager. The
// game scene is built from `assets`, which must outlive every scene built;
// `addToGameScene`, when given, makes more objects in it after its own (a
// bot that plays, say), before any of them wakes. `promotion` is how the
// desktop's promotion plug-in behaves, made with the first start scene.
void RegisterScenes(GameSceneAssets& assets, std::function<void()> addToGameScene,
                    const sim::PromoPluginSettings& promotion);
// The same with a plug-in that has nothing to show: the player is outside the
// consent countries and no promotion loads, answered at once, so the start
// scene goes straight on to the game (as the game scene's tests start).
void RegisterScenes(GameSceneAssets& assets, std::function<void()> addToGameScene = {});

}  // namespace game::scenes
