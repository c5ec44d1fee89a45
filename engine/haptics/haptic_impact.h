// HapticImpact: how hard a tap the player feels.
#pragma once

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

const char* ToString(HapticImpact impact);

}  // namespace engine
