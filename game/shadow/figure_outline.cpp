/*
 * Keeps a picture in step with the game manager's figure events. Waking finds the Image and
 * subscribes three listeners, each through a Ref to the outline, so an event raised after it is
 * gone does nothing. Initialisation picks the sprite and shows the image, a finished step fades to
 * the current step's silhouette, and finishing hides the image until the next initialisation.
 */
#include "game/shadow/figure_outline.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/ui/tween_additions.h"

namespace game {
namespace {

// The silhouette of step `step`, or none, with the fault of the figure's data
// reported, when the figure has no such step.
std::shared_ptr<const engine::Sprite> StepTexture(const ShadowFigure& figure, int step) {
  // A figure without one-by-one settings counts as having no steps, so even step 0 is refused;
  // with three steps, 0 to 2 pass and 3 returns null.
  const std::size_t count = figure.oneByOneSettings ? figure.oneByOneSettings->steps.size() : 0;
  if (step < 0 || static_cast<std::size_t>(step) >= count) {
    engine::log::Error("FigureOutline: figure '{0}' has no one-by-one step {1} to outline", figure.name(), step);
    return nullptr;
  }
  return figure.oneByOneSettings->steps[static_cast<std::size_t>(step)].targetShadowTexture;
}

}  // namespace

void FigureOutline::Awake() {
  image = GetComponent<engine::Image>();
  if (image == nullptr) {
    engine::log::Error("FigureOutline '{0}': no Image on its object; no target will be drawn", gameObject().name());
    // Leaving before the subscriptions matters: the listeners use image without a null check.
    return;
  }
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;  // an outline outside the game draws what the scene gave it
  const engine::Ref<FigureOutline> self(this);
  manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->OnInitFigure(figure);
  });
  manager->OnFigureStepFinished.Subscribe([self] {
    if (self) self->OnFigureStepFinished();
  });
  manager->OnFigureFinished.Subscribe(
      [self](bool playShadowAnim) { return self ? self->OnFigureFinished(playShadowAnim) : engine::Routine(); });
}

void FigureOutline::OnInitFigure(ShadowFigure* figure) {
  const GameManager* manager = GameManager::instance();
  // Only an outline whose index matches the current sub-level responds; the others keep their
  // picture.
  if (manager == nullptr || manager->currentSubLevel != subLevelIndex()) return;
  if (figure == nullptr) {
    image->enabled(false);
    return;
  }
  image->enabled(true);
  TweenAdditions::CompleteFadeToSprite(*image);  // a step's fade from before a reset ends here
  if (manager->useOneByOneGP()) {
    image->sprite = StepTexture(*figure, manager->currentStep);
  } else if (useShadow) {
    image->sprite = figure->targetShadowTexture;
  } else {
    image->sprite = figure->animal != nullptr ? figure->animal->outline : nullptr;
  }
}

void FigureOutline::OnFigureStepFinished() {
  const GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const ShadowFigure* figure = manager->currentFigure;
  if (figure == nullptr) {
    image->enabled(false);
    return;
  }
  TweenAdditions::FadeToSprite(*image, StepTexture(*figure, manager->currentStep), STEP_FADE_DURATION);
}

engine::Routine FigureOutline::OnFigureFinished(bool) {
  image->enabled(false);
  // Nothing touches the outline after this wait, so it may be destroyed during the frame.
  co_await engine::NextFrame{};
}

}  // namespace game
