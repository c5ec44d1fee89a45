// The motifs of the far-away subjects.
#include "app/tools/instruments.h"
#include "app/tools/subject_sounds.h"

namespace tools {
namespace {

// A trumpet call: a brassy voice (every harmonic, strong) that swoops up
// to its note and holds it.
SoundBuffer Elephant() {
  SoundBuffer sound;
  const struct { const char* note; double at; float hold; } calls[] = {{"C5", 0.0, 0.12f}, {"G5", 0.18, 0.45f}};
  for (const auto& call : calls) {
    Tone tone;
    tone.frequency = MidiToHertz(Note(call.note));
    tone.hold = call.hold;
    tone.attack = 0.03f;
    tone.release = 0.12f;
    tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.8f, 1.0f}, {3.0f, 0.6f, 1.0f},
                     {4.0f, 0.45f, 1.0f}, {5.0f, 0.3f, 1.0f}, {6.0f, 0.2f, 1.0f}};
    tone.contour = {{0.0f, -5.0f}, {0.08f, 0.0f}};
    tone.vibratoHertz = 6.0f;
    tone.vibratoDepth = 0.01f;
    tone.noise = 0.04f;
    tone.noiseDecay = 0.05f;
    Play(sound, tone, call.at);
  }
  return sound;
}

// A lazy sway in three: marimba notes that lean and come back, taking their time.
SoundBuffer Camel() {
  SoundBuffer sound;
  const struct { const char* note; double at; } sway[] = {
      {"D4", 0.0}, {"A4", 0.24}, {"F#4", 0.36}, {"D4", 0.6}, {"A4", 0.84}, {"D5", 0.96}};
  for (const auto& step : sway) Play(sound, Marimba(Note(step.note)), step.at);
  Play(sound, Bass(Note("D3"), 0.9f), 0.0, 0.4f);
  return sound;
}

// A deep call across a lake: a low voice rising a fifth and sinking back.
SoundBuffer Moose() {
  SoundBuffer sound;
  Tone call;
  call.frequency = MidiToHertz(Note("G3"));
  call.hold = 0.8f;
  call.attack = 0.12f;
  call.release = 0.25f;
  call.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.6f, 1.0f}, {3.0f, 0.35f, 1.0f}, {4.0f, 0.15f, 1.0f}};
  call.contour = {{0.0f, 0.0f}, {0.3f, 7.0f}, {0.6f, 7.0f}, {1.0f, 2.0f}};
  call.noise = 0.05f;
  call.noiseDecay = 0.3f;
  Play(sound, call, 0.0);
  Play(sound, Pad(Note("G2"), 0.9f), 0.05, 0.3f);
  return sound;
}

// Eight tiptoe plucks, one per leg, creeping down and back up a pentatonic scale.
SoundBuffer Spider() {
  SoundBuffer sound;
  const char* const legs[] = {"A5", "G5", "E5", "D5", "E5", "G5", "A5", "C6"};
  double at = 0.0;
  for (const char* leg : legs) {
    Tone tone = Pluck(Note(leg));
    tone.decay = 0.04f;
    tone.hold = 0.08f;
    Play(sound, tone, at, 0.75f);
    at += 0.06;
  }
  return sound;
}

}  // namespace

std::vector<GeneratedSound> MakeFarawaySubjectSounds() {
  return {SubjectSound("elephant", Elephant()), SubjectSound("camel", Camel()), SubjectSound("moose", Moose()),
          SubjectSound("spider", Spider())};
}

}  // namespace tools
