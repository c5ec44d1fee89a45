// BackgroundPainter: a pack's wall picture, drawn from the pack's colour: a
// pale wash of it on warm paper, a faint wallpaper motif in a shade of it and
// a fine paper grain. It is light and low in contrast, so the hands' shadow
// reads on it as well as on the plain wall. The picture has the wall's
// proportions (it is stretched over the whole wall).
#pragma once

#include <cstddef>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace tools {

class BackgroundPainter {
 public:
  enum class Motif { Dots, Diamonds, Stripes };

  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;
  // The paper the pack's colour is washed onto: nearly white, a little warm,
  // so that a cool colour still reads as cool.
  static constexpr engine::Color kPaper{0.97f, 0.96f, 0.93f, 1.0f};
  // The share of the pack's colour left in the wash, and the share more of
  // it in the motif.
  static constexpr float kWash = 0.22f;
  static constexpr float kMotif = 0.1f;
  // How far the grain moves a pixel's value, up or down.
  static constexpr float kGrain = 0.012f;

  // The motifs take turns from pack to pack.
  static Motif MotifOf(std::size_t packIndex);
  static engine::Texture2D Paint(std::string name, const engine::Color& packColor, Motif motif);
};

}  // namespace tools
