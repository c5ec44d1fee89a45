// The scene "Game": built in code as an editor would lay it out, every field
// set from the assets before anything wakes.
//
//   GameManagerSelector      keeps the manager of settings.gameplayMode and puts the other away
//   GameManager AllFingers, GameManager OneByOne
//   StatsManager
//   Main Camera              the camera that films the hands, with HandsCamera
//   Shadow Light, Shadow Camera   (ShadowSetup) rendering into both shadow textures
//   Wall                     WallSurface showing the display shadow
//   Sky                      SkyGradient
//   Hands                    the two rigged hands
//   Canvas                   the interface (game_interface.h), and over it the sliding
//                            panels: the sticker book's with its Stickerbook
//                            (stickerbook_menu.h) and the shop's (shop_menu.h)
#pragma once

namespace game::scenes {

class GameSceneAssets;

// Builds the scene into the scene being built; `assets` must outlive its objects.
void BuildGameScene(GameSceneAssets& assets);

}  // namespace game::scenes
