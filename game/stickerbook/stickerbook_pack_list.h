// StickerbookPackList: marks the object that holds the sticker book's pack
// pages.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class StickerbookPackList : public engine::Behaviour {};

}  // namespace game
