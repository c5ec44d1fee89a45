// ShopTest: the shop as the game builds it (BuildShopMenu), in a game scene of
// the game manager's tests, with skins made here: the free "plain", worn by
// default, then the locked classic skins the case asks for, and two VIP skins
// at 3 and 9 stars. The player's coins, the ad network and the stars are the
// case's to set before Start(). A sound manager with one effect channel
// plays the lottery's tick (silently: no device is opened).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "game/services/ads_manager.h"
#include "game/services/iron_source_mediation_adapter.h"
#include "game/shop/skin_item.h"
#include "game/skins/skin_hand_classic.h"
#include "game/skins/skin_hand_vip.h"
#include "tests/game/core/game_flow_fixture.h"
#include "tests/game/services/scripted_ad_network_sdk.h"

namespace engine {
class AudioSource;
}

namespace game {
class Shop;
class SkinItemList;
class SkinManager;
class StatsManager;
class UnlockRandomSkinForCoinsButton;
class UnlockRandomSkinForRVButton;
}  // namespace game

namespace game::testing {

class ShopTest : public GameFlowTest {
 protected:
  static constexpr int kVipThresholds[] = {3, 9};

  void SetUp() override;

  // The scene with `lockedClassics` locked classic skins "c1", "c2" …, the
  // player's `coins`, one frame in.
  void Start(int lockedClassics, int coins = 0);
  // The stars stored on the farm's stickers, three a sticker at most.
  void StoreStars(int stars);
  // Opens the shop and lets it slide in.
  void OpenShop();
  // A finger's tap on the middle of `object`: down in one frame, up in the next.
  void Tap(const engine::GameObject& object);
  // Frames until `seconds` have passed, noting the lottery's hops.
  void StepSecondsNotingHops(double seconds);

  SkinItemList& ClassicList() const;
  SkinItemList& VipList() const;
  UnlockRandomSkinForCoinsButton& CoinButton() const;
  UnlockRandomSkinForRVButton& VideoButton() const;
  engine::GameObject& Panel() const;
  // The panel's object at `path` (as "Tabs/VIP").
  engine::GameObject& Find(const std::string& path) const;

  // The item of the skin called `id` in `list`.
  static SkinItem& ItemOf(const SkinItemList& list, const std::string& id);
  // What the item's frame, its first tinted image, shows.
  static engine::Color FrameColor(const SkinItem& item);
  static bool ShowsSelected(const SkinItem& item);
  static bool ShowsHilighted(const SkinItem& item);
  // The one item of `list` highlighted now, or nullptr.
  static const SkinItem* Hilighted(const SkinItemList& list);

  SkinHandClassic plain;
  std::vector<std::unique_ptr<SkinHandClassic>> classics;
  std::vector<std::unique_ptr<SkinHandVIP>> vips;
  std::vector<ShadowAnimal*> subjects;

  SkinManager* skins = nullptr;
  engine::AudioSource* effects = nullptr;  // the sound manager's one channel
  StatsManager* stats = nullptr;
  Shop* shop = nullptr;
  ScriptedAdNetworkSdk network;
  std::shared_ptr<IronSourceMediationAdapter> adapter = std::make_shared<IronSourceMediationAdapter>();

  // The skins highlighted at each hop of the lottery, as StepSecondsNotingHops
  // saw them, and how many of those hops were heard starting a sound.
  std::vector<std::string> hops;
  int hopsHeard = 0;
};

}  // namespace game::testing
