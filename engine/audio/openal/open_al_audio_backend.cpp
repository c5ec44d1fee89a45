/*
 * Plays clips through OpenAL by pairing each voice id with an OpenAL source and the clip it plays.
 * Start fetches the clip's shared buffer, takes an idle or new source, sets it up and starts it;
 * Stop, or Update once the source has stopped, puts the source on the idle list for reuse. Device
 * owns the OpenAL handles and frees them in its destructor. OpenAL calls act on the current
 * context, so the constructor makes this one current before other methods can run.
 */
#include "engine/audio/openal/open_al_audio_backend.h"

#include <map>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/audio/openal/loopback_extension.h"
#include "engine/log/log.h"

namespace engine {

struct OpenAlAudioBackend::Device {
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip;  // kept alive while its buffer is attached
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set for a loopback device only

  std::map<VoiceId, Voice> voices;
  std::vector<ALuint> idleSources;
  // One buffer per clip; the weak reference tells when the clip is gone and
  // its buffer can go too.
  std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;

  ~Device() {
    // The deletions below act on the current context, so this one is made current first. Sources
    // go before buffers because OpenAL will not delete a buffer that is still attached to a
    // source.
    alcMakeContextCurrent(context);
    for (const auto& [id, voice] : voices) {
      alSourceStop(voice.source);
      alDeleteSources(1, &voice.source);
    }
    if (!idleSources.empty()) alDeleteSources(static_cast<ALsizei>(idleSources.size()), idleSources.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    // A context should not be current when it is destroyed, and the device can close only after
    // its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // The clip's buffer, made on its first play; 0 when OpenAL refuses it.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // Clips are compared by ownership, not address, so a new clip allocated where a dead one stood
    // cannot match the old buffer.
    if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
    const PcmSound& pcm = clip->pcm();
    ALuint buffer = 0;
    // Clears an error left by an earlier call, so the check below reports only these two.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.frequency);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
      log::Error("OpenAL refused the samples of \"{0}\": {1}", clip->name(), alGetString(error));
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers.emplace(clip, buffer);
    return buffer;
  }

  // An idle source, or a new one; 0 when OpenAL has none left.
  ALuint TakeSource() {
    // A reused source keeps the flat-sound setup made below, which is therefore done once; Start
    // sets gain, pitch and looping afresh for each voice.
    if (!idleSources.empty()) {
      const ALuint source = idleSources.back();
      idleSources.pop_back();
      return source;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Flat sounds: at the listener, never attenuated or panned by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    return source;
  }

  void Release(std::map<VoiceId, Voice>::iterator voice) {
    alSourceStop(voice->second.source);
    // A source must be stopped before its buffer can change. Detaching it lets Update delete the
    // buffer once the clip is gone, which OpenAL refuses while a source still uses it.
    alSourcei(voice->second.source, AL_BUFFER, 0);
    idleSources.push_back(voice->second.source);
    voices.erase(voice);
  }

  // Null once the voice has been released, which Update may do without the id's holder knowing; a
  // late Apply or Seek then does nothing.
  const Voice* Find(VoiceId id) const {
    const auto found = voices.find(id);
    return found == voices.end() ? nullptr : &found->second;
  }
};

namespace {

void ApplyTo(ALuint source, const VoiceSettings& settings) {
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {
  alcMakeContextCurrent(device_->context);
}

// Defined here, where Device is complete, as unique_ptr needs in order to delete it.
OpenAlAudioBackend::~OpenAlAudioBackend() = default;

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenDevice(const std::string& deviceName) {
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (device == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr) {
    alcCloseDevice(device);
    return nullptr;
  }
  // From here on Device's destructor frees both handles; the failure above had to close the device
  // by hand.
  auto opened = std::make_unique<Device>();
  opened->device = device;
  opened->context = context;
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(opened)));
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenLoopback(int frequency) {
  // The functions fetched below come with this extension, so it is checked before either is
  // called.
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
    throw std::runtime_error("this OpenAL has no loopback device (ALC_SOFT_loopback)");
  }
  const auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoopback(nullptr);
  if (device == nullptr) throw std::runtime_error("OpenAL could not open a loopback device");
  // Pairs of attribute and value, ended by 0. Render relies on this format: one float per frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, frequency, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) {
    alcCloseDevice(device);
    throw std::runtime_error("OpenAL's loopback device cannot mix mono floats at " + std::to_string(frequency) + " Hz");
  }
  auto opened = std::make_unique<Device>();
  opened->device = device;
  opened->context = context;
  opened->renderSamples = renderSamples;
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(opened)));
}

VoiceId OpenAlAudioBackend::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                  float offsetSeconds) {
  const ALuint buffer = device_->BufferFor(clip);
  if (buffer == 0) return kNoVoice;
  const ALuint source = device_->TakeSource();
  if (source == 0) {
    log::Warning("OpenAL has no source left to play \"{0}\"", clip->name());
    return kNoVoice;
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  ApplyTo(source, settings);
  // Set after the buffer, since the offset is measured within it, and before playing, so that the
  // clip's beginning is not heard first.
  alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
  alSourcePlay(source);
  const VoiceId id = IssueVoiceId();
  device_->voices.emplace(id, Device::Voice{source, std::move(clip)});
  return id;
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
  if (const auto found = device_->voices.find(voice); found != device_->voices.end()) device_->Release(found);
}

void OpenAlAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
  if (const Device::Voice* found = device_->Find(voice)) ApplyTo(found->source, settings);
}

bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
  const Device::Voice* found = device_->Find(voice);
  if (found == nullptr) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(found->source, AL_SOURCE_STATE, &state);
  // False as soon as the source stops, even before Update has released the voice.
  return state == AL_PLAYING;
}

float OpenAlAudioBackend::Position(VoiceId voice) const {
  if (!IsPlaying(voice)) return 0.0f;
  ALfloat seconds = 0.0f;
  alGetSourcef(device_->Find(voice)->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioBackend::Seek(VoiceId voice, float seconds) {
  if (const Device::Voice* found = device_->Find(voice)) alSourcef(found->source, AL_SEC_OFFSET, seconds);
}

void OpenAlAudioBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlAudioBackend::Update(double realSeconds) {
  (void)realSeconds;  // OpenAL keeps its own time
  auto& voices = device_->voices;
  for (auto it = voices.begin(); it != voices.end();) {
    ALint state = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
      // Release erases the entry, so the iterator must step on first; a map's other iterators stay
      // valid.
      device_->Release(it++);
    } else {
      ++it;
    }
  }
  // Done after the voices: a voice just released may have held the last reference to its clip,
  // whose buffer can then go in the same pass.
  auto& buffers = device_->buffers;
  for (auto it = buffers.begin(); it != buffers.end();) {
    if (it->first.expired()) {
      alDeleteBuffers(1, &it->second);
      it = buffers.erase(it);
    } else {
      ++it;
    }
  }
}

bool OpenAlAudioBackend::isLoopback() const { return device_->renderSamples != nullptr; }

std::vector<float> OpenAlAudioBackend::Render(int frames) {
  if (!isLoopback()) throw std::logic_error("only a loopback device renders on demand");
  if (frames < 0) throw std::invalid_argument("cannot render " + std::to_string(frames) + " frames");
  // Mono output needs one float per frame: 44100 frames at a frequency of 44100 make one second.
  std::vector<float> output(static_cast<std::size_t>(frames));
  device_->renderSamples(device_->device, output.data(), frames);
  return output;
}

}  // namespace engine
