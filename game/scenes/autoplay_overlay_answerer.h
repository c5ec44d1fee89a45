// AutoplayOverlayAnswerer: the autoplay bot's hand for what comes up over the
// game, on an object kept across scene loads from the start scene on. It taps
// like a player (a press and a release at a button's centre):
//   the consent window     "Accept";
//   the promotion card     its close button;
//   an interstitial        its close button, once it can be closed;
//   a rewarded video       its close button, once the video has run to its
//                          end, so the game's offer is paid.
// The bot waits while any of them is up (OverlayUp) before it drags a circle.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Button;
}

namespace game::scenes {

class AutoplayOverlayAnswerer : public engine::Behaviour {
 public:
  // A finger of its own, apart from the bot's dragging one.
  static constexpr int TOUCH_ID = 2;

  // The run's answerer, made once, on a root object kept across scene loads.
  static AutoplayOverlayAnswerer& Create();
  // Whether an overlay that takes the game's touches is up now.
  static bool OverlayUp();

  int consentsAnswered() const { return consentsAnswered_; }
  int promotionsClosed() const { return promotionsClosed_; }
  int interstitialsClosed() const { return interstitialsClosed_; }
  int videosWatched() const { return videosWatched_; }

 protected:
  void Update() override;

 private:
  engine::Routine Tap(const engine::Button& button, int& counter);

  bool tapping_ = false;
  int consentsAnswered_ = 0;
  int promotionsClosed_ = 0;
  int interstitialsClosed_ = 0;
  int videosWatched_ = 0;
};

}  // namespace game::scenes
