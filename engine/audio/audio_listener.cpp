/*
 * Keeps one global gain and hands each accepted change to the current output; AudioOutput reads it
 * back when the output is replaced.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/static_reset.h"
#include "engine/log/log.h"

namespace engine {

void AudioListener::volume(float value) {
  // std::clamp would let NaN through, so it is stopped here.
  if (std::isnan(value)) {
    log::Error("AudioListener.volume cannot be NaN; it stays {0}", volume_);
    return;
  }
  StaticReset::Register(&AudioListener::Reset);
  volume_ = std::clamp(value, 0.0f, 1.0f);
  AudioOutput::backend().SetMasterGain(volume_);
}

void AudioListener::Reset() {
  volume_ = 1.0f;
  AudioOutput::backend().SetMasterGain(volume_);
}

}  // namespace engine
