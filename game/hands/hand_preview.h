// HandPreview: a preview of the hand, shown while the sticker book's sliding
// button is shown. The scene sets which sliding button it follows.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class SlidingButton;

class HandPreview : public engine::Behaviour {
 public:
  SlidingButton* slidingButton = nullptr;  // the sticker book's sliding button (set by the scene)

  // The sliding button's listeners: the preview's object is shown and hidden with it.
  void OnShow();
  void OnHide();

 protected:
  void Awake() override;
};

}  // namespace game
