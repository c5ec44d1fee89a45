/*
 * Relays an animation event to another object: the registered handler takes the event's string,
 * and CallSendMessage sends it on as an operation name through the same registry.
 */
#include "game/effects/send_message_animation_event.h"

#include <string>

#include "engine/animation/animation_event.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace game {
namespace {

// Runs at static initialisation. The lambda adapts the event to the method by passing only its
// string parameter.
const bool kAnimationEventsRegistered = [] {
  engine::AnimationEventRegistry::Register<SendMessageAnimationEvent>(
      SendMessageAnimationEvent::CALL_SEND_MESSAGE,
      [](SendMessageAnimationEvent& self, const engine::AnimationEvent& event) {
        self.CallSendMessage(event.stringParameter);
      });
  return true;
}();

}  // namespace

// Keeps this file, and with it the registration above, in every program that uses the component.
void SendMessageAnimationEvent::Awake() { (void)kAnimationEventsRegistered; }

void SendMessageAnimationEvent::CallSendMessage(std::string_view message) {
  // Resolved from the Ref at every call, since the target may be destroyed between two events.
  const engine::GameObject* const receiver = target.get();
  if (receiver == nullptr) {
    engine::log::Error("SendMessageAnimationEvent '{0}': its target is not set or is gone; '{1}' goes nowhere",
                       gameObject().name(), message);
    return;
  }
  // Only the operation is filled in; the other fields keep their defaults, so the receiver gets no
  // parameters from the original event.
  engine::AnimationEvent call;
  call.operation = std::string(message);
  if (engine::AnimationEventRegistry::Send(*receiver, call) == 0)
    engine::log::Warning("SendMessageAnimationEvent '{0}': no component of '{1}' answers '{2}'", gameObject().name(),
                         receiver->name(), message);
}

}  // namespace game
