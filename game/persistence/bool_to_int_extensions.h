// BoolToIntExtensions: switches are stored as integers; these read and
// write them the same way everywhere.
#pragma once

namespace game::BoolToIntExtensions {

inline bool ToBool(float value) { return value > 0.0f; }
inline bool ToBool(int value) { return value > 0; }
inline int ToInt(bool value) { return value ? 1 : 0; }

}  // namespace game::BoolToIntExtensions
