#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

void CanvasGroup::alpha(float value) {
  if (std::isnan(value)) {
    log::Error("CanvasGroup '{0}': alpha must be a number; kept {1}", gameObject().name(), alpha_);
    return;
  }
  alpha_ = std::clamp(value, 0.0f, 1.0f);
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

}  // namespace engine
