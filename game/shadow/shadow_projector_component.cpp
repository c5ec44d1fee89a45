#include "game/shadow/shadow_projector_component.h"

namespace game {

// Defined here so the class's virtual table lives in one object file.
ShadowProjectorComponent::~ShadowProjectorComponent() = default;

}  // namespace game
