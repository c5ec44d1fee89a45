// SocialSdk: the social platform, as the game uses it: initialised once, with
// a callback for when it is ready, and told of each activation of the app.
// The desktop has NextFrameSocial (game/services/sim/).
#pragma once

#include <functional>

namespace game {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // `onInitComplete` runs once the platform is ready, never inside this call.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace game
