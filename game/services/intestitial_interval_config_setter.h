// IntestitialIntervalConfigSetter: gives the ads manager on its object the
// interstitial interval of the remote configs, each time they are read. The
// countdown under way keeps going; the new interval applies from its next
// reset. A value that is not a finite number of seconds ≥ 0 (written with
// '.') is warned of, and the interval stays as it is.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/events/subscriber_list.h"

namespace game {

class RemoteConfigsManager;

class IntestitialIntervalConfigSetter : public engine::Behaviour {
 public:
  static constexpr const char* CONFIG_KEY = "AdsInterval";

  IntestitialIntervalConfigSetter() = default;
  ~IntestitialIntervalConfigSetter() override;
  // A copy would hear the remote configs under the original's subscription.
  IntestitialIntervalConfigSetter(const IntestitialIntervalConfigSetter&) = delete;
  IntestitialIntervalConfigSetter& operator=(const IntestitialIntervalConfigSetter&) = delete;

 protected:
  void Awake() override;

 private:
  void SetInterval();

  engine::Ref<RemoteConfigsManager> remoteConfigs_;
  engine::Subscription initialized_;
};

}  // namespace game
