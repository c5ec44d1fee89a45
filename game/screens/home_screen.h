// HomeScreen: the title overlay of the very first level. It fades in (at
// once) one second after each initialisation of level 0's final figure and
// vanishes the moment the player grabs a circle.
#pragma once

#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ShadowFigure;

class HomeScreen : public MonoSingleton<HomeScreen> {
 public:
  static constexpr const char* WAIT_AND_SHOW = "WaitAndShow";
  static constexpr float SHOW_DELAY = 1.0f;

  HomeScreen() = default;
  // A copy would be a second title overlay answering the same events.
  HomeScreen(const HomeScreen&) = delete;
  HomeScreen& operator=(const HomeScreen&) = delete;

  // The overlay's opacity, on the same object; taken (or added) on creation.
  engine::CanvasGroup* canvasGroup = nullptr;

  // Listeners of the game manager's OnInitFigure and the controller
  // manager's OnFingerMoveStart.
  void OnInitFigure(ShadowFigure* figure);
  void Hide();

 protected:
  void OnAwake() override;

 private:
  engine::Routine WaitAndShow();
};

}  // namespace game
