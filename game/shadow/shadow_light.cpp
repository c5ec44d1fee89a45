#include "game/shadow/shadow_light.h"

namespace game {

// Defined here so the class's virtual table lives in one object file.
ShadowLight::~ShadowLight() = default;

}  // namespace game
