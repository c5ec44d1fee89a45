#include "app/web/page_status.h"

#include <emscripten/html5.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/find_objects.h"
#include "engine/core/scene_manager.h"
#include "engine/screen/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/circle_controller.h"
#include "game/core/game_manager.h"
#include "game/persistence/stats_manager.h"
#include "game/screens/home_screen.h"
#include "game/services/sim/json_text.h"
#include "game/services/sim/promo_overlays.h"
#include "game/services/sim/simulated_ad_network.h"

namespace app {
namespace {

// The wall shows the shadow with nothing over it below the top bar (target,
// gauge, level, coins: the top 260 units of the interface), or below the
// first level's title while it shows (the top 346 units), and above the
// audience's heads and the banner (the bottom 192 units). The interface is
// 960 units high on a 9:16 screen, as a screen-space canvas scales it.
constexpr float kTopBarUnits = 260.0f;
constexpr float kTitleUnits = 346.0f;
constexpr float kBottomUnits = 192.0f;

// The canvas draws at the device's pixels, CSS pixels times this.
float DevicePixelsPerCssPixel() { return static_cast<float>(emscripten_get_device_pixel_ratio()); }

struct Box {
  engine::Vector2 centre;
  engine::Vector2 size;
};

// An object of a screen-space canvas, whose corners are screen pixels.
Box ScreenBox(engine::GameObject& object) {
  const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
  return {engine::Vector2((corners[0] + corners[2]) * 0.5f), engine::Vector2(corners[2] - corners[0])};
}

// Screen pixels from the bottom-left as CSS pixels from the top-left.
engine::Vector2 ToCss(engine::Vector2 pixel) {
  const float perCss = DevicePixelsPerCssPixel();
  return {pixel.x / perCss, (static_cast<float>(engine::Screen::height()) - pixel.y) / perCss};
}

std::string Point(engine::Vector2 css) { return fmt::format("{{\"x\": {0:.1f}, \"y\": {1:.1f}}}", css.x, css.y); }

std::string Overlay(const char* name, engine::Button& close) {
  return fmt::format("{{\"name\": \"{0}\", \"close\": {1}}}", name, Point(ToCss(ScreenBox(close.gameObject()).centre)));
}

std::string OverlayJson() {
  if (game::sim::PromoOverlays* promo = engine::FindObjectOfType<game::sim::PromoOverlays>()) {
    switch (promo->showing()) {
      case game::sim::PromoOverlays::Showing::ConsentWindow:
        return Overlay("consent", promo->acceptButton());
      case game::sim::PromoOverlays::Showing::PromotionCard:
        return Overlay("promotion", promo->closeButton());
      case game::sim::PromoOverlays::Showing::Nothing:
        break;
    }
  }
  game::sim::SimulatedAdNetwork* ads = engine::FindObjectOfType<game::sim::SimulatedAdNetwork>();
  if (ads == nullptr || ads->closeButton() == nullptr) return "null";
  switch (ads->showing()) {
    case game::sim::SimulatedAdNetwork::Showing::Interstitial:
      return Overlay("interstitial", *ads->closeButton());
    case game::sim::SimulatedAdNetwork::Showing::RewardedVideo:
      return Overlay("rewarded", *ads->closeButton());
    case game::sim::SimulatedAdNetwork::Showing::None:
      break;
  }
  return "null";
}

std::string CirclesJson() {
  std::string circles = "[";
  for (game::CircleController* circle : engine::FindObjectsOfType<game::CircleController>()) {
    if (!circle->enabled()) continue;
    const Box box = ScreenBox(circle->gameObject());
    const engine::Vector2 centre = ToCss(box.centre);
    const float radius = box.size.x * 0.5f / DevicePixelsPerCssPixel();
    if (circles.size() > 1) circles += ", ";
    circles += fmt::format("{{\"x\": {0:.1f}, \"y\": {1:.1f}, \"radius\": {2:.1f}}}", centre.x, centre.y, radius);
  }
  return circles + "]";
}

bool TitleShowing() {
  const game::HomeScreen* home = game::HomeScreen::instance();
  return home != nullptr && home->canvasGroup != nullptr && home->canvasGroup->alpha() > 0.0f &&
         home->gameObject().activeInHierarchy();
}

std::string WallJson() {
  const float perCss = DevicePixelsPerCssPixel();
  const float width = static_cast<float>(engine::Screen::width()) / perCss;
  const float height = static_cast<float>(engine::Screen::height()) / perCss;
  const engine::Vector2 reference = engine::Canvas::kDefaultReferenceResolution;
  const float cssPerUnit = std::min(width / reference.x, height / reference.y);
  const float top = (TitleShowing() ? kTitleUnits : kTopBarUnits) * cssPerUnit;
  const float bottom = height - kBottomUnits * cssPerUnit;
  return fmt::format("{{\"x\": 0, \"y\": {0:.1f}, \"width\": {1:.1f}, \"height\": {2:.1f}}}", top, width,
                     bottom - top);
}

}  // namespace

std::string PageStatusJson(int frames) {
  const game::StatsManager* stats = game::StatsManager::instance();
  game::GameManager* manager = game::GameManager::instance();
  return fmt::format(
      "{{\"frames\": {0}, \"scene\": {1}, \"level\": {2}, \"coins\": {3}, \"overlay\": {4}, \"circles\": {5}, "
      "\"wall\": {6}}}",
      frames, game::sim::JsonText(engine::SceneManager::GetActiveScene().name()),
      manager != nullptr ? fmt::format("{0}", manager->currentLevel()) : "null",
      stats != nullptr ? fmt::format("{0}", stats->currency()) : "null", OverlayJson(), CirclesJson(), WallJson());
}

}  // namespace app
