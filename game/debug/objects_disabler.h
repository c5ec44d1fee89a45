// ObjectsDisabler: a column of "Disable <name>" / "Enable <name>" buttons, one
// per object of its list, redrawn every frame from the objects' states: a
// click switches its object. The buttons are made on the canvas below it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ObjectsDisabler : public engine::Behaviour {
 public:
  static constexpr int FONT_SIZE = 50;

  // ---- Set by the scene -------------------------------------------------------
  std::vector<engine::Ref<engine::GameObject>> gameObjects;  // one destroyed leaves the list
  std::vector<std::string> additionalNames;  // active objects of these names in its scene join the list at start
  // The first button, from the top left of this element, in canvas units (y down);
  // each next one stands one button height lower.
  engine::Rect firstButtonPos{0.0f, 0.0f, 400.0f, 70.0f};

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Text& ButtonFor(std::size_t index);

  std::vector<engine::Text*> labels_;  // one button per object, made when first needed, hidden when spare
};

}  // namespace game
