// The motifs of the sky's subjects.
#include "app/tools/instruments.h"
#include "app/tools/subject_sounds.h"

namespace tools {
namespace {

// Hoo, hoo-hoo: low, breathy flute notes in the night.
SoundBuffer Owl() {
  SoundBuffer sound;
  const struct { const char* note; double at; float hold; } hoots[] = {
      {"A4", 0.0, 0.22f}, {"F#4", 0.38, 0.1f}, {"F#4", 0.55, 0.28f}};
  for (const auto& hoot : hoots) {
    Tone tone = Flute(Note(hoot.note), hoot.hold);
    tone.attack = 0.05f;
    tone.release = 0.12f;
    tone.noise = 0.06f;
    tone.noiseDecay = 0.1f;
    tone.contour = {{0.0f, -1.0f}, {0.06f, 0.0f}};
    Play(sound, tone, hoot.at);
  }
  return sound;
}

// Tiny high pings, quick as a flit, each with its fainter echo.
SoundBuffer Bat() {
  SoundBuffer sound;
  const struct { const char* note; double at; } pings[] = {{"E7", 0.0}, {"B6", 0.09}, {"E7", 0.18}, {"G#7", 0.3}};
  for (const auto& ping : pings) {
    Play(sound, Bell(Note(ping.note), 0.04f), ping.at, 0.8f);
    Play(sound, Bell(Note(ping.note), 0.04f), ping.at + 0.05, 0.3f);
  }
  return sound;
}

// Light bells fluttering up and back down, like wings in a sunbeam.
SoundBuffer Butterfly() {
  SoundBuffer sound;
  const char* const flutter[] = {"C6", "E6", "G6", "A6", "G6", "E6", "G6", "C7"};
  double at = 0.0;
  for (const char* note : flutter) {
    Play(sound, Bell(Note(note), 0.12f), at, 0.7f);
    at += 0.07;
  }
  Play(sound, Pad(Note("C5"), 0.5f), 0.0, 0.15f);
  return sound;
}

// A high cry that falls away with a shake, over a wide open fifth.
SoundBuffer Eagle() {
  SoundBuffer sound;
  const struct { double at; float hold; } cries[] = {{0.0, 0.12f}, {0.2, 0.4f}};
  for (const auto& cry : cries) {
    Tone tone = Flute(Note("D7"), cry.hold);
    tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 1.0f}};
    tone.contour = {{0.0f, 1.0f}, {cry.hold, -5.0f}};
    tone.vibratoHertz = 11.0f;
    tone.vibratoDepth = 0.015f;
    Play(sound, tone, cry.at, 0.7f);
  }
  Play(sound, Pad(Note("D4"), 0.6f), 0.05, 0.25f);
  Play(sound, Pad(Note("A4"), 0.6f), 0.05, 0.2f);
  return sound;
}

}  // namespace

std::vector<GeneratedSound> MakeSkySubjectSounds() {
  return {SubjectSound("owl", Owl()), SubjectSound("bat", Bat()), SubjectSound("butterfly", Butterfly()),
          SubjectSound("eagle", Eagle())};
}

}  // namespace tools
