// ShadowProjector: one panel on the wall that shows the target of one
// sub-level position. Every panel registers under its sub-level index; when a
// figure is initialised the panels of the sub-levels played so far come into
// view and the later ones go out of it, all at once, 0.2 s after the event.
#pragma once

#include <map>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ShadowFigure;

class ShadowProjector : public engine::Behaviour {
 public:
  // The panel's sub-level (set by the scene); one projector per index.
  int subLevelIndex = 0;
  // Shows or hides the whole panel through its opacity; taken from the
  // panel's object, or added to it, on creation.
  engine::CanvasGroup* canvasGroup = nullptr;

  int SubLevelIndex() const { return subLevelIndex; }

  // The projector registered under `index`, or null when the scene has none.
  static ShadowProjector* GetProjector(int index);
  static void ResetStatics();

  // Listeners of the game manager's events of the same names.
  void OnInitFigure(ShadowFigure* figure);
  // Changes nothing: it holds the restart sequence for 2 s.
  engine::Routine OnGameRestart();

 protected:
  void Awake() override;

 private:
  engine::Routine ShowForCurrentSubLevel_CR();

  static inline std::map<int, engine::Ref<ShadowProjector>> projectors;
};

}  // namespace game
