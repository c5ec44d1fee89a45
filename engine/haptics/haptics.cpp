#include "engine/haptics/haptics.h"

#include "engine/core/static_reset.h"

namespace engine {

void Haptics::Impact(HapticImpact impact) {
  if (!enabled_) return;
  RegisterReset();
  recorded_.push_back(impact);
  if (device_->connected()) device_->Play(RumbleFor(impact));
}

void Haptics::enabled(bool value) {
  RegisterReset();
  enabled_ = value;
}

void Haptics::device(std::shared_ptr<HapticsDevice> value) {
  device_ = value != nullptr ? std::move(value) : std::make_shared<NullHapticsDevice>();
}

Rumble Haptics::RumbleFor(HapticImpact impact) {
  // Short pulses: a tap, not a buzz. Light taps use only the crisp motor;
  // heavier ones bring in the dull one.
  switch (impact) {
    case HapticImpact::Light: return {0.0f, 0.35f, 25};
    case HapticImpact::Medium: return {0.35f, 0.6f, 40};
    case HapticImpact::Heavy: return {0.8f, 1.0f, 60};
  }
  return {};
}

void Haptics::Reset() {
  enabled_ = true;
  recorded_.clear();
}

void Haptics::RegisterReset() { StaticReset::Register(&Haptics::Reset); }

}  // namespace engine
