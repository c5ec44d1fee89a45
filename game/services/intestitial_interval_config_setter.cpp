/*
 * Copies the remote interval to the AdsManager on the same object whenever the remote configs
 * raise OnInitialized. Awake subscribes, SetInterval does the work on each raise, and the
 * destructor unsubscribes. A missing or rejected value leaves the manager's interval untouched.
 */
#include "game/services/intestitial_interval_config_setter.h"

#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_configs_manager.h"

namespace game {

void IntestitialIntervalConfigSetter::Awake() {
  // This only warns and does not return: SetInterval looks the ads manager up again at each raise,
  // so one added to the object later is still served.
  if (GetComponent<AdsManager>() == nullptr)
    engine::log::Warning("IntestitialIntervalConfigSetter '{0}': no ads manager on its object; it sets nothing",
                         gameObject().name());
  remoteConfigs_ = RemoteConfigsManager::instance();
  if (remoteConfigs_ == nullptr) {
    engine::log::Warning("IntestitialIntervalConfigSetter '{0}': no remote configs manager; the interval stays as set",
                         gameObject().name());
    return;
  }
  initialized_ = remoteConfigs_->OnInitialized.Subscribe([this] { SetInterval(); });
}

IntestitialIntervalConfigSetter::~IntestitialIntervalConfigSetter() {
  // The subscribed lambda captures this, so it must be removed before the object is gone. When
  // Awake found no manager there is nothing to undo.
  if (RemoteConfigsManager* remote = remoteConfigs_.get()) remote->OnInitialized.Unsubscribe(initialized_);
}

void IntestitialIntervalConfigSetter::SetInterval() {
  AdsManager* ads = GetComponent<AdsManager>();
  const RemoteConfigsManager* remote = remoteConfigs_.get();
  if (ads == nullptr || remote == nullptr || !remote->HasValue(CONFIG_KEY)) return;
  const std::optional<float> seconds = remote->GetValueAsFloat(CONFIG_KEY);
  // The empty check must come first, as the others dereference the value. isfinite is needed for
  // NaN, which would pass the comparison with zero; 0 itself is accepted.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0f) {
    engine::log::Warning(
        "Remote configs: \"{0}\" is \"{1}\", not a number of seconds of at least 0 written with '.'; the "
        "interstitial interval stays {2} s",
        CONFIG_KEY, remote->GetValueAsString(CONFIG_KEY), ads->interstitialIntervalSeconds());
    return;
  }
  ads->interstitialIntervalSeconds(*seconds);
}

}  // namespace game
