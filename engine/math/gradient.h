// Gradient: a colour that varies over a time (usually 0 to 1), described by
// colour keys for red, green and blue and separate alpha keys. Keys are kept
// sorted by time. Before the first key and after the last, the end key holds.
#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

enum class GradientMode {
  Blend,  // linear between the keys on either side
  Fixed,  // the first key at or after the time, a hard step
};

struct GradientColorKey {
  Color color;  // its alpha is ignored: the alpha keys set alpha
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

class Gradient {
 public:
  GradientMode mode = GradientMode::Blend;

  // Colour channels from the colour keys (white without any), alpha from the
  // alpha keys (opaque without any).
  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // Sorts the keys by time (keys at equal times keep their order). Throws
  // std::invalid_argument when a key's time is not a finite number.
  void colorKeys(std::vector<GradientColorKey> keys);
  void alphaKeys(std::vector<GradientAlphaKey> keys);
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
