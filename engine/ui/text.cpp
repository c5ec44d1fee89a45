/*
 * Guards the font size: zero or less is logged and the size in force stays.
 */
#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

void Text::fontSize(int size) {
  if (size <= 0) {
    log::Error("Text '{0}': a font size must be positive; got {1}, kept {2}", gameObject().name(), size, fontSize_);
    return;
  }
  fontSize_ = size;
}

}  // namespace engine
