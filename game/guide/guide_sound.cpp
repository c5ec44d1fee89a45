/*
 * Runs one chain each LateUpdate: settle which circle is guided, measure its fingertip's distance,
 * derive the pitch and the chime from it, then move the gain and drive the tone source. A missing
 * distance, for whatever reason, simply becomes a goal of silence. The guided circle, crossing
 * flag, pitch and gain persist between frames, and the choice must come first because it resets
 * the crossing flag.
 */
#include "game/guide/guide_sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "game/content/shadow_figure.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"

namespace game {

std::optional<float> GuideSound::DistanceToTarget(const CircleController& circle) {
  const GameManager* game = GameManager::instance();
  const Hands* hands = Hands::instance();
  if (game == nullptr || hands == nullptr || game->currentFigure == nullptr) return std::nullopt;
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const HandCharacter* hand = hands->GetHand(side);
    if (hand == nullptr || !hand->wired()) continue;
    for (const int finger : HandCharacter::FINGERS) {
      const RigControlledTip& tip = hand->GetRigTip(finger);
      // A circle is matched to its finger by the address of its transform, over both hands.
      if (tip.targetUI != &circle.transform()) continue;
      if (!tip.isControllable) return std::nullopt;
      return hand->GetFingerDifference(finger, game->currentFigure->GetTargetPose(side).GetTarget(finger));
    }
  }
  return std::nullopt;
}

void GuideSound::LateUpdate() {
  if (on_) {
    ChooseGuidedCircle();
  } else {
    guided_ = {};
  }
  std::optional<float> distance;
  if (guided_) distance = DistanceToTarget(*guided_);
  const GameManager* game = GameManager::instance();
  if (distance && game != nullptr) {
    // Left untouched when there is no distance, so a fading tone keeps its last pitch.
    hertz_ = pitch.Hertz(*distance, game->snapThreshold);
    FollowCrossing(*distance, game->snapThreshold);
  }
  ApplyToSource(distance ? volume : 0.0f);
}

void GuideSound::ChooseGuidedCircle() {
  const auto held = [](const CircleController* circle) {
    return circle != nullptr && circle->isActiveAndEnabled() && circle->IsBeingMoved();
  };
  // A held circle keeps its place even while its distance cannot be measured; the tone is then
  // silent rather than handed over.
  if (held(guided_.get())) return;
  guided_ = {};
  const UIManager* controls = UIManager::instance();
  if (controls == nullptr) return;
  const auto& circles = controls->Controllers();
  const auto first = std::find_if(circles.begin(), circles.end(), held);
  if (first == circles.end()) return;
  guided_ = engine::Ref<CircleController>(*first);
  // A fingertip taken up already within snapping distance has not come within it.
  const std::optional<float> distance = DistanceToTarget(**first);
  const GameManager* game = GameManager::instance();
  // Set afresh for each newly chosen circle, so the previous one's crossing does not carry over.
  withinSnap_ = distance && game != nullptr && *distance <= game->snapThreshold;
}

void GuideSound::FollowCrossing(float distance, float snap) {
  if (withinSnap_) {
    // With a snap distance of 0.02 the chime re-arms only beyond 0.025; between the two, nothing
    // changes.
    if (distance > snap * REARM_SHARE) withinSnap_ = false;
    return;
  }
  if (distance > snap) return;
  withinSnap_ = true;
  if (chimeSource != nullptr && chime) chimeSource->PlayOneShot(chime, chimeVolume);
  // Raised on every crossing, even when no chime source or clip is set.
  OnChime.Raise();
}

void GuideSound::ApplyToSource(float goal) {
  // At volume 0.5, a ramp of 0.04 s and a 0.016 s frame, the step is 0.2, so the gain goes 0, 0.2,
  // 0.4, 0.5. A ramp of zero or less makes the step the full volume and also avoids dividing by
  // zero.
  const float step = rampSeconds > 0.0f ? volume * engine::Time::unscaledDeltaTime() / rampSeconds : volume;
  gain_ = goal > gain_ ? std::min(goal, gain_ + step) : std::max(goal, gain_ - step);
  if (toneSource == nullptr) return;
  if (gain_ <= 0.0f) {
    // Faded to silence over this frame; stopped on the next, once it has been
    // heard at 0, so the fade's last step is not cut short.
    if (!toneSource->isPlaying()) return;
    if (toneSource->volume() > 0.0f) {
      toneSource->volume(0.0f);
    } else {
      toneSource->Stop();
    }
    return;
  }
  // Playback pitch is a ratio to the clip's own frequency: 660 Hz from a 220 Hz clip plays at 3.
  if (hertz_ > 0.0f && toneHertz > 0.0f) toneSource->pitch(hertz_ / toneHertz);
  // Volume is set before Play, so the source starts at the ramp's first step and not at an older
  // level.
  toneSource->volume(gain_);
  if (!toneSource->isPlaying()) {
    toneSource->loop(true);
    toneSource->Play();
  }
}

}  // namespace game
