#include "game/scenes/game_scene.h"

#include <cmath>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/wall_surface.h"
#include "engine/shadow/shadow_camera.h"
#include "engine/ui/canvas.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/core/game_manager_selector.h"
#include "game/core/gameplay_manager_one_by_one.h"
#include "game/hands/hand_rig_builder.h"
#include "game/hands/hands.h"
#include "game/hands/hands_camera.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/debug_menu.h"
#include "game/scenes/game_interface.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/game_services.h"
#include "game/skins/skin_manager.h"
#include "game/skins/sky.h"
#include "game/skins/wall_background.h"
#include "game/scenes/game_sound.h"
#include "game/scenes/shop_menu.h"
#include "game/scenes/stickerbook_menu.h"
#include "game/shadow/shadow_light.h"

namespace game::scenes {
namespace {

using engine::GameObject;

// The wall reaches past what the shadow camera frames, so a screen wider or
// taller than the render still shows wall all around the shadow.
constexpr float kWallMargin = 1.5f;

void Configure(GameManager& manager, std::string id, GameSceneAssets& assets) {
  const GameSceneSettings& settings = assets.settings;
  manager.managerId = std::move(id);
  manager.lowResRenderTexture = &assets.lowResShadow;
  manager.packs = assets.content.packs();
  manager.coloredControllers = settings.coloredControllers;
  manager.snapFingers = settings.snapFingers;
  manager.snapThreshold = settings.snapThreshold;
  manager.progressUpdate = settings.progressUpdate;
  manager.progressCalculation = settings.progressCalculation;
}

// The selector wakes first, so the manager it puts away never wakes at all.
void BuildManagers(GameSceneAssets& assets) {
  GameManagerSelector& selector = GameObject::Create("GameManagerSelector").AddComponent<GameManagerSelector>();
  GameManager& allFingers = GameObject::Create("GameManager").AddComponent<GameManager>();
  Configure(allFingers, GameSceneSettings::kAllFingersId, assets);
  GameManager& oneByOne = GameObject::Create("GameManager OneByOne").AddComponent<GameplayManagerOneByOne>();
  Configure(oneByOne, GameSceneSettings::kOneByOneId, assets);
  selector.gameManagers = {&allFingers, &oneByOne};
  selector.debug_managerId = assets.settings.gameplayMode;

  GameObject::Create("StatsManager").AddComponent<StatsManager>();
}

// Before the hands, whose skin effects listen to it from their creation, and
// before the sticker book, so that the VIP skins hear the levels the book
// announces as it loads.
void BuildSkinManager(GameSceneAssets& assets) {
  SkinManager& skins = GameObject::Create("SkinManager").AddComponent<SkinManager>();
  skins.skins(assets.skins.skins());
  skins.defaultSkin = &assets.skins.defaultSkin();
}

void BuildMainCamera() { HandRigBuilder::BuildMainCamera().gameObject().AddComponent<HandsCamera>(); }

engine::ShadowCamera& BuildShadow(GameSceneAssets& assets) {
  engine::ShadowCamera& camera = assets.shadow.CreateShadowCamera(&assets.lowResShadow, &assets.displayShadow);
  camera.light->gameObject().AddComponent<ShadowLight>();
  return camera;
}

void BuildWall(const GameSceneAssets& assets, engine::ShadowCamera& shadowCamera) {
  const ShadowSetup& shadow = assets.shadow;
  const float distance = std::abs(shadow.cameraPosition.z - shadow.wallZ);
  const float framedHeight = 2.0f * distance * std::tan(shadow.fieldOfView * 0.5f * engine::Deg2Rad);
  const float framedWidth =
      framedHeight * static_cast<float>(shadow.displayWidth) / static_cast<float>(shadow.displayHeight);

  GameObject& wall = GameObject::Create("Wall");
  wall.transform().position(engine::Vector3(shadow.cameraPosition.x, shadow.cameraPosition.y, shadow.wallZ));
  engine::WallSurface& surface = wall.AddComponent<engine::WallSurface>();
  surface.size = engine::Vector2(framedWidth, framedHeight) * kWallMargin;
  surface.color = assets.settings.wallColor;
  surface.shadowCamera = &shadowCamera;

  // The packs' backgrounds on the wall; built after the game managers, so
  // theirs is the first listener of a pack played from the sticker book.
  WallBackground& background = wall.AddComponent<WallBackground>();
  background.walls = {&surface};
  for (const ShadowPack* pack : assets.content.packs())
    if (pack->packBackground) background.backgrounds.push_back(pack->packBackground);
}

void BuildSky(const GameSceneSettings& settings) {
  GameObject& object = GameObject::Create("Sky");
  engine::SkyGradient& sky = object.AddComponent<engine::SkyGradient>();
  sky.SetColor(engine::SkyGradient::kTopColorName, settings.skyTopColor);
  sky.SetColor(engine::SkyGradient::kBottomColorName, settings.skyBottomColor);
  // New hues at every restart of a level.
  object.AddComponent<Sky>();
}

}  // namespace

void BuildGameScene(GameSceneAssets& assets) {
  BuildManagers(assets);
  BuildSkinManager(assets);
  if (assets.services.reached) BuildGameServices(assets);
  BuildGameSound(assets);
  BuildMainCamera();
  engine::ShadowCamera& shadowCamera = BuildShadow(assets);
  BuildWall(assets, shadowCamera);
  BuildSky(assets.settings);
  Hands& hands = HandRigBuilder::BuildHands();
  engine::Canvas& canvas = BuildGameInterface(assets, hands);
  // Last, so it lies over the screens, and after the services, so the
  // book's A/B test finds this launch counted.
  engine::Transform& slidingMenus = BuildStickerbookMenu(assets, canvas.transform());
  // Among the book's sliding menus, which keep the panel opened last on top;
  // after the skin manager, whose skins its lists show.
  BuildShopMenu(slidingMenus);
  // Over everything, and after the managers whose figures, skins and
  // backgrounds its lists show.
  BuildDebugMenu(canvas.transform());
}

}  // namespace game::scenes
