// SoundManager: the game's sound service.
//
//   Effects   named clips played on a few effect channels: channel 0 is the
//             primary, channel 1 the secondary, and PlaySfxSmart adds a
//             channel whenever every one is busy. Effects that do not
//             override are dropped when they follow the last effect within
//             _bufferTime, so one event cannot stack the same sound.
//   Music     an intro played once, then a loop.
//   Switches  whether effects and music are enabled, stored under "muted".
//   Mute      a global mute that several holders may hold at once (the sound
//             toggle, an ad while it plays, the start-up promotion); the game
//             is silent while any of them holds it.
//
// Each channel is an audio source on an object of its own: a new channel is
// a copy of channel 0's object, placed under the same parent.
//
// Sections: creation · effects · music · volumes · switches · global mute.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"
#include "game/sound/sounds.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SoundManager : public MonoSingleton<SoundManager> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static constexpr const char* ENABLED_SOUNDS_KEY = "muted";

  SoundManager() = default;
  // A copy would be a second sound service, fighting the first over the channels.
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // ---- Set by the scene -------------------------------------------------------
  std::vector<engine::AudioSource*> _sfxSource;  // at least one channel
  engine::AudioSource* _musicSource = nullptr;
  float _bufferTime = 0.05f;                     // seconds between two effects that do not override
  std::vector<Clip> _sfxs;                       // each effect is named after its clip

  // ---- Effects ----------------------------------------------------------------
  // Plays the effect called `name` on channel 0; an unknown name plays nothing.
  void PlaySfx(const std::string& name, bool overridePreviousSound = false, float pitch = 1.0f,
               bool shouldLoop = false);
  // Plays `clip` on channel 0, or on channel 1 when not `primarySFX`.
  void PlaySfx(const Clip& clip, bool overridePreviousSound, float pitch, bool shouldLoop, bool primarySFX);
  // Plays the effect called `name` on the first idle channel, adding a
  // channel when all are busy. It always overrides the buffer.
  void PlaySfxSmart(const std::string& name, float pitch = 1.0f, bool shouldLoop = false);
  // A looping effect becomes the source's clip; any other plays once over
  // whatever the source is playing.
  void PlaySFXOnSource(engine::AudioSource& source, const Clip& clip, bool overridePreviousSound, float pitch,
                       bool shouldLoop);
  // Stops every effect channel and clears its clip.
  void StopSfx();
  // The same, for the channels whose clip is named `sfxName`.
  void StopSFX(const std::string& sfxName);

  // ---- Music ------------------------------------------------------------------
  // Plays `intro`; with a `loop`, the loop follows once the intro has played
  // through (in real time, so a paused game keeps its music), otherwise the
  // intro itself loops.
  void PlayMusic(Clip intro, Clip loop = nullptr);
  // Stops the music; `stopSound`, if given, plays on the first idle effect
  // channel (channel 0 when all are busy).
  void StopMusic(const Clip& stopSound = nullptr);
  const Clip& currentMusic() const { return _currentMusic; }

  // ---- Volumes ----------------------------------------------------------------
  void HalfMusicVolume(bool _Half);
  // Scales the music and every effect channel from their volumes at creation.
  void SetGlobalVolume(float _Volume);
  void SetSfxSourceVolume(float volume, bool secondary);

  // ---- Switches (stored) --------------------------------------------------------
  Sounds enabledSounds() const { return _enabledSounds; }
  void ToggleMusic();
  void ToggleSfx();
  // Everything off when everything is on; everything on otherwise.
  void ToggleSound();
  bool isMuted() const { return _enabledSounds == Sounds::None; }
  bool isSfxMuted() const { return !HasFlag(_enabledSounds, Sounds::SFX); }
  bool isMusicMuted() const { return !HasFlag(_enabledSounds, Sounds::Music); }
  // Mutes exactly the channels whose kind is switched off.
  void UpdatedMuteSettings();
  // Applies the switches, stores them and writes the store to disk at once.
  void SaveSoundSettings();

  // ---- Global mute --------------------------------------------------------------
  // `muter` holds the mute (twice if added twice); the whole game is silent
  // while anyone holds it.
  static void MuteAudio(const void* muter);
  // Lets go of one hold of `muter`; full volume again once nobody holds it.
  static void UnmuteAudio(const void* muter);
  static void SetMuteState(bool value, const void* muter);
  static const std::vector<const void*>& muters() { return _muters; }
  // Nobody holds the mute (registered with the engine's static reset).
  static void ResetStatics();

 protected:
  void OnAwake() override;

 private:
  engine::Routine PlayMusic_CR(Clip intro, Clip loop);
  // The channel, or nullptr with an error saying which one is missing.
  engine::AudioSource* Channel(std::size_t index, const char* purpose) const;
  engine::AudioSource* MusicChannel(const char* purpose) const;
  engine::AudioSource* FirstIdleChannel() const;
  // A copy of channel 0, silent and without a clip, appended to the channels.
  engine::AudioSource& AddChannel();
  bool WithinBuffer() const;
  void LoadEnabledSounds();
  void BuildClips();

  Sounds _enabledSounds = Sounds::Both;
  float _baseEfxVolume = 1.0f;
  float _baseMusicVolume = 1.0f;
  // Game time of the last effect; none played yet, so the first always may.
  double _lastPlayTime = -std::numeric_limits<double>::infinity();
  Clip _currentMusic;
  std::map<std::string, Clip, std::less<>> _clips;

  static inline std::vector<const void*> _muters;
};

}  // namespace game
