// CanvasGroup: fades, locks and lets touches through a whole branch of the
// interface at once.
//
// Groups nest: what reaches an element is the product of the alphas of the
// enabled groups on its object and above it, and it is interactable (and
// blocks hits) only when every one of them is. A group with
// ignoreParentGroups set ends the walk: the groups above it do not count.
// An element's drawn alpha is its colour's alpha times its groups' alpha.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class GameObject;

// What the groups on an object and above it make of it.
struct CanvasGroupEffect {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup : public Behaviour {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup& other) = default;

  // Selectables below take presses (they are still hit when not).
  bool interactable = true;
  // Graphics below are hit targets; off, touches go through to what lies behind.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  // Clamped to [0, 1]; a value that is not a number is refused with an error.
  void alpha(float value);

  static CanvasGroupEffect EffectOn(const GameObject& object);

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
