// FillBoxScreen: a placeholder the scene's layout keeps; it does nothing.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class FillBoxScreen : public engine::Behaviour {};

}  // namespace game
