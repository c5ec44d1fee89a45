// GameSceneAssets: everything the scene "Game" is built from that is read
// from disk or must outlive its objects: the scene's tunable values, the
// shadow set-up, the settings of the services' stand-ins, the game's content, the hand skins, the interface's
// animations, the sounds and the two shadow render textures.
// Whoever runs the game owns it for as long as the scene may be built or
// stands (the scene's objects keep plain pointers into it).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/render_texture.h"
#include "game/content/content_library.h"
#include "game/scenes/game_scene_animations.h"
#include "game/scenes/game_scene_sounds.h"
#include "game/scenes/game_scene_settings.h"
#include "game/services/sim/stand_in_settings.h"
#include "game/shadow/shadow_setup.h"
#include "game/skins/skin_catalog.h"

namespace game::scenes {

class GameSceneAssets {
 public:
  struct Paths {
    std::filesystem::path scenes;      // the folder of game.json, shadow.json, services.json and skins.json
    std::filesystem::path content;     // the baked content folder
    // The interface's animation controllers and clips; empty: the folder
    // "animations" beside `scenes`, as the authored assets lie.
    std::filesystem::path animations = {};
    // The synthesised sounds; empty: the folder "sounds" beside `content`,
    // as the build writes them.
    std::filesystem::path sounds = {};
  };

  // Everything loaded; nullptr, with `error` holding one line per problem
  // (the file and the field), when any of it cannot be used: the game does
  // not start on broken content.
  static std::unique_ptr<GameSceneAssets> Load(const Paths& paths, std::string& error);

  GameSceneAssets(const GameSceneAssets&) = delete;
  GameSceneAssets& operator=(const GameSceneAssets&) = delete;

  const GameSceneSettings settings;
  const ShadowSetup shadow;
  // Not fixed like the rest: whoever runs the game may change them before the
  // scenes are built (turn the ads off for a player who asks).
  sim::StandInSettings services;
  const ContentLibrary content;
  // Not fixed either: the scene's skin manager keeps the skins' own state in them.
  SkinCatalog skins;
  const GameSceneAnimations animations;
  const GameSceneSounds sounds;
  // What the comparer reads, and the soft picture the target frame shows.
  engine::RenderTexture lowResShadow;
  engine::RenderTexture displayShadow;

 private:
  GameSceneAssets(GameSceneSettings settings, ShadowSetup shadow, sim::StandInSettings services,
                  ContentLibrary content, SkinCatalog skins, GameSceneAnimations animations, GameSceneSounds sounds);
};

}  // namespace game::scenes
