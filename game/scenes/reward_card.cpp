#include "game/scenes/reward_card.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/scenes/finish_screen_pack_bar.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"
#include "game/stickerbook/pack_progression_bar.h"
#include "game/stickerbook/pack_progression_level.h"
#include "game/stickerbook/polaroid.h"
#include "game/stickerbook/polaroid_art.h"
#include "game/stickerbook/sticker_star.h"
#include "game/stickerbook/stickerbook.h"
#include "game/ui/hud_icons.h"
#include "game/ui/spark_burst.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// ---- The card, above the finish screen's panel ------------------------------------
constexpr float kCardRaise = 210.0f;  // from the middle of the screen
constexpr PolaroidArt::FrameLayout kFrame{};
constexpr Vector2 kCardSize{static_cast<float>(kFrame.width), static_cast<float>(kFrame.height)};
constexpr Vector2 kShadowOffset{6.0f, -8.0f};
constexpr Color kShadowTint{0.0f, 0.0f, 0.0f, 0.22f};
constexpr float kPictureSize = 176.0f;  // in the photo window, at the subject's scale 1
constexpr float kStarsRowInset = 6.0f;
constexpr float kStarSize = 40.0f;
constexpr Color kStarToEarn{0.62f, 0.64f, 0.7f, 1.0f};
constexpr Color kStarEarned{1.0f, 0.8f, 0.2f, 1.0f};

// ---- The new star's burst: gold sparks thrown round the star ----------------------
constexpr SparkBurst kStarBurst{16, {90.0f, 220.0f}, {10.0f, 20.0f}, {0.45f, 0.8f}, kStarSize * 0.3f, kStarEarned};

// ---- The pack bar, on a dark band across the screen under the panel ----------------
constexpr float kBarDrop = 326.0f;  // below the middle of the screen, clear of the banner ad
constexpr float kBandHeight = 120.0f;
constexpr Color kBand{0.13f, 0.2f, 0.27f, 0.62f};
constexpr float kPackStep = 200.0f;  // from one pack's marker to the next
constexpr float kTrackHeight = 14.0f;
constexpr Color kTrack{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Color kFill{1.0f, 0.93f, 0.72f, 1.0f};  // also the colour of a reached marker
constexpr Vector2 kMarkerSize{72.0f, 116.0f};
constexpr float kDotSize = 26.0f;
constexpr float kIconRaise = 34.0f;
constexpr float kIconSize = 46.0f;
constexpr Vector2 kLockOffset{16.0f, kIconRaise - 13.0f};  // the icon's lower right
constexpr float kLockSize = 24.0f;
constexpr float kIndexDrop = 31.0f;
constexpr Vector2 kIndexSize{72.0f, 26.0f};
constexpr int kIndexFontSize = 22;
// A marker not reached yet is dimmed; reaching it gives it the fill's colour.
constexpr Color kMarkerToReach{0.6f, 0.62f, 0.66f, 1.0f};
constexpr Color kIconToReach{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color kLockTint{1.0f, 1.0f, 1.0f, 0.95f};
// A marker lit throws the star's sparks, more of them and further.
constexpr SparkBurst kMarkerBurst{22, {80.0f, 240.0f}, kStarBurst.size, kStarBurst.lifetime, kStarBurst.radius,
                                  kStarBurst.color};

// ---- Artwork, in pixels -------------------------------------------------------------
constexpr int kStarPixels = 64;
constexpr float kStarOutlineThickness = 0.1f;
constexpr int kSparkPixels = 32;
constexpr int kDotPixels = 52;
constexpr int kLockPixels = 64;
constexpr int kTrackPixelsWide = 200;
constexpr int kTrackPixelsHigh = 14;

// The card's star `index`: an outline and a filled star, one of them shown,
// at its place in the row until the subject says otherwise.
StickerStar& BuildCardStar(engine::Transform& row, int index, const std::shared_ptr<const engine::Sprite>& star,
                           const std::shared_ptr<const engine::Sprite>& outline,
                           const std::shared_ptr<const engine::Sprite>& spark, Polaroid& polaroid) {
  GameObject& object = CreateElement("Star " + std::to_string(index + 1), row);
  const float across = (static_cast<float>(index) + 0.5f) / static_cast<float>(Stickerbook::MAX_STARS);
  PinTo(object, Vector2(across, 0.5f), Vector2(0.0f), Vector2(kStarSize));
  RectTransform::Of(object).pivot(Vector2(0.5f));
  StickerStar& sticker = object.AddComponent<StickerStar>();
  GameObject& empty = CreateElement("Empty", object.transform());
  StretchOverParent(empty);
  AddPicture(empty, outline, kStarToEarn);
  GameObject& filled = CreateElement("Filled", object.transform());
  StretchOverParent(filled);
  AddPicture(filled, star, kStarEarned);
  sticker.locked = &empty;
  sticker.unlocked = &filled;
  sticker.SetUnlocked(false);
  polaroid.starsParticles.push_back(&kStarBurst.Build(object.transform(), spark));
  return sticker;
}

// The markers' template: hidden, copied by the bar once per pack.
PackProgressionLevel& BuildMarkerTemplate(engine::Transform& bar, const std::shared_ptr<const engine::Sprite>& spark) {
  GameObject& marker = CreateElement("Pack Marker", bar);
  RectTransform& rect = RectTransform::Of(marker);
  rect.anchorMin(Vector2(0.0f, 0.5f));
  rect.anchorMax(Vector2(0.0f, 0.5f));
  rect.pivot(Vector2(0.5f));
  rect.sizeDelta(kMarkerSize);
  rect.anchoredPosition(Vector2(0.0f));
  PackProgressionLevel& level = marker.AddComponent<PackProgressionLevel>();

  GameObject& dot = CreateElement("Dot", marker.transform());
  PinTo(dot, Vector2(0.5f), Vector2(0.0f), Vector2(kDotSize));
  level.dot = &AddPicture(dot, PolaroidArt::MarkerDot(kDotPixels), kMarkerToReach);
  GameObject& icon = CreateElement("Icon", marker.transform());
  PinTo(icon, Vector2(0.5f), Vector2(0.0f, kIconRaise), Vector2(kIconSize));
  level.icon = &AddPicture(icon, nullptr, kIconToReach);
  level.icon->preserveAspect = true;
  GameObject& lock = CreateElement("Lock", marker.transform());
  PinTo(lock, Vector2(0.5f), kLockOffset, Vector2(kLockSize));
  level.lockImg = &AddPicture(lock, HudIcons::Lock(kLockPixels), kLockTint);
  GameObject& index = CreateElement("Index", marker.transform());
  PinTo(index, Vector2(0.5f), Vector2(0.0f, -kIndexDrop), kIndexSize);
  level.index = &AddLabel(index, "", kIndexFontSize, engine::TextAnchor::MiddleCenter, kMarkerToReach);
  level.particles = &kMarkerBurst.Build(dot.transform(), spark);
  marker.SetActive(false);
  return level;
}

}  // namespace

void BuildRewardCard(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& root = CreateElement("Polaroid", canvas);
  PinTo(root, Vector2(0.5f), Vector2(0.0f, kCardRaise), kCardSize);
  root.AddComponent<engine::Animator>().runtimeAnimatorController(assets.animations.polaroid);
  Polaroid& polaroid = root.AddComponent<Polaroid>();

  // The animator pops the card up and sends it away, and keeps it inactive between.
  GameObject& card = CreateElement("Card", root.transform());
  StretchOverParent(card);
  GameObject& shadow = CreateElement("Shadow", card.transform());
  PinTo(shadow, Vector2(0.5f), kShadowOffset, kCardSize);
  AddPicture(shadow, engine::SpriteFactory::RoundedRect(kFrame.width, kFrame.height, 8.0f), kShadowTint);
  GameObject& frame = CreateElement("Frame", card.transform());
  StretchOverParent(frame);
  AddPicture(frame, PolaroidArt::Frame(kFrame), Color::white);

  // The photo window, as the frame paints it; the subject's offset moves the
  // picture from its middle.
  GameObject& photo = CreateElement("Photo", card.transform());
  const Vector2 photoSize(kCardSize.x - 2.0f * kFrame.margin, kCardSize.y - kFrame.margin - kFrame.bottom);
  PinTo(photo, Vector2(0.5f, 1.0f), Vector2(0.0f, -static_cast<float>(kFrame.margin)), photoSize);
  GameObject& picture = CreateElement("Picture", photo.transform());
  PinTo(picture, Vector2(0.5f), Vector2(0.0f), Vector2(kPictureSize));
  polaroid.picture = &AddPicture(picture, nullptr, Color::white);
  polaroid.picture->preserveAspect = true;

  GameObject& row = CreateElement("Stars", card.transform());
  PinTo(row, Vector2(0.5f, 0.0f), Vector2(0.0f, kStarsRowInset),
        Vector2(photoSize.x, static_cast<float>(kFrame.bottom) - 2.0f * kStarsRowInset));
  const auto star = engine::SpriteFactory::Star(kStarPixels);
  const auto outline = engine::SpriteFactory::StarOutline(kStarPixels, kStarOutlineThickness);
  const auto spark = engine::SpriteFactory::Star(kSparkPixels);
  for (int i = 0; i < Stickerbook::MAX_STARS; ++i)
    polaroid.stars.push_back(&BuildCardStar(row.transform(), i, star, outline, spark, polaroid));
  card.SetActive(false);
}

void BuildPackBar(const GameSceneAssets& assets, engine::Transform& finish) {
  GameObject& band = CreateElement("Pack Bar Band", finish);
  PinTo(band, Vector2(0.5f), Vector2(0.0f, -kBarDrop), Vector2(engine::Canvas::kDefaultReferenceResolution.x, kBandHeight));
  AddPicture(band, nullptr, kBand);

  // Long enough for a step between every two packs (one step for fewer).
  const int steps = std::max(static_cast<int>(assets.content.packs().size()) - 1, 1);
  GameObject& object = CreateElement("Pack Bar", finish);
  PinTo(object, Vector2(0.5f), Vector2(0.0f, -kBarDrop), Vector2(kPackStep * static_cast<float>(steps), kTrackHeight));
  const auto trackArt = engine::SpriteFactory::RoundedRect(kTrackPixelsWide, kTrackPixelsHigh, kTrackPixelsHigh * 0.5f);

  GameObject& sliderObject = CreateElement("Slider", object.transform());
  StretchOverParent(sliderObject);
  engine::Slider& slider = sliderObject.AddComponent<engine::Slider>();
  slider.interactable = false;  // it shows the road; nothing on it is to drag
  GameObject& track = CreateElement("Track", sliderObject.transform());
  StretchOverParent(track);
  AddPicture(track, trackArt, kTrack);
  GameObject& fill = CreateElement("Fill", sliderObject.transform());
  StretchOverParent(fill);
  engine::Image& fillImage = AddPicture(fill, trackArt, kFill);
  fillImage.type = engine::Image::Type::Filled;
  fillImage.fillMethod(engine::Image::FillMethod::Horizontal);
  slider.fillRect(&RectTransform::Of(fill));

  PackProgressionBar& bar = object.AddComponent<PackProgressionBar>();
  bar.packTemplate = &BuildMarkerTemplate(object.transform(), engine::SpriteFactory::Star(kSparkPixels));
  object.AddComponent<FinishScreenPackBar>();
}

}  // namespace game::scenes
