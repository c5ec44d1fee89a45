// AsyncEventHost: the component on which the routines of every raised
// asynchronous event run, so that a raiser that is disabled or destroyed does
// not cut its listeners short. It has no behaviour of its own.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class AsyncEventHost : public engine::Behaviour {};

}  // namespace game
