// GuideSound: the sound of the match, for a player who finds the pose by ear.
// While a circle is dragged, a soft steady tone sounds whose pitch rises as
// that circle's fingertip nears its target (GuidePitch, on the distance the
// snap test measures, against the game manager's snapThreshold), and a brief
// chime rings each time the fingertip comes within snapping distance.
//
// One tone at a time: the circle grabbed first keeps the tone while it is
// held. A circle that another finger drags meanwhile is not heard; once the
// first is let go, the tone goes over to a circle still held (the first of
// them in the controller manager's list), or falls silent.
//
// Never a click: the tone's gain moves toward its goal (volume while a circle
// is guided, 0 otherwise) by at most volume × frame time / rampSeconds a
// frame, in real time, so it swells in and fades out over rampSeconds
// whatever the game's time does. It starts from silence, at the start of its
// clip where the wave stands at 0, and the source stops only once it has
// played a frame at gain 0. The chime re-arms only once the fingertip has gone back
// out beyond REARM_SHARE × the snap distance, so a fingertip hovering on the
// edge rings once, not at every tremor.
//
// The player's setting "Guide sound" is on(), off until the settings panel's
// toggle (ToggleGuideSoundButton) applies what the player stored.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "game/controls/circle_controller.h"
#include "game/core/mono_singleton.h"
#include "game/guide/guide_pitch.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class GuideSound : public MonoSingleton<GuideSound> {
 public:
  static constexpr float REARM_SHARE = 1.25f;

  // ---- Settings (set by the scene) --------------------------------------------
  // Loops the tone; its clip sounds at toneHertz when played at pitch 1.
  engine::AudioSource* toneSource = nullptr;
  float toneHertz = 220.0f;
  // Plays the chime over whatever it plays, at chimeVolume.
  engine::AudioSource* chimeSource = nullptr;
  std::shared_ptr<const engine::AudioClip> chime;
  float chimeVolume = 1.0f;
  GuidePitch pitch;
  float volume = 0.5f;        // the tone's gain while a circle is guided
  float rampSeconds = 0.04f;  // from silence to volume, and back

  // ---- Events -----------------------------------------------------------------------
  // The guided fingertip came within snapping distance; the chime is ringing.
  engine::Event<> OnChime;

  // ---- The player's setting -----------------------------------------------------------
  bool on() const { return on_; }
  // Off, the tone fades out as if the circle had been let go.
  void on(bool value) { on_ = value; }

  // ---- State -------------------------------------------------------------------------
  // The circle the tone follows, or nullptr (always while the setting is off).
  const CircleController* guidedCircle() const { return guided_.get(); }
  // The tone's gain now: the volume the tone source plays at.
  float gain() const { return gain_; }
  // The frequency the tone sounds at now (meaningful while it sounds).
  float hertz() const { return hertz_; }

  // The distance from `circle`'s fingertip to its place in the current
  // figure's target pose, hand-local as the snap test measures it; none for
  // a circle of no controllable fingertip, or without a figure in play.
  static std::optional<float> DistanceToTarget(const CircleController& circle);

 protected:
  void LateUpdate() override;

 private:
  // Keeps the guided circle while it is held, else takes the first held one.
  void ChooseGuidedCircle();
  // Rings the chime when the guided fingertip has just come within `snap`.
  void FollowCrossing(float distance, float snap);
  // Moves the gain one frame toward `goal` and hands gain and pitch to the source.
  void ApplyToSource(float goal);

  bool on_ = false;
  engine::Ref<CircleController> guided_;
  bool withinSnap_ = false;  // the guided fingertip is within snapping distance, the chime spent
  float gain_ = 0.0f;
  float hertz_ = 0.0f;
};

}  // namespace game
