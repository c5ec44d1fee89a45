/*
 * Plays nothing but keeps each voice's time, so that sounds still last as long as they should.
 * Start records the clip's length and a position, Update moves the position on, and a voice counts
 * as playing while it is in the map, which it leaves through Stop or at its end.
 */
#include "engine/audio/silent/silent_audio_backend.h"

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

VoiceId SilentAudioBackend::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                  float offsetSeconds) {
  const VoiceId id = IssueVoiceId();
  voices_.emplace(id, Voice{clip->seconds(), offsetSeconds, settings});
  return id;
}

void SilentAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.settings = settings;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const { return voices_.contains(voice); }

float SilentAudioBackend::Position(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found == voices_.end() ? 0.0f : static_cast<float>(found->second.position);
}

void SilentAudioBackend::Seek(VoiceId voice, float seconds) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.position = seconds;
}

void SilentAudioBackend::Update(double realSeconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // A voice still flagged sits out one step, so the time passed in is not counted against a
    // sound just begun.
    if (voice.startedThisFrame) {
      voice.startedThisFrame = false;
    } else {
      // At pitch 2, 0.5 s of real time covers 1 s of the clip.
      voice.position += realSeconds * voice.settings.pitch;
    }
    if (voice.position < voice.length) {
      ++it;
    } else if (voice.settings.loop) {
      // Keeps the overshoot: in a looping clip of 2 s, 2.3 wraps to 0.3.
      voice.position = std::fmod(voice.position, voice.length);
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

}  // namespace engine
