// HintButton: the light bulb beside the reset button. Each press shows the
// next step of the hint ladder the player has not yet bought for this
// figure, paid with coins at the step's price; while the player has too few
// coins, the press offers a rewarded video instead, and the step is bought
// when the video pays its reward. A step already bought is never charged
// again: the first press after the figure starts (a reset or a relaunch
// too) replays the highest step bought, for free, and once all three are
// bought every press replays the last. The first hint of the whole game is
// free. The price tag under the button says what the next press costs.
//
// The button takes presses only while the figure is in play, a video is not
// running for it and the ladder has something to show.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "game/hints/hint_settings.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class HintLadder;

class HintButton : public engine::Behaviour {
 public:
  enum class Payment : int { Free = 0, Coins = 1, Video = 2 };
  // What the next press does: shows `step`, paid by `payment` (`price` coins).
  struct Offer {
    int step = 1;
    Payment payment = Payment::Free;
    int price = 0;
  };

  // ---- Set by the scene -------------------------------------------------------
  engine::Button* button = nullptr;  // on the same object, taken (or added) on creation
  HintLadder* ladder = nullptr;
  engine::Text* priceLbl = nullptr;           // the tag's words: "Free", or the price
  engine::GameObject* coinIcon = nullptr;     // shown with a price in coins
  engine::GameObject* videoIcon = nullptr;    // shown when a video pays instead

  // The offer of the next press for the figure in play; `shownThisPlay` is
  // the highest step shown since the figure started.
  static Offer NextOffer(const std::string& figure, int shownThisPlay, int coins, const HintSettings& settings);
  Offer CurrentOffer() const;

  // The button's click handler.
  void OnClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Records `offer`'s step as bought and shows it.
  void Deliver(const Offer& offer, const std::string& figure);
  void ShowOffer(const Offer& offer);

  int shownThisPlay_ = 0;
  bool videoRunning_ = false;
};

}  // namespace game
