// The interface effects. Their loudness differs on purpose: the button sounds
// on every tap and stays soft; the coin burst is the loudest moment of a reward.
#include <iterator>
#include <random>

#include "app/tools/game_sounds.h"
#include "app/tools/instruments.h"

namespace tools {
namespace {

// A soft pop: a short sine that drops an octave as it fades, over a tiny tap of noise.
SoundBuffer Button() {
  Tone pop;
  pop.frequency = MidiToHertz(Note("A5"));
  pop.hold = 0.045f;
  pop.attack = 0.0015f;
  pop.decay = 0.018f;
  pop.release = 0.025f;
  pop.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.15f, 2.0f}};
  pop.contour = {{0.0f, 0.0f}, {0.03f, -12.0f}};
  pop.noise = 0.12f;
  pop.noiseDecay = 0.003f;
  SoundBuffer sound;
  Play(sound, pop, 0.0);
  sound.NormaliseLoudness(-18.0f, kPeakCeilingDecibels);
  return sound;
}

// A bright pop: a bubble that bends up an octave, then a glint of two bells.
SoundBuffer StickerPop() {
  Tone bubble;
  bubble.frequency = MidiToHertz(Note("C5"));
  bubble.hold = 0.09f;
  bubble.attack = 0.002f;
  bubble.decay = 0.05f;
  bubble.release = 0.04f;
  bubble.contour = {{0.0f, 0.0f}, {0.06f, 14.0f}};
  bubble.fmRatio = 2.0f;
  bubble.fmIndex = 1.4f;
  bubble.fmDecay = 0.04f;
  SoundBuffer sound;
  Play(sound, bubble, 0.0);
  Play(sound, Bell(Note("C7"), 0.05f), 0.035, 0.35f);
  Play(sound, Bell(Note("G7"), 0.04f), 0.06, 0.25f);
  sound.NormaliseLoudness(-12.0f, kPeakCeilingDecibels);
  return sound;
}

// A coin tick: one short bright bell; the game raises its pitch at each step.
SoundBuffer CoinStep() {
  SoundBuffer sound;
  Play(sound, Bell(Note("E6"), 0.035f), 0.0);
  sound.NormaliseLoudness(-15.0f, kPeakCeilingDecibels);
  return sound;
}

// The shop's lottery tick: a dry knock with a glint on top, short enough
// for the fastest hops of the highlight to sound apart.
SoundBuffer LotteryTick() {
  Tone knock;
  knock.frequency = MidiToHertz(Note("E5"));
  knock.hold = 0.02f;
  knock.attack = 0.001f;
  knock.decay = 0.012f;
  knock.release = 0.015f;
  knock.noise = 0.2f;
  knock.noiseDecay = 0.004f;
  SoundBuffer sound;
  Play(sound, knock, 0.0);
  Play(sound, Bell(Note("B6"), 0.02f), 0.002, 0.3f);
  sound.NormaliseLoudness(-17.0f, kPeakCeilingDecibels);
  return sound;
}

// A sparkly burst: a soft thump and a puff of air, then bells of a major
// pentatonic scattered high and fading out, as coins flying everywhere.
SoundBuffer CoinExplosion() {
  SoundBuffer sound;
  Tone thump;
  thump.frequency = 110.0f;
  thump.hold = 0.12f;
  thump.attack = 0.003f;
  thump.decay = 0.06f;
  thump.release = 0.05f;
  thump.contour = {{0.0f, 0.0f}, {0.1f, -10.0f}};
  Play(sound, thump, 0.0, 0.6f);

  Tone puff;
  puff.partials = {};  // no partials: the puff is all noise
  puff.hold = 0.25f;
  puff.attack = 0.01f;
  puff.release = 0.15f;
  puff.noise = 0.07f;
  puff.noiseDecay = 0.08f;
  Play(sound, puff, 0.0);

  static constexpr const char* kSparkleNotes[] = {"C7", "D7", "E7", "G7", "A7", "C8", "G6", "A6", "E6"};
  // The mt19937 sequence is fixed by the standard, and the mapping
  // to ranges is ours: the same burst on every build.
  std::mt19937 scatter(7);
  auto unit = [&scatter] { return static_cast<double>(scatter()) / 4294967296.0; };  // in [0, 1)
  constexpr int kSparkles = 28;
  for (int i = 0; i < kSparkles; ++i) {
    const auto at = static_cast<float>(0.6 * unit());
    const auto note = static_cast<std::size_t>(unit() * static_cast<double>(std::size(kSparkleNotes)));
    Play(sound, Bell(Note(kSparkleNotes[note]), 0.06f), at, 0.45f * (1.0f - at));
  }
  sound.NormaliseLoudness(-10.0f, kPeakCeilingDecibels);
  return sound;
}

// A soft whoosh: a breath of air swelling and fading, over a low hum that
// falls as it passes, as something swinging by.
SoundBuffer Whoosh() {
  Tone air;
  air.partials = {};  // all noise
  air.hold = 0.2f;
  air.attack = 0.12f;
  air.release = 0.22f;
  air.noise = 0.08f;
  air.noiseDecay = 0.25f;
  Tone hum;
  hum.frequency = 190.0f;
  hum.hold = 0.2f;
  hum.attack = 0.1f;
  hum.release = 0.2f;
  hum.contour = {{0.0f, 0.0f}, {0.35f, -7.0f}};
  SoundBuffer sound;
  Play(sound, air, 0.0);
  Play(sound, hum, 0.0, 0.25f);
  sound.NormaliseLoudness(-20.0f, kPeakCeilingDecibels);
  return sound;
}

// A crowd's cheer: a patter of claps scattered over a second and a half,
// thickest at the start, under a few voices whooping up and falling away.
SoundBuffer Cheer() {
  SoundBuffer sound;
  // A fixed seed, as for the coins: the same crowd on every build.
  std::mt19937 scatter(11);
  auto unit = [&scatter] { return static_cast<double>(scatter()) / 4294967296.0; };  // in [0, 1)
  constexpr int kClaps = 90;
  for (int i = 0; i < kClaps; ++i) {
    const double at = 1.5 * unit() * unit();  // more claps early on
    Tone clap;
    clap.partials = {};  // a clap is all noise
    clap.hold = 0.03f;
    clap.attack = 0.001f;
    clap.release = 0.02f;
    clap.noise = 0.5f;
    clap.noiseDecay = 0.006f + 0.006f * static_cast<float>(unit());
    Play(sound, clap, at, 0.3f + 0.5f * static_cast<float>(unit()) * static_cast<float>(1.0 - at / 1.6));
  }
  static constexpr const char* kVoices[] = {"E5", "G5", "C5", "A4", "D5"};
  for (std::size_t v = 0; v < std::size(kVoices); ++v) {
    Tone whoop;
    whoop.frequency = MidiToHertz(Note(kVoices[v]));
    whoop.hold = 0.45f + 0.2f * static_cast<float>(unit());
    whoop.attack = 0.04f;
    whoop.decay = 0.5f;
    whoop.release = 0.2f;
    // A voice's buzz: odd and even partials falling away, and a breath over it.
    whoop.partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.5f, 1.0f}, {3.0f, 0.3f, 1.5f}, {4.0f, 0.15f, 2.0f}};
    whoop.contour = {{0.0f, -5.0f}, {0.15f, 2.0f}, {0.6f, -4.0f}};
    whoop.vibratoHertz = 6.0f + static_cast<float>(unit());
    whoop.vibratoDepth = 0.02f;
    whoop.noise = 0.05f;
    whoop.noiseDecay = 0.3f;
    Play(sound, whoop, 0.05 + 0.25 * unit(), 0.22f);
  }
  sound.NormaliseLoudness(-14.0f, kPeakCeilingDecibels);
  return sound;
}

GeneratedSound Named(std::string name, const SoundBuffer& sound) { return {std::move(name), sound.ToPcm()}; }

}  // namespace

std::vector<GeneratedSound> MakeEffectSounds() {
  return {Named("button", Button()), Named("StickerPop", StickerPop()), Named("CoinStep", CoinStep()),
          Named("CoinExplosion", CoinExplosion()), Named("LotteryTick", LotteryTick()),
          Named("Whoosh", Whoosh()), Named("Cheer", Cheer())};
}

}  // namespace tools
