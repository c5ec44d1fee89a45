// Reading a subject file into a ShadowAnimal: everything but its pack and
// figures, which the loader links once every file is read.
#pragma once

#include "engine/data/json_reader.h"
#include "game/content/asset_cache.h"
#include "game/content/shadow_animal.h"

namespace game {

void ReadAnimal(const engine::JsonReader& json, AssetCache& assets, ShadowAnimal& animal);

}  // namespace game
