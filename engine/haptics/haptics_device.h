// HapticsDevice: what can vibrate in the player's hands. The platform puts a
// game controller's rumble behind it; without one, NullHapticsDevice feels
// nothing. A rumble drives the two motors of a controller: the low-frequency
// one (heavy and dull) and the high-frequency one (light and crisp).
#pragma once

namespace engine {

struct Rumble {
  float lowFrequency = 0.0f;   // motor strengths in [0, 1]
  float highFrequency = 0.0f;
  int milliseconds = 0;

  friend bool operator==(const Rumble&, const Rumble&) = default;
};

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  // Whether something that can rumble is connected now.
  virtual bool connected() const = 0;
  virtual void Play(const Rumble& rumble) = 0;
};

class NullHapticsDevice final : public HapticsDevice {
 public:
  bool connected() const override { return false; }
  void Play(const Rumble& rumble) override { (void)rumble; }
};

}  // namespace engine
