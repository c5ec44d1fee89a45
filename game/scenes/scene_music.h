// SceneMusic: starts the scene's music when the scene starts, through the
// sound manager: the intro once, then the loop over and over.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace engine {
class AudioClip;
}

namespace game::scenes {

class SceneMusic : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  std::shared_ptr<const engine::AudioClip> intro;
  std::shared_ptr<const engine::AudioClip> loop;

 protected:
  void Start() override;
};

}  // namespace game::scenes
