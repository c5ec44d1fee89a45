/*
 * On waking it takes its renderer and subscribes to the skin manager; each selection then passes
 * through the checks in the handler before the material is replaced. A null skin ends the handler
 * silently, while a wrong kind of skin or a missing renderer is logged.
 */
#include "game/hands/hand_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/log/log.h"
#include "game/hands/hand_material.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"

namespace game {

void HandRenderer::OnSkinSelected(const Skin* skin) {
  if (skin == nullptr) return;
  // One applier per renderer: where a HandMaterial dresses it, it alone does.
  if (GetComponent<HandMaterial>() != nullptr) return;
  const auto* handSkin = dynamic_cast<const SkinHand*>(skin);
  if (handSkin == nullptr) {
    engine::log::Error("HandRenderer '{0}': skin '{1}' is not a hand skin; the hand keeps its material",
                       gameObject().name(), skin->id);
    return;
  }
  if (renderer == nullptr) {
    engine::log::Error("HandRenderer '{0}': no MeshRenderer on its object to put skin '{1}' on", gameObject().name(),
                       skin->id);
    return;
  }
  renderer->sharedMaterial = handSkin->handMaterial;
}

void HandRenderer::Awake() {
  // Taken before subscribing, so the first selection already finds the field filled in.
  renderer = GetComponent<engine::MeshRenderer>();
  SkinManager* skins = SkinManager::instance();
  // With no skin manager there is nothing to follow, and the renderer keeps its material.
  if (skins == nullptr) return;
  const engine::Ref<HandRenderer> self(this);
  skins->OnSkinSelected.Subscribe([self](const Skin* skin) {
    if (self) self->OnSkinSelected(skin);
  });
}

}  // namespace game
