/*
 * Paints a tile pixel by pixel, each from its own coordinates alone. MarkOf sends the pixel to its
 * kind's function, which answers with a Mark, and Paint turns that into a colour by mixing base
 * and accent and scaling the result. All irregularity comes from Hash, which keeps no state. The
 * tile repeats without a seam because the noise lattice wraps and the regular patterns have
 * periods that divide the tile's 64 pixels; a changed size or period must keep to that.
 */
#include "game/skins/skin_pattern.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/math/mathf.h"

namespace game {
namespace {

using engine::Color;
constexpr int kSize = SkinPattern::kTileSize;
constexpr float kTurn = 6.2831853f;

// A new kind needs a row here, with the array's size raised, and a case in MarkOf.
constexpr std::array<std::pair<std::string_view, SkinPatternKind>, 9> kKinds{{
    {"plain", SkinPatternKind::Plain},
    {"stripes", SkinPatternKind::Stripes},
    {"dots", SkinPatternKind::Dots},
    {"checks", SkinPatternKind::Checks},
    {"twoTone", SkinPatternKind::TwoTone},
    {"marble", SkinPatternKind::Marble},
    {"brushed", SkinPatternKind::Brushed},
    {"glitter", SkinPatternKind::Glitter},
    {"starry", SkinPatternKind::Starry},
}};

// A number in [0, 1) for each pixel and stream, the same on every run.
float Hash(int x, int y, std::uint32_t stream) {
  // Unsigned arithmetic, so the products may overflow and simply wrap. Different streams give
  // unrelated numbers for the same pixel.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    stream * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 24 bits fit a float exactly, and the largest, 16777215, divided by 16777216 stays
  // below 1.
  return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// Flat at both ends, so neighbouring noise cells join without a crease. `from` and `to` must
// differ, as their difference is the divisor.
float SmoothStep(float from, float to, float value) {
  const float t = engine::Clamp01((value - from) / (to - from));
  return t * t * (3.0f - 2.0f * t);
}

// The remainder of a negative number is negative in C++, hence the second step: for -1 and 4 it is
// -1, then 3.
int Wrap(int value, int period) { return ((value % period) + period) % period; }

// Smooth noise over a lattice of `cells` a side that wraps round the tile.
float TilingNoise(float x, float y, int cells, std::uint32_t stream) {
  const float fx = x / kSize * static_cast<float>(cells);
  const float fy = y / kSize * static_cast<float>(cells);
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = SmoothStep(0.0f, 1.0f, fx - static_cast<float>(x0));
  const float ty = SmoothStep(0.0f, 1.0f, fy - static_cast<float>(y0));
  // Corners past the last cell wrap to the first. With 4 cells, x = 60.5 gives fx = 3.78, so its
  // right corner is 4, wrapped to 0: the very corner the tile's left edge starts from.
  auto corner = [&](int dx, int dy) { return Hash(Wrap(x0 + dx, cells), Wrap(y0 + dy, cells), stream); };
  const float bottom = engine::Lerp(corner(0, 0), corner(1, 0), tx);
  const float top = engine::Lerp(corner(0, 1), corner(1, 1), tx);
  return engine::Lerp(bottom, top, ty);
}

// Four octaves of the noise, in [0, 1).
float TilingTurbulence(float x, float y, std::uint32_t stream) {
  float sum = 0.0f;
  float weight = 0.5f;
  for (int cells = 4; cells <= 32; cells *= 2, weight *= 0.5f) sum += weight * TilingNoise(x, y, cells, stream);
  // The weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375; dividing by it restores the full
  // range.
  return sum / 0.9375f;
}

// How much of the pixel lies inside an edge `distance` pixels away (positive: inside).
float Coverage(float distance) { return engine::Clamp01(distance + 0.5f); }

// How much accent each pixel shows, and how bright it is (1: as painted).
struct Mark {
  float accent = 0.0f;
  float brightness = 1.0f;
};

Mark Stripes(int x, int y) {
  // Bands of 16 pixels across the diagonal, half of them accent.
  const float across = std::fmod(static_cast<float>(x + y) + 0.5f, 32.0f);
  // Accent lies from 8 to 24, and the smaller difference is the distance to the nearer edge along
  // a row; 0.7071 makes it perpendicular to the diagonal. For x + y = 8, across is 8.5, the
  // distance 0.35 and the accent 0.85.
  return {Coverage(std::min(across - 8.0f, 24.0f - across) * 0.7071f)};
}

Mark Dots(int x, int y) {
  // Two dots per tile row, the rows staggered by half a dot.
  float nearest = 1e9f;
  const std::array<std::pair<float, float>, 2> centres{{{16.0f, 16.0f}, {48.0f, 48.0f}}};
  for (const auto& [cx, cy] : centres) {
    // Measures to the centres' copies in the neighbouring tiles too. Dots of radius 9, centred 16
    // pixels from the edges, stay inside the tile; the copies count once a dot is made large
    // enough to cross an edge.
    for (int wx = -1; wx <= 1; ++wx) {
      for (int wy = -1; wy <= 1; ++wy) {
        const float dx = static_cast<float>(x) + 0.5f - cx + static_cast<float>(wx * kSize);
        const float dy = static_cast<float>(y) + 0.5f - cy + static_cast<float>(wy * kSize);
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy));
      }
    }
  }
  return {Coverage(9.0f - nearest)};
}

Mark Checks(int x, int y) { return {((x / 32) + (y / 32)) % 2 == 0 ? 1.0f : 0.0f}; }

Mark TwoTone(int x, int) {
  // Rises from almost 0 at the left edge to almost 1 in the middle and falls back, so the two
  // edges meet in the same colour.
  return {0.5f - 0.5f * std::cos(kTurn * (static_cast<float>(x) + 0.5f) / static_cast<float>(kSize))};
}

Mark Marble(int x, int y) {
  // Veins: where a wave across the tile, bent by turbulence, crosses zero.
  const float px = static_cast<float>(x) + 0.5f;
  const float py = static_cast<float>(y) + 0.5f;
  // The sum px + py gains one full turn per tile in either direction, so the wave meets itself at
  // the edges.
  const float wave = std::sin(kTurn * (px + py) / kSize + 4.0f * TilingTurbulence(px, py, 11));
  // The fourth power keeps veins thin: 0.85 where the wave is 0, but only 0.05 where it is 0.5.
  const float vein = 0.85f * std::pow(1.0f - std::abs(wave), 4.0f);
  return {vein, 0.96f + 0.08f * TilingNoise(px, py, 8, 12)};
}

Mark Brushed(int x, int y) {
  // Streaks run along the finger (the tile's height): fine across, long along.
  const float streak = 0.7f * Hash(x, 0, 22) +
                       0.3f * TilingNoise(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 4, 21);
  // The accent stays 0, so only the base colour shows, between 0.9 and 1.1 times as bright. The
  // larger part of the streak hashes x alone and is the same down the whole column.
  return {0.0f, 0.9f + 0.2f * streak};
}

Mark Glitter(int x, int y) {
  const float speck = Hash(x, y, 31);
  // About 6 pixels in 100 are specks. Brightness has a stream of its own, because speck is below
  // 0.06 here and would hardly vary it.
  if (speck < 0.06f) return {1.0f, 0.8f + 0.4f * Hash(x, y, 32)};
  return {0.0f, 0.92f + 0.12f * Hash(x, y, 33)};
}

Mark Starry(int x, int y) {
  const float px = static_cast<float>(x) + 0.5f;
  const float py = static_cast<float>(y) + 0.5f;
  const float haze = SmoothStep(0.45f, 0.8f, TilingTurbulence(px, py, 41)) * 0.6f;
  return {haze};
}

// White stars over the starry night: a few bright pixels and fainter ones.
Color WithStars(Color painted, int x, int y) {
  const float star = Hash(x, y, 42);
  // The lower limit is tested first: about 1.2 pixels in 100 become bright stars, and the next 2.8
  // faint ones.
  if (star < 0.012f) return Color{1.0f, 1.0f, 0.92f, painted.a};
  if (star < 0.04f) return engine::Color::Lerp(painted, Color::white, 0.45f);
  return painted;
}

Mark MarkOf(SkinPatternKind kind, int x, int y) {
  switch (kind) {
    case SkinPatternKind::Plain: return {};
    case SkinPatternKind::Stripes: return Stripes(x, y);
    case SkinPatternKind::Dots: return Dots(x, y);
    case SkinPatternKind::Checks: return Checks(x, y);
    case SkinPatternKind::TwoTone: return TwoTone(x, y);
    case SkinPatternKind::Marble: return Marble(x, y);
    case SkinPatternKind::Brushed: return Brushed(x, y);
    case SkinPatternKind::Glitter: return Glitter(x, y);
    case SkinPatternKind::Starry: return Starry(x, y);
  }
  return {};
}

Color Scaled(const Color& color, float brightness) {
  return Color{engine::Clamp01(color.r * brightness), engine::Clamp01(color.g * brightness),
               engine::Clamp01(color.b * brightness), color.a};
}

}  // namespace

std::optional<SkinPatternKind> SkinPattern::KindNamed(std::string_view name) {
  for (const auto& [each, kind] : kKinds)
    if (each == name) return kind;
  return std::nullopt;
}

std::string SkinPattern::KindNames() {
  std::string names;
  for (const auto& [each, kind] : kKinds) names += (names.empty() ? "\"" : ", \"") + std::string(each) + "\"";
  return names;
}

std::shared_ptr<const engine::Texture2D> SkinPattern::Paint(std::string name) const {
  if (kind == SkinPatternKind::Plain) return nullptr;
  auto tile = std::make_shared<engine::Texture2D>(std::move(name), kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Mark mark = MarkOf(kind, x, y);
      Color painted = Scaled(Color::Lerp(base, accent, mark.accent), mark.brightness);
      // White is no mix of base and accent, so a Mark cannot carry the stars; they go over the
      // finished colour.
      if (kind == SkinPatternKind::Starry) painted = WithStars(painted, x, y);
      tile->SetPixel(x, y, painted);
    }
  }
  return tile;
}

}  // namespace game
