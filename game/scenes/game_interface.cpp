#include "game/scenes/game_interface.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/controls/circle_controller.h"
#include "game/controls/dot.h"
#include "game/controls/dots_container.h"
#include "game/controls/ui_manager.h"
#include "game/guide/guide_sound.h"
#include "game/guide/guide_tone.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"
#include "game/scenes/game_audience.h"
#include "game/scenes/game_effects.h"
#include "game/scenes/game_hud.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/game_screens.h"
#include "game/scenes/interface_layout.h"
#include "game/shadow/figure_outline.h"
#include "game/shadow/progress_gauge.h"
#include "game/shadow/shadow_image.h"
#include "game/shadow/shadow_projector.h"
#include "game/ui/hud_icons.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// ---- Layout, in canvas units of the 540 × 960 reference screen -------------
// (the top bar's places are in interface_layout.h)
constexpr float kTargetOutlineAlpha = 0.5f;
constexpr float kDotSpacing = 36.0f;
constexpr float kDotSize = 16.0f;
constexpr int kDotCount = 3;  // the figures of one subject
constexpr Vector2 kPerfectLabelSize{320.0f, 64.0f};
constexpr int kPerfectLabelFontSize = 40;
// The circle's diameter: its radius is a share of the screen height.
constexpr float kCircleDiameter = 2.0f * CircleController::RADIUS * engine::Canvas::kDefaultReferenceResolution.y;
// The circle's number, white on a dark edge: it reads on the pale wall, on
// the hands and in their shadow alike.
constexpr int kCircleNumberFontSize = 40;
constexpr engine::Color kCircleNumberEdge{0.1f, 0.1f, 0.14f, 0.9f};
constexpr Vector2 kCircleNumberEdgeDistance{1.5f, -1.5f};

// ---- Artwork, in pixels ------------------------------------------------------
constexpr int kRingPixels = 128;
constexpr float kRingThickness = 0.14f;
constexpr int kIconPixels = 64;
constexpr int kSparkPixels = 32;
constexpr int kCursorPixels = 32;

// ---- The circles' validation bursts ------------------------------------------
// Flat sparks flung out from under the circle as it shrinks away, shrinking
// and fading as they go. Sizes and speeds in canvas units; lives in seconds.
struct BurstLook {
  int count;
  engine::FloatRange speed;
  engine::FloatRange size;
  engine::FloatRange lifetime;
};
constexpr BurstLook kNormalBurst{14, {150.0f, 260.0f}, {12.0f, 20.0f}, {0.35f, 0.5f}};
constexpr BurstLook kPerfectBurst{22, {180.0f, 340.0f}, {22.0f, 36.0f}, {0.45f, 0.55f}};
// Born on a ring inside the circle's edge, so they seem to come from it.
constexpr float kBurstRadiusShare = 0.6f;
// Deep enough to stand out on the pale wall.
constexpr engine::Color kGold{1.0f, 0.68f, 0.1f, 1.0f};
constexpr engine::Color kPaleGold{1.0f, 0.85f, 0.3f, 1.0f};

void BuildTargetPanel(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& panel = CreateElement("Target", canvas);
  PinTo(panel, Vector2(0.0f, 1.0f), Vector2(kMargin, -kMargin), kTargetSize);
  ShadowProjector& projector = panel.AddComponent<ShadowProjector>();
  projector.subLevelIndex = 0;
  projector.canvasGroup = &panel.AddComponent<engine::CanvasGroup>();

  GameObject& live = CreateElement("Shadow", panel.transform());
  StretchOverParent(live);
  engine::RawImage& picture = live.AddComponent<engine::RawImage>();
  picture.texture(&assets.displayShadow);
  picture.raycastTarget = false;
  live.AddComponent<ShadowImage>();

  GameObject& target = CreateElement("Outline", panel.transform());
  StretchOverParent(target);
  AddPicture(target, nullptr, engine::Color{1.0f, 1.0f, 1.0f, kTargetOutlineAlpha});
  target.AddComponent<FigureOutline>().useShadow = true;
}

void BuildGauge(const GameSceneSettings& settings, engine::Transform& canvas) {
  GameObject& object = CreateElement("Gauge", canvas);
  PinTo(object, Vector2(0.5f, 1.0f), Vector2(0.0f, -kGaugeTop), kGaugeSize);
  const auto bar = engine::SpriteFactory::RoundedRect(static_cast<int>(kGaugeSize.x), static_cast<int>(kGaugeSize.y),
                                                      kGaugeSize.y * 0.5f);

  GameObject& background = CreateElement("Background", object.transform());
  StretchOverParent(background);
  AddPicture(background, bar, settings.gaugeBackgroundColor);

  GameObject& fillObject = CreateElement("Fill", object.transform());
  StretchOverParent(fillObject);
  engine::Image& fill = AddPicture(fillObject, bar, engine::Color::white);
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod(engine::Image::FillMethod::Horizontal);
  fill.fillAmount(0.0f);

  GameObject& icon = CreateElement("ThumbsUp", object.transform());
  RectTransform& iconRect = RectTransform::Of(icon);
  iconRect.anchorMin(Vector2(1.0f, 0.5f));
  iconRect.anchorMax(Vector2(1.0f, 0.5f));
  iconRect.sizeDelta(Vector2(kThumbsUpSize));
  iconRect.anchoredPosition(Vector2(kThumbsUpSize * 0.5f + 4.0f, 0.0f));

  engine::Slider& slider = object.AddComponent<engine::Slider>();
  slider.interactable = false;  // a meter, not a control
  slider.fillRect(&RectTransform::Of(fillObject));
  ProgressGauge& gauge = object.AddComponent<ProgressGauge>();
  gauge.colors = settings.gaugeGradient;
  gauge.thumbsUp =
      &AddPicture(icon, HudIcons::ThumbsUp(kIconPixels), ProgressGauge::THUMBS_UP_START_COLOR);
  // The icon brightens to white as the figure is matched: a dark edge keeps
  // it standing out on the pale wall.
  engine::Outline& edge = icon.AddComponent<engine::Outline>();
  edge.effectColor = engine::Color{0.15f, 0.15f, 0.2f, 0.6f};
  edge.effectDistance = Vector2(1.5f, -1.5f);
}

void BuildDots(const GameSceneSettings& settings, engine::Transform& canvas) {
  GameObject& row = CreateElement("Dots", canvas);
  PinTo(row, Vector2(0.5f, 1.0f), Vector2(0.0f, -kDotsTop), Vector2(kDotSpacing * kDotCount, kDotHighlightSize));
  DotsContainer& container = row.AddComponent<DotsContainer>();
  container.colorActive = settings.dotActiveColor;
  container.colorInactive = settings.dotInactiveColor;
  const auto disc = engine::SpriteFactory::Disc(kIconPixels);
  const auto ring = engine::SpriteFactory::Ring(kIconPixels, kRingThickness);
  for (int i = 0; i < kDotCount; ++i) {
    GameObject& object = CreateElement(fmt::format("Dot {0}", i), row.transform());
    RectTransform& rect = RectTransform::Of(object);
    rect.sizeDelta(Vector2(kDotSize));
    rect.anchoredPosition(Vector2((static_cast<float>(i) - (kDotCount - 1) * 0.5f) * kDotSpacing, 0.0f));
    GameObject& highlight = CreateElement("Highlight", object.transform());
    RectTransform::Of(highlight).sizeDelta(Vector2(kDotHighlightSize));
    Dot& dot = object.AddComponent<Dot>();
    dot.dotImg = &AddPicture(object, disc, settings.dotInactiveColor);
    dot.backgroundImg = &AddPicture(highlight, ring, settings.dotHighlightColor);
    container.dots.push_back(&dot);
  }
}

engine::Text& BuildPerfectLabel(const GameSceneSettings& settings, engine::Transform& controls) {
  GameObject& object = CreateElement("Perfect", controls);
  RectTransform::Of(object).sizeDelta(kPerfectLabelSize);
  engine::Text& label =
      AddLabel(object, "Perfect!", kPerfectLabelFontSize, engine::TextAnchor::MiddleCenter, settings.perfectLabelColor);
  object.AddComponent<engine::Outline>().effectColor = settings.perfectLabelOutlineColor;
  return label;
}

// The circle's idle colour for its finger, as the controller manager will
// colour it when the game colours its circles.
engine::Color CircleColor(const GameSceneSettings& settings, int finger) {
  if (!settings.coloredControllers) return settings.circleIdleColor;
  return UIManager::TipColor(settings.circleGradient, finger);
}

// A burst below the circle, played by its validation. It lives in the
// canvas's space, so the circle's shrinking takes nothing from it.
engine::ParticleSystem& BuildBurst(const std::string& name, engine::Transform& circle, const BurstLook& look,
                                   std::shared_ptr<const engine::Sprite> spark, engine::ColorRange color) {
  GameObject& object = CreateElement(name, circle);
  engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
  burst.MakeOneShotBurst(look.count);
  burst.shape.type = engine::ParticleShape::Type::Circle;
  burst.shape.radius = kCircleDiameter * 0.5f * kBurstRadiusShare;
  burst.startSpeed = look.speed;
  burst.startSize = look.size;
  burst.startLifetime = look.lifetime;
  burst.startColor = color;
  burst.sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.3f}});
  engine::Gradient fade;
  fade.alphaKeys({{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}});
  burst.colorOverLifetime = fade;
  burst.sprite = std::move(spark);
  return burst;
}

// The label in the middle of the circle that shows its number, given by the
// controller manager for each figure.
engine::Text& BuildCircleNumber(engine::Transform& circle) {
  GameObject& object = CreateElement("Number", circle);
  RectTransform::Of(object).sizeDelta(Vector2(kCircleDiameter));
  engine::Text& number =
      AddLabel(object, "", kCircleNumberFontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);
  engine::Outline& edge = object.AddComponent<engine::Outline>();
  edge.effectColor = kCircleNumberEdge;
  edge.effectDistance = kCircleNumberEdgeDistance;
  return number;
}

// One circle per fingertip of each hand, left hand first, thumb first.
void BuildCircles(const GameSceneSettings& settings, UIManager& controls, Hands& hands) {
  const auto ring = engine::SpriteFactory::Ring(kRingPixels, kRingThickness);
  const auto disc = engine::SpriteFactory::Disc(kSparkPixels);
  const auto star = engine::SpriteFactory::Star(kSparkPixels);
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    HandCharacter& hand = *hands.GetHand(side);
    for (int finger = 0; finger < kFingerCount; ++finger) {
      GameObject& object = CreateElement(
          fmt::format("Circle {0} {1}", side == HandSide::Left ? "Left" : "Right", finger), controls.transform());
      RectTransform::Of(object).sizeDelta(Vector2(kCircleDiameter));
      CircleController& circle = object.AddComponent<CircleController>();
      // The manager, not the interface, takes touches on circles.
      circle.dotsImg = &AddPicture(object, ring, settings.circleIdleColor);
      circle.touchOffColor = settings.circleIdleColor;
      circle.touchOnColor = settings.circleHeldColor;
      const engine::Color color = CircleColor(settings, finger);
      circle.validateNormalParticle = &BuildBurst("Validate burst", object.transform(), kNormalBurst, disc,
                                                  engine::ColorRange(color, engine::Color::Lerp(color, engine::Color::white, 0.5f)));
      circle.validatePerfectParticle = &BuildBurst("Perfect burst", object.transform(), kPerfectBurst, star,
                                                   engine::ColorRange(kGold, kPaleGold));
      circle.numberLbl = &BuildCircleNumber(object.transform());
      hand.GetRigTip(finger).targetUI = &circle.transform();
    }
  }
}

void BuildControls(const GameSceneSettings& settings, engine::Transform& canvas, Hands& hands) {
  GameObject& object = CreateElement("Controls", canvas);
  StretchOverParent(object);
  UIManager& controls = object.AddComponent<UIManager>();
  const auto pointer = HudIcons::PointingHand(kCursorPixels);
  controls.cursor = std::shared_ptr<const engine::Texture2D>(pointer, pointer->texture());  // keeps its sprite alive
  controls.controllerColors = settings.circleGradient;
  controls.highContrastColors = settings.circleHighContrastPalette;
  controls.characters = {hands.leftHand, hands.rightHand};
  controls.validatePerfectLbl = &BuildPerfectLabel(settings, object.transform());
  BuildCircles(settings, controls, hands);
}

// The sound of the match: its looping tone and its chime, each on a source of its own.
void BuildGuideSound(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& object = CreateElement("Guide Sound", canvas);
  GuideSound& guide = object.AddComponent<GuideSound>();
  guide.toneSource = &object.AddComponent<engine::AudioSource>();
  guide.toneSource->clip(assets.sounds.guideTone);
  guide.toneSource->loop(true);
  guide.toneHertz = GuideTone::TONE_HERTZ;
  guide.chimeSource = &object.AddComponent<engine::AudioSource>();
  guide.chime = assets.sounds.guideChime;
  guide.chimeVolume = assets.settings.guideChimeVolume;
  guide.pitch = assets.settings.guidePitch;
  guide.volume = assets.settings.guideVolume;
  guide.rampSeconds = assets.settings.guideRampSeconds;
}

}  // namespace

engine::Canvas& BuildGameInterface(const GameSceneAssets& assets, Hands& hands) {
  engine::Canvas& canvas = GameObject::Create("Canvas").AddComponent<engine::Canvas>();
  BuildTargetPanel(assets, canvas.transform());
  BuildGauge(assets.settings, canvas.transform());
  BuildDots(assets.settings, canvas.transform());
  BuildAudience(assets, canvas.transform());  // under the circles
  BuildControls(assets.settings, canvas.transform(), hands);
  BuildGuideSound(assets, canvas.transform());
  BuildGameHud(assets, canvas.transform());
  BuildGameScreens(assets, canvas.transform());
  BuildGameEffects(assets, canvas.transform());
  return canvas;
}

}  // namespace game::scenes
