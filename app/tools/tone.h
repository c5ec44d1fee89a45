// Tone: one synthesised note, described the way a sound designer thinks of
// it: a pitch (which may bend along a contour and waver with vibrato), a
// timbre (additive partials, optionally frequency-modulated, with a touch of
// noise) and an envelope (attack, an exponential fade while held, release).
// Render turns it into samples that start and end at silence.
#pragma once

#include <vector>

#include "app/tools/sound_buffer.h"

namespace tools {

// A pitch bend: `semitones` away from the tone's frequency at `seconds`
// into it; the pitch moves in a straight line (in semitones) between points.
struct PitchPoint {
  float seconds = 0.0f;
  float semitones = 0.0f;
};

// One sine of the timbre: at `ratio` × the frequency, with `amplitude`;
// `fade` > 1 makes it die away that many times faster than the tone (for
// a tone that fades at all: one with a decay).
struct Partial {
  float ratio = 1.0f;
  float amplitude = 1.0f;
  float fade = 1.0f;
};

struct Tone {
  float frequency = 440.0f;   // Hz
  float amplitude = 1.0f;
  float hold = 0.2f;          // seconds before the release begins
  float attack = 0.005f;      // seconds to rise from silence
  float decay = 0.0f;         // time constant of the fade while held; 0 holds steady
  float release = 0.05f;      // seconds to fall to silence after the hold
  std::vector<Partial> partials{Partial{}};
  std::vector<PitchPoint> contour;
  float vibratoHertz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
  // Frequency modulation: a sine at fmRatio × the frequency bends the phase
  // of every partial by fmIndex radians, fading with time constant fmDecay
  // (0: steady). Bright at the attack, mellow as it fades, like a struck key.
  float fmRatio = 0.0f;
  float fmIndex = 0.0f;
  float fmDecay = 0.0f;
  // White noise, for breath and the crack of a tap, fading with its own time constant.
  float noise = 0.0f;
  float noiseDecay = 0.01f;

  double seconds() const { return hold + release; }
};

SoundBuffer Render(const Tone& tone);

// Equal-tempered pitch: MIDI note 69 is A4, 440 Hz.
float MidiToHertz(float note);

}  // namespace tools
