// Button: raises onClick when a touch that went down on it is lifted over it
// again. A touch that began elsewhere and ends on it, one that slides off
// before it lifts, and one that is cancelled do not click; nor does anything
// while the button is not interactable (selectable.h).
#pragma once

#include "engine/events/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Button() = default;
  // A copy has the same settings and no listeners: listeners belong to
  // whoever subscribed them to the original.
  Button(const Button& other) : Selectable(other) {}

  Event<> onClick;

 protected:
  void OnPointerClick(const PointerEventData& pointer) override;
};

}  // namespace engine
