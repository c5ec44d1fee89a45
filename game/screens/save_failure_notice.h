// SaveFailureNotice: tells the player that their progress is not reaching
// the disk. Frame by frame it follows the stored settings: the notice is
// shown while saving fails and hidden again once a save lands.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class SaveFailureNotice : public engine::Behaviour {
 public:
  static constexpr const char* MESSAGE = "Progress cannot be saved";

  // ---- Set by the scene -------------------------------------------------------
  // What is shown: a child of this object, so that hiding it leaves this
  // component running.
  engine::GameObject* notice = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(bool shown);
};

}  // namespace game
