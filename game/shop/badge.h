// Badge: a small notification icon that shows while there is something for
// the player to see. Each kind of badge says when (ShouldDisplay); Refresh
// shows or hides the icon by it and tells the listeners, such as a composite
// badge that sums up several.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/events/event.h"

namespace engine {
class GameObject;
}

namespace game {

class Badge : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  engine::GameObject* icon = nullptr;  // shown or hidden

  // Raised after every Refresh.
  engine::Event<> OnDisplayStateChanged;

  bool isDisplayed() const;
  // Shows the icon exactly when the badge should display.
  void Refresh();

 protected:
  void Awake() final { OnAwake(); }
  void Start() override { Refresh(); }

  virtual void OnAwake() {}
  virtual bool ShouldDisplay() const = 0;
};

}  // namespace game
