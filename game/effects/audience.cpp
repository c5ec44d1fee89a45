/*
 * Shows as many spectators as a curve gives for the current level. Start applies the count at
 * once, while a restart goes through the routine subscribed in Awake, which waits before it counts
 * again. Both paths end in UpdatePeopleCount, which sets every listed person on or off.
 */
#include "game/effects/audience.h"

#include <cstddef>

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/mathf.h"
#include "game/core/game_manager.h"
#include "game/sound/sound_manager.h"

namespace game {
namespace {

// The operation the audience's clips call at the height of a cheer.
const bool kAnimationEventsRegistered = [] {
  engine::AnimationEventRegistry::Register<Audience>("Cheer", &Audience::Cheer);
  return true;
}();

}  // namespace

void Audience::UpdatePeopleCount() {
  GameManager* manager = GameManager::instance();
  // Without a manager the curve is read at level 0.
  const int level = manager != nullptr ? manager->currentLevel() : 0;
  const int count = engine::RoundToInt(peopleCountByLevel.Evaluate(static_cast<float>(level)));
  for (std::size_t i = 0; i < people.size(); ++i) {
    // A count of 3 shows indices 0 to 2; a count of 0 or less hides everyone, and one above the
    // list's size shows all.
    if (people[i] != nullptr) people[i]->SetActive(static_cast<int>(i) < count);
  }
}

engine::Routine Audience::OnGameRestart() {
  // This routine runs on the events' shared host, not on the audience.
  const engine::Ref<Audience> self(this);
  co_await engine::WaitForSeconds(RESTART_UPDATE_DELAY);
  // The audience may have been destroyed during the wait, so the reference is tested again before
  // any member is touched.
  if (self) UpdatePeopleCount();
}

void Audience::Cheer() {
  if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySfxSmart(CHEER_SFX);
}

void Audience::Awake() {
  (void)kAnimationEventsRegistered;
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<Audience> self(this);
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

void Audience::Start() { UpdatePeopleCount(); }

}  // namespace game
