// GuidePitch: how high the guide's tone sounds for a dragged fingertip at some
// distance from its target. Distances are the ones the snap test measures:
// metres between the fingertip and its target, in the hand's own frame.
//
// The pitch rises exponentially as the distance shrinks:
//
//   f(d) = highHertz · (lowHertz / highHertz)^t,  t = clamp((d − snap) / (farDistance − snap), 0, 1)
//
// so from farDistance and beyond the tone stays at lowHertz, at the snap
// distance and nearer it is at highHertz, and between them every equal step
// nearer raises it by the same musical interval (the ear hears pitch by
// ratios): the rise sounds even all the way in, without a jump anywhere.
#pragma once

namespace game {

struct GuidePitch {
  float lowHertz = 220.0f;    // far away
  float highHertz = 660.0f;   // within snapping distance
  float farDistance = 0.1f;   // metres: from here on out the tone is at its lowest

  // The frequency for a fingertip `distance` from its target when it snaps
  // from `snapDistance`. With farDistance not beyond the snap distance, the
  // tone is simply low outside it and high within.
  float Hertz(float distance, float snapDistance) const;
};

}  // namespace game
