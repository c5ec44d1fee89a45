#include "engine/math/color.h"

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); }
float FromByte(std::uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return {engine::LerpUnclamped(from.r, to.r, t), engine::LerpUnclamped(from.g, to.g, t),
          engine::LerpUnclamped(from.b, to.b, t), engine::LerpUnclamped(from.a, to.a, t)};
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::FromColor32(const Color32& bytes) {
  return {FromByte(bytes.r), FromByte(bytes.g), FromByte(bytes.b), FromByte(bytes.a)};
}

}  // namespace engine
