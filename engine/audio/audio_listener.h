// AudioListener: the ears of the game. Its volume scales everything that
// plays, over each source's own volume: 0 silences the whole game (the
// global mute), 1 is full volume.
#pragma once

namespace engine {

class AudioListener {
 public:
  static float volume() { return volume_; }
  // Clamped to [0, 1]; a value that is not a number is refused with an error.
  static void volume(float value);
  // Back to full volume (tests and a restarted game begin there).
  static void Reset();

 private:
  static inline float volume_ = 1.0f;
};

}  // namespace engine
