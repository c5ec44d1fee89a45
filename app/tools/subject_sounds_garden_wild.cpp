// The motifs of the garden's and the wild's subjects.
#include "app/tools/instruments.h"
#include "app/tools/subject_sounds.h"

namespace tools {
namespace {

// Quick chirps that flick upwards, high and light.
SoundBuffer Bird() {
  SoundBuffer sound;
  const struct { const char* note; double at; } chirps[] = {{"E6", 0.0}, {"G6", 0.11}, {"E6", 0.22}, {"A6", 0.38}};
  for (const auto& chirp : chirps) {
    Tone tone = Flute(Note(chirp.note), 0.06f);
    tone.attack = 0.008f;
    tone.release = 0.05f;
    tone.contour = {{0.0f, -3.0f}, {0.04f, 0.0f}};
    tone.vibratoHertz = 24.0f;  // a bird's warble, far faster than a player's
    tone.vibratoDepth = 0.012f;
    Play(sound, tone, chirp.at);
  }
  Play(sound, Bell(Note("E7"), 0.05f), 0.38, 0.2f);
  return sound;
}

// A bouncy, barking-glad figure: two short low notes and a jump up.
SoundBuffer Dog() {
  SoundBuffer sound;
  const struct { const char* note; double at; float hold; } barks[] = {
      {"G4", 0.0, 0.07f}, {"G4", 0.14, 0.07f}, {"D5", 0.28, 0.09f}, {"G5", 0.42, 0.18f}};
  for (const auto& bark : barks) {
    Tone tone;
    tone.frequency = MidiToHertz(Note(bark.note));
    tone.hold = bark.hold;
    tone.attack = 0.006f;
    tone.decay = 0.25f;
    tone.release = 0.06f;
    // Odd harmonics, like a soft square wave: a toy's voice.
    tone.partials = {{1.0f, 1.0f, 1.0f}, {3.0f, 0.25f, 2.0f}, {5.0f, 0.1f, 3.0f}};
    tone.contour = {{0.0f, 1.0f}, {0.03f, 0.0f}};
    Play(sound, tone, bark.at);
  }
  return sound;
}

// Hops: quick plucked leaps up an arpeggio, each bending up as it lands.
SoundBuffer Rabbit() {
  SoundBuffer sound;
  const char* const hops[] = {"C5", "E5", "G5", "C6"};
  double at = 0.0;
  for (const char* hop : hops) {
    Tone tone = Pluck(Note(hop));
    tone.contour = {{0.0f, -2.0f}, {0.025f, 0.0f}};
    Play(sound, tone, at);
    at += 0.09;
  }
  Play(sound, Bell(Note("G6"), 0.08f), at, 0.3f);
  return sound;
}

// Graceful and slow: a legato line gliding down, like a neck bending to the water.
SoundBuffer Swan() {
  SoundBuffer sound;
  const struct { const char* note; double at; float hold; } line[] = {
      {"A5", 0.0, 0.3f}, {"F#5", 0.28, 0.3f}, {"D5", 0.56, 0.3f}, {"A5", 0.84, 0.5f}};
  for (const auto& note : line) {
    Tone tone = Flute(Note(note.note), note.hold);
    tone.attack = 0.08f;
    tone.release = 0.2f;
    Play(sound, tone, note.at);
  }
  Play(sound, Pad(Note("D4"), 0.9f), 0.0, 0.25f);
  return sound;
}

// Slow and low: three soft marimba notes that take their time.
SoundBuffer Snail() {
  SoundBuffer sound;
  const struct { const char* note; double at; } steps[] = {{"C4", 0.0}, {"E4", 0.38}, {"G4", 0.76}};
  for (const auto& step : steps) Play(sound, Marimba(Note(step.note)), step.at);
  Play(sound, Marimba(Note("C5")), 0.76, 0.4f);
  return sound;
}

// Elegant: bells climbing a bright arpeggio.
SoundBuffer Deer() {
  SoundBuffer sound;
  const struct { const char* note; double at; } bells[] = {{"D5", 0.0}, {"F#5", 0.16}, {"A5", 0.32}, {"D6", 0.48}};
  for (const auto& bell : bells) Play(sound, Bell(Note(bell.note), 0.22f), bell.at, 0.8f);
  return sound;
}

// Sideways: a scuttling step back and forth, then a pinch of a low note.
SoundBuffer Crab() {
  SoundBuffer sound;
  const char* const scuttle[] = {"E5", "D5", "E5", "D5", "E5"};
  double at = 0.0;
  for (const char* step : scuttle) {
    Tone tone = Pluck(Note(step));
    tone.decay = 0.05f;
    tone.hold = 0.12f;
    Play(sound, tone, at, 0.8f);
    at += 0.075;
  }
  Play(sound, Pluck(Note("G4")), at + 0.05);
  return sound;
}

// A gentle howl: a warm voice sliding up, holding with vibrato, then sinking,
// over a quiet fifth below.
SoundBuffer Wolf() {
  SoundBuffer sound;
  Tone howl;
  howl.frequency = MidiToHertz(Note("E4"));
  howl.hold = 1.15f;
  howl.attack = 0.15f;
  howl.release = 0.3f;
  howl.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.45f, 1.0f}, {3.0f, 0.2f, 1.0f}, {4.0f, 0.08f, 1.0f}};
  howl.contour = {{0.0f, -5.0f}, {0.35f, 0.0f}, {0.9f, 0.0f}, {1.4f, -3.0f}};
  howl.vibratoHertz = 5.0f;
  howl.vibratoDepth = 0.008f;
  howl.noise = 0.03f;
  howl.noiseDecay = 0.4f;
  Play(sound, howl, 0.0);
  Play(sound, Pad(Note("A3"), 0.9f), 0.1, 0.3f);
  return sound;
}

}  // namespace

std::vector<GeneratedSound> MakeGardenAndWildSubjectSounds() {
  return {SubjectSound("bird", Bird()),   SubjectSound("dog", Dog()),     SubjectSound("rabbit", Rabbit()),
          SubjectSound("snail", Snail()), SubjectSound("swan", Swan()),   SubjectSound("deer", Deer()),
          SubjectSound("crab", Crab()),   SubjectSound("wolf", Wolf())};
}

}  // namespace tools
