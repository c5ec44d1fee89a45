// ButtonController: gives an interface button its click sound. Every click
// plays the effect `_soundName`, overriding the effects' anti-repeat buffer,
// so rapid clicks all sound.
#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class Button;
}

namespace game {

class ButtonController : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  std::string _soundName = "button";
  engine::Button* _button = nullptr;

  // Runs the button's click handlers as if it had been pressed.
  void Click();

  void RemapReferences(const engine::ObjectRemap& remap) override;

 protected:
  void Awake() override;
  // Whether `_button` is set; an error names the object when it is not.
  bool HasButton() const;
  // Adds `handler` to the button's click handlers; it runs only while this
  // controller lives.
  void BindToClick(std::function<void()> handler);
  void BindClickSound();

 private:
  void PlayClickSound() const;
};

}  // namespace game
