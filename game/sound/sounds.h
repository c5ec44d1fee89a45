// Sounds: which kinds of game audio are enabled, as bit flags. Stored as
// their integer value, so the numbers are part of the save format.
#pragma once

namespace game {

enum class Sounds : int { None = 0, SFX = 1, Music = 2, Both = 3 };

constexpr Sounds operator^(Sounds a, Sounds b) {
  return static_cast<Sounds>(static_cast<int>(a) ^ static_cast<int>(b));
}

// Whether every bit of `flag` is set in `sounds`.
constexpr bool HasFlag(Sounds sounds, Sounds flag) {
  return (static_cast<int>(sounds) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace game
