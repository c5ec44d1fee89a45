// The music: a calm tune in C major at 84 beats a minute, eight bars that
// loop (C, Am, F, G, twice) after a two-bar intro (F, then G).
//
// The seam is made away: the loop is rendered as a ring, so the notes still
// ringing at its end sound on at its start, exactly as when it repeats. The
// intro's last bar is the loop's last bar, so what the intro leaves ringing
// is the very sound the loop opens with; the intro is cut at its end, and
// intro then loop plays as one unbroken piece.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "app/tools/game_sounds.h"
#include "app/tools/instruments.h"

namespace tools {
namespace {

// 84 beats a minute gives a whole number of samples per beat (31500) and per
// eighth, so every note starts on an exact sample in intro and loop alike.
constexpr double kBeat = 60.0 / 84.0;
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;
// Quieter than the effects, which play over it.
constexpr float kMusicLoudnessDecibels = -16.0f;

struct Chord {
  std::array<const char*, 2> bass;  // on beats 1 and 3
  std::array<const char*, 3> pad;
};

struct MelodyNote {
  const char* note;  // nullptr for a rest
  double beats;
};

struct Bar {
  Chord chord;
  std::vector<MelodyNote> melody;  // filling the bar's four beats
};

const Chord kC{{"C3", "G2"}, {"C4", "E4", "G4"}};
const Chord kAm{{"A2", "E3"}, {"A3", "C4", "E4"}};
const Chord kF{{"F2", "C3"}, {"A3", "C4", "F4"}};
const Chord kG{{"G2", "D3"}, {"B3", "D4", "G4"}};

// The last bar leads back to the first: D and G of the dominant resolve on E over C.
const Bar kTurnaround{kG, {{"D5", 2.0}, {"G4", 1.0}, {"B4", 1.0}}};

std::vector<Bar> LoopBars() {
  return {
      {kC, {{"E5", 1.0}, {"G5", 1.0}, {"A5", 0.5}, {"G5", 0.5}, {"E5", 1.0}}},
      {kAm, {{"C5", 1.0}, {"E5", 1.0}, {"D5", 1.5}, {"C5", 0.5}}},
      {kF, {{"A4", 1.0}, {"C5", 1.0}, {"F5", 1.0}, {"E5", 1.0}}},
      {kG, {{"D5", 1.5}, {"E5", 0.5}, {"D5", 1.0}, {"B4", 1.0}}},
      {kC, {{"E5", 1.0}, {"G5", 1.0}, {"C6", 1.0}, {"B5", 0.5}, {"A5", 0.5}}},
      {kAm, {{"G5", 1.5}, {"E5", 0.5}, {"A5", 1.0}, {"G5", 1.0}}},
      {kF, {{"F5", 1.0}, {"E5", 1.0}, {"D5", 1.0}, {"C5", 1.0}}},
      kTurnaround,
  };
}

std::vector<Bar> IntroBars() { return {{kF, {{nullptr, 1.0}, {"A4", 1.0}, {"C5", 1.0}, {"F5", 1.0}}}, kTurnaround}; }

using NoteSink = std::function<void(const Tone& tone, double atSeconds, float gain)>;

void PlayBar(const Bar& bar, double start, const NoteSink& play) {
  play(Bass(Note(bar.chord.bass[0]), static_cast<float>(2.0 * kBeat * 0.9)), start, 0.45f);
  play(Bass(Note(bar.chord.bass[1]), static_cast<float>(2.0 * kBeat * 0.9)), start + 2.0 * kBeat, 0.4f);
  for (const char* note : bar.chord.pad) play(Pad(Note(note), static_cast<float>(kBar * 0.95)), start, 0.12f);
  // A soft glint an octave above the chord's top note marks each bar.
  play(Bell(Note(bar.chord.pad.back()) + 12.0f, 0.3f), start, 0.08f);

  double beat = 0.0;
  for (const MelodyNote& note : bar.melody) {
    if (note.note != nullptr) {
      play(ElectricPiano(Note(note.note), static_cast<float>(note.beats * kBeat * 0.85)), start + beat * kBeat, 0.5f);
    }
    beat += note.beats;
  }
}

SoundBuffer RenderBars(const std::vector<Bar>& bars, bool asLoop) {
  SoundBuffer music(static_cast<double>(bars.size()) * kBar);
  const NoteSink play = [&](const Tone& tone, double at, float gain) {
    if (asLoop) {
      music.MixWrapped(Render(tone), at, gain);
    } else {
      music.MixWithin(Render(tone), at, gain);
    }
  };
  for (std::size_t i = 0; i < bars.size(); ++i) PlayBar(bars[i], static_cast<double>(i) * kBar, play);
  return music;
}

}  // namespace

std::vector<GeneratedSound> MakeMusic() {
  SoundBuffer intro = RenderBars(IntroBars(), false);
  SoundBuffer loop = RenderBars(LoopBars(), true);
  // One gain for both, or the loop would jump in loudness after the intro.
  const float gain = std::min(GainToLevel(std::max(intro.LoudestRms(), loop.LoudestRms()), kMusicLoudnessDecibels),
                              GainToLevel(std::max(intro.Peak(), loop.Peak()), kPeakCeilingDecibels));
  intro.Scale(gain);
  loop.Scale(gain);
  return {{"MusicIntro", intro.ToPcm()}, {"MusicLoop", loop.ToPcm()}};
}

}  // namespace tools
