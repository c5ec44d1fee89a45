// The browser's keys as the engine's: by the character typed for letters and
// digits, by name for the rest, by place for the right-hand modifiers.
#include "engine/platform/web/web_key_map.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebKeyMapTest, EachDomKeyIsTheEngineKeyItNames) {
  struct Case {
    const char* key;
    const char* code;
    KeyCode expected;
  } const cases[] = {
      {"a", "KeyA", KeyCode::A},
      {"Z", "KeyZ", KeyCode::Z},             // with shift held
      {"q", "KeyA", KeyCode::Q},             // an AZERTY layout: the letter typed, not the place
      {"0", "Digit0", KeyCode::Alpha0},
      {"9", "Digit9", KeyCode::Alpha9},
      {"F1", "F1", KeyCode::F1},
      {"F12", "F12", KeyCode::F12},
      {"F13", "F13", KeyCode::None},
      {"F", "KeyF", KeyCode::F},
      {"Escape", "Escape", KeyCode::Escape},
      {" ", "Space", KeyCode::Space},
      {"Enter", "NumpadEnter", KeyCode::Return},
      {"ArrowLeft", "ArrowLeft", KeyCode::LeftArrow},
      {"Shift", "ShiftLeft", KeyCode::LeftShift},
      {"Shift", "ShiftRight", KeyCode::RightShift},
      {"Control", "ControlRight", KeyCode::RightControl},
      {"Alt", "AltRight", KeyCode::RightAlt},
      {"+", "NumpadAdd", KeyCode::KeypadPlus},
      {"-", "NumpadSubtract", KeyCode::KeypadMinus},
      {"-", "Minus", KeyCode::Minus},
      {"é", "Digit2", KeyCode::None},        // a character the engine has no key for
      {"Unidentified", "", KeyCode::None},
      {"", "", KeyCode::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyCodeFromDom(c.key, c.code), c.expected) << "key '" << c.key << "', code '" << c.code << "'";
}

}  // namespace
}  // namespace engine
