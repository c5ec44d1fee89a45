/*
 * Wires a sound to a button's click event. Awake checks the button, then subscribes the sound
 * through BindToClick, which ties the handler to this controller's life. Click raises that same
 * event, so a click made from code sounds too.
 */
#include "game/ui/button_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "game/sound/sound_manager.h"

namespace game {

void ButtonController::Awake() {
  if (HasButton()) BindClickSound();
}

void ButtonController::Click() {
  if (HasButton()) _button->onClick.Raise();
}

void ButtonController::RemapReferences(const engine::ObjectRemap& remap) { _button = remap.Map(_button); }

bool ButtonController::HasButton() const {
  if (_button != nullptr) return true;
  engine::log::Error("The button controller on \"{0}\" has no button to listen to", gameObject().name());
  return false;
}

// Uses `_button` unchecked, so call HasButton first, as Awake does; each call adds one more
// handler.
void ButtonController::BindToClick(std::function<void()> handler) {
  // The button may outlive this controller: a handler left behind does nothing.
  _button->onClick.Subscribe([alive = engine::Ref<ButtonController>(this), run = std::move(handler)] {
    if (alive) run();
  });
}

void ButtonController::BindClickSound() {
  BindToClick([this] { PlayClickSound(); });
}

void ButtonController::PlayClickSound() const {
  if (SoundManager* const sounds = SoundManager::instance()) sounds->PlaySfx(_soundName, true, 1.0f, false);
}

}  // namespace game
