/*
 * Start and each resume share InitFacebook, which activates the app at once on an initialised
 * platform and otherwise from Init's callback.
 */
#include "game/services/facebook_manager.h"

namespace game {

void FacebookManager::Start() { InitFacebook(); }

void FacebookManager::OnApplicationPause(bool paused) {
  if (!paused) InitFacebook();
}

void FacebookManager::InitFacebook() {
  if (sdk == nullptr) return;
  if (sdk->IsInitialized()) {
    sdk->ActivateApp();
    return;
  }
  // The lambda holds this local pointer instead of the manager, so it does not touch the manager
  // when it runs.
  SocialSdk* platform = sdk;
  platform->Init([platform] { platform->ActivateApp(); });
}

}  // namespace game
