/*
 * Works out what the next hint costs and carries out the press that buys it. NextOffer decides
 * step and payment from the ledger, the coins and the steps shown since the figure began; Update
 * displays that offer each frame, and OnClick works it out again before acting on it. Each kind of
 * payment ends in Deliver, at once for free and coin steps and after the video closes for the
 * third.
 */
#include "game/hints/hint_button.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/hints/hint_ladder.h"
#include "game/hints/hint_ledger.h"
#include "game/persistence/stats_manager.h"
#include "game/services/ads_manager.h"

namespace game {
namespace {

const ShadowFigure* CurrentFigure() {
  const GameManager* manager = GameManager::instance();
  return manager != nullptr ? manager->currentFigure : nullptr;
}

int Coins() {
  const StatsManager* stats = StatsManager::instance();
  return stats != nullptr ? stats->currency() : 0;
}

}  // namespace

void HintButton::Awake() {
  if (button == nullptr) button = GetComponent<engine::Button>();
  if (button == nullptr) button = &gameObject().AddComponent<engine::Button>();
  const engine::Ref<HintButton> self(this);
  button->onClick.Subscribe([self] {
    if (self) self->OnClick();
  });
  if (GameManager* manager = GameManager::instance())
    manager->OnInitFigure.Subscribe([self](ShadowFigure*) {
      // With the count back at 0, a step bought earlier is again higher than what was shown, so
      // the next press replays it free.
      if (self) self->shownThisPlay_ = 0;  // a figure begun, or begun again by a reset
    });
  // Stays off until the first Update has checked that there is something to show.
  button->interactable = false;
}

HintButton::Offer HintButton::NextOffer(const std::string& figure, int shownThisPlay, int coins,
                                        const HintSettings& settings) {
  // With step 2 bought and nothing shown yet, the offer is step 2 for free; once 2 has been shown,
  // it is step 3 at its price. The test against STEP_COUNT keeps the step from running past the
  // last one.
  const int bought = HintLedger::BoughtStep(figure);
  // What was paid for replays free: first after a (re)start, and for ever once all is bought.
  if (bought > shownThisPlay || bought >= HintSettings::STEP_COUNT) return {bought, Payment::Free, 0};
  const int step = bought + 1;
  const int price = HintLedger::Price(settings, step);
  if (price == 0) return {step, Payment::Free, 0};
  // Exactly enough coins pays: at a price of 30, 30 coins give Coins and 29 give Video. The video
  // offer still carries the price, though no coins are taken for it.
  return {step, coins >= price ? Payment::Coins : Payment::Video, price};
}

// Without a figure or a ladder this is the default offer, step 1 for free; Update keeps the button
// disabled in both cases.
HintButton::Offer HintButton::CurrentOffer() const {
  const ShadowFigure* figure = CurrentFigure();
  if (figure == nullptr || ladder == nullptr) return {};
  return NextOffer(figure->name(), shownThisPlay_, Coins(), ladder->settings);
}

void HintButton::OnClick() {
  const ShadowFigure* figure = CurrentFigure();
  if (figure == nullptr || ladder == nullptr || videoRunning_) return;
  const Offer offer = CurrentOffer();
  // Nothing is charged for a step with nothing to show (every circle on its target).
  if (!ladder->CanShow(offer.step)) return;
  // A copy of the name, because the video's callbacks run later, when another figure may be
  // current.
  const std::string name = figure->name();
  switch (offer.payment) {
    case Payment::Free:
      Deliver(offer, name);
      return;
    case Payment::Coins:
      if (StatsManager* stats = StatsManager::instance()) {
        stats->AddCurrency(-offer.price, true);
        Deliver(offer, name);
      }
      return;
    case Payment::Video: {
      AdsManager* ads = AdsManager::instance();
      const engine::Ref<HintButton> self(this);
      // The manager gives the result, then the close; the step shows once the
      // video has gone, not under it.
      const auto rewarded = std::make_shared<bool>(false);
      const bool shown = ads != nullptr && ads->ShowRewardedVideo(
                                               [rewarded, offer, name](bool paid) {
                                                 *rewarded = paid;
                                                 // Paid for this figure: kept for it whatever comes next.
                                                 if (paid) HintLedger::RecordBought(name, offer.step);
                                               },
                                               [self, rewarded, offer, name] {
                                                 // The reward is recorded in the other callback,
                                                 // which does not need the button, so a paid step is
                                                 // kept even if the button has been destroyed by now.
                                                 if (!self) return;
                                                 self->videoRunning_ = false;
                                                 const ShadowFigure* now = CurrentFigure();
                                                 // Shown only if the same figure is still current;
                                                 // otherwise the bought step waits in the ledger and
                                                 // replays free when that figure is next played.
                                                 if (*rewarded && now != nullptr && now->name() == name)
                                                   self->Deliver(offer, name);
                                               });
      if (!shown) engine::log::Info("HintButton: no rewarded video to show; the hint waits");
      // Blocks further presses until the close callback clears it; when no video was shown there
      // is no close to wait for, so it stays false.
      videoRunning_ = shown;
      return;
    }
  }
}

void HintButton::Deliver(const Offer& offer, const std::string& figure) {
  // Recorded before showing, so the purchase stands even if the ladder then shows nothing.
  HintLedger::RecordBought(figure, offer.step);
  if (ladder->Show(offer.step)) shownThisPlay_ = std::max(shownThisPlay_, offer.step);
}

void HintButton::Update() {
  const Offer offer = CurrentOffer();
  // Asked again each frame, because circles move and a step can gain or lose what it has to show
  // between presses.
  button->interactable = !videoRunning_ && ladder != nullptr && ladder->CanShow(offer.step);
  ShowOffer(offer);
}

void HintButton::ShowOffer(const Offer& offer) {
  if (priceLbl != nullptr) {
    std::string words = "Free";
    if (offer.payment == Payment::Coins) words = std::to_string(offer.price);
    if (offer.payment == Payment::Video) words = "Watch";
    // Written only when the words change, as this runs each frame.
    if (priceLbl->text != words) priceLbl->text = std::move(words);
  }
  const auto show = [](engine::GameObject* icon, bool shown) {
    if (icon != nullptr && icon->activeSelf() != shown) icon->SetActive(shown);
  };
  show(coinIcon, offer.payment == Payment::Coins);
  show(videoIcon, offer.payment == Payment::Video);
}

}  // namespace game
