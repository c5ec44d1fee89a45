/*
 * Builds the sticker book's pages as a tree of interface objects and hands each component the
 * pieces it will work on. The main function creates the tree asleep, paints the shared sprites
 * once and runs BuildPage for each pack, which fills a StickerbookPack through BuildStickers,
 * BuildLock, BuildProgression and BuildPlayButton. The strip of pages then goes to the scroll
 * rect, BuildPageArrows reads the page count from it and follows its page changes, and only then
 * is the tree switched on. Nothing here works out what the player has earned: the builders only
 * set a starting look.
 */
#include "game/scenes/stickerbook_pages.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_pack.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"
#include "game/stickerbook/sticker.h"
#include "game/stickerbook/sticker_star.h"
#include "game/stickerbook/stickerbook.h"
#include "game/stickerbook/stickerbook_pack.h"
#include "game/stickerbook/stickerbook_pack_list.h"
#include "game/ui/hud_icons.h"
#include "game/ui/menu_icons.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// ============================================================================
// Look and layout
// ============================================================================

// ---- The page: a card inset in the area, its header, stickers and footer ---------------
// The pages stand above the ad banner's strip (kBannerClearance), which the
// book's panel reaches down to, so that the banner never hides the play button.
constexpr float kPageInset = 10.0f;
constexpr float kCardPadding = 18.0f;
constexpr float kIconSize = 64.0f;
constexpr int kNameFontSize = 40;
// The icon and the padding above it: 64 + 18 = 82. BuildStickers takes this off the card's height,
// so the grid follows when either size changes.
constexpr float kHeaderHeight = kIconSize + kCardPadding;
constexpr float kFooterHeight = 88.0f;

// ---- Stickers: a grid of cells, each a picture over its row of stars ------------------
constexpr int kMaxColumns = 3;
constexpr float kCellPadding = 8.0f;
constexpr float kStarSize = 30.0f;
constexpr float kStarGap = 4.0f;
// The sticker still to earn is its own shadow, edged in light.
constexpr Color kLockedSticker{0.13f, 0.2f, 0.27f, 1.0f};
constexpr Color kLockedStickerEdge{1.0f, 1.0f, 1.0f, 0.7f};
constexpr Vector2 kLockedStickerEdgeDistance{2.0f, -2.0f};
// Stars still to earn are pale; earned ones gold.
constexpr Color kStarToEarn{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Color kStarEarned{1.0f, 0.84f, 0.2f, 1.0f};

// ---- The footer: the lock or the completion slider, and the play button ---------------
constexpr float kPlaySize = 80.0f;
constexpr float kPlayIconSize = 44.0f;
constexpr Color kPlayGreen{0.24f, 0.68f, 0.36f, 1.0f};
constexpr float kLockSize = 56.0f;
constexpr Color kLockShade{1.0f, 1.0f, 1.0f, 0.3f};
constexpr Vector2 kLockLabelSize{160.0f, 56.0f};
constexpr int kLockFontSize = 34;
constexpr float kSliderHeight = 22.0f;
constexpr float kCompletionStarSize = 44.0f;
constexpr Color kSliderTrack{0.0f, 0.0f, 0.0f, 0.25f};

// ---- The arrows either side, to turn a page without dragging --------------------------
constexpr Vector2 kArrowSize{40.0f, 56.0f};
// 10 + 4 = 14 from the area's side, so the arrow begins 4 inside the card's edge.
constexpr float kArrowInset = kPageInset + 4.0f;  // on the card, whose colour it stands out from
constexpr Color kArrow{1.0f, 1.0f, 1.0f, 0.85f};

// ---- Artwork, in pixels --------------------------------------------------------------
// Each picture is drawn about as big as it shows, and the card, the largest,
// at under half its size: the pages are built as the book opens, and painting
// a picture costs by its pixels.
constexpr int kCardPixelsWide = 192;
constexpr int kCardPixelsHigh = 256;
constexpr int kCardCornerPixels = 11;
// One picture serves two sizes: the stickers' stars, shown at 30, and the completion star, shown
// at 44.
constexpr int kStarPixels = 64;
constexpr float kStarOutlineThickness = 0.1f;
constexpr int kLockPixels = 64;
constexpr int kPlayPixels = 80;
constexpr int kPlayIconPixels = 48;
constexpr int kArrowPixels = 56;
constexpr int kSliderPixelsWide = 320;
constexpr int kSliderPixelsHigh = 24;

// The sprites every page shares, drawn once.
struct PageArt {
  // These initialisers do the painting, so constructing a PageArt is the costly step. Make one for
  // a whole build and pass it by reference; one per page would paint everything again for each
  // pack.
  std::shared_ptr<const engine::Sprite> card =
      engine::SpriteFactory::RoundedRect(kCardPixelsWide, kCardPixelsHigh, kCardCornerPixels);
  std::shared_ptr<const engine::Sprite> star = engine::SpriteFactory::Star(kStarPixels);
  std::shared_ptr<const engine::Sprite> starOutline =
      engine::SpriteFactory::StarOutline(kStarPixels, kStarOutlineThickness);
  std::shared_ptr<const engine::Sprite> lock = HudIcons::Lock(kLockPixels);
  std::shared_ptr<const engine::Sprite> play = HudIcons::PlayTriangle(kPlayIconPixels);
  std::shared_ptr<const engine::Sprite> video = HudIcons::VideoCamera(kPlayIconPixels);
  std::shared_ptr<const engine::Sprite> playDisc = engine::SpriteFactory::Disc(kPlayPixels);
  // Only the left-pointing chevron is painted; BuildPageArrow turns the same sprite round for the
  // right side.
  std::shared_ptr<const engine::Sprite> arrow = MenuIcons::Back(kArrowPixels);
  // A corner radius of half the height, 24 * 0.5 = 12, rounds the bar's ends into half circles.
  // The track and the fill share this sprite, so their outlines match.
  std::shared_ptr<const engine::Sprite> bar =
      engine::SpriteFactory::RoundedRect(kSliderPixelsWide, kSliderPixelsHigh, kSliderPixelsHigh * 0.5f);
};

// Stretched between two fractions of the parent, `inset` in from each side.
void SpanBetween(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, float inset) {
  // With the anchors apart, sizeDelta is added to the span between them, so a negative value
  // shrinks the rectangle: an inset of 10 takes 20 off both the width and the height, 10 from each
  // side.
  RectTransform& rect = RectTransform::Of(object);
  rect.anchorMin(anchorMin);
  rect.anchorMax(anchorMax);
  rect.sizeDelta(Vector2(-2.0f * inset));
  rect.anchoredPosition(Vector2(0.0f));
}

// Stretched over the parent's width, less `left` and `right`, `height` high,
// its top `top` below the parent's top.
void SpanTop(GameObject& object, float left, float right, float top, float height) {
  // The pivot is the top left corner, so the position is simply that corner's offset, with y
  // negative for downwards. For a page's name, left 100 and right 18 make the width the parent's
  // less 118, starting 100 in.
  RectTransform& rect = RectTransform::Of(object);
  rect.anchorMin(Vector2(0.0f, 1.0f));
  rect.anchorMax(Vector2(1.0f, 1.0f));
  rect.pivot(Vector2(0.0f, 1.0f));
  rect.sizeDelta(Vector2(-(left + right), height));
  rect.anchoredPosition(Vector2(left, -top));
}

// ============================================================================
// Stickers
// ============================================================================

// A filled star and its outline, one of them shown.
StickerStar& BuildStar(const PageArt& art, engine::Transform& row, int index) {
  // The index counts from 0 and the name from 1. Stars run rightwards from the row's left end in
  // steps of 30 + 4 = 34, so the third begins at 68.
  GameObject& object = CreateElement("Star " + std::to_string(index + 1), row);
  PinTo(object, Vector2(0.0f, 0.5f), Vector2(static_cast<float>(index) * (kStarSize + kStarGap), 0.0f),
        Vector2(kStarSize));
  StickerStar& star = object.AddComponent<StickerStar>();
  GameObject& empty = CreateElement("Empty", object.transform());
  StretchOverParent(empty);
  AddPicture(empty, art.starOutline, kStarToEarn);
  GameObject& filled = CreateElement("Filled", object.transform());
  StretchOverParent(filled);
  AddPicture(filled, art.star, kStarEarned);
  star.locked = &empty;
  star.unlocked = &filled;
  // Called after both pictures are assigned, since it is they that it switches between; each star
  // starts out as not earned.
  star.SetUnlocked(false);
  return star;
}

// Builds one cell of the grid and fills its Sticker with two pictures of the same subject, one
// dark and one in full colour, and a row of stars. Both pictures are left as built; nothing here
// picks which of them shows.
Sticker& BuildSticker(const PageArt& art, const ShadowAnimal& subject, engine::Transform& grid, int index,
                      int columns, int rows) {
  // Cells fill from left to right, then downwards. With 3 columns, index 4 gives column 1 and row
  // 1, the middle of the second row.
  const int column = index % columns;
  const int row = index / columns;
  GameObject& cell = CreateElement("Sticker " + subject.name(), grid);
  // Anchors count upwards from the bottom while rows count from the top, hence the 1 minus. In a
  // grid of 3 columns and 2 rows, index 4 spans x from 1/3 to 2/3 and y from 0 to 1/2. Being
  // fractions, the cells follow the card's size. The casts keep the divisions from being done in
  // whole numbers.
  SpanBetween(cell,
              Vector2(static_cast<float>(column) / columns, 1.0f - static_cast<float>(row + 1) / rows),
              Vector2(static_cast<float>(column + 1) / columns, 1.0f - static_cast<float>(row) / rows), kCellPadding);
  Sticker& sticker = cell.AddComponent<Sticker>();

  // The picture fills the cell above the stars.
  const auto picture = [&](const std::string& name, Color color) -> engine::Image& {
    GameObject& object = CreateElement(name, cell.transform());
    RectTransform& rect = RectTransform::Of(object);
    rect.anchorMin(Vector2(0.0f));
    rect.anchorMax(Vector2(1.0f));
    // The height loses the star row and its gap, 30 + 4 = 34, and the next line raises the centre
    // by half of that, 17. The top edge therefore stays at the cell's top and the whole 34 is
    // freed at the bottom.
    rect.sizeDelta(Vector2(0.0f, -(kStarSize + kStarGap)));
    rect.anchoredPosition(Vector2(0.0f, 0.5f * (kStarSize + kStarGap)));
    engine::Image& image = AddPicture(object, subject.picture, color);
    image.preserveAspect = true;
    return image;
  };
  sticker.lockedImg = &picture("Locked", kLockedSticker);
  // The edge goes on the dark picture alone, which could otherwise be hard to make out against the
  // card.
  engine::Outline& edge = sticker.lockedImg->gameObject().AddComponent<engine::Outline>();
  edge.effectColor = kLockedStickerEdge;
  edge.effectDistance = kLockedStickerEdgeDistance;
  sticker.unlockedImg = &picture("Unlocked", Color::white);

  GameObject& starRow = CreateElement("Stars", cell.transform());
  // The gaps lie only between stars, so there is one fewer than there are stars: three stars need
  // 3 * 30 + 2 * 4 = 98. The row is centred by this width, so it has to agree with the step used
  // in BuildStar.
  const float rowWidth = Stickerbook::MAX_STARS * kStarSize + (Stickerbook::MAX_STARS - 1) * kStarGap;
  PinTo(starRow, Vector2(0.5f, 0.0f), Vector2(0.0f), Vector2(rowWidth, kStarSize));
  for (int i = 0; i < Stickerbook::MAX_STARS; ++i) sticker.stars.push_back(&BuildStar(art, starRow.transform(), i));
  return sticker;
}

// Lays the pack's subjects out in the space between the card's header and footer, choosing the
// number of columns by how many there are, and lists the stickers on the page in the order of the
// pack's animals.
void BuildStickers(const PageArt& art, const ShadowPack& pack, StickerbookPack& page, engine::Transform& card) {
  GameObject& grid = CreateElement("Stickers", card);
  RectTransform& rect = RectTransform::Of(grid);
  rect.anchorMin(Vector2(0.0f));
  rect.anchorMax(Vector2(1.0f));
  // The height gives up 82 + 88 + 18 = 188, and the shift of 0.5 * (88 - 82) = 3 upwards splits
  // that into 91 above and 97 below. The footer stands 9 above the card's bottom and is 88 high,
  // so its top meets the grid exactly at 97. Change the footer's offset in BuildPage and this must
  // change with it.
  rect.sizeDelta(Vector2(-2.0f * kCardPadding, -(kHeaderHeight + kFooterHeight + kCardPadding)));
  rect.anchoredPosition(Vector2(0.0f, 0.5f * (kFooterHeight - kHeaderHeight)));
  // Subjects without a picture are dropped before counting, so they leave no hole in the grid. An
  // index into page.stickers therefore need not match one into pack.animals.
  std::vector<const ShadowAnimal*> subjects;
  for (const ShadowAnimal* subject : pack.animals)
    if (subject->picture) subjects.push_back(subject);
  const int count = static_cast<int>(subjects.size());
  // Up to 4 subjects use 2 columns and more use 3, but never more columns than subjects: 1 subject
  // gets a single column and 4 make 2 by 2. The inner max keeps the upper bound at 1 for an empty
  // pack, as std::clamp needs bounds in order.
  const int columns = std::clamp(count <= 4 ? 2 : kMaxColumns, 1, std::max(1, count));
  // Division rounded up: 5 subjects in 3 columns give (5 + 2) / 3 = 2 rows, the last one partly
  // filled.
  const int rows = std::max(1, (count + columns - 1) / columns);
  for (int i = 0; i < count; ++i)
    page.stickers.push_back(&BuildSticker(art, *subjects[static_cast<std::size_t>(i)], grid.transform(), i, columns, rows));
}

// ============================================================================
// The footer
// ============================================================================

void BuildLock(const PageArt& art, StickerbookPack& page, engine::Transform& footer) {
  // Two copies of the lock lie exactly on each other, a faint one below and a white one above. The
  // upper is a vertically filled image, so showing part of it makes the lock appear to fill up.
  // Both preserve their aspect, or the shapes would not line up.
  GameObject& lock = CreateElement("Lock", footer);
  PinTo(lock, Vector2(0.0f, 0.5f), Vector2(0.0f), Vector2(kLockSize));
  page.lockImg = &AddPicture(lock, art.lock, kLockShade);
  page.lockImg->preserveAspect = true;
  GameObject& fill = CreateElement("Fill", lock.transform());
  StretchOverParent(fill);
  page.lockFillImg = &AddPicture(fill, art.lock, Color::white);
  page.lockFillImg->preserveAspect = true;
  page.lockFillImg->type = engine::Image::Type::Filled;
  page.lockFillImg->fillMethod(engine::Image::FillMethod::Vertical);
  GameObject& label = CreateElement("Label", lock.transform());
  // Hung on the lock's right edge with a gap of 9, so the text begins 56 + 9 = 65 from the
  // footer's left. The text is left empty here.
  PinTo(label, Vector2(1.0f, 0.5f), Vector2(kCardPadding * 0.5f, 0.0f), kLockLabelSize);
  RectTransform::Of(label).pivot(Vector2(0.0f, 0.5f));  // right of the lock
  page.lockLbl = &AddLabel(label, "", kLockFontSize, engine::TextAnchor::MiddleLeft, Color::white);
}

void BuildProgression(const PageArt& art, StickerbookPack& page, engine::Transform& footer) {
  GameObject& object = CreateElement("Progression", footer);
  RectTransform& rect = RectTransform::Of(object);
  rect.anchorMin(Vector2(0.0f, 0.5f));
  rect.anchorMax(Vector2(1.0f, 0.5f));
  rect.pivot(Vector2(0.0f, 0.5f));
  // Leaves 80 + 18 = 98 free at the footer's right end for the play button and a gap before it.
  rect.sizeDelta(Vector2(-(kPlaySize + kCardPadding), kSliderHeight));
  rect.anchoredPosition(Vector2(0.0f));
  // It only shows the completion: the player cannot drag it, and a drag over
  // it pages the book.
  engine::Slider& slider = object.AddComponent<engine::Slider>();
  slider.interactable = false;

  GameObject& completionStar = CreateElement("Completion Star", object.transform());
  PinTo(completionStar, Vector2(0.0f, 0.5f), Vector2(0.0f), Vector2(kCompletionStarSize));
  engine::Image& star = AddPicture(completionStar, art.star, Color::white);
  // The star and a double gap: 44 + 8 = 52. The track starts there and is narrower by the same
  // amount, so its right end stays level with the slider's.
  const float barLeft = kCompletionStarSize + kStarGap * 2.0f;
  GameObject& track = CreateElement("Track", object.transform());
  RectTransform& trackRect = RectTransform::Of(track);
  trackRect.anchorMin(Vector2(0.0f));
  trackRect.anchorMax(Vector2(1.0f));
  trackRect.pivot(Vector2(0.0f, 0.5f));
  trackRect.sizeDelta(Vector2(-barLeft, 0.0f));
  trackRect.anchoredPosition(Vector2(barLeft, 0.0f));
  AddPicture(track, art.bar, kSliderTrack);
  GameObject& fill = CreateElement("Fill", track.transform());
  StretchOverParent(fill);
  engine::Image& fillImage = AddPicture(fill, art.bar, Color::white);
  fillImage.type = engine::Image::Type::Filled;
  fillImage.fillMethod(engine::Image::FillMethod::Horizontal);
  slider.fillRect(&RectTransform::Of(fill));

  // The star and the fill are listed together so that the page can reach both as its completion
  // pictures.
  page.progressionSlider = &slider;
  page.completionImgs = {&star, &fillImage};
}

void BuildPlayButton(const PageArt& art, StickerbookPack& page, engine::Transform& footer) {
  GameObject& object = CreateElement("Play", footer);
  PinTo(object, Vector2(1.0f, 0.5f), Vector2(0.0f), Vector2(kPlaySize));
  // The disc takes the touches for the button.
  AddPicture(object, art.playDisc, kPlayGreen).raycastTarget = true;
  page.playBtn = &object.AddComponent<engine::Button>();
  // Both icons are made at the same spot in the button's centre, and the page gets a pointer to
  // each so that it can show the one that fits.
  const auto icon = [&](const std::string& name, const std::shared_ptr<const engine::Sprite>& sprite) {
    GameObject& child = CreateElement(name, object.transform());
    PinTo(child, Vector2(0.5f), Vector2(0.0f), Vector2(kPlayIconSize));
    return &AddPicture(child, sprite, Color::white);
  };
  page.playIcon = icon("Play Icon", art.play);
  page.rewardedIcon = icon("Video Icon", art.video);
}

// ============================================================================
// Pages and paging
// ============================================================================

void BuildPage(const PageArt& art, ShadowPack& pack, engine::Transform& strip) {
  GameObject& object = CreateElement("Page " + pack.id, strip);
  StickerbookPack& page = object.AddComponent<StickerbookPack>();
  // The page is given the pack itself, not a copy, so the pack has to stay alive as long as the
  // page does.
  page.pack = &pack;

  GameObject& card = CreateElement("Card", object.transform());
  SpanBetween(card, Vector2(0.0f), Vector2(1.0f), kPageInset);
  // Each page starts in the locked colour, whatever the pack's state.
  page.bgImg = &AddPicture(card, art.card, StickerbookPack::BG_COLOR_LOCKED);

  GameObject& icon = CreateElement("Icon", card.transform());
  PinTo(icon, Vector2(0.0f, 1.0f), Vector2(kCardPadding, -kCardPadding), Vector2(kIconSize));
  page.iconImg = &AddPicture(icon, pack.packIcon, Color::white);
  page.iconImg->preserveAspect = true;
  GameObject& name = CreateElement("Name", card.transform());
  // Padding, icon, padding: 18 + 64 + 18 = 100, so the name starts one padding to the right of the
  // icon and shares its height.
  const float nameLeft = 2.0f * kCardPadding + kIconSize;
  SpanTop(name, nameLeft, kCardPadding, kCardPadding, kIconSize);
  page.nameLbl = &AddLabel(name, pack.packName, kNameFontSize, engine::TextAnchor::MiddleLeft, Color::white);

  BuildStickers(art, pack, page, card.transform());

  GameObject& footer = CreateElement("Footer", card.transform());
  RectTransform& footerRect = RectTransform::Of(footer);
  footerRect.anchorMin(Vector2(0.0f));
  footerRect.anchorMax(Vector2(1.0f, 0.0f));
  footerRect.pivot(Vector2(0.5f, 0.0f));
  footerRect.sizeDelta(Vector2(-2.0f * kCardPadding, kFooterHeight));
  // Half a padding, 9, above the card's bottom. The grid's height in BuildStickers counts on this
  // offset.
  footerRect.anchoredPosition(Vector2(0.0f, kCardPadding * 0.5f));
  BuildLock(art, page, footer.transform());
  BuildProgression(art, page, footer.transform());
  BuildPlayButton(art, page, footer.transform());
}

// A chevron at the area's side, `step` pages on: -1 the left one, 1 the right.
GameObject& BuildPageArrow(const PageArt& art, engine::ScrollRect& scroll, engine::Transform& area, int step) {
  const bool next = step > 0;
  GameObject& object = CreateElement(next ? "Next Page" : "Previous Page", area);
  // Placed by its centre, which the right one is turned about: the chevron points left.
  const float fromSide = kArrowInset + kArrowSize.x * 0.5f;
  PinTo(object, Vector2(next ? 1.0f : 0.0f, 0.5f), Vector2(0.0f), kArrowSize);
  RectTransform& rect = RectTransform::Of(object);
  // The pivot moves to the centre before the position is set, because the position says where the
  // pivot goes.
  rect.pivot(Vector2(0.5f));
  rect.anchoredPosition(Vector2(next ? -fromSide : fromSide, 0.0f));
  if (next) object.transform().localEulerAngles(engine::Vector3(0.0f, 0.0f, 180.0f));
  AddPicture(object, art.arrow, kArrow).raycastTarget = true;
  // The handler holds a Ref and tests it, so a click does nothing once the scroll rect is gone.
  // The page number is not limited here: BuildPageArrows hides the arrow that has no page its way.
  object.AddComponent<engine::Button>().onClick.Subscribe([target = engine::Ref<engine::ScrollRect>(&scroll), step] {
    if (target) target->GoToPage(target->currentPage() + step);
  });
  return object;
}

// Each arrow shows while there is a page its way.
void BuildPageArrows(const PageArt& art, engine::ScrollRect& scroll, engine::Transform& area) {
  // The page count is copied into the handler when the arrows are built, so pages added later
  // would not be counted. Of 3 pages, page 0 shows only the next arrow, page 1 both and page 2
  // only the previous one; a single page shows neither.
  const engine::Ref<GameObject> previous(&BuildPageArrow(art, scroll, area, -1));
  const engine::Ref<GameObject> next(&BuildPageArrow(art, scroll, area, 1));
  const auto showFor = [previous, next, pageCount = scroll.pageCount()](int page) {
    if (previous) previous->SetActive(page > 0);
    if (next) next->SetActive(page + 1 < pageCount);
  };
  // Sets the arrows for the page shown at the start; the subscription covers the changes after it.
  showFor(scroll.currentPage());
  scroll.onPageChanged.Subscribe(showFor);
}

}  // namespace

void BuildStickerbookPages(engine::Transform& content, const GameSceneAssets& assets) {
  BuildStickerbookPages(content, assets.content.packs());
}

// Expects no null among the packs, as each is dereferenced. An empty list gives an area with no
// pages in it.
void BuildStickerbookPages(engine::Transform& content, const std::vector<ShadowPack*>& packs) {
  // Built asleep: outside a scene's building each page and sticker would wake
  // as it is added, before its fields are set; so they wake together once
  // every field is in place.
  GameObject& pages = CreateElement("Pages", content);
  pages.SetActive(false);
  StretchOverParent(pages);
  RectTransform& pagesRect = RectTransform::Of(pages);
  // Shorter by the clearance and raised by half of it, which lifts the bottom edge by the full
  // clearance and leaves the top where it was.
  pagesRect.sizeDelta(Vector2(0.0f, -kBannerClearance));
  pagesRect.anchoredPosition(Vector2(0.0f, kBannerClearance * 0.5f));
  AddPicture(pages, nullptr, Color{0.0f, 0.0f, 0.0f, 0.0f}).raycastTarget = true;
  pages.AddComponent<StickerbookPackList>();
  engine::ScrollRect& scroll = pages.AddComponent<engine::ScrollRect>();

  GameObject& strip = CreateElement("Strip", pages.transform());
  // The art lives only until this function returns. Its sprites are shared pointers, so a picture
  // that holds one keeps it alive.
  const PageArt art;
  for (ShadowPack* pack : packs) BuildPage(art, *pack, strip.transform());
  // The strip has to be the scroll rect's content before the arrows are built, since they read the
  // page count and the current page straight away. Coming after the strip, the arrows are also
  // drawn above the pages.
  scroll.content(&RectTransform::Of(strip));
  BuildPageArrows(art, scroll, pages.transform());
  // Has to stay the last step, and a return added before it would leave the book's pages switched
  // off.
  pages.SetActive(true);
}

}  // namespace game::scenes
