// The keyboard keys of SDL as the engine's key codes. Letters and digits
// follow the key's label in the player's layout (SDL's key symbol), so the
// debug shortcuts read the letter printed on the key.
#pragma once

#include <cstdint>

#include "engine/input/key_code.h"

namespace engine {

// KeyCode::None for a key the engine does not read.
KeyCode KeyCodeFromSdl(std::int32_t sdlKeySymbol);

}  // namespace engine
