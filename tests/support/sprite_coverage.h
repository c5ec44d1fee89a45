// Where a drawn sprite covers and where it leaves clear: a table of probes
// in the sprite's 0–1 coordinates, each fully covered or fully clear, so a
// drawing test reads as the shape's landmarks ("the keyhole", "a tooth").
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"

namespace engine::testing {

struct CoverageProbe {
  float u;
  float v;
  bool covered;
};

struct SpriteCoverageCase {
  const char* name;
  std::shared_ptr<const engine::Sprite> sprite;
  std::vector<CoverageProbe> probes;
};

inline float AlphaAt(const engine::Sprite& sprite, float u, float v) {
  const engine::Texture2D& t = *sprite.texture();
  return t.GetPixel(static_cast<int>(u * t.width()), static_cast<int>(v * t.height())).a;
}

// Every case has a named picture, opaque at each covered probe and clear at the others.
inline void ExpectCoverage(const std::vector<SpriteCoverageCase>& cases) {
  for (const SpriteCoverageCase& c : cases) {
    ASSERT_NE(c.sprite->texture(), nullptr) << c.name;
    EXPECT_FALSE(c.sprite->name().empty()) << c.name;
    for (const CoverageProbe& p : c.probes) {
      const float alpha = AlphaAt(*c.sprite, p.u, p.v);
      if (p.covered) {
        EXPECT_GT(alpha, 0.99f) << c.name << " at (" << p.u << ", " << p.v << ")";
      } else {
        EXPECT_LT(alpha, 0.01f) << c.name << " at (" << p.u << ", " << p.v << ")";
      }
    }
  }
}

}  // namespace engine::testing
