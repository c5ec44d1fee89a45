// The names under which the game's scenes are registered.
#pragma once

#include <functional>

namespace game::scenes {

class GameSceneAssets;

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kGameScene = "Game";

// Registers the start scene and the scene "Game" with the scene manager. The
// game scene is built from `assets`, which must outlive every scene built;
// `addToGameScene`, when given, makes more objects in it after its own (a
// bot that plays, say), before any of them wakes.
void RegisterScenes(GameSceneAssets& assets, std::function<void()> addToGameScene = {});

}  // namespace game::scenes
