/*
 * Builds ready-made tweens for interface components. Each shortcut wraps one property's read and
 * write in a getter and a setter, hands them to To, and passes the new tween through BoundTo. The
 * lambdas hold a raw pointer to the component, so they rely on the link to end the tween once the
 * component is gone. The start value is read when the tween starts, not when the shortcut is
 * called.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

// Every shortcut belongs to its component: found by it, and gone with it.
Tween BoundTo(Component& component, Tween tween) { return tween.SetTarget(&component).SetLink(component); }

}  // namespace

Tween Tweens::AnchorPos(RectTransform& rectTransform, const Vector2& endValue, float duration) {
  RectTransform* const r = &rectTransform;
  return BoundTo(rectTransform, To<Vector2>([r] { return r->anchoredPosition(); },
                                            [r](Vector2 v) { r->anchoredPosition(v); }, endValue, duration));
}

Tween Tweens::Size(RectTransform& rectTransform, const Vector2& endValue, float duration) {
  RectTransform* const r = &rectTransform;
  return BoundTo(rectTransform,
                 To<Vector2>([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->sizeDelta(v); }, endValue, duration));
}

Tween Tweens::Color(Graphic& graphic, const ::engine::Color& endValue, float duration) {
  Graphic* const g = &graphic;
  // Alpha is written along with the other channels, so if a Fade runs on the same graphic, the one
  // advanced later in the frame wins.
  return BoundTo(graphic, To<::engine::Color>([g] { return g->color; }, [g](::engine::Color c) { g->color = c; },
                                              endValue, duration));
}

Tween Tweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* const g = &graphic;
  return BoundTo(graphic, To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration));
}

Tween Tweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* const g = &group;
  return BoundTo(group, To<float>([g] { return g->alpha(); }, [g](float a) { g->alpha(a); }, endAlpha, duration));
}

Tween Tweens::Value(Slider& slider, float endValue, float duration) {
  Slider* const s = &slider;
  // From 20 to an endValue of 100, eased progress 0.5 writes 20 + 80 * 0.5 = 60.
  return BoundTo(slider, To<float>([s] { return s->value(); }, [s](float v) { s->value(v); }, endValue, duration));
}

Tween Tweens::FillAmount(Image& image, float endValue, float duration) {
  Image* const i = &image;
  return BoundTo(image,
                 To<float>([i] { return i->fillAmount(); }, [i](float v) { i->fillAmount(v); }, endValue, duration));
}

}  // namespace engine
