// The guide's two sounds, as the sound maker makes them and the game plays
// them: one steady tone that loops without a seam, and the chime of a
// fingertip coming within snapping distance of its target.
#pragma once

namespace game {

struct GuideTone {
  // The looping tone's clip, and the pitch it sounds at when played at pitch
  // 1; the game bends it to any frequency by the source's pitch.
  static constexpr const char* TONE_CLIP = "GuideTone";
  static constexpr float TONE_HERTZ = 220.0f;
  // The clip lasts a whole number of the tone's periods, so its end runs
  // into its start without a break in the wave: 110 periods of 220 Hz.
  static constexpr float TONE_SECONDS = 0.5f;
  static constexpr const char* CHIME_CLIP = "GuideChime";
};

}  // namespace game
