/*
 * Polls the sticker book's star count and rewrites a text label only when the number changes.
 * While there is no book, the label keeps its last text.
 */
#include "game/screens/stars_display.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "game/stickerbook/stickerbook.h"

namespace game {

void StarsDisplay::Awake() {
  lbl = GetComponent<engine::Text>();
  if (lbl == nullptr)
    engine::log::Error("StarsDisplay '{0}': no Text on its object; the stars are not shown", gameObject().name());
}

void StarsDisplay::Update() {
  const Stickerbook* book = Stickerbook::instance();
  if (book == nullptr) return;
  const int stars = book->StarCount();
  if (stars != amount) SetAmount(stars);
}

void StarsDisplay::SetAmount(int value) {
  if (lbl != nullptr) lbl->text = std::to_string(value);
  // Recorded even without a label, so Update does not come back here each frame for the same
  // count.
  amount = value;
}

}  // namespace game
