// Selectable: the base of the interface objects a touch works (buttons,
// sliders). The event system (event_system.h) presses the selectable on or
// above the topmost hit target under a touch that begins, drags it while the
// touch moves and releases it when the touch ends.
//
// It takes touches only while it is interactable, enabled on an active
// object, and every canvas group above it is interactable. Its graphics are
// still hit targets when it is not, so a locked button keeps touches from
// reaching what lies behind it. The graphics on its own object are tinted by
// its state (colors).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

// The tint of each state; the graphic's own colour is multiplied by it.
struct ColorBlock {
  Color normalColor = Color::white;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour {
 public:
  enum class State { Normal, Pressed, Disabled };

  bool interactable = true;
  ColorBlock colors;

  bool IsInteractable() const;
  State currentState() const;
  Color stateColor() const;

 protected:
  friend class EventSystem;

  Selectable() = default;
  Selectable(const Selectable& other) = default;

  void Awake() override;

  // Called by the event system, only while interactable.
  virtual void OnPointerDown(const PointerEventData& pointer) { (void)pointer; }
  virtual void OnDrag(const PointerEventData& pointer) { (void)pointer; }
  // A press that went down here was lifted over this selectable again.
  virtual void OnPointerClick(const PointerEventData& pointer) { (void)pointer; }
};

}  // namespace engine
