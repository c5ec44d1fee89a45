/*
 * Builds the start scene in one pass: the promotion overlays first, then a splash canvas with a
 * wall and a title, then the SDK manager. One canvas group links the last two: SplashScreen
 * watches its alpha, and the manager receives the same group, so both must point at it.
 */
#include "game/scenes/start_scene.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/scenes/interface_layout.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/splash_screen.h"
#include "game/services/orvell_sdk_manager.h"
#include "game/services/sim/promo_overlays.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vector2;

// The title as the home screen shows it, in the middle of the screen.
constexpr Vector2 kTitleSize{320.0f, 96.0f};
constexpr int kTitleFontSize = 84;

engine::CanvasGroup& BuildSplashScreen(engine::Color wallColor) {
  GameObject& splash = GameObject::Create("Splash Screen");
  splash.AddComponent<engine::Canvas>().sortingOrder = kSplashSortingOrder;
  // A picture only: touches pass through it to the game as it fades out.
  engine::CanvasGroup& group = splash.AddComponent<engine::CanvasGroup>();
  group.interactable = false;
  group.blocksRaycasts = false;
  GameObject& wall = CreateElement("Wall", splash.transform());
  StretchOverParent(wall);
  AddPicture(wall, nullptr, wallColor);
  GameObject& title = CreateElement("Title", splash.transform());
  PinTo(title, Vector2(0.5f, 0.5f), Vector2(0.0f), kTitleSize);
  AddLabel(title, "Kagee", kTitleFontSize, engine::TextAnchor::MiddleCenter, kInk);
  // Without this pointer SplashScreen's Update does nothing and the card stays active however far
  // it fades.
  splash.AddComponent<SplashScreen>().group = &group;
  return group;
}

}  // namespace

void BuildStartScene(engine::Color wallColor, const sim::PromoPluginSettings& promotion) {
  sim::PromoOverlays::Create(promotion);
  engine::CanvasGroup& splash = BuildSplashScreen(wallColor);
  // The splash is built before this because the manager needs its group. Both fields are set after
  // AddComponent returns, so the manager's constructor cannot read them.
  orvell::OrvellSDKManager& manager =
      GameObject::Create("OrvellSDKManager").AddComponent<orvell::OrvellSDKManager>();
  manager.gameSceneName = kGameScene;
  manager.splashscreen = &splash;
}

}  // namespace game::scenes
