// SlidingMenu: a full-screen panel that slides in from a side of the screen
// and out again. Its position is the panel's left anchor in units of its
// parent's width (the right anchor follows one width further): 0 is shown,
// −1 hidden off the left edge, +1 off the right one. While it is closed its
// contents are inactive, so a hidden panel neither draws nor takes touches.
//
// Each Open and Close first ends the slide under way, so the last call is
// the one that holds: a Close then an Open ends open with the contents
// shown, however quickly they follow one another.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class SlidingMenu : public engine::Behaviour {
 public:
  enum class SlidingSide { FromLeft = 0, FromRight = 1 };

  static constexpr float TRANSITION_DURATION = 0.25f;
  static constexpr engine::Ease TRANSITION_EASE = engine::Ease::Linear;

  SlidingSide slidingSide = SlidingSide::FromLeft;
  // Deactivated while the panel is closed (set by the scene).
  std::vector<engine::Ref<engine::GameObject>> contentsToHide;

  // Raised as opening and closing start, not when the slide lands.
  engine::Event<> OnOpen;
  engine::Event<> OnClose;

  float hiddenPos() const { return slidingSide == SlidingSide::FromRight ? 1.0f : -1.0f; }
  float shownPos() const { return 0.0f; }

  // Shows the contents and slides the panel in.
  void Open();
  // Slides the panel out; the contents go once it is out.
  void Close();
  void SetPosition(float x);
  float GetPosition() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetContentsActive(bool active);
  engine::Tween SlideTo(float x);

  engine::RectTransform* rectTransform = nullptr;
  engine::TweenHandle slide_;
};

}  // namespace game
