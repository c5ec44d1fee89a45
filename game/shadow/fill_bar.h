// FillBar: how far the player has come toward the next skin unlock, counted
// in levels played, as a bar with a percentage label. Each skin in turn takes
// its number of levels from unlockLevels (the last entry serves for all later
// skins); the bar shows the share of the current skin's levels played.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FillBar : public engine::Behaviour {
 public:
  // Which skin is being earned and the share of its levels played; index
  // −1 once every skin is behind the player.
  struct UnlockInfo {
    int index = -1;
    float fraction = 0.0f;
    friend bool operator==(const UnlockInfo&, const UnlockInfo&) = default;
  };

  // ---- Set by the scene ----------------------------------------------------
  // Levels to play for each successive skin unlock; must not be empty.
  std::vector<int> unlockLevels;
  engine::Image* fillImg = nullptr;  // the bar, a filled picture
  engine::Text* fillPrct = nullptr;  // the percentage label

  // The fill last set through fillAmount.
  float currentValue = 0.0f;

  float fillAmount() const { return currentValue; }
  // Fills the bar, records the value and labels it "{0}%" (halves round to even).
  void fillAmount(float value);
  // Animates fillAmount from currentValue to `value`, with the default easing.
  engine::Tween AnimateFillAmount(float value, float duration);

  // The skin being earned at the game manager's level counter; with
  // `complete`, the level being played counts as played.
  UnlockInfo GetUnlockInfo(bool complete) const;
  // Animates the bar over 1 s to the share that counts the level being
  // played; meant to be bound to an interface or animation event.
  void UpdateProgress();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
