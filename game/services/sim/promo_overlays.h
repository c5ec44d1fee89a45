// PromoOverlays: the desktop plug-in's promotion card and consent window in
// the game window. The run makes it once (Create), with the plug-in it
// draws, on an object kept across scene loads that carries a screen-space
// canvas above every other.
//
// Each frame it hands the plug-in the engine's real time, so the plug-in's
// answers fall due on the engine's clock, then shows the card while the
// plug-in says the card is up and the consent window while the window is
// (over the card, when both are). While either shows, a dark mask over the
// whole screen takes every touch that misses it, so nothing reaches the game
// beneath. The card's close button closes the card and the window's buttons
// answer it, through the plug-in, as a player's taps do on a phone; the
// player's answer is remembered (PromoConsentMemory) as the window goes, so
// that the next launch does not ask again.
//
// A bot reads which overlay shows and taps the centre of its buttons, as a
// player would.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/services/sim/threaded_promo_plugin.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
}  // namespace engine

namespace game::sim {

class PromoOverlays : public engine::Behaviour {
 public:
  enum class Showing { Nothing, PromotionCard, ConsentWindow };

  static constexpr const char* OBJECT_NAME = "Promotion Overlays";
  // Above the game's canvases and the ads' overlays: the plug-in's windows
  // lie over everything the game draws, as a phone's do.
  static constexpr int SORTING_ORDER = 1000;

  // The run's overlays. The first call makes them with a plug-in on
  // `settings` (the consent answer remembered from an earlier run read in)
  // and installs that plug-in for OrvellPromo; a later call finds them again
  // and ignores `settings`. The plug-in lives as long as the overlays.
  static PromoOverlays& Create(const PromoPluginSettings& settings);

  explicit PromoOverlays(std::unique_ptr<ThreadedPromoPlugin> plugin);

  ThreadedPromoPlugin& plugin() const { return *plugin_; }
  // What the player sees now, as of this frame's Update.
  Showing showing() const;
  engine::Button& closeButton() const { return *closeButton_; }
  engine::Button& acceptButton() const { return *acceptButton_; }
  engine::Button& refuseButton() const { return *refuseButton_; }

 protected:
  void Update() override;

 private:
  void Build(engine::Canvas& canvas);
  void ShowWhatThePluginShows();

  std::unique_ptr<ThreadedPromoPlugin> plugin_;
  engine::Canvas* canvas_ = nullptr;
  engine::GameObject* card_ = nullptr;
  engine::GameObject* window_ = nullptr;
  engine::Button* closeButton_ = nullptr;
  engine::Button* acceptButton_ = nullptr;
  engine::Button* refuseButton_ = nullptr;
};

}  // namespace game::sim
