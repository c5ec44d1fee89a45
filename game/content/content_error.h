// ContentError: one problem found while loading the content, told the way an
// author fixes it: which file (relative to the content root, e.g.
// "figures/cat_1.json"), which field in it, and what was expected. It is the
// engine's DataError under the name the content code speaks of.
#pragma once

#include "engine/data/data_error.h"

namespace game {

using ContentError = engine::DataError;

}  // namespace game
