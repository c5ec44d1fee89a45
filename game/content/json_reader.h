// The engine's JsonReader under the names game code first knew it by, for the
// files that still include this header; new code includes
// engine/data/json_reader.h and says engine::JsonReader and
// engine::FieldPresence.
#pragma once

#include "engine/data/json_reader.h"
#include "game/content/content_error.h"

namespace game {

using JsonReader = engine::JsonReader;
using Presence = engine::FieldPresence;

}  // namespace game
