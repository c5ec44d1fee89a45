/*
 * Keeps one number in its range and mirrors it in a fill. Changes by code, by a new range or by
 * touch all end in Set, which rounds and clamps, stops if nothing changed, and updates the fill
 * before raising the event. A touch first becomes a local point, then a fraction of the track,
 * then a value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      value_(other.value_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      fillRect_(other.fillRect_) {}

void Slider::minValue(float value) {
  if (std::isnan(value)) {
    log::Error("Slider '{0}': minValue must be a number; kept {1}", gameObject().name(), minValue_);
    return;
  }
  // Stored before Set runs, because InRange clamps against the new end.
  minValue_ = value;
  Set(value_, true);
  UpdateFill();
}

void Slider::maxValue(float value) {
  if (std::isnan(value)) {
    log::Error("Slider '{0}': maxValue must be a number; kept {1}", gameObject().name(), maxValue_);
    return;
  }
  maxValue_ = value;
  Set(value_, true);
  // Needed even when Set finds the value unchanged: a value of 5 falls from half to a quarter of
  // the range as the maximum goes from 10 to 20.
  UpdateFill();
}

void Slider::wholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

void Slider::direction(Direction value) {
  direction_ = value;
  UpdateFill();
}

void Slider::value(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::normalizedValue(float fraction) {
  // Also holds for swapped ends: from 10 to 0, a fraction of 0.25 gives 7.5.
  value(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::fillRect(RectTransform* value) {
  fillRect_ = value;
  UpdateFill();
}

void Slider::RemapReferences(const ObjectRemap& remap) { fillRect_ = remap.Map(fillRect_.get()); }

void Slider::OnEnable() { UpdateFill(); }

void Slider::OnPointerDown(const PointerEventData& pointer) { SetFromPointer(pointer); }

void Slider::OnDrag(const PointerEventData& pointer) { SetFromPointer(pointer); }

void Slider::Set(float newValue, bool notify) {
  // NaN differs from every number, so it would pass the equality test below and be stored.
  if (std::isnan(newValue)) {
    log::Error("Slider '{0}': the value must be a number; kept {1}", gameObject().name(), value_);
    return;
  }
  const float kept = InRange(newValue);
  // Compared after rounding, so a drag within the same whole number raises nothing.
  if (kept == value_) return;
  value_ = kept;
  UpdateFill();
  if (notify) onValueChanged.Raise(value_);
}

float Slider::InRange(float candidate) const {
  // Rounding first and clamping last keeps the value in a range that holds
  // no whole number at all.
  const float rounded = wholeNumbers_ ? std::round(candidate) : candidate;
  // std::clamp needs its bounds in order, and minValue_ may be the larger. In a range of 0.2 to
  // 0.8 with whole numbers, 0.6 rounds to 1 and ends at 0.8.
  return std::clamp(rounded, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void Slider::UpdateFill() {
  RectTransform* const fill = fillRect_.get();
  if (fill == nullptr) return;
  const float fraction = normalizedValue();
  if (auto* image = fill->GetComponent<Image>(); image != nullptr && image->type == Image::Type::Filled) {
    image->fillAmount(fraction);
    return;
  }
  Vector2 anchorMin = fill->anchorMin();
  Vector2 anchorMax = fill->anchorMax();
  if (reversed()) {
    // A fraction of 0.25 spans 0.75 to 1, growing from the far end.
    anchorMin[axis()] = 1.0f - fraction;
    anchorMax[axis()] = 1.0f;
  } else {
    anchorMin[axis()] = 0.0f;
    anchorMax[axis()] = fraction;
  }
  fill->anchorMin(anchorMin);
  fill->anchorMax(anchorMax);
}

void Slider::SetFromPointer(const PointerEventData& pointer) {
  const RectTransform* area = &RectTransform::Of(gameObject());
  // The fill's parent is measured, since the fill's own rectangle can change with the value.
  if (const RectTransform* fill = fillRect_.get(); fill != nullptr && fill->transform().parent() != nullptr) {
    if (const auto* fillArea = fill->transform().parent()->gameObject().GetComponent<RectTransform>()) area = fillArea;
  }
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, pointer.position, pointer.camera);
  const Rect bounds = area->rect();
  const float length = bounds.size()[axis()];
  if (!local || length == 0.0f) return;
  // On a track 200 long starting at -100, a touch at 50 gives 0.75, or a value fraction of 0.25
  // when reversed.
  const float fraction = std::clamp(((*local)[axis()] - bounds.position()[axis()]) / length, 0.0f, 1.0f);
  normalizedValue(reversed() ? 1.0f - fraction : fraction);
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

}  // namespace engine
