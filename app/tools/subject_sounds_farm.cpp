// The motifs of the farm's subjects.
#include "app/tools/instruments.h"
#include "app/tools/subject_sounds.h"

namespace tools {
namespace {

// A reedy, nasal voice: strong odd and even harmonics with a breath of
// noise, the timbre of a toy duck call.
Tone Reed(float note, float hold) {
  Tone tone;
  tone.frequency = MidiToHertz(note);
  tone.hold = hold;
  tone.attack = 0.01f;
  tone.release = 0.05f;
  tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.7f, 1.0f}, {3.0f, 0.55f, 1.0f}, {4.0f, 0.3f, 1.0f}, {5.0f, 0.2f, 1.0f}};
  tone.noise = 0.05f;
  tone.noiseDecay = 0.03f;
  return tone;
}

// Three quacks, each dropping as it ends, the last one higher.
SoundBuffer Duck() {
  SoundBuffer sound;
  const struct { const char* note; double at; } quacks[] = {{"A4", 0.0}, {"A4", 0.16}, {"D5", 0.34}};
  for (const auto& quack : quacks) {
    Tone tone = Reed(Note(quack.note), 0.09f);
    tone.contour = {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.12f, -4.0f}};
    Play(sound, tone, quack.at);
  }
  return sound;
}

// Two long honks a fifth apart, proud and a little silly.
SoundBuffer Goose() {
  SoundBuffer sound;
  const struct { const char* note; double at; } honks[] = {{"D4", 0.0}, {"A4", 0.3}};
  for (const auto& honk : honks) {
    Tone tone = Reed(Note(honk.note), 0.2f);
    tone.contour = {{0.0f, -2.0f}, {0.04f, 0.0f}, {0.22f, -1.0f}};
    tone.vibratoHertz = 7.0f;
    tone.vibratoDepth = 0.01f;
    Play(sound, tone, honk.at);
  }
  Play(sound, Pad(Note("D3"), 0.5f), 0.0, 0.2f);
  return sound;
}

// A gallop of plucks in threes, then a whinny sliding down with a shake.
SoundBuffer Horse() {
  SoundBuffer sound;
  const char* const hooves[] = {"G4", "B4", "D5", "G4", "B4", "D5"};
  double at = 0.0;
  for (int i = 0; i < 6; ++i) {
    Play(sound, Pluck(Note(hooves[i])), at, i % 3 == 0 ? 1.0f : 0.7f);
    at += i % 3 == 2 ? 0.14 : 0.07;
  }
  Tone whinny = Flute(Note("G6"), 0.35f);
  whinny.contour = {{0.0f, 0.0f}, {0.35f, -7.0f}};
  whinny.vibratoHertz = 14.0f;
  whinny.vibratoDepth = 0.02f;
  Play(sound, whinny, at + 0.02, 0.6f);
  return sound;
}

// A meow: a soft voice that rises and falls back, then a smaller one.
SoundBuffer Cat() {
  SoundBuffer sound;
  const struct { const char* note; double at; float hold; } meows[] = {{"E5", 0.0, 0.32f}, {"A5", 0.45, 0.2f}};
  for (const auto& meow : meows) {
    Tone tone = Flute(Note(meow.note), meow.hold);
    tone.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 1.0f}, {3.0f, 0.15f, 1.0f}};
    tone.attack = 0.04f;
    tone.contour = {{0.0f, -3.0f}, {meow.hold * 0.4f, 2.0f}, {meow.hold, -2.0f}};
    Play(sound, tone, meow.at);
  }
  return sound;
}

}  // namespace

std::vector<GeneratedSound> MakeFarmSubjectSounds() {
  return {SubjectSound("duck", Duck()), SubjectSound("goose", Goose()), SubjectSound("horse", Horse()),
          SubjectSound("cat", Cat())};
}

}  // namespace tools
