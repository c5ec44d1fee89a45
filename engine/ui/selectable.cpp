/*
 * Works out the state afresh at each query from the object's own flags, its canvas groups and the
 * event system, so there is no stored state to keep in step.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Selectable::Awake() { RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

Selectable::State Selectable::currentState() const {
  // Tested before the press, so a selectable locked while held shows as disabled.
  if (!IsInteractable()) return State::Disabled;
  return EventSystem::IsPressed(*this) ? State::Pressed : State::Normal;
}

Color Selectable::stateColor() const {
  switch (currentState()) {
    case State::Normal:
      return colors.normalColor;
    case State::Pressed:
      return colors.pressedColor;
    case State::Disabled:
      return colors.disabledColor;
  }
  return colors.normalColor;
}

}  // namespace engine
