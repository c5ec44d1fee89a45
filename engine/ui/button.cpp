/*
 * Passes a pointer click on to the listeners of onClick.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& pointer) {
  (void)pointer;
  onClick.Raise();
}

}  // namespace engine
