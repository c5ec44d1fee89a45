/*
 * Lays out a full-screen advert from one creative and keeps pointers to the three elements that
 * can be moved afterwards. The constructor does the whole job: it stretches the given object over
 * its parent, paints it with the creative's background, then adds the discs, emblem, words, call
 * to action and tag beneath it. Later children are drawn over earlier ones, so the order of
 * creation is the order of the layers. The discs' rest positions come from static functions, so
 * code that moves the discs can find the same places again.
 */
#include "game/services/sim/ad_poster.h"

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

constexpr float kUpperDiscSize = 460.0f;
constexpr float kLowerDiscSize = 320.0f;
constexpr float kUpperDiscAlpha = 0.3f;
constexpr float kLowerDiscAlpha = 0.22f;
constexpr int kDiscPixels = 256;

constexpr float kEmblemSize = 280.0f;
constexpr int kEmblemPixels = 256;
// Offsets from the poster's centre, stacked downwards without overlap: the emblem, 280 high and
// raised by 150, ends at 10, the brand spans -5 to -75, the headline -78 to -122 and the pill -162
// to -238.
constexpr Vector2 kBrandPlace{0.0f, -40.0f};
constexpr Vector2 kBrandSize{500.0f, 70.0f};
constexpr int kBrandFontSize = 52;
constexpr Vector2 kHeadlinePlace{0.0f, -100.0f};
constexpr Vector2 kHeadlineSize{500.0f, 44.0f};
constexpr int kHeadlineFontSize = 28;
constexpr float kHeadlineAlpha = 0.85f;
constexpr Vector2 kActionPlace{0.0f, -200.0f};
constexpr Vector2 kActionSize{260.0f, 76.0f};
// Half of the pill's height of 76, which makes its ends full half circles.
constexpr int kActionCornerPixels = 38;
constexpr int kActionFontSize = 32;

constexpr Vector2 kTagPlace{0.0f, -20.0f};
constexpr Vector2 kTagSize{56.0f, 32.0f};
constexpr int kTagFontSize = 20;
constexpr Color kTagShade{0.0f, 0.0f, 0.0f, 0.35f};

// Replaces the alpha instead of scaling it, and works on a copy, so the creative's own colour is
// untouched.
Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

AdPoster::AdPoster(GameObject& object, const AdCreative& creative) {
  StretchOverParent(object);
  // The hit target that keeps every touch on the advert.
  AddPicture(object, nullptr, creative.background).raycastTarget = true;

  // Both discs share this one sprite; their element sizes and alphas tell them apart.
  const auto disc = engine::SpriteFactory::Disc(kDiscPixels);
  GameObject& upper = CreateElement("Upper Disc", object.transform());
  PinTo(upper, Vector2(0.0f, 1.0f), upperDiscRest(), Vector2(kUpperDiscSize));
  AddPicture(upper, disc, WithAlpha(creative.accent, kUpperDiscAlpha));
  // The kept pointers do not own their elements, so they hold only while the poster's object and
  // its children live.
  upperDisc_ = &engine::RectTransform::Of(upper);
  GameObject& lower = CreateElement("Lower Disc", object.transform());
  PinTo(lower, Vector2(1.0f, 0.0f), lowerDiscRest(), Vector2(kLowerDiscSize));
  AddPicture(lower, disc, WithAlpha(creative.accent, kLowerDiscAlpha));
  lowerDisc_ = &engine::RectTransform::Of(lower);

  GameObject& emblem = CreateElement("Emblem", object.transform());
  PinTo(emblem, Vector2(0.5f), Vector2(0.0f, EMBLEM_RAISE), Vector2(kEmblemSize));
  AddPicture(emblem, creative.EmblemSprite(kEmblemPixels), Color::white).preserveAspect = true;
  emblem_ = &engine::RectTransform::Of(emblem);

  GameObject& brand = CreateElement("Brand", object.transform());
  PinTo(brand, Vector2(0.5f), kBrandPlace, kBrandSize);
  AddLabel(brand, creative.brand, kBrandFontSize, engine::TextAnchor::MiddleCenter, creative.ink);
  GameObject& headline = CreateElement("Headline", object.transform());
  PinTo(headline, Vector2(0.5f), kHeadlinePlace, kHeadlineSize);
  AddLabel(headline, creative.headline, kHeadlineFontSize, engine::TextAnchor::MiddleCenter,
           WithAlpha(creative.ink, kHeadlineAlpha));

  GameObject& action = CreateElement("Call To Action", object.transform());
  PinTo(action, Vector2(0.5f), kActionPlace, kActionSize);
  AddPicture(action,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kActionSize.x), static_cast<int>(kActionSize.y),
                                                kActionCornerPixels),
             creative.accent);
  GameObject& actionLabel = CreateElement("Label", action.transform());
  StretchOverParent(actionLabel);
  // The pill swaps the creative's colours: filled with the accent, lettered in the background
  // colour.
  AddLabel(actionLabel, creative.callToAction, kActionFontSize, engine::TextAnchor::MiddleCenter, creative.background);

  // Every advert says it is one, at the top centre, clear of the corners'
  // buttons and countdowns.
  GameObject& tag = CreateElement("Ad Tag", object.transform());
  PinTo(tag, Vector2(0.5f, 1.0f), kTagPlace, kTagSize);
  AddPicture(tag, engine::SpriteFactory::RoundedRect(static_cast<int>(kTagSize.x), static_cast<int>(kTagSize.y), 8),
             kTagShade);
  GameObject& tagLabel = CreateElement("Label", tag.transform());
  StretchOverParent(tagLabel);
  AddLabel(tagLabel, "Ad", kTagFontSize, engine::TextAnchor::MiddleCenter, Color::white);
}

// Both discs hang partly off the screen, over their corners.
Vector2 AdPoster::upperDiscRest() { return Vector2(-kUpperDiscSize * 0.3f, kUpperDiscSize * 0.3f); }

// Gives (80, -80) for the disc of 320; the upper disc of 460 rests at (-138, 138).
Vector2 AdPoster::lowerDiscRest() { return Vector2(kLowerDiscSize * 0.25f, -kLowerDiscSize * 0.25f); }

}  // namespace game::sim
