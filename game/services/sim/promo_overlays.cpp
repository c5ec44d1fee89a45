/*
 * Builds one object that owns the plug-in and mirrors its state on screen each frame. Taps go from
 * the buttons to the plug-in, and the elements change only when ShowWhatThePluginShows next reads
 * that state back. Build has to run before the first Update, which uses the element pointers
 * without a check.
 */
#include "game/services/sim/promo_overlays.h"

#include <optional>
#include <utility>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui/interface_building.h"
#include "game/services/orvell_promo.h"
#include "game/services/sim/consent_window.h"
#include "game/services/sim/promo_consent_memory.h"
#include "game/services/sim/promotion_card.h"

namespace game::sim {
namespace {

// The game beneath darkens, as it does under a phone's dialogs.
constexpr engine::Color kMask{0.0f, 0.0f, 0.0f, 0.55f};

}  // namespace

PromoOverlays& PromoOverlays::Create(const PromoPluginSettings& settings) {
  if (PromoOverlays* made = engine::FindObjectOfType<PromoOverlays>(true)) return *made;
  const PromoPluginSettings recalled = PromoConsentMemory::Recall(settings);
  engine::GameObject& object = engine::GameObject::Create(OBJECT_NAME);
  // Kept before anything is added, so that everything wakes at once even
  // while a scene is being built.
  engine::SceneManager::DontDestroyOnLoad(object);
  engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
  canvas.sortingOrder = SORTING_ORDER;
  PromoOverlays& overlays = object.AddComponent<PromoOverlays>(std::make_unique<ThreadedPromoPlugin>(recalled));
  overlays.Build(canvas);
  // The clock is set before the plug-in is installed, so a request made ahead of the first Update
  // already finds the engine's present time.
  overlays.plugin_->AdvanceClock(engine::Time::realtimeSinceStartup());
  orvell::OrvellPromo::UseNativePlugin(overlays.plugin_.get());
  return overlays;
}

PromoOverlays::PromoOverlays(std::unique_ptr<ThreadedPromoPlugin> plugin) : plugin_(std::move(plugin)) {}

// The order of building sets what lies over what: mask, then card, then window, as later siblings
// are drawn over earlier ones.
void PromoOverlays::Build(engine::Canvas& canvas) {
  canvas_ = &canvas;
  engine::Transform& root = canvas.transform();
  engine::GameObject& mask = CreateElement("Mask", root);
  StretchOverParent(mask);
  AddPicture(mask, nullptr, kMask).raycastTarget = true;

  const PromotionCard card = PromotionCard::Build(root);
  card_ = &card.object;
  closeButton_ = &card.closeButton;
  closeButton_->onClick.Subscribe([plugin = plugin_.get()] { plugin->CloseCard(); });

  const ConsentWindow window = ConsentWindow::Build(root);
  window_ = &window.object;
  acceptButton_ = &window.acceptButton;
  refuseButton_ = &window.refuseButton;
  acceptButton_->onClick.Subscribe([plugin = plugin_.get()] { plugin->AnswerConsent(true); });
  refuseButton_->onClick.Subscribe([plugin = plugin_.get()] { plugin->AnswerConsent(false); });
  ShowWhatThePluginShows();
}

PromoOverlays::Showing PromoOverlays::showing() const {
  if (window_->activeSelf()) return Showing::ConsentWindow;
  if (card_->activeSelf()) return Showing::PromotionCard;
  return Showing::Nothing;
}

void PromoOverlays::Update() {
  // Read from the element, not from the plug-in: a tap may have been answered since the last
  // frame, while the element stays active until ShowWhatThePluginShows runs. Comparing before and
  // after catches the moment the window goes.
  const bool windowWasUp = window_->activeSelf();
  plugin_->AdvanceClock(engine::Time::realtimeSinceStartup());
  ShowWhatThePluginShows();
  // The window goes only with the player's answer, and every answer is kept.
  const std::optional<bool> consent = plugin_->consentAnswer();
  if (windowWasUp && !window_->activeSelf() && consent) PromoConsentMemory::Remember(*consent);
}

void PromoOverlays::ShowWhatThePluginShows() {
  const bool card = plugin_->cardShowing();
  const bool window = plugin_->consentWindowShowing();
  if (card_->activeSelf() != card) card_->SetActive(card);
  if (window_->activeSelf() != window) window_->SetActive(window);
  // The mask is not switched by itself: with neither overlay up the whole canvas is turned off,
  // and touches reach the game again.
  canvas_->enabled(card || window);
}

}  // namespace game::sim
