// PromotionCard: the publisher's cross-promotion card as the desktop plug-in
// shows it, over the middle of the screen: a picture of "Lantern Drift",
// another game of the publisher's, drawn by code, its name and a line about
// it, and a round close button on the card's corner.
#pragma once

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game::sim {

struct PromotionCard {
  engine::GameObject& object;
  engine::Button& closeButton;

  static constexpr const char* GAME_NAME = "Lantern Drift";

  // Builds the card under `parent`, a full-screen element of a canvas.
  static PromotionCard Build(engine::Transform& parent);
};

}  // namespace game::sim
