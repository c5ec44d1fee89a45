// ButtonTapTrigger: a tap on the button of its object sets the trigger
// "Tapped" on the object's animator, whose clips then play the tap.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class ButtonTapTrigger : public engine::Behaviour {
 public:
  static constexpr const char* TAPPED = "Tapped";

 protected:
  void Awake() override;

 private:
  engine::Animator* animator_ = nullptr;
};

}  // namespace game
