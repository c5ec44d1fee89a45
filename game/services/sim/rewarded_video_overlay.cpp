/*
 * Lays the overlay out once in the constructor, then works out each frame's look from the time
 * alone. Tick adds nothing up between frames: ring, seconds, note and motion all follow from `now`
 * and the start time, so a skipped frame causes no drift. The overlay neither closes itself nor
 * pays the reward; closeButton() and watchedToEnd() give its owner what that needs.
 */
#include "game/services/sim/rewarded_video_overlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/interface_building.h"
#include "game/services/sim/ad_close_button.h"

namespace game::sim {
namespace {

using engine::Color;
using engine::Vector2;

// ---- The countdown ring, in the top left corner ------------------------------------
constexpr float kRingSize = 72.0f;
constexpr float kRingMargin = 20.0f;
constexpr int kRingPixels = 128;
constexpr float kRingThickness = 0.14f;
constexpr Color kRingTrack{1.0f, 1.0f, 1.0f, 0.3f};
constexpr int kSecondsFontSize = 30;
constexpr int kRingFromTop = 2;  // Image's Radial360 origin at the top

// ---- The note, on a shaded strip at the bottom ------------------------------------
constexpr float kNoteStripHeight = 72.0f;
constexpr Color kNoteShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr int kNoteFontSize = 24;

// ---- The motion: seconds per sway, and how far things sway, in canvas units ------------
constexpr double kBobPeriod = 1.6;
constexpr float kBobHeight = 26.0f;
constexpr float kBobSwell = 0.06f;  // the emblem grows and shrinks by this share
constexpr double kDriftPeriod = 4.0;
constexpr float kDriftReach = 40.0f;

// A sine between -1 and 1. The phase is a share of a period, not an angle: 0.25 starts the wave at
// its peak.
float Wave(double seconds, double period, double phase = 0.0) {
  return static_cast<float>(std::sin(2.0 * std::numbers::pi * (seconds / period + phase)));
}

}  // namespace

// root_ has to be declared before poster_ in the class, as members are made in that order and the
// poster is built in the root's object.
RewardedVideoOverlay::RewardedVideoOverlay(engine::Transform& parent, const AdCreative& creative, double length,
                                           double now)
    : length_(length),
      startedAt_(now),
      root_("Rewarded Video", parent),
      poster_(root_.object(), creative) {
  engine::GameObject& ring = CreateElement("Countdown", root_.object().transform());
  PinTo(ring, Vector2(0.0f, 1.0f), Vector2(kRingMargin, -kRingMargin), Vector2(kRingSize));
  const auto ringSprite = engine::SpriteFactory::Ring(kRingPixels, kRingThickness);
  AddPicture(ring, ringSprite, kRingTrack);
  engine::GameObject& fill = CreateElement("Time Left", ring.transform());
  StretchOverParent(fill);
  // Both pictures share one sprite: the faint track stays whole while this one is cut to the time
  // left.
  ring_ = &AddPicture(fill, ringSprite, Color::white);
  ring_->type = engine::Image::Type::Filled;
  ring_->fillMethod(engine::Image::FillMethod::Radial360);
  ring_->fillOrigin(kRingFromTop);
  engine::GameObject& seconds = CreateElement("Seconds", ring.transform());
  StretchOverParent(seconds);
  secondsLeft_ = &AddLabel(seconds, "", kSecondsFontSize, engine::TextAnchor::MiddleCenter, Color::white);

  closeButton_ = &BuildAdCloseButton("Close", root_.object().transform());

  engine::GameObject& strip = CreateElement("Note", root_.object().transform());
  engine::RectTransform& stripRect = engine::RectTransform::Of(strip);
  stripRect.anchorMin(Vector2(0.0f, 0.0f));
  stripRect.anchorMax(Vector2(1.0f, 0.0f));
  stripRect.pivot(Vector2(0.5f, 0.0f));
  // The anchors span the parent's width, so 0 across means full width, and only the height is a
  // size of its own.
  stripRect.sizeDelta(Vector2(0.0f, kNoteStripHeight));
  stripRect.anchoredPosition(Vector2(0.0f));
  AddPicture(strip, nullptr, kNoteShade);
  engine::GameObject& note = CreateElement("Label", strip.transform());
  StretchOverParent(note);
  note_ = &AddLabel(note, EARLY_CLOSE_NOTE, kNoteFontSize, engine::TextAnchor::MiddleCenter, Color::white);
  Tick(now);
}


void RewardedVideoOverlay::Tick(double now) {
  // Capped at the length, so the time left does not go below zero once the video is over.
  const double played = std::min(now - startedAt_, length_);
  const double left = length_ - played;
  ring_->fillAmount(length_ > 0.0 ? static_cast<float>(left / length_) : 0.0f);
  // Rounded up, so 0 appears only at the end: with 0.2 seconds left it still reads 1.
  secondsLeft_->text = std::to_string(static_cast<int>(std::ceil(left)));
  note_->text = watchedToEnd(now) ? REWARD_EARNED_NOTE : EARLY_CLOSE_NOTE;

  // The advert keeps moving after the countdown ends, as a video's last
  // frames loop while it waits to be closed.
  const double seconds = now - startedAt_;
  poster_.emblem().anchoredPosition(Vector2(0.0f, AdPoster::EMBLEM_RAISE + kBobHeight * Wave(seconds, kBobPeriod)));
  const float swell = 1.0f + kBobSwell * Wave(seconds, kBobPeriod, 0.25);
  poster_.emblem().transform().localScale(engine::Vector3(swell, swell, 1.0f));
  // Two waves a quarter period apart trace a circle of radius 40; the discs take opposite offsets
  // and so move against each other.
  const Vector2 drift(kDriftReach * Wave(seconds, kDriftPeriod), kDriftReach * Wave(seconds, kDriftPeriod, 0.25));
  poster_.upperDisc().anchoredPosition(AdPoster::upperDiscRest() + drift);
  poster_.lowerDisc().anchoredPosition(AdPoster::lowerDiscRest() - drift);
}

}  // namespace game::sim
