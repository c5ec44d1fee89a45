/*
 * Builds a banner along the bottom edge of its parent, all in the constructor. The root element
 * comes first, is moved behind its siblings and anchored, then the emblem, two lines of text and
 * the call to action are added as its children. Nothing is updated afterwards: the strip's one
 * member is the root, whose destructor takes the banner down.
 */
#include "game/services/sim/banner_strip.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/interface_building.h"

namespace game::sim {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float kPadding = 12.0f;
// 80 - 2 * 12 = 56, so the emblem fills the strip's height but for the padding above and below.
constexpr float kEmblemSize = BannerStrip::HEIGHT - 2.0f * kPadding;
constexpr int kEmblemPixels = 64;
// Padding, emblem, padding again: 24 + 56 = 80 units from the left edge.
constexpr float kTextLeft = 2.0f * kPadding + kEmblemSize;
constexpr Vector2 kBrandSize{300.0f, 32.0f};
constexpr int kBrandFontSize = 26;
constexpr Vector2 kHeadlineSize{300.0f, 24.0f};
constexpr int kHeadlineFontSize = 18;
constexpr float kHeadlineAlpha = 0.85f;
constexpr Vector2 kActionSize{120.0f, 48.0f};
constexpr int kActionCornerPixels = 24;
constexpr int kActionFontSize = 20;

}  // namespace

BannerStrip::BannerStrip(engine::Transform& parent, const AdCreative& creative)
    : root_("Banner", parent) {
  GameObject& strip = root_.object();
  // First among the network's ads, so the full-screen ones are drawn over it.
  strip.transform().SetAsFirstSibling();
  engine::RectTransform& rect = engine::RectTransform::Of(strip);
  // The anchors span the parent's full width, so a width delta of 0 means exactly as wide as the
  // parent, while the height is HEIGHT itself. The pivot at the bottom centre makes the strip
  // stand on the edge instead of straddling it.
  rect.anchorMin(Vector2(0.0f, 0.0f));
  rect.anchorMax(Vector2(1.0f, 0.0f));
  rect.pivot(Vector2(0.5f, 0.0f));
  rect.sizeDelta(Vector2(0.0f, HEIGHT));
  rect.anchoredPosition(Vector2(0.0f));
  AddPicture(strip, nullptr, creative.background).raycastTarget = true;

  GameObject& emblem = CreateElement("Emblem", strip.transform());
  PinTo(emblem, Vector2(0.0f, 0.5f), Vector2(kPadding, 0.0f), Vector2(kEmblemSize));
  AddPicture(emblem, creative.EmblemSprite(kEmblemPixels), Color::white).preserveAspect = true;

  GameObject& brand = CreateElement("Brand", strip.transform());
  // Each line is shifted by half the other's height, which centres the pair as one block: the
  // brand at +12 spans 28 to -4, the headline at -16 spans -4 to -28. Together they are 56 high,
  // like the emblem. Changing either height keeps the block centred.
  PinTo(brand, Vector2(0.0f, 0.5f), Vector2(kTextLeft, kHeadlineSize.y * 0.5f), kBrandSize);
  AddLabel(brand, creative.brand, kBrandFontSize, engine::TextAnchor::MiddleLeft, creative.ink);
  GameObject& headline = CreateElement("Headline", strip.transform());
  PinTo(headline, Vector2(0.0f, 0.5f), Vector2(kTextLeft, -kBrandSize.y * 0.5f), kHeadlineSize);
  AddLabel(headline, creative.headline, kHeadlineFontSize, engine::TextAnchor::MiddleLeft,
                   Color{creative.ink.r, creative.ink.g, creative.ink.b, kHeadlineAlpha});

  GameObject& action = CreateElement("Call To Action", strip.transform());
  // Anchored to the right edge, so the padding is negative to move the pill inwards.
  PinTo(action, Vector2(1.0f, 0.5f), Vector2(-kPadding, 0.0f), kActionSize);
  AddPicture(action,
                     engine::SpriteFactory::RoundedRect(static_cast<int>(kActionSize.x), static_cast<int>(kActionSize.y),
                                                        kActionCornerPixels),
                     creative.accent);
  GameObject& actionLabel = CreateElement("Label", action.transform());
  StretchOverParent(actionLabel);
  AddLabel(actionLabel, creative.callToAction, kActionFontSize, engine::TextAnchor::MiddleCenter,
                   creative.background);
}


}  // namespace game::sim
