/*
 * Builds the home title, the new-category banner and the finish screen under one canvas, and has
 * the reward card built after them. Each builder creates its objects, places them by the constants
 * at the top and gives the screen's component plain pointers to the parts it drives, such as
 * amountLbl or coinExplosion. Offsets run upwards, so a distance from the top edge goes in
 * negated.
 */
#include "game/scenes/game_screens.h"

#include <memory>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"
#include "game/scenes/reward_card.h"
#include "game/screens/final_level_intro.h"
#include "game/screens/finish_screen.h"
#include "game/screens/home_screen.h"
#include "game/ui/button_controller.h"
#include "game/ui/hud_icons.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kCard = engine::Color::white;
constexpr int kCardCornerPixels = 28;

// ---- Home: the title, then the hint, in the free wall above the hands -----------
constexpr float kTitleTop = 196.0f;
constexpr Vector2 kTitleSize{320.0f, 96.0f};
constexpr int kTitleFontSize = 84;
constexpr Vector2 kHintSize{420.0f, 40.0f};
constexpr int kHintFontSize = 28;
constexpr float kHintAlpha = 0.75f;

// ---- The new-category banner, under the reset button ------------------------------------
constexpr float kBannerTop = 264.0f;
constexpr Vector2 kBannerSize{400.0f, 104.0f};
constexpr float kBannerIconSize = 72.0f;
constexpr float kBannerPadding = 16.0f;
constexpr int kBannerFontSize = 28;

// ---- The finish screen's panel, under the reward card ----------------------------------
constexpr float kPanelRaise = -95.0f;
constexpr Vector2 kPanelSize{380.0f, 330.0f};
// The panel's rows are measured from its top edge: the title takes 26 to 82, the coin 100 to 160
// and the button 218 to 294, which leaves 36 of the 330 units below. Changing one height means
// checking the rows after it.
constexpr float kPanelTitleTop = 26.0f;
constexpr Vector2 kPanelTitleSize{340.0f, 56.0f};
constexpr int kPanelTitleFontSize = 40;
constexpr float kRewardTop = 100.0f;
constexpr float kRewardCoinSize = 60.0f;
constexpr float kRewardGap = 12.0f;
constexpr Vector2 kRewardLabelSize{150.0f, 64.0f};
constexpr int kRewardFontSize = 56;
constexpr float kClaimTop = 218.0f;
constexpr Vector2 kClaimSize{220.0f, 76.0f};
constexpr int kClaimFontSize = 34;
constexpr engine::Color kClaimGreen{0.24f, 0.68f, 0.36f, 1.0f};

// ---- The coins' burst: gold coins flung up and out of the reward, then home -------
// Sizes and speeds in canvas units; lives in seconds. It emits for as long as
// the finish screen makes it (a hundredth of a second per payment), on top of
// the opening burst; the coins' last second and a half brakes them and pulls
// them into the coin counter (game_effects.h).
constexpr int kBurstOpening = 24;
constexpr float kBurstRate = 260.0f;
// At the full rate this cap is reached after about 0.83 seconds (24 + 260 * 0.83), before even the
// shortest-lived coin is gone, so it bounds a long payment.
constexpr int kBurstMaxCoins = 240;
constexpr engine::FloatRange kBurstSpeed{420.0f, 820.0f};
constexpr engine::FloatRange kBurstSize{26.0f, 40.0f};
// The last 1.5 seconds of a life belong to the pull towards the counter, so a coin flies freely
// for 0.2 to 0.6 seconds. A lifetime below 1.5 would leave no free flight.
constexpr engine::FloatRange kBurstLifetime{1.7f, 2.1f};
constexpr float kBurstConeAngle = 60.0f;  // around straight up
constexpr float kBurstRadius = 24.0f;
// The canvas's gravity: 9.81 units per second² times this.
constexpr float kBurstGravity = 30.0f;

// ---- Artwork, in pixels -------------------------------------------------------------
constexpr int kCoinPixels = 64;

void BuildHome(engine::Transform& canvas) {
  GameObject& home = CreateElement("Home", canvas);
  StretchOverParent(home);
  // An overlay of words: touches go through to the circles it invites to drag.
  engine::CanvasGroup& group = home.AddComponent<engine::CanvasGroup>();
  group.interactable = false;
  group.blocksRaycasts = false;
  home.AddComponent<HomeScreen>().canvasGroup = &group;

  GameObject& title = CreateElement("Title", home.transform());
  PinTo(title, Vector2(0.5f, 1.0f), Vector2(0.0f, -kTitleTop), kTitleSize);
  AddLabel(title, "Kagee", kTitleFontSize, engine::TextAnchor::MiddleCenter, kInk);
  GameObject& hint = CreateElement("Hint", home.transform());
  // The hint starts where the title's box ends, at 196 + 96 = 292 below the top edge.
  PinTo(hint, Vector2(0.5f, 1.0f), Vector2(0.0f, -(kTitleTop + kTitleSize.y)), kHintSize);
  AddLabel(hint, "Drag the circles", kHintFontSize, engine::TextAnchor::MiddleCenter,
           engine::Color{kInk.r, kInk.g, kInk.b, kHintAlpha});
}

void BuildNewCategoryBanner(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& banner = CreateElement("New Category", canvas);
  PinTo(banner, Vector2(0.5f, 1.0f), Vector2(0.0f, -kBannerTop), kBannerSize);
  // The animator and the intro sit on the banner and not on the card, so switching the card off
  // leaves them on an active object.
  banner.AddComponent<engine::Animator>().runtimeAnimatorController(assets.animations.newCategoryBanner);
  FinalLevelIntro& intro = banner.AddComponent<FinalLevelIntro>();

  // The animator slides the card in and out, and keeps it inactive between.
  GameObject& card = CreateElement("Card", banner.transform());
  StretchOverParent(card);
  AddPicture(card,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kBannerSize.x), static_cast<int>(kBannerSize.y),
                                                kCardCornerPixels),
             kCard);
  GameObject& icon = CreateElement("Icon", card.transform());
  PinTo(icon, Vector2(0.0f, 0.5f), Vector2(kBannerPadding, 0.0f), Vector2(kBannerIconSize));
  // The icon and the label start empty; the intro holds pointers to both.
  intro.image = &AddPicture(icon, nullptr, engine::Color::white);
  // Keeps a picture of any proportions undistorted inside the square icon box.
  intro.image->preserveAspect = true;
  GameObject& label = CreateElement("Label", card.transform());
  // Padding, icon, padding: 16 + 72 + 16 = 104. The label then gets 400 - 104 - 16 = 280 units,
  // which keeps the same padding on the right.
  const float labelLeft = 2.0f * kBannerPadding + kBannerIconSize;
  PinTo(label, Vector2(0.0f, 0.5f), Vector2(labelLeft, 0.0f),
        Vector2(kBannerSize.x - labelLeft - kBannerPadding, kBannerSize.y));
  intro.label = &AddLabel(label, "", kBannerFontSize, engine::TextAnchor::MiddleLeft, kInk);
  // Hidden from the start, so the card does not show before the animator first brings it in.
  card.SetActive(false);
}

engine::ParticleSystem& BuildCoinBurst(engine::Transform& panel) {
  GameObject& object = CreateElement("Coin Burst", panel);
  // An emitter without size, level with the middle of the reward coin: 100 + 30 = 130 below the
  // panel's top. It is centred on the panel, not on the coin, which sits further left.
  PinTo(object, Vector2(0.5f, 1.0f), Vector2(0.0f, -(kRewardTop + kRewardCoinSize * 0.5f)), Vector2(0.0f));
  engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
  // The burst waits to be started through the pointer the finish screen gets.
  burst.playOnAwake = false;
  burst.loop = false;
  burst.bursts = {{0.0f, kBurstOpening}};
  burst.rateOverTime(kBurstRate);
  burst.maxParticles(kBurstMaxCoins);
  // Coins in flight keep their own course in world space even if the panel moves.
  burst.simulationSpace = engine::ParticleSimulationSpace::World;
  burst.shape.type = engine::ParticleShape::Type::Cone;
  burst.shape.angle = kBurstConeAngle;
  burst.shape.radius = kBurstRadius;
  burst.startSpeed = kBurstSpeed;
  burst.startSize = kBurstSize;
  burst.startLifetime = kBurstLifetime;
  burst.startColor = kCoinTint;
  // 9.81 * 30 is about 294 units per second squared. Without the later braking, a coin flung
  // straight up at 420 would rise for about 1.4 seconds.
  burst.gravityModifier = kBurstGravity;
  // Time comes first in these keys, then the value: a coin shrinks to 70 percent of its size over
  // its life.
  burst.sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.7f}});
  engine::Gradient fade;
  // Here the alpha comes first and the time second, the reverse of the curve above. Coins stay
  // opaque for three quarters of their life, then fade to nothing: the last half second of a
  // two-second life.
  fade.alphaKeys({{1.0f, 0.0f}, {1.0f, 0.75f}, {0.0f, 1.0f}});
  burst.colorOverLifetime = fade;
  burst.sprite = HudIcons::Coin(kCoinPixels);
  return burst;
}

void BuildClaimButton(FinishScreen& screen, engine::Transform& panel) {
  GameObject& object = CreateElement("Claim", panel);
  PinTo(object, Vector2(0.5f, 1.0f), Vector2(0.0f, -kClaimTop), kClaimSize);
  // A corner radius of half the height, 38 units, rounds the ends into a pill.
  AddPicture(object,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kClaimSize.x), static_cast<int>(kClaimSize.y),
                                                kClaimSize.y * 0.5f),
             kClaimGreen)
      .raycastTarget = true;
  engine::Button& button = object.AddComponent<engine::Button>();
  // The handler holds a Ref and tests it, so a click that arrives after the screen is gone does
  // nothing; a bare pointer would dangle.
  button.onClick.Subscribe([target = engine::Ref<FinishScreen>(&screen)] {
    if (target) target->Claim();
  });
  object.AddComponent<ButtonController>()._button = &button;
  GameObject& label = CreateElement("Label", object.transform());
  StretchOverParent(label);
  AddLabel(label, "Claim", kClaimFontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);
}

void BuildFinish(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& finish = CreateElement("Finish", canvas);
  StretchOverParent(finish);
  // The group and the audio source come before FinishScreen, so both are already on the object
  // when that component is added.
  finish.AddComponent<engine::CanvasGroup>();
  finish.AddComponent<engine::AudioSource>();
  FinishScreen& screen = finish.AddComponent<FinishScreen>();
  screen.coinExplosionSnd = assets.sounds.Effect(GameSceneSounds::kCoinExplosion);
  screen.coinSnd = assets.sounds.Effect(GameSceneSounds::kCoinStep);

  // While the screen shows, the mask keeps touches from the game behind it.
  GameObject& mask = CreateElement("Mask", finish.transform());
  StretchOverParent(mask);
  // Fully transparent and without a sprite, yet stretched over the whole screen and a raycast
  // target: it is there for the touches, and the screen keeps a pointer to it.
  screen.maskImg = &AddPicture(mask, nullptr, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  screen.maskImg->raycastTarget = true;

  GameObject& panel = CreateElement("Panel", finish.transform());
  // The offset is negative, so the panel's centre lies 95 units below the middle of the screen.
  PinTo(panel, Vector2(0.5f, 0.5f), Vector2(0.0f, kPanelRaise), kPanelSize);
  AddPicture(panel,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kPanelSize.x), static_cast<int>(kPanelSize.y),
                                                kCardCornerPixels),
             kCard);
  GameObject& title = CreateElement("Title", panel.transform());
  PinTo(title, Vector2(0.5f, 1.0f), Vector2(0.0f, -kPanelTitleTop), kPanelTitleSize);
  AddLabel(title, "Well done!", kPanelTitleFontSize, engine::TextAnchor::MiddleCenter, kInk);

  // The coin and the amount, centred together.
  const float rewardWidth = kRewardCoinSize + kRewardGap + kRewardLabelSize.x;
  GameObject& coin = CreateElement("Coin", panel.transform());
  // The pair is 60 + 12 + 150 = 222 wide. The coin's centre lands at -111 + 30 = -81 and the
  // amount's at 111 - 75 = 36, so the coin ends at -51, the label begins at -39 and the gap of 12
  // lies between them.
  PinTo(coin, Vector2(0.5f, 1.0f), Vector2(-rewardWidth * 0.5f + kRewardCoinSize * 0.5f, -kRewardTop),
        Vector2(kRewardCoinSize));
  AddPicture(coin, HudIcons::Coin(kCoinPixels), kCoinTint);
  GameObject& amount = CreateElement("Amount", panel.transform());
  // The label is 4 units taller than the coin, so it starts 2 higher, at 98, and both share the
  // centre line at 130. Its text is left-aligned to stay beside the coin whatever its length.
  PinTo(amount, Vector2(0.5f, 1.0f),
        Vector2(rewardWidth * 0.5f - kRewardLabelSize.x * 0.5f, -(kRewardTop + (kRewardCoinSize - kRewardLabelSize.y) * 0.5f)),
        kRewardLabelSize);
  screen.amountLbl = &AddLabel(amount, "", kRewardFontSize, engine::TextAnchor::MiddleLeft, kInk);

  BuildClaimButton(screen, panel.transform());
  screen.coinExplosion = &BuildCoinBurst(panel.transform());
  // The pack bar hangs on the finish object itself and not on the panel, so the panel's offset
  // does not move it.
  BuildPackBar(assets, finish.transform());
}

}  // namespace

void BuildGameScreens(const GameSceneAssets& assets, engine::Transform& canvas) {
  BuildHome(canvas);
  BuildNewCategoryBanner(assets, canvas);
  BuildFinish(assets, canvas);
  BuildRewardCard(assets, canvas);
}

}  // namespace game::scenes
