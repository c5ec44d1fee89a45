/*
 * Builds the moving extras of the game scene: a swinging lamp, confetti, a flash over the whole
 * screen, the flight of the coins, and the feedback players that tie them to events. The lamp's
 * body is shared by two players, one for a finger snap and one for a tap, while the flash image is
 * shared by the snap and the success screen. The two players exist before the lamp because its
 * clip sends a message to one of them, and their pushes are added once the lamp has returned its
 * body. The target frame, coin counter and coin burst are looked up by path in the canvas, so the
 * interface must be built first and those names must stay in step with it.
 */
#include "game/scenes/game_effects.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/feedback/body_push_effect.h"
#include "engine/feedback/camera_shake_effect.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/haptic_effect.h"
#include "engine/feedback/scale_punch_effect.h"
#include "engine/feedback/screen_flash_effect.h"
#include "engine/log/log.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/effects/button_tap_trigger.h"
#include "game/effects/enable_component_animation_event.h"
#include "game/effects/feedbacks.h"
#include "game/effects/hinge_spring.h"
#include "game/effects/image_animation.h"
#include "game/effects/lamp_art.h"
#include "game/effects/particles_to_target.h"
#include "game/effects/perpetual_pendulum.h"
#include "game/effects/play_particles_event.h"
#include "game/effects/play_particles_on_finish.h"
#include "game/effects/play_sound_event.h"
#include "game/effects/send_message_animation_event.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"
#include "game/ui/interface_building.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// ---- The lamp, in canvas units -----------------------------------------------------
// It hangs in the free wall at the right, between the gauge's thumb and the
// settings button, clear of the hands.
constexpr float kLampFromRight = 76.0f;
// The cord's picture and the shade's position both derive from this, so changing it moves the
// whole lamp together.
constexpr float kCordLength = 200.0f;
constexpr float kCordWidth = 3.0f;
constexpr Vector2 kShadeSize{64.0f, 40.0f};
constexpr float kGlowSize = 96.0f;
constexpr Color kCord{0.22f, 0.25f, 0.32f, 0.9f};
constexpr Color kShade{0.16f, 0.47f, 0.52f, 1.0f};
constexpr Color kWarmLight{1.0f, 0.86f, 0.45f, 1.0f};
// The spring: a swing of about 1.8 s that dies away slowly; weightless, so the
// spring alone brings it back.
constexpr float kSpringForce = 0.1f;
constexpr float kSpringDamper = 0.003f;
constexpr float kSpringDeadZone = 2.0f;  // degrees
constexpr float kSnapSpin = 45.0f;       // degrees per second a snap adds
// Stronger than a snap's push, so touching the lamp itself swings it more than a snap does.
constexpr float kTapSpin = 70.0f;
constexpr int kGlowFramesPerSecond = 6;

// ---- Confetti: paper squares bursting down from the top edge -----------------------
constexpr int kConfettiPieces = 70;  // each of its two colourings

// ---- The coins' flight into the counter ----------------------------------------------
constexpr float kCoinBraking = 0.5f;      // seconds
constexpr float kCoinBrakingForce = 40.0f;
constexpr float kCoinAttraction = 0.9f;   // seconds
constexpr float kCoinMaxSpeed = 14.0f;

// ---- Feedbacks ------------------------------------------------------------------------
constexpr float kShakeAmplitude = 0.008f;  // world units: a few pixels at the hands
constexpr float kShakeSeconds = 0.25f;
// An alpha near 0.3, here and in the success flash, tints the scene without hiding it.
constexpr Color kSnapFlash{1.0f, 1.0f, 1.0f, 0.28f};
constexpr Color kSuccessFlash{1.0f, 0.85f, 0.35f, 0.3f};

// ---- Artwork, in pixels -------------------------------------------------------------
constexpr int kGlowPixels = 96;
// The star is drawn at 8 to 15 units, so 32 pixels give at least two pixels to a unit.
constexpr int kSparkPixels = 32;

// Makes the burst that the lamp's clip sets off through PlayParticlesEvent. It sits under the
// given parent and so swings with the lamp.
engine::ParticleSystem& BuildSparkles(engine::Transform& parent) {
  GameObject& object = CreateElement("Sparkles", parent);
  engine::ParticleSystem& sparkles = object.AddComponent<engine::ParticleSystem>();
  sparkles.MakeOneShotBurst(12);
  sparkles.shape.type = engine::ParticleShape::Type::Circle;
  sparkles.shape.radius = 12.0f;
  sparkles.startSpeed = engine::FloatRange(60.0f, 150.0f);
  sparkles.startSize = engine::FloatRange(8.0f, 15.0f);
  sparkles.startLifetime = engine::FloatRange(0.4f, 0.7f);
  sparkles.startColor = engine::ColorRange(kWarmLight, Color::white);
  // The curve multiplies the starting size: a star of 15 units ends its life at 3, one of 8 at
  // 1.6.
  sparkles.sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.2f}});
  sparkles.sprite = engine::SpriteFactory::Star(kSparkPixels);
  return sparkles;
}

// The hook at the top edge holds the swing on a hinge; the cord, the shade and
// its light hang from the swing.
engine::Rigidbody2D& BuildLamp(const GameSceneAssets& assets, engine::Transform& canvas,
                               GameObject& tapPlayer) {
  // The hook has no size. It is just the point, 76 units in from the top right corner, from which
  // the rest of the lamp is measured.
  GameObject& hook = CreateElement("Lamp", canvas);
  PinTo(hook, Vector2(1.0f, 1.0f), Vector2(-kLampFromRight, 0.0f), Vector2(0.0f));
  hook.transform().SetAsFirstSibling();  // behind the whole interface
  GameObject& swing = CreateElement("Swing", hook.transform());
  // Placed exactly on the hook, so the body turns about the hanging point and what hangs below it
  // follows an arc.
  PinTo(swing, Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
  // The swing's body first, so that the hinge finds it as it wakes.
  engine::Rigidbody2D& body = swing.AddComponent<engine::Rigidbody2D>();
  body.gravityScale(0.0f);
  // Static, so the joint's pull moves the swing and never the hook. The joint added next lives on
  // this object and needs a body here.
  hook.AddComponent<engine::Rigidbody2D>().bodyType(engine::RigidbodyType2D::Static);
  engine::HingeJoint2D& hinge = hook.AddComponent<engine::HingeJoint2D>();
  hinge.connectedBody(&body);
  HingeSpring& spring = hook.AddComponent<HingeSpring>();
  spring.force = kSpringForce;
  spring.damper = kSpringDamper;
  spring.minAngle = kSpringDeadZone;

  GameObject& cord = CreateElement("Cord", swing.transform());
  // The centre lies half a cord down: with 200 units it is at -100, and the picture reaches from
  // the hook at 0 to -200.
  PinTo(cord, Vector2(0.5f), Vector2(0.0f, -kCordLength * 0.5f), Vector2(kCordWidth, kCordLength));
  AddPicture(cord, nullptr, kCord);

  GameObject& shade = CreateElement("Shade", swing.transform());
  // The centre is a full cord plus half a shade down, -200 - 20 = -220, so the shade's top edge
  // meets the cord's end at -200.
  PinTo(shade, Vector2(0.5f), Vector2(0.0f, -kCordLength - kShadeSize.y * 0.5f), kShadeSize);
  // Hung straight below the hook, at the cord's length, whatever the layout left.
  PerpetualPendulum& pendulum = hook.AddComponent<PerpetualPendulum>();
  pendulum.pendulumEnd = &shade.transform();
  pendulum.targetAngle = 0.0f;

  // The picture must take touches, or the button on the same object would get no taps.
  AddPicture(shade, LampArt::Shade(static_cast<int>(kShadeSize.x), static_cast<int>(kShadeSize.y)), kShade)
      .raycastTarget = true;
  shade.AddComponent<engine::Button>();
  shade.AddComponent<engine::Animator>().runtimeAnimatorController(assets.animations.lamp);
  shade.AddComponent<ButtonTapTrigger>();

  GameObject& glow = CreateElement("Glow", shade.transform());
  // Measured from the middle of the shade's lower edge, and 28.8 units (0.3 of 96) below it, so
  // the light spills out beneath the shade.
  PinTo(glow, Vector2(0.5f, 0.0f), Vector2(0.0f, -kGlowSize * 0.3f), Vector2(kGlowSize));
  // No sprite is given here; the flipbook below holds the frames for this image.
  engine::Image& light = AddPicture(glow, nullptr, kWarmLight);
  ImageAnimation& flicker = glow.AddComponent<ImageAnimation>();
  flicker.sprites = LampArt::Glow(kGlowPixels);
  flicker.framesPerSecond = kGlowFramesPerSecond;

  // What the tap's clip calls on the shade.
  shade.AddComponent<SendMessageAnimationEvent>().target = &tapPlayer;
  shade.AddComponent<PlaySoundEvent>().sounds = {assets.sounds.Effect(GameSceneSounds::kWhoosh)};
  // The event gets the glow's image and not its object, so putting out the light leaves the
  // sparkles below it active.
  shade.AddComponent<EnableComponentAnimationEvent>().component = &light;
  shade.AddComponent<PlayParticlesEvent>().particleSystem = &BuildSparkles(glow.transform());
  // The swing's body, not the hook's: a push has to reach the part that can turn.
  return body;
}

// Adds one colouring to the object, each piece taking a colour between the two given. The
// colourings share these settings, so a change here keeps both halves of the burst alike.
engine::ParticleSystem& AddConfetti(GameObject& object, Color from, Color to) {
  engine::ParticleSystem& confetti = object.AddComponent<engine::ParticleSystem>();
  confetti.MakeOneShotBurst(kConfettiPieces);
  confetti.shape.type = engine::ParticleShape::Type::Cone;
  confetti.shape.direction = Vector3(0.0f, -1.0f, 0.0f);
  confetti.shape.angle = 35.0f;
  confetti.shape.radius = 260.0f;
  confetti.startSpeed = engine::FloatRange(180.0f, 520.0f);
  confetti.startSize = engine::FloatRange(8.0f, 15.0f);
  confetti.startLifetime = engine::FloatRange(2.0f, 2.8f);
  confetti.startColor = engine::ColorRange(from, to);
  confetti.gravityModifier = 14.0f;
  engine::Gradient fade;
  // Each key is an alpha, then a share of the lifetime: opaque up to 0.7, then fading to nothing
  // at 1. A piece that lives 2 s starts to fade at 1.4 s, so none vanishes abruptly.
  fade.alphaKeys({{1.0f, 0.0f}, {1.0f, 0.7f}, {0.0f, 1.0f}});
  confetti.colorOverLifetime = fade;
  return confetti;
}

// Two colourings in one burst: the child plays with its parent.
void BuildConfetti(engine::Transform& canvas) {
  GameObject& object = CreateElement("Confetti", canvas);
  // Ten units above the top edge, so the pieces enter from outside the screen.
  PinTo(object, Vector2(0.5f, 1.0f), Vector2(0.0f, 10.0f), Vector2(0.0f));
  AddConfetti(object, Color{1.0f, 0.35f, 0.55f, 1.0f}, Color{1.0f, 0.85f, 0.2f, 1.0f});
  GameObject& more = CreateElement("More", object.transform());
  AddConfetti(more, Color{0.25f, 0.6f, 1.0f, 1.0f}, Color{0.3f, 0.9f, 0.5f, 1.0f});
  // One trigger on the parent serves both systems. Moving "More" out from under it would leave the
  // second colouring without one.
  object.AddComponent<PlayParticlesOnFinish>();
}

// Must be built after whatever it should cover, since later siblings are drawn on top. It rests at
// zero alpha until an effect colours it.
engine::Image& BuildFlash(engine::Transform& canvas) {
  GameObject& object = CreateElement("Flash", canvas);
  StretchOverParent(object);
  engine::Image& flash = AddPicture(object, nullptr, Color{1.0f, 1.0f, 1.0f, 0.0f});
  // It covers the whole canvas even while clear, so taking touches would block every button
  // beneath it.
  flash.raycastTarget = false;
  return flash;
}

// Attaches the flight to the burst the interface already has. If either end is missing it logs an
// error and adds nothing, and the remaining effects are still built.
void FlyCoinsToTheCounter(engine::Transform& canvas) {
  engine::Transform* const burst = canvas.Find("Finish/Panel/Coin Burst");
  engine::Transform* const counter = canvas.Find("HUD/Coins/Icon");
  if (burst == nullptr || counter == nullptr) {
    engine::log::Error("Game scene: no coin burst or coin counter in the interface; the coins do not fly home");
    return;
  }
  ParticlesToTarget& flight = burst->gameObject().AddComponent<ParticlesToTarget>();
  flight.Target = counter;
  flight.brakingDuration = kCoinBraking;
  flight.brakingForce = kCoinBrakingForce;
  flight.attractionDuration = kCoinAttraction;
  flight.maxSpeed = kCoinMaxSpeed;
}

// Each player gets an object of its own, which lets the lamp's clip address its message to the
// tap's player alone.
engine::FeedbackPlayer& CreatePlayer(const char* name, engine::Transform& parent) {
  return GameObject::Create(name, parent).AddComponent<engine::FeedbackPlayer>();
}

// Fills the snap's player, makes the two others, and hands all three to Feedbacks. The tap's
// player is left out because the lamp's clip reaches it directly.
void BuildFeedbacks(GameObject& object, engine::Transform& canvas, engine::Image& flash, engine::Rigidbody2D& lamp,
                    engine::FeedbackPlayer& snap) {
  engine::CameraShakeEffect& shake = snap.Add<engine::CameraShakeEffect>();
  shake.amplitude = kShakeAmplitude;
  shake.duration = kShakeSeconds;
  engine::ScreenFlashEffect& snapFlash = snap.Add<engine::ScreenFlashEffect>();
  snapFlash.graphic = &flash;
  snapFlash.color = kSnapFlash;
  snapFlash.duration = 0.2f;
  // The haptics grow with the event: light for a snap, medium for a finished figure, heavy for the
  // success screen.
  snap.Add<engine::HapticEffect>().impact = engine::HapticImpact::Light;
  engine::BodyPushEffect& push = snap.Add<engine::BodyPushEffect>();
  push.body = &lamp;
  push.spin = kSnapSpin;

  engine::FeedbackPlayer& finished = CreatePlayer("Figure Finished", object.transform());
  finished.Add<engine::HapticEffect>().impact = engine::HapticImpact::Medium;
  engine::ScalePunchEffect& frame = finished.Add<engine::ScalePunchEffect>();
  frame.target = canvas.Find("Target");
  frame.duration = 0.5f;

  engine::FeedbackPlayer& success = CreatePlayer("Success Screen", object.transform());
  success.Add<engine::HapticEffect>().impact = engine::HapticImpact::Heavy;
  engine::ScreenFlashEffect& golden = success.Add<engine::ScreenFlashEffect>();
  golden.graphic = &flash;
  golden.color = kSuccessFlash;
  golden.duration = 0.6f;
  engine::ScalePunchEffect& coins = success.Add<engine::ScalePunchEffect>();
  coins.target = canvas.Find("HUD/Coins");
  coins.punch = Vector3(0.25f);
  // The counter waits until the golden flash is half over (0.3 of 0.6), then punches until 0.9, so
  // it stands out as the flash fades.
  coins.delay = 0.3f;
  coins.duration = 0.6f;

  Feedbacks& feedbacks = object.AddComponent<Feedbacks>();
  feedbacks.onFigureFinished = &finished;
  feedbacks.onFingerSnap = &snap;
  feedbacks.onSuccessScreen = &success;
}

}  // namespace

// Feedbacks is created without a parent, outside the canvas, as its players draw nothing
// themselves.
void BuildGameEffects(const GameSceneAssets& assets, engine::Transform& canvas) {
  // The players of the snap and of the lamp's tap first: the lamp's clip and
  // the snap's push need each other.
  GameObject& feedbacks = GameObject::Create("Feedbacks");
  engine::FeedbackPlayer& snap = CreatePlayer("Finger Snap", feedbacks.transform());
  engine::FeedbackPlayer& tap = CreatePlayer("Lamp Tap", feedbacks.transform());
  engine::Rigidbody2D& lamp = BuildLamp(assets, canvas, tap.gameObject());
  // The tap's player was still empty when the lamp took its object; only now is there a body to
  // push.
  engine::BodyPushEffect& push = tap.Add<engine::BodyPushEffect>();
  push.body = &lamp;
  push.spin = kTapSpin;
  tap.Add<engine::HapticEffect>().impact = engine::HapticImpact::Light;

  BuildConfetti(canvas);
  engine::Image& flash = BuildFlash(canvas);
  FlyCoinsToTheCounter(canvas);
  BuildFeedbacks(feedbacks, canvas, flash, lamp, snap);
}

}  // namespace game::scenes
