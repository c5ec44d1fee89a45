#include "game/scenes/shop_menu.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/game_scene_sounds.h"
#include "game/scenes/interface_layout.h"
#include "game/shop/badge_composite.h"
#include "game/shop/badge_shop_vip.h"
#include "game/shop/gacha_badge.h"
#include "game/shop/mirel_shop_tab_button.h"
#include "game/shop/shop.h"
#include "game/shop/skin_item.h"
#include "game/shop/skin_item_list.h"
#include "game/shop/tab_bar.h"
#include "game/shop/unlock_random_skin_for_coins_button.h"
#include "game/shop/unlock_random_skin_for_rv_button.h"
#include "game/skins/skin.h"
#include "game/ui/button_controller.h"
#include "game/ui/currency_display.h"
#include "game/ui/hud_icons.h"
#include "game/ui/edge_button.h"
#include "game/ui/menu_icons.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menu.h"
#include "game/ui/spark_burst.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Sprite = std::shared_ptr<const engine::Sprite>;

// ============================================================================
// Look and layout
// ============================================================================

// ---- The panel's top: the title bar, the coins right of it, the tabs under it -------
constexpr float kTitleHeight = 84.0f;
constexpr int kTitleFontSize = 36;
constexpr float kCloseSize = 52.0f;
constexpr float kCloseIconShare = 0.6f;  // of the button
constexpr Vector2 kCoinsSize{136.0f, 44.0f};
constexpr float kCoinsIconSize = 30.0f;
constexpr float kCoinsPadding = 8.0f;
constexpr int kCoinsFontSize = 26;
constexpr Vector2 kTabSize{200.0f, 56.0f};
constexpr float kTabGap = 16.0f;
constexpr float kTabCorner = 14.0f;
constexpr int kTabFontSize = 28;
constexpr float kSeparatorHeight = 4.0f;
// The pages begin where the tabs end, and stand above the ad banner's strip
// (kBannerClearance), so that the banner never hides a button.
constexpr float kPagesTop = kTitleHeight + kTabSize.y;
constexpr float kPageInset = 10.0f;
constexpr float kPageCorner = 18.0f;

// ---- The lists: a grid of items ---------------------------------------------------------
constexpr int kColumns = 3;
constexpr float kItemSize = 148.0f;
constexpr float kItemGap = 16.0f;
constexpr float kGridTop = 22.0f;  // from the page's top
constexpr float kItemCorner = 20.0f;
constexpr float kFrameWidth = 8.0f;  // the state's colour around the well
constexpr float kPreviewInset = 18.0f;
constexpr float kItemLockSize = 46.0f;
constexpr float kVipLockSize = 34.0f;
constexpr int kVipStarsFontSize = 20;

// ---- The random unlocks, at the foot of the classic page ----------------------------------
constexpr int kCaptionFontSize = 26;
constexpr float kCaptionHeight = 40.0f;
constexpr Vector2 kUnlockSize{220.0f, 92.0f};
constexpr float kUnlockGap = 24.0f;
constexpr float kUnlockBottom = 24.0f;  // from the page's bottom
constexpr float kUnlockIconSize = 44.0f;
constexpr int kUnlockFontSize = 36;
constexpr float kBadgeSize = 30.0f;
constexpr int kBadgeFontSize = 22;


// ---- Colours ---------------------------------------------------------------------------
// The shop is of the bag's green cloth; its pages a lighter shade of it.
constexpr Color kCloth{0.17f, 0.5f, 0.42f, 1.0f};
constexpr Color kPage{0.24f, 0.62f, 0.53f, 1.0f};
constexpr Color kGlass{0.0f, 0.0f, 0.0f, 0.25f};
constexpr Color kTabShade{0.0f, 0.0f, 0.0f, 0.22f};
constexpr Color kSeparator{0.1f, 0.3f, 0.25f, 1.0f};
constexpr Color kWell{0.1f, 0.3f, 0.25f, 1.0f};
constexpr Color kCoinButton{0.95f, 0.66f, 0.16f, 1.0f};
constexpr Color kVideoButton{0.27f, 0.45f, 0.85f, 1.0f};
constexpr Color kBadgeRed{0.9f, 0.22f, 0.2f, 1.0f};
constexpr Color kBurstGold{1.0f, 0.84f, 0.2f, 1.0f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
// An item's frame: gold when worn, pale when owned, dark while locked, and
// a pale yellow as the lottery's highlight passes over it.
constexpr Color kFrameSelected{1.0f, 0.78f, 0.12f, 1.0f};
constexpr Color kFrameUnlocked{0.78f, 0.9f, 0.86f, 1.0f};
constexpr Color kFrameLocked{0.08f, 0.22f, 0.18f, 1.0f};
constexpr Color kFrameHilighted{1.0f, 0.96f, 0.6f, 1.0f};
// A locked skin is shown as its own shadow; the highlight lifts it.
constexpr Color kShadeLocked{0.03f, 0.1f, 0.08f, 0.8f};
// The part of a VIP skin not yet revealed by the stars.
constexpr Color kUnrevealed{0.03f, 0.1f, 0.08f, 0.85f};

// ---- Artwork, in pixels ------------------------------------------------------------------
constexpr int kIconPixels = 64;
constexpr int kDiscPixels = 96;
constexpr int kItemPixels = 96;
constexpr int kSparkPixels = 32;

// ---- The burst of a skin won ----------------------------------------------------------
constexpr SparkBurst kWonBurst{24, {120.0f, 260.0f}, {12.0f, 22.0f}, {0.45f, 0.8f}, kItemSize * 0.25f, kBurstGold};

// ---- Prices of the random unlock for coins -------------------------------------------------
// A new player's coins buy the first; each later one asks for more play.
constexpr int kPrice = 300;
constexpr std::array kPrices{300, 500, 750, 1000, 1250, 1500, 2000};

// The pictures the shop draws, once.
struct ShopArt {
  Sprite rounded = engine::SpriteFactory::RoundedRect(kItemPixels, kItemPixels, kItemCorner * 0.65f);
  Sprite disc = engine::SpriteFactory::Disc(kDiscPixels);
  Sprite spark = engine::SpriteFactory::Star(kSparkPixels);
  Sprite lock = HudIcons::Lock(kIconPixels);
  Sprite coin = HudIcons::Coin(kIconPixels);
  Sprite video = HudIcons::VideoCamera(kIconPixels);
};

// ---- Small parts ----------------------------------------------------------------------------
GameObject& Filling(const std::string& name, engine::Transform& parent, float inset) {
  GameObject& object = CreateElement(name, parent);
  StretchOverParent(object);
  RectTransform::Of(object).sizeDelta(Vector2(-2.0f * inset));
  return object;
}

engine::Button& AddButton(GameObject& object) {
  engine::Button& button = object.AddComponent<engine::Button>();
  object.AddComponent<ButtonController>()._button = &button;
  return button;
}

// A button that is never locked by itself, only with the whole panel while a
// lottery runs: it keeps its look meanwhile, so the lottery's highlight shows
// in its own colours.
engine::Button& AddSteadyButton(GameObject& object) {
  engine::Button& button = AddButton(object);
  button.colors.disabledColor = button.colors.normalColor;
  return button;
}

// How a badge sits on its corner: leaning out past the parent's side, or
// within it (on a button that hides past the screen's edge, where a badge
// leaning out would stay in sight).
enum class BadgeLean { Out, In };

// A red disc with an exclamation mark on the top `corner` of `parent` (0 the
// left, 1 the right), hidden until its badge shows it.
GameObject& BuildBadgeIcon(engine::Transform& parent, float corner, const ShopArt& art,
                           BadgeLean lean = BadgeLean::Out) {
  GameObject& icon = CreateElement("Badge", parent);
  const float outwards = corner > 0.5f ? 1.0f : -1.0f;
  const float across = lean == BadgeLean::Out ? 0.3f : -0.5f;
  PinTo(icon, Vector2(corner, 1.0f), Vector2(outwards * kBadgeSize * across, kBadgeSize * 0.3f), Vector2(kBadgeSize));
  AddPicture(icon, art.disc, kBadgeRed);
  GameObject& mark = CreateElement("Mark", icon.transform());
  StretchOverParent(mark);
  AddLabel(mark, "!", kBadgeFontSize, engine::TextAnchor::MiddleCenter, Color::white);
  icon.SetActive(false);
  return icon;
}

// ============================================================================
// The items
// ============================================================================

SkinItem::StateDependantColor Tinted(engine::Image& image, Color selected, Color unlocked, Color locked,
                                     Color hilighted) {
  SkinItem::StateDependantColor tint(&image);
  tint.colorSelected = selected;
  tint.colorUnlocked = unlocked;
  tint.colorLocked = locked;
  tint.colorHilighted = hilighted;
  return tint;
}

// The picture of the skin in its well, its lock over it.
engine::Image& AddPreview(SkinItem& item, engine::Transform& well, const std::string& name) {
  GameObject& preview = Filling(name, well, kPreviewInset - kFrameWidth);
  engine::Image& image = AddPicture(preview, nullptr, Color::white);
  image.preserveAspect = true;
  item.previewImgs.push_back(&image);
  return image;
}

// An item as the list copies it: the button with its frame, the well, and
// what the `vip` flag adds or takes away. A classic skin still locked shows
// as its shadow under a lock; a VIP one as its shadow that the stars reveal
// from the bottom up, a small lock in its corner.
SkinItem& BuildItemTemplate(engine::Transform& page, bool vip, const ShopArt& art) {
  GameObject& object = CreateElement("Item Template", page);
  PinTo(object, Vector2(0.5f), Vector2(0.0f), Vector2(kItemSize));
  RectTransform::Of(object).pivot(Vector2(0.5f));  // an item swells about its middle
  SkinItem& item = object.AddComponent<SkinItem>();
  engine::Image& frame = AddPicture(object, art.rounded, kFrameLocked);
  frame.raycastTarget = true;
  AddSteadyButton(object);
  item.stateDependantColors.push_back(
      Tinted(frame, kFrameSelected, kFrameUnlocked, kFrameLocked, kFrameHilighted));

  GameObject& well = Filling("Well", object.transform(), kFrameWidth);
  AddPicture(well, art.rounded, kWell);
  engine::Image& preview = AddPreview(item, well.transform(), "Preview");
  if (vip) {
    preview.color = kUnrevealed;
    engine::Image& revealed = AddPreview(item, well.transform(), "Revealed");
    revealed.type = engine::Image::Type::Filled;
    revealed.fillMethod(engine::Image::FillMethod::Vertical);
    revealed.fillAmount(0.0f);
    item.revealMask = &revealed;
  } else {
    item.stateDependantColors.push_back(Tinted(preview, Color::white, Color::white, kShadeLocked, Color::white));
  }

  GameObject& lock = CreateElement("Lock", object.transform());
  if (vip) {
    PinTo(lock, Vector2(1.0f, 0.0f), Vector2(-kFrameWidth, kFrameWidth), Vector2(kVipLockSize));
  } else {
    PinTo(lock, Vector2(0.5f), Vector2(0.0f), Vector2(kItemLockSize));
  }
  engine::Image& lockImage = AddPicture(lock, art.lock, Color::white);
  item.stateDependantColors.push_back(Tinted(lockImage, kClear, kClear, Color::white, kClear));
  if (vip) {
    // The stars the skin asks for, beside its lock along the bottom of the frame.
    GameObject& stars = CreateElement("Stars", object.transform());
    PinTo(stars, Vector2(0.0f, 0.0f), Vector2(kFrameWidth * 2.0f, kFrameWidth),
          Vector2(kItemSize - kVipLockSize - kFrameWidth * 3.0f, kVipLockSize));
    item.starsLabel = &AddLabel(stars, "", kVipStarsFontSize, engine::TextAnchor::MiddleLeft, Color::white);
  }
  item.unlockParticles = &kWonBurst.Build(object.transform(), art.spark);
  object.SetActive(false);
  return item;
}

// ============================================================================
// The pages
// ============================================================================

GameObject& BuildPage(const std::string& name, engine::Transform& pages) {
  GameObject& page = CreateElement(name, pages);
  StretchOverParent(page);
  GameObject& card = Filling("Card", page.transform(), kPageInset);
  AddPicture(card, engine::SpriteFactory::RoundedRect(kItemPixels * 2, kItemPixels * 3, kPageCorner), kPage);
  return page;
}

SkinItemList& BuildList(GameObject& page, const char* pool, bool vip, const ShopArt& art) {
  GameObject& object = CreateElement("Items", page.transform());
  StretchOverParent(object);
  RectTransform::Of(object).sizeDelta(Vector2(0.0f, -kGridTop));
  RectTransform::Of(object).anchoredPosition(Vector2(0.0f, -kGridTop * 0.5f));
  engine::GridLayoutGroup& grid = object.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = Vector2(kItemSize);
  grid.spacing = Vector2(kItemGap);
  grid.columns(kColumns);
  SkinItemList& list = object.AddComponent<SkinItemList>();
  list.category = SkinHand::CATEGORY;
  list.pool = pool;
  list.hilightSfx = GameSceneSounds::kLotteryTick;
  // Beside the list, not in it: the list makes its items anew from it.
  list.skinItemTemplate = &BuildItemTemplate(page.transform(), vip, art);
  return list;
}

// A random unlock's button at the foot of the page, `across` from the page's centre.
GameObject& BuildUnlockButton(const std::string& name, engine::Transform& page, float across, Color color) {
  GameObject& object = CreateElement(name, page);
  PinTo(object, Vector2(0.5f, 0.0f), Vector2(across, kUnlockBottom), kUnlockSize);
  AddPicture(object,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kUnlockSize.x), static_cast<int>(kUnlockSize.y),
                                                kUnlockSize.y * 0.3f),
             color)
      .raycastTarget = true;
  AddButton(object);
  return object;
}

// The icon and the word on an unlock button, centred together.
engine::Text& AddIconAndLabel(GameObject& button, Sprite icon, Color iconColor, std::string text) {
  constexpr float kGap = 8.0f;
  constexpr float kLabelWidth = kUnlockSize.x - kUnlockIconSize - 3.0f * kGap;
  const float left = -(kUnlockIconSize + kGap + kLabelWidth) * 0.5f;
  GameObject& iconSlot = CreateElement("Icon", button.transform());
  PinTo(iconSlot, Vector2(0.5f), Vector2(left + kUnlockIconSize * 0.5f, 0.0f), Vector2(kUnlockIconSize));
  RectTransform::Of(iconSlot).pivot(Vector2(0.5f));
  AddPicture(iconSlot, std::move(icon), iconColor);
  GameObject& label = CreateElement("Label", button.transform());
  PinTo(label, Vector2(0.5f), Vector2(left + kUnlockIconSize + kGap + kLabelWidth * 0.5f, 0.0f),
        Vector2(kLabelWidth, kUnlockSize.y));
  RectTransform::Of(label).pivot(Vector2(0.5f));
  return AddLabel(label, std::move(text), kUnlockFontSize, engine::TextAnchor::MiddleLeft, Color::white);
}

struct ClassicPage {
  GameObject* page = nullptr;
  UnlockRandomSkinForCoinsButton* coins = nullptr;
  GameObject* coinsBadge = nullptr;
};

ClassicPage BuildClassicPage(engine::Transform& pages, const ShopArt& art) {
  ClassicPage built;
  built.page = &BuildPage("Classic", pages);
  engine::Transform& page = built.page->transform();
  SkinItemList& list = BuildList(*built.page, SkinHand::POOL_CLASSIC, false, art);

  GameObject& caption = CreateElement("Caption", page);
  PinTo(caption, Vector2(0.5f, 0.0f), Vector2(0.0f, kUnlockBottom + kUnlockSize.y),
        Vector2(2.0f * kUnlockSize.x + kUnlockGap, kCaptionHeight));
  AddLabel(caption, "Unlock a random skin", kCaptionFontSize, engine::TextAnchor::MiddleCenter, Color::white);

  const float across = (kUnlockSize.x + kUnlockGap) * 0.5f;
  GameObject& coins = BuildUnlockButton("Unlock For Coins", page, -across, kCoinButton);
  auto& forCoins = coins.AddComponent<UnlockRandomSkinForCoinsButton>();
  forCoins.skinContainer = &list;
  forCoins.useMultiPrices = true;
  forCoins.price = kPrice;
  forCoins.prices.assign(kPrices.begin(), kPrices.end());
  forCoins.priceLbl = &AddIconAndLabel(coins, art.coin, kCoinTint, "");
  built.coins = &forCoins;
  built.coinsBadge = &BuildBadgeIcon(coins.transform(), 1.0f, art);

  GameObject& video = BuildUnlockButton("Unlock For Video", page, across, kVideoButton);
  video.AddComponent<UnlockRandomSkinForRVButton>().skinContainer = &list;
  AddIconAndLabel(video, art.video, Color::white, "Watch");
  return built;
}

GameObject& BuildVipPage(engine::Transform& pages, const ShopArt& art) {
  GameObject& page = BuildPage("VIP", pages);
  BuildList(page, SkinHand::POOL_VIP, true, art);
  return page;
}

// ============================================================================
// The panel and its button
// ============================================================================

void BuildTitleBar(engine::Transform& panel, Shop& shop, const ShopArt& art) {
  GameObject& title = CreateElement("Title", panel);
  PinTo(title, Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(240.0f, kTitleHeight));
  AddLabel(title, "Shop", kTitleFontSize, engine::TextAnchor::MiddleCenter, Color::white);

  GameObject& close = CreateElement("Close", panel);
  PinTo(close, Vector2(0.0f, 1.0f), Vector2(kMargin, -(kTitleHeight - kCloseSize) * 0.5f), Vector2(kCloseSize));
  AddPicture(close, art.disc, kGlass).raycastTarget = true;
  GameObject& chevron = CreateElement("Icon", close.transform());
  PinTo(chevron, Vector2(0.5f), Vector2(0.0f), Vector2(kCloseSize * kCloseIconShare));
  AddPicture(chevron, MenuIcons::Back(kIconPixels), Color::white);
  AddSteadyButton(close).onClick.Subscribe([target = engine::Ref<Shop>(shop)] {
    if (target) target->Close();
  });
}

void BuildCoins(engine::Transform& panel, const ShopArt& art) {
  GameObject& pill = CreateElement("Coins", panel);
  PinTo(pill, Vector2(1.0f), Vector2(-kMargin, -(kTitleHeight - kCoinsSize.y) * 0.5f), kCoinsSize);
  AddPicture(pill,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kCoinsSize.x), static_cast<int>(kCoinsSize.y),
                                                kCoinsSize.y * 0.5f),
             kGlass);
  GameObject& icon = CreateElement("Icon", pill.transform());
  PinTo(icon, Vector2(0.0f, 0.5f), Vector2(kCoinsPadding, 0.0f), Vector2(kCoinsIconSize));
  AddPicture(icon, art.coin, kCoinTint);
  GameObject& label = CreateElement("Label", pill.transform());
  const float labelLeft = 2.0f * kCoinsPadding + kCoinsIconSize;
  PinTo(label, Vector2(0.0f, 0.5f), Vector2(labelLeft, 0.0f),
        Vector2(kCoinsSize.x - labelLeft - kCoinsPadding, kCoinsSize.y));
  AddLabel(label, "", kCoinsFontSize, engine::TextAnchor::MiddleLeft, Color::white);
  label.AddComponent<CurrencyDisplay>();
}

MirelShopTabButton& BuildTab(const std::string& name, engine::Transform& tabs, float across) {
  GameObject& object = CreateElement(name, tabs);
  PinTo(object, Vector2(0.5f, 0.0f), Vector2(across, 0.0f), kTabSize);
  RectTransform::Of(object).pivot(Vector2(0.5f, 0.0f));  // it swells up from the page
  const Sprite tab = engine::SpriteFactory::RoundedRect(static_cast<int>(kTabSize.x), static_cast<int>(kTabSize.y),
                                                        kTabCorner);
  AddPicture(object, tab, kPage).raycastTarget = true;
  AddSteadyButton(object);
  GameObject& label = CreateElement("Label", object.transform());
  StretchOverParent(label);
  AddLabel(label, name, kTabFontSize, engine::TextAnchor::MiddleCenter, Color::white);
  // The tab not shown lies back, shaded, a line between it and the page.
  GameObject& separator = CreateElement("Separator", object.transform());
  StretchOverParent(separator);
  AddPicture(separator, tab, kTabShade);
  GameObject& line = CreateElement("Line", separator.transform());
  PinTo(line, Vector2(0.5f, 0.0f), Vector2(0.0f), Vector2(kTabSize.x, kSeparatorHeight));
  AddPicture(line, nullptr, kSeparator);
  MirelShopTabButton& button = object.AddComponent<MirelShopTabButton>();
  button.separator = &separator;
  return button;
}

struct Tabs {
  GameObject* bar = nullptr;
  MirelShopTabButton* classic = nullptr;
  MirelShopTabButton* vip = nullptr;
  GameObject* vipBadge = nullptr;
};

Tabs BuildTabs(engine::Transform& panel, const ShopArt& art) {
  GameObject& object = CreateElement("Tabs", panel);
  PinTo(object, Vector2(0.5f, 1.0f), Vector2(0.0f, -kTitleHeight), Vector2(2.0f * kTabSize.x + kTabGap, kTabSize.y));
  Tabs tabs;
  tabs.bar = &object;
  const float across = (kTabSize.x + kTabGap) * 0.5f;
  tabs.classic = &BuildTab("Classic", object.transform(), -across);
  tabs.vip = &BuildTab("VIP", object.transform(), across);
  tabs.vipBadge = &BuildBadgeIcon(tabs.vip->transform(), 1.0f, art);
  return tabs;
}

}  // namespace

void BuildShopMenu(engine::Transform& slidingMenus) {
  const ShopArt art;
  GameObject& object = CreateElement("Shop", slidingMenus);
  StretchOverParent(object);
  SlidingMenu& menu = object.AddComponent<SlidingMenu>();
  menu.slidingSide = SlidingMenu::SlidingSide::FromRight;
  Shop& shop = object.AddComponent<Shop>();

  GameObject& panel = CreateElement("Panel", object.transform());
  StretchOverParent(panel);
  AddPicture(panel, nullptr, kCloth).raycastTarget = true;  // a touch on the shop never reaches the circles
  panel.AddComponent<engine::CanvasGroup>();
  menu.contentsToHide = {&panel};
  BuildTitleBar(panel.transform(), shop, art);
  BuildCoins(panel.transform(), art);
  const Tabs tabs = BuildTabs(panel.transform(), art);

  GameObject& pages = CreateElement("Pages", panel.transform());
  StretchOverParent(pages);
  RectTransform& pagesRect = RectTransform::Of(pages);
  pagesRect.sizeDelta(Vector2(0.0f, -(kPagesTop + kBannerClearance)));
  pagesRect.anchoredPosition(Vector2(0.0f, (kBannerClearance - kPagesTop) * 0.5f));
  const ClassicPage classic = BuildClassicPage(pages.transform(), art);
  GameObject& vip = BuildVipPage(pages.transform(), art);
  tabs.bar->AddComponent<TabBar>().tabs = {{tabs.classic, classic.page}, {tabs.vip, &vip}};

  SlidingButton& bag = BuildEdgeButton("Button", object.transform(), SlidingButton::SlidingSide::FromRight, kCloth,
                                        MenuIcons::Bag(kIconPixels));
  bag.GetComponent<engine::Button>()->onClick.Subscribe([target = engine::Ref<Shop>(shop)] {
    if (target) target->Open();
  });

  // Made last, so that they hear an unlock after the items do.
  GameObject& badges = CreateElement("Badges", object.transform());
  auto& gacha = badges.AddComponent<GachaBadge>();
  gacha.icon = classic.coinsBadge;
  gacha.unlockButton = classic.coins;
  auto& newVip = badges.AddComponent<BadgeShopVIP>();
  newVip.icon = tabs.vipBadge;
  newVip.button = tabs.vip->button();
  auto& onBag = bag.gameObject().AddComponent<BadgeComposite>();
  // The corner within the screen, the badge within the bag, so it hides with it.
  onBag.icon = &BuildBadgeIcon(bag.transform(), 0.0f, art, BadgeLean::In);
  onBag.innerBadges = {&gacha, &newVip};
}

}  // namespace game::scenes
