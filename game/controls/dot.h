// Dot: one sub-level's dot in the row of a DotsContainer. It takes its two
// colours from the container above it when it is created.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {
class Image;
}

namespace game {

class Dot : public engine::Behaviour {
 public:
  engine::Color colorActive = engine::Color::white;    // copied from the container
  engine::Color colorInactive = engine::Color::white;  // copied likewise
  engine::Image* dotImg = nullptr;                     // the dot (set by the scene)
  engine::Image* backgroundImg = nullptr;              // the highlight behind the dot of the current sub-level

  // Shows or hides the highlight.
  void SetActive(bool active);
  // The active colour for a passed sub-level, the inactive one otherwise.
  void SetValidated(bool validated);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
