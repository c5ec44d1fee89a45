/*
 * Plays named effects, an intro-then-loop piece of music and the switches and mute that silence
 * them. Effects are looked up in _clips, filled once on creation, and go through PlaySFXOnSource,
 * which stamps the _lastPlayTime that WithinBuffer compares. Music runs as one named routine, so a
 * new piece or a stop can cancel a loop still waiting for its intro. The stored switches act
 * through the mute of the single sources, while the global mute acts on the audio listener and
 * counts its holders in a static list, so neither undoes the other.
 */
#include "game/sound/sound_manager.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "engine/time/time.h"

namespace game {
namespace {

// PlayMusic starts and stops its routine under this one name; with two different names an old
// piece's loop would still cut in on a new one.
constexpr const char* kPlayMusicRoutine = "PlayMusic_CR";
constexpr std::size_t kPrimaryChannel = 0;
constexpr std::size_t kSecondaryChannel = 1;

}  // namespace

// ============================================================================
// Creation
// ============================================================================

void SoundManager::OnAwake() {
  // Reported before the erase below, so that the index in the log is the one set in the scene.
  // Afterwards the channels move up: with channel 0 missing, channel 1 becomes the primary.
  for (std::size_t i = 0; i < _sfxSource.size(); ++i) {
    if (_sfxSource[i] == nullptr) engine::log::Error("SoundManager: effect channel {0} is missing; it is left out", i);
  }
  // The rest of the class uses the entries of _sfxSource without a null check and relies on this.
  std::erase(_sfxSource, nullptr);
  if (_sfxSource.empty()) {
    engine::log::Error("No sfx channel !");
    return;
  }
  if (_musicSource == nullptr) engine::log::Error("SoundManager: there is no music channel; no music will play");

  // Channel 0 alone gives the base volume of all effect channels. It is read after the empty
  // check, since front() needs an element.
  _baseEfxVolume = _sfxSource.front()->volume();
  if (_musicSource != nullptr) _baseMusicVolume = _musicSource->volume();
  // The switches are loaded first, because the mutes are derived from them.
  LoadEnabledSounds();
  UpdatedMuteSettings();
  BuildClips();
}

// Despite its name the key "muted" holds what is enabled: 0 is silence, 2 music only, 3
// everything. The range is checked before the cast, so _enabledSounds only takes one of the four
// named values; a stored 4 gives Both, and the store itself is left as it is until the next
// switch.
void SoundManager::LoadEnabledSounds() {
  const int stored = engine::StoredSettings::GetInt(ENABLED_SOUNDS_KEY, static_cast<int>(Sounds::Both));
  if (stored < static_cast<int>(Sounds::None) || stored > static_cast<int>(Sounds::Both)) {
    engine::log::Warning("Stored \"{0}\" is {1}, not a value from 0 to 3: effects and music are on", ENABLED_SOUNDS_KEY,
                         stored);
    _enabledSounds = Sounds::Both;
    return;
  }
  _enabledSounds = static_cast<Sounds>(stored);
}

void SoundManager::BuildClips() {
  for (std::size_t i = 0; i < _sfxs.size(); ++i) {
    const Clip& clip = _sfxs[i];
    if (clip == nullptr) {
      engine::log::Error("SoundManager: effect {0} of _sfxs has no clip", i);
      continue;
    }
    // emplace leaves an existing entry alone and reports false, which is why the first of two
    // equal names wins.
    if (!_clips.emplace(clip->name(), clip).second) {
      engine::log::Warning("SoundManager: two effects are named \"{0}\"; the first one plays", clip->name());
    }
  }
}

// ============================================================================
// Effects
// ============================================================================

void SoundManager::PlaySfx(const std::string& name, bool overridePreviousSound, float pitch, bool shouldLoop) {
  const auto found = _clips.find(name);
  if (found == _clips.end()) return;
  PlaySfx(found->second, overridePreviousSound, pitch, shouldLoop, true);
}

void SoundManager::PlaySfx(const Clip& clip, bool overridePreviousSound, float pitch, bool shouldLoop,
                           bool primarySFX) {
  // Checked before the channel is looked up, so an effect that would be dropped anyway logs no
  // error about its channel.
  if (!overridePreviousSound && WithinBuffer()) return;
  engine::AudioSource* const channel = Channel(primarySFX ? kPrimaryChannel : kSecondaryChannel, "play an effect on");
  if (channel == nullptr) return;
  PlaySFXOnSource(*channel, clip, overridePreviousSound, pitch, shouldLoop);
}

// Clips are only registered once OnAwake has found at least one channel, so a name found here
// means there is a channel 0 for AddChannel to copy.
void SoundManager::PlaySfxSmart(const std::string& name, float pitch, bool shouldLoop) {
  const auto found = _clips.find(name);
  if (found == _clips.end()) return;
  engine::AudioSource* channel = FirstIdleChannel();
  if (channel == nullptr) channel = &AddChannel();
  PlaySFXOnSource(*channel, found->second, true, pitch, shouldLoop);
}

void SoundManager::PlaySFXOnSource(engine::AudioSource& source, const Clip& clip, bool overridePreviousSound,
                                   float pitch, bool shouldLoop) {
  // Checked here too, because callers may come straight to this method with a source of their own.
  if (!overridePreviousSound && WithinBuffer()) return;
  if (clip == nullptr) {
    engine::log::Warning("SoundManager: there is no clip to play on \"{0}\"", source.gameObject().name());
    return;
  }
  source.pitch(pitch);
  // Overriding effects set the time as well, so they hold back a non-overriding one that follows
  // within the buffer. A call without a clip has returned by now and leaves the time alone.
  _lastPlayTime = engine::Time::time();
  if (shouldLoop) {
    source.clip(clip);
    source.Play();
  } else {
    source.PlayOneShot(clip);
  }
  source.loop(shouldLoop);
}

void SoundManager::StopSfx() {
  for (engine::AudioSource* channel : _sfxSource) {
    channel->Stop();
    channel->clip(nullptr);
  }
}

void SoundManager::StopSFX(const std::string& sfxName) {
  for (engine::AudioSource* channel : _sfxSource) {
    // Only a clip assigned to the channel can match. PlaySFXOnSource assigns one for looping
    // effects but not for one-shots, so a one-shot is not found by its name.
    if (channel->clip() == nullptr || channel->clip()->name() != sfxName) continue;
    channel->Stop();
    channel->clip(nullptr);
  }
}

bool SoundManager::WithinBuffer() const { return engine::Time::time() - _lastPlayTime < _bufferTime; }

engine::AudioSource* SoundManager::Channel(std::size_t index, const char* purpose) const {
  if (index < _sfxSource.size()) return _sfxSource[index];
  engine::log::Error("SoundManager: there is no effect channel {0} to {1}", index, purpose);
  return nullptr;
}

engine::AudioSource* SoundManager::FirstIdleChannel() const {
  const auto idle = std::find_if(_sfxSource.begin(), _sfxSource.end(),
                                 [](const engine::AudioSource* channel) { return !channel->isPlaying(); });
  return idle == _sfxSource.end() ? nullptr : *idle;
}

// The new channel stays in _sfxSource, so later calls reuse it once it is idle and the volume and
// mute loops reach it too.
engine::AudioSource& SoundManager::AddChannel() {
  assert(!_sfxSource.empty() && "a channel is copied from channel 0");
  const engine::AudioSource& original = *_sfxSource.front();
  const engine::GameObject& from = original.gameObject();
  engine::GameObject& copy = engine::Instantiate(from, original.transform().parent());
  // The copy's source at the original's place among the sources of its object.
  const std::vector<engine::AudioSource*> originals = from.GetComponents<engine::AudioSource>();
  // The object may carry several audio sources, so the copy's channel is found by its position: if
  // the original is the second source of its object, the second one of the copy is taken.
  const auto place = static_cast<std::size_t>(
      std::distance(originals.begin(), std::find(originals.begin(), originals.end(), &original)));
  const std::vector<engine::AudioSource*> copies = copy.GetComponents<engine::AudioSource>();
  assert(place < copies.size() && "an audio source is always copied");
  engine::AudioSource& channel = *copies[place];
  // Channel 0 may have been busy when it was copied, so the copy is cleared before use.
  channel.Stop();
  channel.clip(nullptr);
  _sfxSource.push_back(&channel);
  return channel;
}

// ============================================================================
// Music
// ============================================================================

void SoundManager::PlayMusic(Clip intro, Clip loop) {
  if (intro == nullptr) {
    engine::log::Error("SoundManager.PlayMusic: there is no intro clip to play");
    return;
  }
  // PlayMusic_CR uses the music source unchecked, so a missing one has to stop the call here.
  if (MusicChannel("play music on") == nullptr) return;
  // A new piece replaces one whose loop is still waiting for its intro.
  StopCoroutine(kPlayMusicRoutine);
  StartCoroutine(kPlayMusicRoutine, PlayMusic_CR(std::move(intro), std::move(loop)));
}

// The clips are taken by value so that the routine holds its own references across the wait, when
// the caller's may be gone.
engine::Routine SoundManager::PlayMusic_CR(Clip intro, Clip loop) {
  engine::AudioSource& music = *_musicSource;
  // Without a loop clip the intro repeats itself. With one it must play just once: a 4 s intro
  // hands over to the loop after 4 s of real time.
  music.loop(loop == nullptr);
  music.clip(intro);
  music.Play();
  _currentMusic = intro;
  if (loop == nullptr) co_return;

  // An intro whose file could not be read has no length: the loop follows at once.
  co_await engine::WaitForSecondsRealtime(intro->loaded() ? intro->length() : 0.0f);
  music.loop(true);
  music.clip(loop);
  music.Play();
  _currentMusic = loop;
}

void SoundManager::StopMusic(const Clip& stopSound) {
  // Comes first and does not depend on the music channel; a PlayMusic_CR still waiting would
  // otherwise start its loop after the music was stopped.
  StopAllCoroutines();
  if (engine::AudioSource* const music = MusicChannel("stop")) music->Stop();
  _currentMusic = nullptr;
  if (stopSound == nullptr) return;
  // The stop sound uses an effect channel, so it follows the effects switch and not the music one.
  // It ignores the buffer and leaves _lastPlayTime as it was.
  engine::AudioSource* channel = FirstIdleChannel();
  if (channel == nullptr) channel = Channel(kPrimaryChannel, "play the music's stop sound on");
  if (channel == nullptr) return;
  // Played once, even on a channel that was looping an effect.
  channel->loop(false);
  channel->clip(stopSound);
  channel->Play();
}

engine::AudioSource* SoundManager::MusicChannel(const char* purpose) const {
  if (_musicSource == nullptr) engine::log::Error("SoundManager: there is no music channel to {0}", purpose);
  return _musicSource;
}

// ============================================================================
// Volumes
// ============================================================================

void SoundManager::HalfMusicVolume(bool _Half) {
  // Worked out from the base volume, so repeated calls do not add up: a base of 0.8 gives 0.4
  // however often it is halved. It replaces any scale set by SetGlobalVolume.
  if (engine::AudioSource* const music = MusicChannel("set the volume of")) {
    music->volume(_Half ? _baseMusicVolume * 0.5f : _baseMusicVolume);
  }
}

void SoundManager::SetGlobalVolume(float _Volume) {
  if (engine::AudioSource* const music = MusicChannel("set the volume of")) music->volume(_baseMusicVolume * _Volume);
  // Every channel gets channel 0's base volume times the scale, which overwrites what
  // SetSfxSourceVolume set for a single channel.
  for (engine::AudioSource* channel : _sfxSource) channel->volume(_baseEfxVolume * _Volume);
}

// Here the volume is taken as it is, not as a share of the base volume.
void SoundManager::SetSfxSourceVolume(float volume, bool secondary) {
  engine::AudioSource* const channel =
      Channel(secondary ? kSecondaryChannel : kPrimaryChannel, "set the volume of");
  if (channel != nullptr) channel->volume(volume);
}

// ============================================================================
// Switches
// ============================================================================

void SoundManager::ToggleMusic() {
  // Flips one bit and keeps the other: Both (3) becomes SFX (1), and the next call gives Both
  // again.
  _enabledSounds = _enabledSounds ^ Sounds::Music;
  SaveSoundSettings();
}

void SoundManager::ToggleSfx() {
  _enabledSounds = _enabledSounds ^ Sounds::SFX;
  SaveSoundSettings();
}

void SoundManager::ToggleSound() {
  // With only one kind enabled this turns both on, so silence then takes a second call.
  _enabledSounds = _enabledSounds == Sounds::Both ? Sounds::None : Sounds::Both;
  SaveSoundSettings();
}

void SoundManager::UpdatedMuteSettings() {
  for (engine::AudioSource* channel : _sfxSource) channel->mute(isSfxMuted());
  if (_musicSource != nullptr) _musicSource->mute(isMusicMuted());
}

void SoundManager::SaveSoundSettings() {
  UpdatedMuteSettings();
  engine::StoredSettings::SetInt(ENABLED_SOUNDS_KEY, static_cast<int>(_enabledSounds));
  // Written at once: a switch the player just flipped survives a kill.
  engine::StoredSettings::Save();
}

// ============================================================================
// Global mute
// ============================================================================

void SoundManager::MuteAudio(const void* muter) {
  // The mute is static and works without a SoundManager instance, so both entry points register
  // the reset themselves.
  engine::StaticReset::Register(&SoundManager::ResetStatics);
  engine::log::Info("{0}", _muters.size());
  // Added without looking for an earlier hold, so a muter that mutes twice must unmute twice. The
  // pointer serves only as an identity and is never dereferenced.
  _muters.push_back(muter);
  engine::log::Info("{0}", _muters.size());
  engine::AudioListener::volume(0.0f);
}

void SoundManager::UnmuteAudio(const void* muter) {
  engine::StaticReset::Register(&SoundManager::ResetStatics);
  engine::log::Info("{0}", _muters.size());
  // Removes one entry at most: with holds A, A and B, unmuting A leaves A and B, and the game
  // stays silent. A muter without a hold removes nothing.
  if (const auto held = std::find(_muters.begin(), _muters.end(), muter); held != _muters.end()) _muters.erase(held);
  engine::log::Info("{0}", _muters.size());
  if (_muters.empty()) engine::AudioListener::volume(1.0f);
}

void SoundManager::SetMuteState(bool value, const void* muter) {
  if (value) {
    MuteAudio(muter);
  } else {
    UnmuteAudio(muter);
  }
}

void SoundManager::ResetStatics() { _muters.clear(); }

}  // namespace game
