#include "game/shadow/figure_accessory.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/transform_tweens.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

// Not quite zero, so the scale never collapses the object's transform.
constexpr float kHiddenScale = 0.0001f;

}  // namespace

void FigureAccessory::Awake() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;  // outside the game the accessory stays as the scene placed it
  const engine::Ref<FigureAccessory> self(this);
  manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->OnInitFigure(figure);
  });
}

void FigureAccessory::OnInitFigure(ShadowFigure* figure) {
  growth_.Kill();  // a figure initialised again while it grows starts it over
  if (figure == nullptr || figure->animalId() != animalId) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  transform().localScale(engine::Vector3(kHiddenScale));
  // A reset's short initialisation leaves a negative time: the growth is
  // then a jump to full size once the delay is over.
  growth_ = engine::Tweens::Scale(transform(), 1.0f, GameManager::initDuration - APPEAR_DELAY).SetDelay(APPEAR_DELAY);
}

}  // namespace game
