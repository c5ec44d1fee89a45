// FacebookManager: tells the social platform of each activation of the app —
// when the game scene starts and every time the player comes back to it —
// initialising the platform first when it is not yet.
#pragma once

#include "engine/core/behaviour.h"
#include "game/services/sdk/social_sdk.h"

namespace game {

class FacebookManager : public engine::Behaviour {
 public:
  SocialSdk* sdk = nullptr;

  void InitFacebook();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace game
