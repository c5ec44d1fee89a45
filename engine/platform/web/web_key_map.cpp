/*
 * Finds the key code for a DOM key event in a fixed order: the physical position first, then
 * letters and digits, then function keys, then the table of named keys. The first match wins, so
 * moving a step can change which code a key gets.
 */
#include "engine/platform/web/web_key_map.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Counts on KeyCode numbering A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

// Keys named by the DOM's `key`, whatever the layout.
constexpr std::array<std::pair<std::string_view, KeyCode>, 27> kNamedKeys{{
    {"Escape", KeyCode::Escape},       {" ", KeyCode::Space},
    {"Enter", KeyCode::Return},        {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},             {"Delete", KeyCode::Delete},
    {"Insert", KeyCode::Insert},       {"Home", KeyCode::Home},
    {"End", KeyCode::End},             {"PageUp", KeyCode::PageUp},
    {"PageDown", KeyCode::PageDown},   {"ArrowUp", KeyCode::UpArrow},
    {"ArrowDown", KeyCode::DownArrow}, {"ArrowLeft", KeyCode::LeftArrow},
    {"ArrowRight", KeyCode::RightArrow}, {"-", KeyCode::Minus},
    {"=", KeyCode::Equals},            {",", KeyCode::Comma},
    {".", KeyCode::Period},            {"/", KeyCode::Slash},
    {"`", KeyCode::BackQuote},         {"Shift", KeyCode::LeftShift},
    {"Control", KeyCode::LeftControl}, {"Alt", KeyCode::LeftAlt},
    {"+", KeyCode::KeypadPlus},        {"Add", KeyCode::KeypadPlus},
    {"Subtract", KeyCode::KeypadMinus},
}};

// Keys told apart by where they sit (`code`): the right-hand modifiers and
// the keypad's signs, which type the same `key` as their twins.
constexpr std::array<std::pair<std::string_view, KeyCode>, 5> kPlacedKeys{{
    {"ShiftRight", KeyCode::RightShift},
    {"ControlRight", KeyCode::RightControl},
    {"AltRight", KeyCode::RightAlt},
    {"NumpadAdd", KeyCode::KeypadPlus},
    {"NumpadSubtract", KeyCode::KeypadMinus},
}};

}  // namespace

KeyCode KeyCodeFromDom(std::string_view key, std::string_view code) {
  // Must come before the names: the right Shift also reports the key "Shift", which kNamedKeys
  // maps to LeftShift.
  for (const auto& [name, keyCode] : kPlacedKeys)
    if (code == name) return keyCode;
  if (key.size() == 1) {
    const char c = key.front();
    if (c >= 'a' && c <= 'z') return Offset(KeyCode::A, c - 'a');
    if (c >= 'A' && c <= 'Z') return Offset(KeyCode::A, c - 'A');
    if (c >= '0' && c <= '9') return Offset(KeyCode::Alpha0, c - '0');
  }
  // "F" alone was taken above as a letter. "F12" gives the digits "12", the number 12 and an
  // offset of 11 from F1; "F13" is out of range, and a name such as "Fn" fails at its second
  // character.
  if (key.size() >= 2 && key.size() <= 3 && key.front() == 'F') {
    const std::string_view digits = key.substr(1);
    int number = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return KeyCode::None;
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 12) return Offset(KeyCode::F1, number - 1);
    return KeyCode::None;
  }
  for (const auto& [name, keyCode] : kNamedKeys)
    if (key == name) return keyCode;
  // WebInput::QueueKey drops None, so an unknown key never reaches Input.
  return KeyCode::None;
}

}  // namespace engine
