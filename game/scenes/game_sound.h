// The sound of the scene "Game": the sound manager with its channels, its
// named effects and the music it starts with.
//
//   SoundManager   SoundManager (_sfxs: the scene's effects), SceneMusic
//   ├ Effects 0    the primary effect channel
//   ├ Effects 1    the secondary effect channel
//   └ Music        the music channel, quieter than the effects
#pragma once

namespace game::scenes {

class GameSceneAssets;

void BuildGameSound(const GameSceneAssets& assets);

}  // namespace game::scenes
