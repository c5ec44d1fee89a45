/*
 * Builds a working shop out of skins made on the spot and drives it as a player would, by stored
 * settings, taps and frames. SetUp makes the free skin, the VIP skins and the stickers; Start adds
 * the locked classics and builds the scene around them, so stars and coins are stored before that
 * scene exists. Start also fills the pointers to the shop and its managers, which OpenShop and the
 * lookups under the panel need. The lottery is followed from outside, through the haptics, the
 * effect channel and the items' frame colours around each step.
 */
#include "tests/game/shop/shop_fixture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/render/sprite_factory.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/game_scene_sounds.h"
#include "game/scenes/shop_menu.h"
#include "game/shop/shop.h"
#include "game/shop/skin_item_list.h"
#include "game/shop/unlock_random_skin_for_coins_button.h"
#include "game/shop/unlock_random_skin_for_rv_button.h"
#include "game/skins/skin_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/sliding_menus.h"
#include "tests/engine/audio/audio_fixture.h"

namespace game::testing {

using engine::GameObject;

void ShopTest::SetUp() {
  GameFlowTest::SetUp();
  ShadowPack& farm = content.AddPack("farm", 0);
  for (int i = 0; i < 4; ++i) subjects.push_back(&content.AddSubject(farm, "S" + std::to_string(i), 1));
  plain.id = "plain";
  plain.unlockedOnStart = true;
  plain.preview = engine::SpriteFactory::Disc(8);
  for (const int threshold : kVipThresholds) {
    auto vip = std::make_unique<SkinHandVIP>();
    vip->id = "vip" + std::to_string(threshold);
    vip->starsToUnlock = threshold;
    vip->preview = engine::SpriteFactory::Disc(8);
    vips.push_back(std::move(vip));
  }
  adapter->sdk = &network;
  adapter->androidAppKey = "KEY";
}

void ShopTest::Start(int lockedClassics, int coins) {
  for (int i = 1; i <= lockedClassics; ++i) {
    auto skin = std::make_unique<SkinHandClassic>();
    skin->id = "c" + std::to_string(i);
    skin->preview = engine::SpriteFactory::Disc(8);
    classics.push_back(std::move(skin));
  }
  // Stored ahead of BuildScene, so the stats manager is created with the balance already in place.
  engine::StoredSettings::SetInt("currency", coins);
  BuildScene([this](GameManager&) {
    stats = &GameObject::Create("StatsManager").AddComponent<StatsManager>();
    GameObject& sound = GameObject::Create("Sounds");
    SoundManager& sounds = sound.AddComponent<SoundManager>();
    effects = &GameObject::Create("Effects", sound.transform()).AddComponent<engine::AudioSource>();
    // With a single channel, effects->isPlaying() alone tells whether a tick is sounding.
    sounds._sfxSource = {effects};
    // Shorter than the quickest hop, so each hop's tick is heard starting.
    sounds._sfxs = {engine::testing::SteadyClip(0.1f, 0.03f, scenes::GameSceneSounds::kLotteryTick)};
    GameObject::Create("AdsManager").AddComponent<AdsManager>().mediationAdapter = adapter;
    skins = &GameObject::Create("Skins").AddComponent<SkinManager>();
    // The locked ones first, to see the free one sorted ahead of them.
    std::vector<Skin*> all;
    for (const auto& skin : classics) all.push_back(skin.get());
    all.push_back(&plain);
    for (const auto& vip : vips) all.push_back(vip.get());
    skins->skins(all);
    skins->defaultSkin = &plain;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& menus = GameObject::Create("Sliding Menus", canvas.transform());
    menus.AddComponent<SlidingMenus>();
    scenes::BuildShopMenu(menus.transform());
    shop = menus.GetComponentInChildren<Shop>();
  });
  Step();
}

// Fills the stickers in order, each to its limit before the next: 6 stars become 3, 3, 0, 0 and 2
// become 2, 0, 0, 0. The four stickers hold 12, and stars beyond that are dropped.
void ShopTest::StoreStars(int stars) {
  for (ShadowAnimal* subject : subjects) {
    const int level = std::min(stars, Stickerbook::MAX_STARS);
    engine::StoredSettings::SetInt(Stickerbook::GetStickerLevelKey(subject->picture.get()), level);
    stars -= level;
  }
}

void ShopTest::OpenShop() {
  shop->Open();
  StepSeconds(0.4);
}

void ShopTest::Tap(const GameObject& object) {
  // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle. The world corners
  // serve directly as the press position.
  const auto corners = engine::RectTransform::Of(const_cast<GameObject&>(object)).GetWorldCorners();
  const engine::Vector2 middle((corners[0] + corners[2]) * 0.5f);
  Press(0, middle);
  Step();
  Release(0);
  Step();
}

void ShopTest::StepSecondsNotingHops(double seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / kFrameTime));
  for (int frame = 0; frame < frames; ++frame) {
    // Both are read before the step, because a hop shows only as a change across one frame: one
    // more impact recorded, and the channel going from silent to sounding. A tick still playing
    // from the hop before would not count as heard.
    const std::size_t impacts = engine::Haptics::recorded().size();
    const bool sounding = effects->isPlaying();
    Step();
    if (engine::Haptics::recorded().size() == impacts) continue;
    if (!sounding && effects->isPlaying()) ++hopsHeard;
    const SkinItem* lit = Hilighted(ClassicList());
    // A hop that lights no item is kept as "none", so the number of hops stays right and the
    // comparison of ids fails instead.
    hops.push_back(lit != nullptr ? lit->skin()->id : "none");
  }
}

SkinItemList& ShopTest::ClassicList() const { return *Find("Pages/Classic/Items").GetComponent<SkinItemList>(); }
SkinItemList& ShopTest::VipList() const { return *Find("Pages/VIP/Items").GetComponent<SkinItemList>(); }

UnlockRandomSkinForCoinsButton& ShopTest::CoinButton() const {
  return *Find("Pages/Classic/Unlock For Coins").GetComponent<UnlockRandomSkinForCoinsButton>();
}

UnlockRandomSkinForRVButton& ShopTest::VideoButton() const {
  return *Find("Pages/Classic/Unlock For Video").GetComponent<UnlockRandomSkinForRVButton>();
}

GameObject& ShopTest::Panel() const { return Find(""); }

GameObject& ShopTest::Find(const std::string& path) const {
  engine::Transform* panel = shop->transform().Find("Panel");
  // An empty path means the panel itself. A missing panel ends in the same exception as a missing
  // child, so callers get a valid object or a message with the path.
  engine::Transform* found = panel == nullptr || path.empty() ? panel : panel->Find(path);
  if (found == nullptr) throw std::runtime_error("no shop object at Panel/" + path);
  return found->gameObject();
}

SkinItem& ShopTest::ItemOf(const SkinItemList& list, const std::string& id) {
  for (SkinItem* item : list.skinItems)
    if (item->skin()->id == id) return *item;
  throw std::runtime_error("no item of skin " + id);
}

// Needs at least one tinted image on the item; front() has no meaning on an empty list.
engine::Color ShopTest::FrameColor(const SkinItem& item) { return item.stateDependantColors.front().img()->color; }

bool ShopTest::ShowsSelected(const SkinItem& item) {
  return FrameColor(item) == item.stateDependantColors.front().colorSelected;
}

// Tells a highlight from a selection only while the item's two colours differ; their defaults are
// the same yellow.
bool ShopTest::ShowsHilighted(const SkinItem& item) {
  return FrameColor(item) == item.stateDependantColors.front().colorHilighted;
}

const SkinItem* ShopTest::Hilighted(const SkinItemList& list) {
  const SkinItem* lit = nullptr;
  for (const SkinItem* item : list.skinItems) {
    if (!ShowsHilighted(*item)) continue;
    // Goes through the whole list instead of stopping at the first match, so a highlight left
    // behind on an earlier item is caught.
    if (lit != nullptr) throw std::runtime_error("two items highlighted at once");
    lit = item;
  }
  return lit;
}

}  // namespace game::testing
