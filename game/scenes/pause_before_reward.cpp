#include "game/scenes/pause_before_reward.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/core/game_manager.h"

namespace game::scenes {

void PauseBeforeReward::Awake() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) {
    engine::log::Error("PauseBeforeReward '{0}': no game manager in the scene; no reward will be offered",
                       gameObject().name());
    return;
  }
  const engine::Ref<PauseBeforeReward> self(this);
  manager->OnAnimationFinished.Subscribe([self] { return self ? self->Pause() : engine::Routine(); });
}

engine::Routine PauseBeforeReward::Pause() const {
  // Read as the routine starts: it runs on the events' shared host, not here.
  co_await engine::WaitForSeconds(pause);
}

}  // namespace game::scenes
