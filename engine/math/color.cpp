/*
 * Converts colours between float channels, 8-bit channels and hue, saturation and value, and
 * blends them. Going to bytes clamps and rounds each channel; coming back divides by 255. Blending
 * treats alpha like the other channels. No state is kept between calls.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Clamping before scaling keeps the cast within 0 to 255. Halves go to the even step: 0.5 scales
// to 127.5 and becomes 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); }
float FromByte(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

void Color::RGBToHSV(const Color& rgb, float& hue, float& saturation, float& value) {
  const float high = std::max({rgb.r, rgb.g, rgb.b});
  const float low = std::min({rgb.r, rgb.g, rgb.b});
  const float spread = high - low;
  value = high;
  saturation = high > 0.0f ? spread / high : 0.0f;
  // Returning here also keeps the divisions by spread below away from zero.
  if (spread <= 0.0f) {
    hue = 0.0f;
    return;
  }
  // Sixths of the wheel from the channel that is highest.
  float sixths = 0.0f;
  if (high == rgb.r)
    sixths = (rgb.g - rgb.b) / spread;
  else if (high == rgb.g)
    sixths = 2.0f + (rgb.b - rgb.r) / spread;
  else
    sixths = 4.0f + (rgb.r - rgb.g) / spread;
  hue = sixths / 6.0f;
  // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, about -0.083, which
  // wraps to about 0.917.
  if (hue < 0.0f) hue += 1.0f;
}

Color Color::HSVToRGB(float hue, float saturation, float value) {
  const float turn = hue - std::floor(hue);
  const float sixths = turn * 6.0f;
  // A tiny negative hue can round turn up to 1 and sixths to 6; the remainder folds that back to
  // sector 0.
  const int sector = static_cast<int>(sixths) % 6;
  const float within = sixths - std::floor(sixths);
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - saturation * within);
  // Across a sector q falls from value to p while u rises from p to value. Hue 0.25 at full
  // saturation and value is 1.5 sixths, so sector 1 gives (0.5, 1, 0).
  const float u = value * (1.0f - saturation * (1.0f - within));
  switch (sector) {
    case 0: return {value, u, p, 1.0f};
    case 1: return {q, value, p, 1.0f};
    case 2: return {p, value, u, 1.0f};
    case 3: return {p, q, value, 1.0f};
    case 4: return {u, p, value, 1.0f};
    default: return {value, p, q, 1.0f};
  }
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return {engine::LerpUnclamped(from.r, to.r, t), engine::LerpUnclamped(from.g, to.g, t),
          engine::LerpUnclamped(from.b, to.b, t), engine::LerpUnclamped(from.a, to.a, t)};
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::FromColor32(const Color32& bytes) {
  return {FromByte(bytes.r), FromByte(bytes.g), FromByte(bytes.b), FromByte(bytes.a)};
}

}  // namespace engine
