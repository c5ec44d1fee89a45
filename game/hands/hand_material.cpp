/*
 * Puts a hand skin's material on the renderer of its own object; a skin of another kind or a
 * missing renderer is logged and changes nothing.
 */
#include "game/hands/hand_material.h"

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/log/log.h"
#include "game/skins/skin.h"

namespace game {

engine::MeshRenderer* HandMaterial::renderer() {
  // A lookup that finds nothing leaves the field null, so the next call searches again.
  if (_renderer == nullptr) _renderer = GetComponent<engine::MeshRenderer>();
  return _renderer;
}

void HandMaterial::Apply(const Skin& skin) {
  const auto* handSkin = dynamic_cast<const SkinHand*>(&skin);
  if (handSkin == nullptr) {
    engine::log::Error("HandMaterial '{0}': skin '{1}' is not a hand skin; the hand keeps its material",
                       gameObject().name(), skin.id);
    return;
  }
  engine::MeshRenderer* target = renderer();
  if (target == nullptr) {
    engine::log::Error("HandMaterial '{0}': no MeshRenderer on its object to put skin '{1}' on", gameObject().name(),
                       skin.id);
    return;
  }
  target->sharedMaterial = handSkin->handMaterial;
}

}  // namespace game
