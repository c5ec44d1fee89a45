// RemoteConfigsManager: the settings the analytics service serves remotely
// ("AdsInterval", the "AB_" keys), kept as strings. Once the service has them
// ready they are read, and read again at every update the service announces;
// each read replaces them all and raises OnInitialized.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"
#include "game/services/sdk/analytics_sdk.h"

namespace game {

class RemoteConfigsManager : public MonoSingleton<RemoteConfigsManager> {
 public:
  // The longest key the remote configs service accepts.
  static constexpr std::size_t KEY_MAX_LENGTH = 12;

  AnalyticsSdk* sdk = nullptr;

  std::map<std::string, std::string> cachedValues;
  engine::Event<> OnInitialized;
  bool initialized() const { return initialized_; }

  bool HasValue(const std::string& key) const;
  // Empty when there is no such key.
  std::string GetValueAsString(const std::string& key) const;
  // Whole numbers and decimal numbers (with '.') as the service writes them,
  // the same in every locale; nothing when absent or not such a number.
  std::optional<int> GetValueAsInt(const std::string& key) const;
  std::optional<float> GetValueAsFloat(const std::string& key) const;

  void SetInitialized();
  void UpdateInterval();

 protected:
  void Start() override;

 private:
  engine::Routine WaitForRemoteConfigs_CR();

  bool initialized_ = false;
};

}  // namespace game
