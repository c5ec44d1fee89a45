// CanvasGroup: fades, locks and lets touches through a whole branch of the
// interface at once.
//
// Groups nest: what reaches an element is the product of the alphas of the
// enabled groups on its object and above it, and it is interactable (and
// blocks hits) only when every one of them is. A group with
// ignoreParentGroups set ends the walk: the groups above it do not count.
// An element's drawn alpha is its colour's alpha times its groups' alpha.
//
// A branch whose groups bring the alpha to 0 and let touches through can be
// neither seen nor touched, so the canvases leave it out of their layout,
// drawing and hit tests (UnseenBranches). Its RectTransforms still read
// right; its Transforms keep their last place until it shows, and a group
// whose alpha rises from 0 lays its branch out at once, so a fade-in finds
// every Transform right in the frame it starts to show.
#pragma once

#include <vector>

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
  ~CanvasGroup() override;

  // Selectables below take presses (they are still hit when not).
  bool interactable = true;
  // Graphics below are hit targets; off, touches go through to what lies behind.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  // Clamped to [0, 1]; a value that is not a number is refused with an error.
  void alpha(float value);

  static CanvasGroupEffect EffectOn(const GameObject& object);
  // The active objects whose branch the groups make unseen and untouchable:
  // an alpha of 0 and no blocking. A branch with a group inside it that
  // ignores the groups above it is not among them, as that group may show.
  static std::vector<const GameObject*> UnseenBranches();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
