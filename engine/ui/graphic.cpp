/*
 * Ties a graphic to its rectangle and canvas and works out its final colour when asked, caching
 * nothing, so changes to groups or selectables show at the next call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

Color Graphic::drawColor() const {
  Color drawn = color;
  if (const Selectable* selectable = GetComponent<Selectable>(); selectable != nullptr && selectable->enabled())
    drawn = drawn * selectable->stateColor();
  // Only alpha is scaled: 0.8 under groups giving 0.5 draws at 0.4.
  drawn.a *= CanvasGroup::EffectOn(gameObject()).alpha;
  return drawn;
}

}  // namespace engine
