/*
 * Keeps a static index of panels by sub-level and switches each panel's opacity between 0 and 1
 * from the game manager's current sub-level. Awake claims the index entry, hides the panel and
 * then subscribes to the manager's two events. The figure event starts a coroutine that switches
 * the panel after a delay, while the restart event gets only a timed wait.
 */
#include "game/shadow/shadow_projector.h"

#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

// The figure's hands have begun to move before the panels change.
constexpr float kShowDelay = 0.2f;
constexpr float kRestartHold = 2.0f;

}  // namespace

ShadowProjector* ShadowProjector::GetProjector(int index) {
  const auto found = projectors.find(index);
  return found != projectors.end() ? found->second.get() : nullptr;
}

void ShadowProjector::ResetStatics() { projectors.clear(); }

void ShadowProjector::Awake() {
  engine::StaticReset::Register(&ShadowProjector::ResetStatics);
  // Indexing the map creates an empty entry for a new sub-level, so the test below needs no
  // separate lookup.
  engine::Ref<ShadowProjector>& registered = projectors[subLevelIndex];
  if (registered && registered.get() != this) {
    engine::log::Error("ShadowProjector '{0}': sub-level {1} already belongs to '{2}'; this panel is not registered",
                       gameObject().name(), subLevelIndex, registered->gameObject().name());
  } else {
    registered = this;  // a projector destroyed since may have left the index
  }

  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  canvasGroup->alpha(0.0f);

  GameManager* manager = GameManager::instance();
  if (manager == nullptr) {
    engine::log::Warning("ShadowProjector '{0}': no GameManager in the scene; the panel stays hidden",
                         gameObject().name());
    return;
  }
  // The listeners hold a Ref instead of a bare pointer: once the panel is gone they do nothing,
  // and the restart listener returns an empty routine.
  const engine::Ref<ShadowProjector> self(this);
  manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->OnInitFigure(figure);
  });
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

void ShadowProjector::OnInitFigure(ShadowFigure*) { StartCoroutine(ShowForCurrentSubLevel_CR()); }

engine::Routine ShadowProjector::ShowForCurrentSubLevel_CR() {
  co_await engine::WaitForSeconds(kShowDelay);
  const GameManager* manager = GameManager::instance();
  if (manager == nullptr) co_return;
  // Read after the wait, so the sub-level current at that moment counts. With 1 playing, hidden
  // panels 0 and 1 go to opacity 1 and a shown panel 2 goes to 0.
  const int playing = manager->currentSubLevel;
  // Only a panel fully shown or fully hidden is switched: one caught half
  // way belongs to whoever is fading it.
  if (subLevelIndex <= playing && canvasGroup->alpha() == 0.0f) {
    canvasGroup->alpha(1.0f);
  } else if (subLevelIndex > playing && canvasGroup->alpha() == 1.0f) {
    canvasGroup->alpha(0.0f);
  }
}

engine::Routine ShadowProjector::OnGameRestart() { co_await engine::WaitForSeconds(kRestartHold); }

}  // namespace game
