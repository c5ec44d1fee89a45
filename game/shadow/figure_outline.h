// FigureOutline: the target drawn on a projector panel. At the initialisation
// of a subject's final figure it shows the figure's target silhouette or the
// subject's outline drawing (in the one-by-one mode, the silhouette of the
// current step, cross-faded to the next one after every step); the moment
// the figure is solved it disappears, before the finish sequences play.
#pragma once

#include "engine/routines/routine.h"
#include "game/shadow/shadow_projector_component.h"

namespace engine {
class Image;
}

namespace game {

class ShadowFigure;

class FigureOutline : public ShadowProjectorComponent {
 public:
  static constexpr float STEP_FADE_DURATION = 0.3f;  // seconds from one step's silhouette to the next
  // Set by the scene. True: the figure's target silhouette; false: the
  // subject's outline drawing.
  bool useShadow = true;
  // The picture on the same object, taken on creation.
  engine::Image* image = nullptr;

  // Listeners of the game manager's events of the same names.
  void OnInitFigure(ShadowFigure* figure);
  void OnFigureStepFinished();
  engine::Routine OnFigureFinished(bool playShadowAnim);

 protected:
  void Awake() override;
};

}  // namespace game
