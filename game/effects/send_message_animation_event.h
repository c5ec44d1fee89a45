// SendMessageAnimationEvent: an animation clip's event "CallSendMessage",
// whose string names an operation, calls that operation on every component
// of `target` that answers it (the operations animation events may call,
// engine::AnimationEventRegistry) — one clip reaching into another object.
#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class SendMessageAnimationEvent : public engine::Behaviour {
 public:
  static constexpr const char* CALL_SEND_MESSAGE = "CallSendMessage";

  engine::Ref<engine::GameObject> target;  // set by the scene

  // Warns when no component of the target answers `message`.
  void CallSendMessage(std::string_view message);

 protected:
  void Awake() override;
};

}  // namespace game
