/*
 * Turns note names into pitches and pitches into preset tones, and mixes the rendered tones into a
 * buffer. A recipe usually passes the result of Note to an instrument and that Tone to Play.
 * Instruments return a plain Tone by value, so a recipe can change its fields before playing it.
 * Fields an instrument doesn't set keep the defaults of Tone.
 */
#include "app/tools/instruments.h"

#include <cassert>

namespace tools {

float Note(std::string_view name) {
  assert(name.size() >= 2);
  // Semitones are counted from C, where the octave number changes, so A and B come last at 9 and
  // 11.
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  assert(letter >= 'A' && letter <= 'G');
  int semitone = kSemitoneOfLetter[letter - 'A'];
  std::size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    // The result may leave 0 to 11 and still be right: Cb4 becomes 60 - 1 = 59, the same key as
    // B3.
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  // Exactly one digit must be left. The length is tested first, so a name such as "C#" fails
  // before the character past its end is read.
  assert(at + 1 == name.size() && name[at] >= '0' && name[at] <= '9');
  const int octave = name[at] - '0';
  // Octave 4 starts at 12 × 5 = 60, so F#5 is 72 + 6 = 78 and Bb3 is 48 + 10 = 58.
  return static_cast<float>(12 * (octave + 1) + semitone);
}

Tone Pluck(float note) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = 0.25f;
  tone.attack = 0.002f;
  tone.decay = 0.09f;
  tone.release = 0.05f;
  tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 2.0f}};
  tone.fmRatio = 1.0f;
  tone.fmIndex = 2.2f;
  tone.fmDecay = 0.03f;
  return tone;
}

Tone Bell(float note, float decay) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = decay * 3.0f;
  tone.attack = 0.002f;
  tone.decay = decay;
  tone.release = decay;
  // The inharmonic partials of a small bar bell; the high ones die first.
  tone.partials = {{1.0f, 1.0f, 1.0f}, {2.76f, 0.35f, 2.0f}, {5.40f, 0.18f, 3.5f}, {8.93f, 0.06f, 5.0f}};
  tone.fmRatio = 3.5f;
  tone.fmIndex = 0.6f;
  tone.fmDecay = decay * 0.3f;
  return tone;
}

Tone Marimba(float note) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = 0.6f;
  tone.attack = 0.002f;
  tone.decay = 0.22f;
  tone.release = 0.15f;
  tone.partials = {{1.0f, 1.0f, 1.0f}, {4.0f, 0.3f, 5.0f}, {10.0f, 0.06f, 10.0f}};
  tone.noise = 0.05f;
  tone.noiseDecay = 0.004f;
  return tone;
}

// The decay is fixed while the caller chooses the hold, so a long note fades under the finger and
// a short one is ended by its release.
Tone ElectricPiano(float note, float hold) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = hold;
  tone.attack = 0.004f;
  tone.decay = 0.8f;
  tone.release = 0.15f;
  tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.12f, 2.5f}};
  tone.fmRatio = 1.0f;
  tone.fmIndex = 1.1f;
  tone.fmDecay = 0.25f;
  return tone;
}

Tone Bass(float note, float hold) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = hold;
  tone.attack = 0.012f;
  tone.decay = 1.2f;
  tone.release = 0.12f;
  tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 2.0f}, {3.0f, 0.08f, 3.0f}};
  return tone;
}

Tone Flute(float note, float hold) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = hold;
  tone.attack = 0.05f;
  tone.release = 0.15f;
  tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.2f, 1.0f}, {3.0f, 0.06f, 1.0f}};
  tone.vibratoHertz = 5.2f;
  tone.vibratoDepth = 0.005f;
  tone.noise = 0.04f;
  tone.noiseDecay = 0.06f;
  return tone;
}

// The beating follows the pitch: at middle C, about 262 Hz, the ratios 1 and 1.003 lie 0.8 Hz
// apart, a little under one beat a second.
Tone Pad(float note, float hold) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = hold;
  tone.attack = 0.35f;
  tone.release = 0.8f;
  // Two slightly detuned voices of each harmonic beat slowly: a warm chorus.
  tone.partials = {{1.0f, 0.6f, 1.0f},   {1.003f, 0.6f, 1.0f}, {2.0f, 0.2f, 1.0f},
                   {2.004f, 0.15f, 1.0f}, {3.0f, 0.08f, 1.0f}, {4.0f, 0.03f, 1.0f}};
  return tone;
}

// Mix adds and lengthens as needed, so notes may overlap and be played in any order.
void Play(SoundBuffer& into, const Tone& tone, double atSeconds, float gain) {
  into.Mix(Render(tone), atSeconds, gain);
}

}  // namespace tools
