/*
 * Builds the card's elements from the layout constants and paints its picture and close cross from
 * distance functions. Build places the picture, name, line and makers' pill downward from the
 * card's top edge and adds the close button last. The struct it returns owns nothing: its
 * references hold only while the card's object exists.
 */
#include "game/services/sim/promotion_card.h"

#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/shape_distance.h"
#include "engine/render/sprite_factory.h"
#include "engine/render/sprite_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/interface_building.h"

namespace game::sim {
namespace {

using engine::Color;
using engine::Vector2;
namespace shape = engine::shape;

// ---- Layout, in canvas units -----------------------------------------------------
constexpr Vector2 kCardSize{420.0f, 560.0f};
constexpr float kCardCorner = 28.0f;
constexpr float kPicturePadding = 16.0f;
constexpr Vector2 kPictureSize{kCardSize.x - 2.0f * kPicturePadding, 320.0f};
// Each top is a distance down from the card's top edge, added up from the part above: 16 + 320 +
// 18 = 354 for the name, 354 + 52 + 6 = 412 for the line, 412 + 64 + 14 = 490 for the makers. The
// pill then ends at 526, which leaves 34 of the card's 560 below it.
constexpr float kNameTop = kPicturePadding + kPictureSize.y + 18.0f;
constexpr Vector2 kNameSize{380.0f, 52.0f};
constexpr int kNameFontSize = 40;
constexpr float kLineTop = kNameTop + kNameSize.y + 6.0f;
constexpr Vector2 kLineSize{360.0f, 64.0f};
constexpr int kLineFontSize = 22;
constexpr float kMakersTop = kLineTop + kLineSize.y + 14.0f;
constexpr Vector2 kMakersSize{300.0f, 36.0f};
constexpr int kMakersFontSize = 18;
// The close button sits half over the card's top right corner.
constexpr float kCloseSize = 56.0f;
constexpr float kCloseCrossShare = 0.42f;  // of the button

// ---- Look ------------------------------------------------------------------------
constexpr Color kCard = Color::white;
constexpr Color kSoftInk{kInk.r, kInk.g, kInk.b, 0.7f};
constexpr Color kMakersPill{0.93f, 0.91f, 0.97f, 1.0f};
constexpr Color kCloseDisc{0.12f, 0.12f, 0.16f, 0.9f};
constexpr Color kNight{0.1f, 0.12f, 0.3f, 1.0f};
constexpr Color kDusk{0.27f, 0.2f, 0.45f, 1.0f};
constexpr Color kMoon{0.98f, 0.95f, 0.8f, 1.0f};
constexpr Color kRiver{0.16f, 0.3f, 0.5f, 1.0f};
constexpr Color kRiverLight{0.3f, 0.48f, 0.68f, 1.0f};
constexpr Color kLantern{1.0f, 0.62f, 0.22f, 1.0f};
constexpr Color kLanternGlow{1.0f, 0.85f, 0.4f, 0.3f};
constexpr Color kStar{1.0f, 1.0f, 0.9f, 0.85f};
constexpr Color kLanternCap{0.45f, 0.2f, 0.12f, 1.0f};

// ---- Artwork, in pixels ------------------------------------------------------------
constexpr int kCrossPixels = 48;
constexpr int kDiscPixels = 96;

// A night river under a big moon, with paper lanterns drifting on it.
std::shared_ptr<const engine::Sprite> LanternDriftPicture() {
  // One pixel for each canvas unit, 388 by 320. Points are in pixels with y growing upward, and
  // later fills cover earlier ones, so the painting runs from the sky forward to the lanterns.
  const int width = static_cast<int>(kPictureSize.x);
  const int height = static_cast<int>(kPictureSize.y);
  const float w = kPictureSize.x;
  const float h = kPictureSize.y;
  engine::SpritePainter painter("LanternDrift", width, height);
  const Vector2 centre(w * 0.5f, h * 0.5f);
  // Distances are negative inside a shape. The half size is one pixel short of the picture's,
  // which leaves a margin around the rounded edge.
  const auto frame = [&](const Vector2& p) { return shape::RoundedBox(p, centre, centre - Vector2(1.0f), 20.0f); };
  painter.Fill(frame, kNight);
  // p.y - h * 0.62 is negative below 198.4 pixels, so the intersection keeps only the lower part
  // of the frame and the night colour stays above it.
  painter.Fill([&](const Vector2& p) { return shape::Intersect(frame(p), p.y - h * 0.62f); }, kDusk);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, {w * 0.72f, h * 0.72f}, h * 0.15f); }, kMoon);
  const std::array<Vector2, 6> stars{{{0.1f, 0.9f}, {0.24f, 0.78f}, {0.36f, 0.93f}, {0.5f, 0.82f},
                                      {0.9f, 0.92f}, {0.16f, 0.68f}}};
  for (const Vector2& star : stars)
    painter.Fill([&](const Vector2& p) { return shape::Circle(p, {w * star.x, h * star.y}, 2.5f); }, kStar);
  // The water covers the dusk up to 115.2 pixels; intersecting with the frame keeps the rounded
  // lower corners.
  const auto river = [&](const Vector2& p) { return shape::Intersect(frame(p), p.y - h * 0.36f); };
  painter.Fill(river, kRiver);
  for (const float y : {0.12f, 0.22f, 0.3f})
    painter.Fill([&](const Vector2& p) { return shape::Stadium(p, {w * 0.12f, h * y}, {w * 0.88f, h * y}, 1.5f); },
                 kRiverLight);
  struct Lantern {
    Vector2 at;
    float size;
  };
  // Nothing clips the lanterns to the frame, so their widest glow, 1.3 times the size, has to fit
  // by position: the last one reaches 333.7 + 41.6 = 375.3 of the 388 pixels across.
  const std::array<Lantern, 4> lanterns{{{{w * 0.2f, h * 0.3f}, 30.0f},
                                         {{w * 0.45f, h * 0.2f}, 40.0f},
                                         {{w * 0.7f, h * 0.32f}, 24.0f},
                                         {{w * 0.86f, h * 0.18f}, 32.0f}}};
  for (const Lantern& lantern : lanterns) {
    const float s = lantern.size;
    // The discs overlap, so the glow strengthens in steps toward the lantern. For a size of 40 the
    // radii are 52, 40 and 30.
    for (const float reach : {1.3f, 1.0f, 0.75f})
      painter.Fill([&](const Vector2& p) { return shape::Circle(p, lantern.at, s * reach); }, kLanternGlow);
    painter.Fill(
        [&](const Vector2& p) { return shape::RoundedBox(p, lantern.at, {s * 0.42f, s * 0.55f}, s * 0.3f); },
        kLantern);
    painter.Fill(
        [&](const Vector2& p) {
          // The cap straddles the body's top edge: for a size of 40 it spans 20 to 26.4 pixels
          // above the centre, while the body ends at 22.
          return shape::RoundedBox(p, lantern.at + Vector2(0.0f, s * 0.58f), {s * 0.26f, s * 0.08f}, s * 0.04f);
        },
        kLanternCap);
  }
  return painter.Finish();
}

std::shared_ptr<const engine::Sprite> Cross() {
  engine::SpritePainter painter("PromotionClose", kCrossPixels, kCrossPixels);
  const float s = static_cast<float>(kCrossPixels);
  // The inset has to stay larger than the stroke, 7.2 pixels against 4.32 here, or the rounded
  // ends would be cut off at the sprite's edge.
  const float inset = s * 0.15f;
  const float stroke = s * 0.09f;
  painter.Fill(
      [&](const Vector2& p) {
        return shape::Union(shape::Stadium(p, {inset, inset}, {s - inset, s - inset}, stroke),
                            shape::Stadium(p, {inset, s - inset}, {s - inset, inset}, stroke));
      },
      Color::white);
  return painter.Finish();
}

engine::Button& BuildCloseButton(engine::Transform& card) {
  engine::GameObject& close = CreateElement("Close", card);
  // Pinned corner to corner and pushed out by 19.6 units both ways, the 56-unit button has its
  // centre 8.4 units inside the card's corner on each axis.
  PinTo(close, Vector2(1.0f, 1.0f), Vector2(kCloseSize * 0.35f, kCloseSize * 0.35f), Vector2(kCloseSize));
  AddPicture(close, engine::SpriteFactory::Disc(kDiscPixels), kCloseDisc).raycastTarget = true;
  engine::GameObject& cross = CreateElement("Cross", close.transform());
  PinTo(cross, Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(kCloseSize * kCloseCrossShare));
  AddPicture(cross, Cross(), Color::white);
  return close.AddComponent<engine::Button>();
}

}  // namespace

PromotionCard PromotionCard::Build(engine::Transform& parent) {
  engine::GameObject& card = CreateElement("Promotion Card", parent);
  PinTo(card, Vector2(0.5f, 0.5f), Vector2(0.0f), kCardSize);
  AddPicture(card,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kCardSize.x), static_cast<int>(kCardSize.y),
                                                kCardCorner),
             kCard)
      .raycastTarget = true;

  engine::GameObject& picture = CreateElement("Picture", card.transform());
  // The parts are pinned by their top centre. The tops count downward while the canvas's y counts
  // upward, hence the minus signs.
  PinTo(picture, Vector2(0.5f, 1.0f), Vector2(0.0f, -kPicturePadding), kPictureSize);
  AddPicture(picture, LanternDriftPicture(), Color::white);
  engine::GameObject& name = CreateElement("Name", card.transform());
  PinTo(name, Vector2(0.5f, 1.0f), Vector2(0.0f, -kNameTop), kNameSize);
  AddLabel(name, GAME_NAME, kNameFontSize, engine::TextAnchor::MiddleCenter, kInk);
  engine::GameObject& line = CreateElement("Line", card.transform());
  PinTo(line, Vector2(0.5f, 1.0f), Vector2(0.0f, -kLineTop), kLineSize);
  AddLabel(line, "Guide paper lanterns down the night river", kLineFontSize, engine::TextAnchor::MiddleCenter,
           kSoftInk);
  engine::GameObject& makers = CreateElement("Makers", card.transform());
  PinTo(makers, Vector2(0.5f, 1.0f), Vector2(0.0f, -kMakersTop), kMakersSize);
  // A corner radius of half the height, 18 of 36, turns the pill's ends into half circles.
  AddPicture(makers,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kMakersSize.x), static_cast<int>(kMakersSize.y),
                                                kMakersSize.y * 0.5f),
             kMakersPill);
  engine::GameObject& makersLabel = CreateElement("Label", makers.transform());
  StretchOverParent(makersLabel);
  AddLabel(makersLabel, "From the makers of Kagee", kMakersFontSize, engine::TextAnchor::MiddleCenter, kSoftInk);

  // The button comes last so that it is drawn over the picture: it reaches 36.4 units into the
  // card, past the picture's padding of 16.
  return {card, BuildCloseButton(card.transform())};
}

}  // namespace game::sim
