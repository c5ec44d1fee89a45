// Reading a pack file into a ShadowPack: everything but its subjects, which
// the loader links once every file is read.
#pragma once

#include "engine/data/json_reader.h"
#include "game/content/asset_cache.h"
#include "game/content/shadow_pack.h"

namespace game {

void ReadPack(const engine::JsonReader& json, AssetCache& assets, ShadowPack& pack);

}  // namespace game
