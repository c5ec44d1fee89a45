// The browser's keyboard keys as the engine's key codes. Letters and digits
// follow the character the key types in the player's layout (the DOM event's
// `key`), as the desktop follows the key's label, so the debug shortcuts read
// the letter printed on the key.
#pragma once

#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

// KeyCode::None for a key the engine does not read. `key` is the DOM's
// KeyboardEvent.key ("a", "Escape", "ArrowUp"); `code` its KeyboardEvent.code
// ("KeyA", "ShiftLeft"), which tells the left and right modifiers apart.
KeyCode KeyCodeFromDom(std::string_view key, std::string_view code);

}  // namespace engine
