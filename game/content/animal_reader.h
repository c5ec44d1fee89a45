// Reading a subject file into a ShadowAnimal: everything but its pack and
// figures, which the loader links once every file is read.
#pragma once

#include "game/content/asset_cache.h"
#include "game/content/json_reader.h"
#include "game/content/shadow_animal.h"

namespace game {

void ReadAnimal(const JsonReader& json, AssetCache& assets, ShadowAnimal& animal);

}  // namespace game
