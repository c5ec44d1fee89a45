// ParticleBurst: `count` particles emitted at once, `time` seconds into each
// cycle of a particle system's duration.
#pragma once

namespace engine {

struct ParticleBurst {
  float time = 0.0f;
  int count = 30;
};

}  // namespace engine
