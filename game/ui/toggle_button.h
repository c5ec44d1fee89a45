// ToggleButton: a button with two states, on and off. A click flips the
// state, plays the click sound, then redraws: the image shows `_onSprite` or
// `_offSprite` and the text `_onTextId` or `_offTextId`. With a `_key` the
// state is stored (1 on, 0 off) and read back when the toggle starts;
// without one it starts from its own defaults and is never stored.
//
// What the state means is the subclass's: GetValue and SetValue.
#pragma once

#include <memory>
#include <string>

#include "game/ui/button_controller.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ToggleButton : public ButtonController {
 public:
  // ---- Set by the scene -------------------------------------------------------
  engine::Image* _image = nullptr;  // optional
  std::shared_ptr<const engine::Sprite> _onSprite;
  std::shared_ptr<const engine::Sprite> _offSprite;
  engine::Text* _text = nullptr;  // optional
  std::string _onTextId;
  std::string _offTextId;
  std::string _key;  // the stored-settings key; empty: not stored
  bool _defaultValue = false;

  // Takes the stored state, when there is a key, and redraws.
  void Init();
  // Sets the state and stores it under the key.
  void WriteValue(bool value);
  void OnToggle();
  // Shows the current state.
  virtual void OnRefresh();

  virtual bool GetValue() const = 0;
  virtual void SetValue(bool value) = 0;

  void RemapReferences(const engine::ObjectRemap& remap) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
};

}  // namespace game
