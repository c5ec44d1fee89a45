// The close button of the full-screen ads: a shaded disc with a white cross
// in the top right corner, where players look for it.
#pragma once

#include <string>

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game::sim {

// Its side, and its distance from the top right corner, in canvas units.
inline constexpr float AD_CLOSE_BUTTON_SIZE = 64.0f;
inline constexpr float AD_CLOSE_BUTTON_MARGIN = 20.0f;

engine::Button& BuildAdCloseButton(const std::string& name, engine::Transform& parent);

}  // namespace game::sim
