// TabButton: the button of one tab of a tab bar. The bar tells it whether its
// tab is the one shown; how that looks is the subclass's.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class Button;
}

namespace game {

class TabButton : public engine::Behaviour {
 public:
  // The button on the same object.
  virtual engine::Button* button() const;
  virtual void SetSelected(bool selected) { (void)selected; }
};

}  // namespace game
