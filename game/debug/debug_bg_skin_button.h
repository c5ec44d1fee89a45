// DebugBGSkinButton: a button of the debug panel that shows one background on
// the wall.
#pragma once

#include <memory>

#include "game/debug/debug_entry_button.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class DebugBGSkinButton : public DebugEntryButton {
 public:
  std::shared_ptr<const engine::Sprite> skin;

  // Keeps the entry and writes its name on the button.
  void Init(const std::shared_ptr<const engine::Sprite>& entry);
  void OnClick() override;
};

}  // namespace game
