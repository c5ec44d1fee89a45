#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Groups enabled on active objects: the canvases ask them, once per pass,
// which branches to leave out, rather than asking every object they walk.
std::vector<const CanvasGroup*>& LiveGroups() {
  static std::vector<const CanvasGroup*> groups;
  return groups;
}

bool LiesBelow(const Transform& inner, const Transform& outer) {
  for (const Transform* t = inner.parent(); t != nullptr; t = t->parent())
    if (t == &outer) return true;
  return false;
}

}  // namespace

CanvasGroup::~CanvasGroup() { std::erase(LiveGroups(), this); }

void CanvasGroup::OnEnable() { LiveGroups().push_back(this); }

void CanvasGroup::OnDisable() { std::erase(LiveGroups(), this); }

void CanvasGroup::alpha(float value) {
  if (std::isnan(value)) {
    log::Error("CanvasGroup '{0}': alpha must be a number; kept {1}", gameObject().name(), alpha_);
    return;
  }
  const bool showing = alpha_ <= 0.0f && value > 0.0f;
  alpha_ = std::clamp(value, 0.0f, 1.0f);
  // The canvases may have left the branch out while it was unseen.
  if (showing && isActiveAndEnabled()) Canvas::LayOutBranch(gameObject());
}

CanvasGroupEffect CanvasGroup::EffectOn(const GameObject& object) {
  CanvasGroupEffect effect;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    bool ignoresParents = false;
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      effect.alpha *= group->alpha_;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      ignoresParents = ignoresParents || group->ignoreParentGroups;
    }
    if (ignoresParents) break;
  }
  return effect;
}

std::vector<const GameObject*> CanvasGroup::UnseenBranches() {
  std::vector<const GameObject*> unseen;
  for (const CanvasGroup* group : LiveGroups()) {
    // A branch is unseen and untouchable through the group that completes
    // both: the lower of one that brings the alpha to 0 and one that lets
    // touches through. Each such group has one of the two itself.
    if (group->alpha_ > 0.0f && group->blocksRaycasts) continue;
    const GameObject& object = group->gameObject();
    if (std::find(unseen.begin(), unseen.end(), &object) != unseen.end()) continue;
    const CanvasGroupEffect effect = EffectOn(object);
    if (effect.alpha > 0.0f || effect.blocksRaycasts) continue;
    const bool standsApartInside = std::any_of(LiveGroups().begin(), LiveGroups().end(), [&](const CanvasGroup* g) {
      return g->ignoreParentGroups && LiesBelow(g->transform(), object.transform());
    });
    if (!standsApartInside) unseen.push_back(&object);
  }
  return unseen;
}

}  // namespace engine
