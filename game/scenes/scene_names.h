// The names under which the game's scenes are registered.
#pragma once

namespace game::scenes {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kGameScene = "Game";

// Registers the start scene and the scene "Game" with the scene manager.
void RegisterScenes();

}  // namespace game::scenes
