/*
 * Joins file, field and message with colons, skipping an empty field.
 */
#include "game/content/content_error.h"

namespace game {

std::string ContentError::ToString() const {
  return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
}

}  // namespace game
