/*
 * Turns an SDL key symbol into a KeyCode, by arithmetic for letters, digits and function keys and
 * by a switch for the rest. No state is kept, so a key's press and release give the same code as
 * long as the symbol is the same.
 */
#include "engine/platform/sdl/sdl_key_map.h"

#include <SDL2/SDL_keycode.h>

namespace engine {
namespace {

// Works only while KeyCode lists A to Z, Alpha0 to Alpha9 and F1 to F12 each in order and without
// gaps; a value inserted into a run would shift the keys after it.
KeyCode Offset(KeyCode first, std::int32_t steps) {
  return static_cast<KeyCode>(static_cast<std::int32_t>(first) + steps);
}

}  // namespace

KeyCode KeyCodeFromSdl(std::int32_t sdlKeySymbol) {
  // SDLK_c lies 2 past SDLK_a, so it becomes the code 2 past KeyCode::A.
  if (sdlKeySymbol >= SDLK_a && sdlKeySymbol <= SDLK_z) return Offset(KeyCode::A, sdlKeySymbol - SDLK_a);
  if (sdlKeySymbol >= SDLK_0 && sdlKeySymbol <= SDLK_9) return Offset(KeyCode::Alpha0, sdlKeySymbol - SDLK_0);
  // The run stops at F12 because SDL's symbols for F13 and up do not follow on from it.
  if (sdlKeySymbol >= SDLK_F1 && sdlKeySymbol <= SDLK_F12) return Offset(KeyCode::F1, sdlKeySymbol - SDLK_F1);
  switch (sdlKeySymbol) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    // Both Enter keys share one code, while the keypad's plus and minus below keep codes of their
    // own.
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    default: return KeyCode::None;
  }
}

}  // namespace engine
