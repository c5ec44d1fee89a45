// Slider: a value between minValue and maxValue, shown by a fill that grows
// with it and set by dragging along it.
//
// The value is always kept in the range (between the two ends whichever is
// the larger) and rounded to a whole number when wholeNumbers is set; a
// change of the range pulls it back in. Each change raises onValueChanged
// with the new value; setting the value it already has raises nothing.
//
// The fill (fillRect) follows the value along the slider's direction: when
// its object holds a Filled image, that image's fill amount is set to the
// normalized value; otherwise the fill's anchors span that fraction of its
// parent, so with a zero sizeDelta it covers exactly the filled part.
//
// A press on the slider, and every move of that touch, sets the value from
// where the touch lies along the fill's parent (or the slider itself when it
// has no fill).
#pragma once

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  // A copy has the same settings and no listeners.
  Slider(const Slider& other);

  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  void minValue(float value);
  float maxValue() const { return maxValue_; }
  void maxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void wholeNumbers(bool value);
  Direction direction() const { return direction_; }
  void direction(Direction value);

  float value() const { return value_; }
  // A value that is not a number is refused with an error.
  void value(float newValue);
  void SetValueWithoutNotify(float newValue);
  // The value as a fraction of the range: 0 at minValue, 1 at maxValue (0
  // when the range is empty).
  float normalizedValue() const;
  void normalizedValue(float fraction);

  RectTransform* fillRect() const { return fillRect_.get(); }
  void fillRect(RectTransform* value);

  void RemapReferences(const ObjectRemap& remap) override;

 protected:
  void OnEnable() override;
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnDrag(const PointerEventData& pointer) override;

 private:
  void Set(float newValue, bool notify);
  float InRange(float candidate) const;
  void UpdateFill();
  void SetFromPointer(const PointerEventData& pointer);
  int axis() const;
  bool reversed() const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
};

}  // namespace engine
