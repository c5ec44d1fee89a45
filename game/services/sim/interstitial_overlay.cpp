/*
 * Shows an advert whose close button is held back for a set delay. The constructor builds the
 * poster, the button and the countdown, and Tick then switches between the last two from the time
 * passed since the overlay came up. The caller supplies the clock and must keep calling Tick for
 * the button to appear.
 */
#include "game/services/sim/interstitial_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/interface_building.h"
#include "game/services/sim/ad_close_button.h"

namespace game::sim {
namespace {

constexpr float kCountdownSize = 44.0f;
constexpr int kCountdownPixels = 64;
constexpr int kCountdownFontSize = 24;
constexpr engine::Color kCountdownShade{0.08f, 0.08f, 0.1f, 0.45f};

}  // namespace

// Members are initialised in the order the class declares them, so root_ must stay declared before
// poster_, which is built on its object.
InterstitialOverlay::InterstitialOverlay(engine::Transform& parent, const AdCreative& creative, double closeDelay,
                                         double now)
    : closeDelay_(closeDelay),
      shownAt_(now),
      root_("Interstitial", parent),
      poster_(root_.object(), creative) {
  closeButton_ = &BuildAdCloseButton("Close", root_.object().transform());

  // The countdown sits centred where the button will appear.
  countdown_ = &CreateElement("Close Countdown", root_.object().transform());
  // Half the difference in size is added to the margin, so the smaller disc shares the button's
  // centre.
  const float inset = AD_CLOSE_BUTTON_MARGIN + (AD_CLOSE_BUTTON_SIZE - kCountdownSize) * 0.5f;
  PinTo(*countdown_, engine::Vector2(1.0f), engine::Vector2(-inset), engine::Vector2(kCountdownSize));
  AddPicture(*countdown_, engine::SpriteFactory::Disc(kCountdownPixels), kCountdownShade);
  engine::GameObject& label = CreateElement("Seconds", countdown_->transform());
  StretchOverParent(label);
  countdownLabel_ =
      &AddLabel(label, "", kCountdownFontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);
  // Sets the first state at once, so the button and the countdown are not both visible before the
  // next tick.
  Tick(now);
}


// Rounds up, so the label never reads 0: with a delay of 3, at 0.2 seconds 2.8 are left and it
// says 3. At exactly 0 left, the button replaces it.
void InterstitialOverlay::Tick(double now) {
  const double left = closeDelay_ - (now - shownAt_);
  closeButton_->gameObject().SetActive(left <= 0.0);
  countdown_->SetActive(left > 0.0);
  if (left > 0.0) countdownLabel_->text = std::to_string(static_cast<int>(std::ceil(left)));
}

// Reads what the last Tick decided, not the clock.
bool InterstitialOverlay::canClose() const { return closeButton_->gameObject().activeSelf(); }

}  // namespace game::sim
