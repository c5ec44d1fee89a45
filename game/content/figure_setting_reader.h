// Reading how a figure's arms start and the poses that solve it. Whatever a
// file leaves out takes the shared defaults of ShadowFigure (DEFAULT_*), side
// by side; only the hand control has no default, since it decides which
// circles the player gets.
#pragma once

#include "engine/data/json_reader.h"
#include "game/content/arm_initial_setting.h"
#include "game/content/figure_setting.h"

namespace game {

// The figure setting in `json` (the object under "figureSetting").
FigureSetting ReadFigureSetting(const engine::JsonReader& json);
// The arm initial setting in `json`, fields absent there taken from `defaults`.
ArmInitialSetting ReadArmInitialSetting(const engine::JsonReader& json, const ArmInitialSetting& defaults);

}  // namespace game
