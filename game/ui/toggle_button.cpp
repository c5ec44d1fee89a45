/*
 * Links a button's clicks to a two-state value that the subclass holds, with optional storage
 * under a key. Loading happens in Start, and each path that changes the value by a click or a load
 * ends in a redraw.
 */
#include "game/ui/toggle_button.h"

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/bool_to_int_extensions.h"

namespace game {

void ToggleButton::Awake() {
  // Without a button nothing is bound, but the state is still loaded and drawn.
  if (!HasButton()) return;
  // In this order, a click toggles, sounds, then redraws.
  BindToClick([this] { OnToggle(); });
  BindClickSound();
  BindToClick([this] { OnRefresh(); });
}

void ToggleButton::OnEnable() { OnRefresh(); }

void ToggleButton::Start() { Init(); }

void ToggleButton::Init() {
  if (!_key.empty()) {
    // The default counts only while nothing is stored under the key. SetValue rather than
    // WriteValue, so loading does not store the default.
    const int stored = engine::StoredSettings::GetInt(_key, BoolToIntExtensions::ToInt(_defaultValue));
    SetValue(BoolToIntExtensions::ToBool(stored));
  }
  OnRefresh();
}

void ToggleButton::WriteValue(bool value) {
  SetValue(value);
  if (!_key.empty()) engine::StoredSettings::SetInt(_key, BoolToIntExtensions::ToInt(value));
}

void ToggleButton::OnToggle() { WriteValue(!GetValue()); }

void ToggleButton::OnRefresh() {
  const bool on = GetValue();
  if (_image != nullptr) _image->sprite = on ? _onSprite : _offSprite;
  if (_text != nullptr) _text->text = on ? _onTextId : _offTextId;
}

void ToggleButton::RemapReferences(const engine::ObjectRemap& remap) {
  ButtonController::RemapReferences(remap);
  _image = remap.Map(_image);
  _text = remap.Map(_text);
}

}  // namespace game
