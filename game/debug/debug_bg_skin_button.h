// DebugBGSkinButton: a button of the debug panel that shows one background on
// the wall.
#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class DebugBGSkinButton : public engine::Behaviour {
 public:
  std::shared_ptr<const engine::Sprite> skin;

  // Keeps the entry and writes its name on the button.
  void Init(const std::shared_ptr<const engine::Sprite>& entry);
  void OnClick();

 protected:
  void Awake() override;

 private:
  void SetLabel(const std::string& text);
};

}  // namespace game
