/*
 * Splits a hexadecimal colour number into channels between 0 and 1 and adds a fixed alpha.
 */
#include "game/controls/color_utils.h"

namespace game {
namespace {

constexpr int kAlphaByte = 238;

// The mask drops the higher bytes that FromHex's divisions leave in place.
float Channel(int byte) { return static_cast<float>(byte & 0xFF) / 255.0f; }

}  // namespace

engine::Color ColorUtils::FromHex(int hex) {
  return {Channel(hex / 65536), Channel(hex / 256), Channel(hex), Channel(kAlphaByte)};
}

}  // namespace game
