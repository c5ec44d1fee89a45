/*
 * Looks for an overlay on each update and answers it with a simulated touch on its button. Update
 * picks the button and the counter to raise, then hands both to Tap, which holds tapping_ until it
 * ends so that no second tap starts meanwhile. OverlayUp reads the same two objects but changes
 * nothing.
 */
#include "game/scenes/autoplay_overlay_answerer.h"

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/services/sim/promo_overlays.h"
#include "game/services/sim/simulated_ad_network.h"

namespace game::scenes {

using sim::PromoOverlays;
using sim::SimulatedAdNetwork;

AutoplayOverlayAnswerer& AutoplayOverlayAnswerer::Create() {
  engine::GameObject& object = engine::GameObject::Create("AutoplayOverlayAnswerer");
  engine::SceneManager::DontDestroyOnLoad(object);
  return object.AddComponent<AutoplayOverlayAnswerer>();
}

// An ad counts as up even while it cannot be closed yet, so this can stay true over many frames.
bool AutoplayOverlayAnswerer::OverlayUp() {
  const PromoOverlays* promo = engine::FindObjectOfType<PromoOverlays>();
  if (promo != nullptr && promo->showing() != PromoOverlays::Showing::Nothing) return true;
  const SimulatedAdNetwork* ads = engine::FindObjectOfType<SimulatedAdNetwork>();
  return ads != nullptr && ads->showing() != SimulatedAdNetwork::Showing::None;
}

void AutoplayOverlayAnswerer::Update() {
  if (tapping_) return;
  if (const PromoOverlays* promo = engine::FindObjectOfType<PromoOverlays>()) {
    switch (promo->showing()) {
      case PromoOverlays::Showing::ConsentWindow:
        StartCoroutine(Tap(promo->acceptButton(), consentsAnswered_));
        return;
      case PromoOverlays::Showing::PromotionCard:
        StartCoroutine(Tap(promo->closeButton(), promotionsClosed_));
        return;
      case PromoOverlays::Showing::Nothing:
        break;
    }
  }
  const SimulatedAdNetwork* ads = engine::FindObjectOfType<SimulatedAdNetwork>();
  // An ad that cannot be closed yet is simply asked again on the next update.
  if (ads == nullptr || ads->closeButton() == nullptr || !ads->canClose()) return;
  switch (ads->showing()) {
    case SimulatedAdNetwork::Showing::Interstitial:
      StartCoroutine(Tap(*ads->closeButton(), interstitialsClosed_));
      return;
    case SimulatedAdNetwork::Showing::RewardedVideo:
      // A closable video that has not reached its end is left running.
      if (ads->videoWatchedToEnd()) StartCoroutine(Tap(*ads->closeButton(), videosWatched_));
      return;
    case SimulatedAdNetwork::Showing::None:
      return;
  }
}

// The button is read only before the first wait, so its overlay may go once tapped; the counter is
// a member, raised after the last wait.
engine::Routine AutoplayOverlayAnswerer::Tap(const engine::Button& button, int& counter) {
  tapping_ = true;
  // The overlays lie on screen-space canvases: their corners are screen pixels.
  const auto corners = engine::RectTransform::Of(button.gameObject()).GetWorldCorners();
  // Opposite corners average to the middle: (100, 40) and (180, 80) give (140, 60).
  const engine::Vector2 centre((corners[0] + corners[2]) * 0.5f);
  engine::Input::PressTouch(TOUCH_ID, centre);
  co_await engine::NextFrame{};
  engine::Input::ReleaseTouch(TOUCH_ID);
  co_await engine::NextFrame{};
  // The overlay goes on the frame after the click: look again only then.
  co_await engine::NextFrame{};
  ++counter;
  tapping_ = false;
}

}  // namespace game::scenes
