/*
 * Lets animation clips switch a chosen component by event name. The names are bound to the two
 * public methods during static initialisation, and both methods pass through Switch. The target is
 * held weakly and looked up at each event.
 */
#include "game/effects/enable_component_animation_event.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace game {
namespace {

// The lambda runs once, as this constant is initialised; its value serves only to give Awake
// something to refer to.
const bool kAnimationEventsRegistered = [] {
  engine::AnimationEventRegistry::Register<EnableComponentAnimationEvent>(
      EnableComponentAnimationEvent::SET_COMPONENT_ENABLED, &EnableComponentAnimationEvent::SetComponentEnabled);
  engine::AnimationEventRegistry::Register<EnableComponentAnimationEvent>(
      EnableComponentAnimationEvent::SET_COMPONENT_DISABLED, &EnableComponentAnimationEvent::SetComponentDisabled);
  return true;
}();

}  // namespace

// Keeps this file, and with it the registration above, in every program that uses the component.
void EnableComponentAnimationEvent::Awake() { (void)kAnimationEventsRegistered; }

void EnableComponentAnimationEvent::Switch(bool on) {
  engine::Behaviour* const switched = component.get();
  if (switched == nullptr) {
    // Logged at every such event, so a looping clip repeats the message.
    engine::log::Error("EnableComponentAnimationEvent '{0}': its component is not set or is gone", gameObject().name());
    return;
  }
  switched->enabled(on);
}

}  // namespace game
