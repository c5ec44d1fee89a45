// EnableComponentAnimationEvent: a component switched on or off at a moment
// of an animation clip (the events "SetComponentEnabled" and
// "SetComponentDisabled") — a lamp's light going out and coming back.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class EnableComponentAnimationEvent : public engine::Behaviour {
 public:
  static constexpr const char* SET_COMPONENT_ENABLED = "SetComponentEnabled";
  static constexpr const char* SET_COMPONENT_DISABLED = "SetComponentDisabled";

  engine::Ref<engine::Behaviour> component;  // set by the scene

  void SetComponentEnabled() { Switch(true); }
  void SetComponentDisabled() { Switch(false); }

 protected:
  void Awake() override;

 private:
  void Switch(bool on);
};

}  // namespace game
