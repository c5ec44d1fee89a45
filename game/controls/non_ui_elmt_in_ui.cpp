/*
 * Compares the canvas group's alpha with zero every frame and switches the first child on or off
 * to match.
 */
#include "game/controls/non_ui_elmt_in_ui.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"

namespace game {

void NonUIElmtInUI::Awake() {
  group_ = GetComponentInParent<engine::CanvasGroup>(true);
  // A child is switched rather than this object, whose Update has to keep running to show the
  // content again.
  if (transform().childCount() > 0) container_ = &transform().GetChild(0).gameObject();
  if (!group_ || !container_) {
    engine::log::Error("NonUIElmtInUI '{0}': {1}; its content will not follow the panel's fade", gameObject().name(),
                       !group_ ? "no canvas group on it or above it" : "it has no child to show and hide");
  }
}

void NonUIElmtInUI::Update() {
  if (!group_ || !container_) return;
  // An alpha of 0.01 still counts as visible; the content goes only at zero.
  const bool visible = group_->alpha() > 0.0f;
  // Only a change is applied: activating wakes what it reaches, every time.
  if (container_->activeSelf() != visible) container_->SetActive(visible);
}

}  // namespace game
