/*
 * Draws icons as distance functions: for a point they give how far it lies from a shape's edge in
 * pixels, negative inside. Subtracting a number thickens a shape, and the absolute value less a
 * number turns an outline into a band. Each icon function makes its own painter, fills one or more
 * layers, later ones over earlier ones, and returns the finished sprite. Nothing is kept here
 * between calls, so asking twice paints twice. Coordinates have y up.
 */
#include "game/ui/hud_icons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "engine/render/shape_distance.h"
#include "engine/render/sprite_painter.h"

namespace game {
namespace {

using engine::Color;
using engine::Sprite;
using engine::SpritePainter;
using engine::Vector2;
namespace shape = engine::shape;

constexpr Color kWhite = Color::white;
constexpr Color kCoinRim{0.93f, 0.6f, 0.1f, 1.0f};
constexpr Color kCoinFace{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color kCoinStar{1.0f, 0.9f, 0.5f, 1.0f};
constexpr Color kPointerEdge{0.12f, 0.12f, 0.16f, 1.0f};

// The corners of a wedge from `centre` between two angles (degrees,
// anticlockwise from +x), reaching `reach` out: cut from a round shape, it
// leaves an arc.
std::vector<Vector2> Wedge(const Vector2& centre, float fromDegrees, float toDegrees, float reach) {
  // The far side is made of straight chords that dip a little inside `reach`: over 100 degrees
  // with a reach of 12 they come as near as 11.7. Pass a reach well beyond the shape being cut.
  std::vector<Vector2> corners{centre};
  constexpr int kSteps = 4;  // enough that the wedge's far edge stays outside `reach`
  for (int i = 0; i <= kSteps; ++i) {
    const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / kSteps) * std::numbers::pi / 180.0;
    corners.push_back(centre + reach * Vector2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))));
  }
  return corners;
}

Vector2 OnCircle(const Vector2& centre, float radius, float degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  return centre + radius * Vector2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
}

}  // namespace

std::shared_ptr<const Sprite> HudIcons::Coin(int size) {
  SpritePainter painter(fmt::format("Coin{0}", size), size, size);
  const Vector2 centre(size * 0.5f);
  const float s = static_cast<float>(size);
  // Three layers from large to small, since each covers part of the one before: at 64 pixels the
  // radii are 31 for the rim, 25.6 for the face and 15.36 for the star's points. The rim stops a
  // pixel short of the picture's edge.
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, s * 0.5f - 1.0f); }, kCoinRim);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, s * 0.4f); }, kCoinFace);
  const std::vector<Vector2> star = shape::StarCorners(centre, s * 0.24f, s * 0.24f * 0.45f, 5);
  painter.Fill([&](const Vector2& p) { return shape::Polygon(p, star); }, kCoinStar);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::Lock(int size) {
  SpritePainter painter(fmt::format("Lock{0}", size), size, size);
  const float u = size / 16.0f;  // the drawing is laid out on a 16 x 16 grid
  const Vector2 arch(8.0f * u, 9.5f * u);
  painter.Fill(
      [&](const Vector2& p) {
        // Only the half of the ring above `arch` is kept, as `arch.y - p.y` is negative there. The
        // legs stand at 8 - 3.6 and 8 + 3.6 with the ring's half thickness of 0.9, so they carry
        // it straight down into the body.
        const float upperHalf = shape::Intersect(std::abs(shape::Circle(p, arch, 3.6f * u)) - 0.9f * u, arch.y - p.y);
        const float legs = shape::Union(shape::Stadium(p, {4.4f * u, 7.0f * u}, {4.4f * u, arch.y}, 0.9f * u),
                                        shape::Stadium(p, {11.6f * u, 7.0f * u}, {11.6f * u, arch.y}, 0.9f * u));
        const float body = shape::RoundedBox(p, {8.0f * u, 4.6f * u}, {5.6f * u, 4.0f * u}, 1.2f * u);
        const float keyhole = shape::Union(shape::Circle(p, {8.0f * u, 5.4f * u}, 1.2f * u),
                                           shape::Stadium(p, {8.0f * u, 5.4f * u}, {8.0f * u, 2.9f * u}, 0.55f * u));
        return shape::Union(shape::Union(upperHalf, legs), shape::Subtract(body, keyhole));
      },
      kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::ThumbsUp(int size) {
  SpritePainter painter(fmt::format("ThumbsUp{0}", size), size, size);
  const float u = size / 16.0f;
  painter.Fill(
      [&](const Vector2& p) {
        const float fist = shape::RoundedBox(p, {9.6f * u, 5.6f * u}, {4.6f * u, 4.2f * u}, 1.6f * u);
        const float thumb = shape::Stadium(p, {7.6f * u, 8.6f * u}, {9.4f * u, 14.0f * u}, 1.7f * u);
        // The grooves between the folded fingers, cut into the fist's right side.
        float grooves = shape::Stadium(p, {11.6f * u, 7.0f * u}, {15.0f * u, 7.0f * u}, 0.3f * u);
        grooves = shape::Union(grooves, shape::Stadium(p, {11.6f * u, 4.6f * u}, {15.0f * u, 4.6f * u}, 0.3f * u));
        const float cuff = shape::RoundedBox(p, {2.6f * u, 5.6f * u}, {1.6f * u, 4.4f * u}, 0.6f * u);
        // The cuff is joined after the cut and ends at 4.2, short of the fist's side at 5, so the
        // gap between them shows as a line.
        return shape::Union(shape::Subtract(shape::Union(fist, thumb), grooves), cuff);
      },
      kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::PointingHand(int size) {
  SpritePainter painter(fmt::format("PointingHand{0}", size), size, size);
  const float u = size / 16.0f;
  // Below 20 pixels the one-pixel minimum wins; from there up the edge is 0.8 units, the amount
  // left free above the finger: 13.7 + 1.5 + 0.8 = 16.
  const float edge = std::max(1.0f, 0.8f * u);  // thick enough to see on a white wall at any size
  const auto hand = [u](const Vector2& p) {
    // The finger's top, with its edge, touches the picture's top edge.
    const float finger = shape::Stadium(p, {8.0f * u, 8.0f * u}, {8.0f * u, 16.0f * u - 1.5f * u - 0.8f * u}, 1.5f * u);
    const float fist = shape::RoundedBox(p, {9.6f * u, 5.0f * u}, {3.6f * u, 3.6f * u}, 1.5f * u);
    const float thumb = shape::Stadium(p, {7.0f * u, 4.6f * u}, {4.6f * u, 7.6f * u}, 1.2f * u);
    return shape::Union(shape::Union(finger, fist), thumb);
  };
  // The hand grown by `edge` goes first and the plain hand over it, so only the rim stays dark;
  // swapped, the dark fill would hide the white one.
  painter.Fill([&](const Vector2& p) { return hand(p) - edge; }, kPointerEdge);
  painter.Fill(hand, kWhite);
  // The folded fingers, drawn as creases across the fist.
  painter.Fill(
      [&](const Vector2& p) {
        const float upper = shape::Stadium(p, {10.4f * u, 6.2f * u}, {13.2f * u, 6.2f * u}, 0.3f * u);
        const float lower = shape::Stadium(p, {10.4f * u, 3.8f * u}, {13.2f * u, 3.8f * u}, 0.3f * u);
        return shape::Union(upper, lower);
      },
      kPointerEdge);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::Gear(int size) {
  SpritePainter painter(fmt::format("Gear{0}", size), size, size);
  const float u = size / 16.0f;
  const Vector2 centre(8.0f * u);
  constexpr int kTeeth = 8;
  painter.Fill(
      [&](const Vector2& p) {
        float gear = shape::Circle(p, centre, 5.2f * u);
        for (int i = 0; i < kTeeth; ++i) {
          const float degrees = 360.0f * static_cast<float>(i) / kTeeth + 22.5f;
          // Each tooth starts at 4, inside the disc of radius 5.2, so it leaves no seam, and ends
          // at 6.3 + 1.2 = 7.5, within the picture's half width of 8.
          gear = shape::Union(gear, shape::Stadium(p, OnCircle(centre, 4.0f * u, degrees),
                                                   OnCircle(centre, 6.3f * u, degrees), 1.2f * u));
        }
        return shape::Subtract(gear, shape::Circle(p, centre, 2.3f * u));
      },
      kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::CircularArrow(int size) {
  SpritePainter painter(fmt::format("CircularArrow{0}", size), size, size);
  const float u = size / 16.0f;
  const Vector2 centre(8.0f * u, 7.6f * u);
  const float radius = 4.8f * u;
  // The arc leaves a gap at the top right; the head stands at the gap's
  // right end, pointing on round the circle into it.
  constexpr float kGapFrom = 40.0f;
  constexpr float kGapTo = 110.0f;
  const std::vector<Vector2> gap = Wedge(centre, kGapFrom, kGapTo, 12.0f * u);
  const Vector2 end = OnCircle(centre, radius, kGapFrom);
  const Vector2 outward = OnCircle(Vector2(0.0f), 1.0f, kGapFrom);
  const Vector2 along(-outward.y, outward.x);
  // The head's base reaches 2.6 either side of the band's middle, against the band's own 0.95, so
  // it stands out as barbs. Its tip lies at about 74 degrees, leaving the gap open from there to
  // 110.
  const std::vector<Vector2> head{end + outward * 2.6f * u, end + along * 3.2f * u, end - outward * 2.6f * u};
  painter.Fill(
      [&](const Vector2& p) {
        const float band = std::abs(shape::Circle(p, centre, radius)) - 0.95f * u;
        // The gap is cut from the band before the head is added; cutting last would remove the
        // head, which lies in the gap.
        return shape::Union(shape::Subtract(band, shape::Polygon(p, gap)), shape::Polygon(p, head));
      },
      kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::LightBulb(int size) {
  SpritePainter painter(fmt::format("LightBulb{0}", size), size, size);
  const float u = size / 16.0f;
  const Vector2 glassCentre(8.0f * u, 9.0f * u);
  const std::vector<Vector2> neck{{5.6f * u, 7.6f * u}, {10.4f * u, 7.6f * u}, {9.6f * u, 4.6f * u}, {6.4f * u, 4.6f * u}};
  painter.Fill(
      [&](const Vector2& p) {
        // The neck's top corners lie inside the glass circle, so the two merge. Grown by 0.3, the
        // neck ends at 4.3, just above the upper band's top at 4.05, which keeps the screw base
        // apart.
        const float glass = shape::Union(shape::Circle(p, glassCentre, 3.9f * u), shape::Polygon(p, neck) - 0.3f * u);
        const float base = shape::Union(shape::Stadium(p, {6.6f * u, 3.5f * u}, {9.4f * u, 3.5f * u}, 0.55f * u),
                                        shape::Stadium(p, {7.0f * u, 2.1f * u}, {9.0f * u, 2.1f * u}, 0.5f * u));
        // Rays fanning above the glass, clear of it.
        float rays = std::numeric_limits<float>::max();
        // The largest float is the empty shape to start a union from. With their round ends the
        // rays span 4.6 to 6.9 from the glass centre, so the upright one tops out at 15.9 of 16.
        for (const float degrees : {30.0f, 90.0f, 150.0f})
          rays = shape::Union(rays, shape::Stadium(p, OnCircle(glassCentre, 5.1f * u, degrees),
                                                   OnCircle(glassCentre, 6.4f * u, degrees), 0.5f * u));
        return shape::Union(shape::Union(glass, base), rays);
      },
      kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::Speaker(int size, bool on) {
  SpritePainter painter(fmt::format("Speaker{0}{1}", on ? "On" : "Off", size), size, size);
  const float u = size / 16.0f;
  const std::vector<Vector2> cone{{4.8f * u, 6.0f * u}, {8.6f * u, 2.8f * u}, {8.6f * u, 13.2f * u}, {4.8f * u, 10.0f * u}};
  const Vector2 waveCentre(8.0f * u, 8.0f * u);
  const std::vector<Vector2> rightSide = Wedge(waveCentre, -50.0f, 50.0f, 12.0f * u);
  painter.Fill(
      [&](const Vector2& p) {
        const float body = shape::RoundedBox(p, {3.6f * u, 8.0f * u}, {1.8f * u, 2.0f * u}, 0.5f * u);
        const float speaker = shape::Union(body, shape::Polygon(p, cone));
        if (on) {
          const float inner = std::abs(shape::Circle(p, waveCentre, 3.2f * u)) - 0.65f * u;
          const float outer = std::abs(shape::Circle(p, waveCentre, 5.6f * u)) - 0.65f * u;
          // Intersecting with the wedge keeps the right-hand arcs of both rings; without it they
          // would run on round through the cone and body.
          return shape::Union(speaker, shape::Intersect(shape::Union(inner, outer), shape::Polygon(p, rightSide)));
        }
        const float cross = shape::Union(shape::Stadium(p, {10.8f * u, 5.8f * u}, {14.6f * u, 10.2f * u}, 0.75f * u),
                                         shape::Stadium(p, {10.8f * u, 10.2f * u}, {14.6f * u, 5.8f * u}, 0.75f * u));
        return shape::Union(speaker, cross);
      },
      kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::Vibration(int size, bool on) {
  SpritePainter painter(fmt::format("Vibration{0}{1}", on ? "On" : "Off", size), size, size);
  const float u = size / 16.0f;
  const Vector2 centre(8.0f * u);
  // A zigzag of short strokes beside the phone, at x and, mirrored, at 16 - x.
  const auto zigzag = [u](const Vector2& p, float x, float swing) {
    // Five heights make four strokes that share their ends, so the line has no breaks. For x = 1.6
    // and swing 1.2 it runs 1.6, 2.8, 1.6, 2.8, 1.6; a negative swing mirrors it.
    const float ys[] = {4.8f, 6.4f, 8.0f, 9.6f, 11.2f};
    float lines = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < 5; ++i) {
      const float from = i % 2 == 0 ? x : x + swing;
      const float to = i % 2 == 0 ? x + swing : x;
      lines = shape::Union(lines, shape::Stadium(p, {from * u, ys[i] * u}, {to * u, ys[i + 1] * u}, 0.5f * u));
    }
    return lines;
  };
  painter.Fill(
      [&](const Vector2& p) {
        const float phone = std::abs(shape::RoundedBox(p, centre, {2.9f * u, 5.2f * u}, 1.1f * u)) - 0.7f * u;
        const float button = shape::Circle(p, {8.0f * u, 4.2f * u}, 0.6f * u);
        const float device = shape::Union(phone, button);
        if (on) return shape::Union(device, shape::Union(zigzag(p, 1.6f, 1.2f), zigzag(p, 14.4f, -1.2f)));
        // The stroke is cut out of the phone along its sides, so it reads as lying over it.
        const float stroke = shape::Stadium(p, {2.4f * u, 13.6f * u}, {13.6f * u, 2.4f * u}, 0.75f * u);
        // The clearance is cut before the stroke is added, or it would wipe the stroke out as
        // well. Its 1.6 against the stroke's 0.75 leaves a clear strip of 0.85 units on each side.
        const float clearance = shape::Stadium(p, {2.4f * u, 13.6f * u}, {13.6f * u, 2.4f * u}, 1.6f * u);
        return shape::Union(shape::Subtract(device, clearance), stroke);
      },
      kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::PlayTriangle(int size) {
  SpritePainter painter(fmt::format("PlayTriangle{0}", size), size, size);
  const float u = size / 16.0f;
  const float rounding = 0.9f * u;
  // The corners are pulled in by the rounding, which the distance gives back.
  const std::vector<Vector2> triangle{{4.8f * u, 3.6f * u}, {13.0f * u, 8.0f * u}, {4.8f * u, 12.4f * u}};
  // Taking `rounding` off the distance moves the outline out by 0.9 units: the left side from 4.8
  // to 3.9, the tip from 13 to 13.9.
  painter.Fill([&](const Vector2& p) { return shape::Polygon(p, triangle) - rounding; }, kWhite);
  return painter.Finish();
}

std::shared_ptr<const Sprite> HudIcons::VideoCamera(int size) {
  SpritePainter painter(fmt::format("VideoCamera{0}", size), size, size);
  const float u = size / 16.0f;
  // The lens starts at 11.2, inside the body that reaches 12, so the two join, and it widens from
  // 1.6 to 6.4 units toward the right.
  const std::vector<Vector2> lens{{11.2f * u, 6.2f * u}, {15.2f * u, 3.8f * u}, {15.2f * u, 10.2f * u},
                                  {11.2f * u, 7.8f * u}};
  painter.Fill(
      [&](const Vector2& p) {
        const float body = shape::RoundedBox(p, {6.6f * u, 6.0f * u}, {5.4f * u, 3.4f * u}, 1.0f * u);
        // The reels differ in size, but both rest on the body's top at 9.4: 11.6 - 2.2 and 11.8 -
        // 2.4. Change a radius and its centre must move with it.
        const float reels = shape::Union(shape::Circle(p, {4.0f * u, 11.6f * u}, 2.2f * u),
                                         shape::Circle(p, {9.2f * u, 11.8f * u}, 2.4f * u));
        return shape::Union(shape::Union(body, reels), shape::Polygon(p, lens));
      },
      kWhite);
  return painter.Finish();
}

}  // namespace game
