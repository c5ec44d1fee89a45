/*
 * Shows one sub-level with two images: the tint of the dot tells whether it is passed, and the
 * background is switched on to mark it as current.
 */
#include "game/controls/dot.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "game/controls/dots_container.h"

namespace game {

void Dot::Awake() {
  // A missing image is only logged, since both setters check for null; with both missing, the
  // message names dotImg alone.
  if (dotImg == nullptr || backgroundImg == nullptr)
    engine::log::Error("Dot '{0}': {1} is not set; the dot cannot show its sub-level", gameObject().name(),
                       dotImg == nullptr ? "dotImg" : "backgroundImg");
  const DotsContainer* container = GetComponentInParent<DotsContainer>(true);
  if (container == nullptr) {
    engine::log::Warning("Dot '{0}': no DotsContainer above it; it keeps its own colours", gameObject().name());
    return;
  }
  // Copied once, so a later change to the container's colours does not reach this dot.
  colorActive = container->colorActive;
  colorInactive = container->colorInactive;
}

void Dot::Start() { SetActive(false); }

void Dot::SetActive(bool active) {
  if (backgroundImg != nullptr) backgroundImg->enabled(active);
}

void Dot::SetValidated(bool validated) {
  if (dotImg != nullptr) dotImg->color = validated ? colorActive : colorInactive;
}

}  // namespace game
