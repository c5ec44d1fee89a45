// Reading a figure file into a ShadowFigure: everything but the subject it
// belongs to, which the loader links once every file is read.
#pragma once

#include "engine/data/json_reader.h"
#include "game/content/asset_cache.h"
#include "game/content/shadow_figure.h"

namespace game {

void ReadFigure(const engine::JsonReader& json, AssetCache& assets, ShadowFigure& figure);

}  // namespace game
