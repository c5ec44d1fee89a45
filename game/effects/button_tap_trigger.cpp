/*
 * Links a button's click to its animator's trigger, provided both sit on the same object.
 */
#include "game/effects/button_tap_trigger.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"

namespace game {

void ButtonTapTrigger::Awake() {
  animator_ = GetComponent<engine::Animator>();
  engine::Button* const button = GetComponent<engine::Button>();
  if (animator_ == nullptr || button == nullptr) {
    engine::log::Error("ButtonTapTrigger '{0}': needs a Button and an Animator on its object; a tap plays nothing",
                       gameObject().name());
    // Leaving before the subscription means the click handler can use animator_ without a null
    // test.
    return;
  }
  // The button's listener holds a weak reference, so a click after this component is gone does
  // nothing.
  const engine::Ref<ButtonTapTrigger> self(this);
  button->onClick.Subscribe([self] {
    if (self) self->animator_->SetTrigger(TAPPED);
  });
}

}  // namespace game
