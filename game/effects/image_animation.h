// ImageAnimation: a flipbook. The image on its object shows `sprites` one
// after another, `framesPerSecond` of them a second, on game time or, when
// timeScaleIndependant, on real time. A looping flipbook starts over after
// its last frame; one that does not loop keeps its last frame; with
// destroyOnEnd its object goes once it has played through.
//
// A frame is shown only for an index inside `sprites` (an empty list shows
// nothing), and a flipbook of 0 frames per second (or fewer) never turns a page.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class ImageAnimation : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  int framesPerSecond = 6;
  bool loop = true;
  bool destroyOnEnd = false;
  bool timeScaleIndependant = false;

  // ---- State --------------------------------------------------------------------
  int index = 0;  // the frame shown
  engine::Image* image = nullptr;  // on the same object, taken on creation
  float lastFrameChange = std::numeric_limits<float>::lowest();
  float secondsPerFrame = 0.0f;

  // Now, on the flipbook's clock.
  float currentTime() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowFrame();
};

}  // namespace game
