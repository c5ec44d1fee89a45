// ConsentWindow: the publisher's consent window as the desktop plug-in shows
// it, over the middle of the screen: a few lines on personalised ads and the
// player's data, and the two answers, "Refuse" and "Accept", side by side.
#pragma once

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game::sim {

struct ConsentWindow {
  engine::GameObject& object;
  engine::Button& acceptButton;
  engine::Button& refuseButton;

  // Builds the window under `parent`, a full-screen element of a canvas.
  static ConsentWindow Build(engine::Transform& parent);
};

}  // namespace game::sim
