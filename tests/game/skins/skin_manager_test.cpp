// The skin manager's start, unlocking, selection and lists, and the skin
// effects that follow its selection.
#include "game/skins/skin_manager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "game/skins/skin.h"
#include "game/skins/skin_effect.h"
#include "game/skins/skin_hand_classic.h"
#include "game/skins/skin_hand_vip.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::StoredSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the skins it is asked to show and whether it has started.
class RecordingEffect : public SkinEffect {
 public:
  // Ids in the order of the calls, with repeats kept, so a skin applied twice shows up as two
  // entries.
  std::vector<std::string> applied;
  bool started = false;
  // The category decides which selections reach Apply: with "Hand" here, the brick skin of
  // category "Wall" is passed over.
  std::string_view skinCategory() const override { return SkinHand::CATEGORY; }
  void OnStart() override { started = true; }
  void Apply(const Skin& skin) override { applied.push_back(skin.id); }
};

// Holds five skins that differ in what the manager must tell apart: plain is the default, red is
// free on start, blue is a locked classic skin, gold a VIP skin and wall a skin of another
// category. SetUp only fills them in; the scene is made by Start, so a test can first write the
// stored settings that the manager reads when it starts. The manager is given pointers, so the
// fixture keeps ownership of the skins.
class SkinManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plain.id = "plain";
    red.id = "red";
    red.unlockedOnStart = true;
    blue.id = "blue";
    gold.id = "gold";
    gold.starsToUnlock = 10;
    // Of the base class Skin, with its pool left unset; the list test finds it under the pool
    // "default".
    wall.id = "brick";
    wall.category = "Wall";
  }

  // The scene: the manager with its skins and listeners that subscribe on
  // creation, as the scene's objects do; `Step()` starts it.
  void Start(Skin* defaultSkin) {
    LoadTestScene([&](engine::Scene&) {
      manager = &engine::GameObject::Create("Skins").AddComponent<SkinManager>();
      manager->skins({&plain, &red, &blue, &gold, &wall});
      manager->defaultSkin = defaultSkin;
      manager->OnSkinUnlocked.Subscribe([this](const Skin* skin) {
        // The suffix tells the two phases apart in one list: "red" was announced during the
        // manager's start, "blue (played)" after it.
        unlocked.push_back(skin->id + (manager->isInitializing() ? "" : " (played)"));
      });
      manager->OnSkinSelected.Subscribe([this](const Skin* skin) { selected.push_back(skin->id); });
      effect = &engine::GameObject::Create("Hand").AddComponent<RecordingEffect>();
    });
    Step();
  }
  void Start() { Start(&plain); }

  SkinHandClassic plain, red, blue;
  SkinHandVIP gold;
  Skin wall;
  SkinManager* manager = nullptr;
  RecordingEffect* effect = nullptr;
  std::vector<std::string> unlocked;
  std::vector<std::string> selected;
};

TEST_F(SkinManagerTest, FirstStartUnlocksAndAnnouncesTheFreeSkinsAndWearsTheDefault) {
  Start();
  // Red unlocks through unlockedOnStart, then plain, which lacks that flag, because it is the
  // default skin. The second pair is the announcement, which follows the order of the skins:
  // plain, then red.
  EXPECT_THAT(unlocked, ElementsAre("red", "plain", "plain", "red"))
      << "each free skin is heard as it unlocks, then again in the announcement of the unlocked skins";
  EXPECT_TRUE(SkinManager::IsUnlocked(plain));
  EXPECT_TRUE(SkinManager::IsUnlocked(red));
  EXPECT_FALSE(SkinManager::IsUnlocked(blue));
  EXPECT_EQ(StoredSettings::GetInt("SkinUnlocked_red"), 1);
  EXPECT_EQ(manager->selectedSkin(), &plain);
  EXPECT_THAT(selected, ElementsAre("plain"));
  EXPECT_FALSE(StoredSettings::HasKey("SkinSelected")) << "the start reads the selection, it never writes it";
  EXPECT_FALSE(manager->isInitializing());
}

TEST_F(SkinManagerTest, LaterStartAnnouncesTheStoredUnlockedSkinsOnceEach) {
  for (const char* id : {"blue", "red", "plain", "retired"}) StoredSettings::SetInt(std::string("SkinUnlocked_") + id, 1);
  // A key that is present with 0 counts as locked, so gold must stay out of the list below, as
  // must "retired", which names no skin.
  StoredSettings::SetInt("SkinUnlocked_gold", 0);
  Start();
  // Plain and red are already stored as unlocked, so the start has nothing new to unlock and only
  // the one announcement is heard.
  EXPECT_THAT(unlocked, ElementsAre("plain", "red", "blue")) << "in the order of the skins, whatever the store's";
}

struct SelectionCase {
  const char* name;
  const char* stored;  // under "SkinSelected"; null: absent
  const char* worn;
};

class SkinSelectionAtStartTest : public SkinManagerTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SkinSelectionAtStartTest, WearsTheStoredSkinOrTheDefault) {
  const SelectionCase& c = GetParam();
  // Written before Start because the manager reads the selection during its start.
  if (c.stored != nullptr) StoredSettings::SetString("SkinSelected", c.stored);
  Start();
  ASSERT_NE(manager->selectedSkin(), nullptr);
  EXPECT_EQ(manager->selectedSkin()->id, c.worn);
  EXPECT_THAT(selected, ElementsAre(c.worn));
  EXPECT_THAT(effect->applied, ElementsAre(c.worn)) << "an effect made with the scene hears the initial skin";
  EXPECT_EQ(StoredSettings::HasKey("SkinSelected"), c.stored != nullptr);
  if (c.stored != nullptr) {
    // A name that matches no skin is left in the store: with "retired" stored, plain is worn and
    // "retired" is still there afterwards.
    EXPECT_EQ(StoredSettings::GetString("SkinSelected"), c.stored) << "the key is kept";
  }
}

// Ids are compared exactly, so "Blue" does not find "blue". The empty case has the key present,
// unlike the first one, where it is absent; both end on the default.
INSTANTIATE_TEST_SUITE_P(Stored, SkinSelectionAtStartTest,
                         ::testing::Values(SelectionCase{"Nothing", nullptr, "plain"},
                                           SelectionCase{"ASkin", "blue", "blue"},
                                           SelectionCase{"NoSuchSkin", "retired", "plain"},
                                           SelectionCase{"CaseDiffers", "Blue", "plain"},
                                           SelectionCase{"Empty", "", "plain"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SkinManagerTest, AStoredSelectionNamingNoSkinIsReported) {
  StoredSettings::SetString("SkinSelected", "retired");
  Start();
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "stored \"SkinSelected\" is 'retired', which names no skin"));
}

TEST_F(SkinManagerTest, SelectingChangesTheSelectionOnlyForAnotherSkin) {
  Start();
  // The start has already announced plain; clearing the list leaves only what the calls below
  // raise.
  selected.clear();
  manager->SelectSkin(plain);
  EXPECT_THAT(selected, IsEmpty());
  EXPECT_FALSE(StoredSettings::HasKey("SkinSelected")) << "selecting the selected skin writes nothing";

  // Blue has not been unlocked in this test: SelectSkin takes a locked skin as well. The repeated
  // call must neither announce nor apply it a second time.
  manager->SelectSkin(blue);
  manager->SelectSkin(blue);
  EXPECT_EQ(manager->selectedSkin(), &blue);
  EXPECT_THAT(selected, ElementsAre("blue"));
  EXPECT_EQ(StoredSettings::GetString("SkinSelected"), "blue");
  // This list was not cleared, so it still opens with the skin applied at the start.
  EXPECT_THAT(effect->applied, ElementsAre("plain", "blue"));
}

TEST_F(SkinManagerTest, UnlockingStoresAndAnnouncesOnce) {
  Start();
  unlocked.clear();
  // Three requests lead to one announcement: the first unlocks blue, the second reaches the same
  // manager through the skin and finds it unlocked, and red was unlocked at the start.
  manager->UnlockSkin(blue);
  blue.Unlock();
  manager->UnlockSkin(red);
  EXPECT_THAT(unlocked, ElementsAre("blue (played)"));
  EXPECT_EQ(StoredSettings::GetInt("SkinUnlocked_blue"), 1);
}

TEST_F(SkinManagerTest, UnlockingWithoutAManagerSaysSoAndStoresNothing) {
  // Start is not called, so the scene has no manager. Unlock must cope with that by logging an
  // error, without writing the key.
  blue.Unlock();
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Skin 'blue': no SkinManager in the scene to unlock it"));
  EXPECT_FALSE(StoredSettings::HasKey("SkinUnlocked_blue"));
}

TEST_F(SkinManagerTest, PreviewingAnnouncesOnlyAChange) {
  Start();
  std::vector<std::string> previewed;
  manager->OnSkinPreviewed.Subscribe([&](const Skin* skin) { previewed.push_back(skin->id); });
  // Blue is still locked here, so a preview does not depend on unlocking. The repeat is silent
  // because blue is already the previewed skin.
  manager->PreviewSkin(blue);
  manager->PreviewSkin(blue);
  manager->PreviewSkin(red);
  EXPECT_THAT(previewed, ElementsAre("blue", "red"));
  EXPECT_EQ(manager->previewedSkin(), &red);
  EXPECT_EQ(manager->selectedSkin(), &plain) << "a preview is not a selection";
}

TEST_F(SkinManagerTest, WithoutADefaultSkinTheStartSaysSoAndSelectsNothing) {
  Start(nullptr);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "defaultSkin is not set"));
  EXPECT_EQ(manager->selectedSkin(), nullptr);
  EXPECT_THAT(selected, IsEmpty());
  // Red is heard as it unlocks and again in the announcement. Plain is missing because only its
  // role as the default would have unlocked it.
  EXPECT_THAT(unlocked, ElementsAre("red", "red"));
}

struct ListCase {
  const char* name;
  const char* category;
  const char* pool;
  std::vector<std::string> ids;
};

class SkinListTest : public SkinManagerTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SkinListTest, ListsTheSkinsOfACategoryAndPoolInAuthoredOrder) {
  Start();
  std::vector<std::string> ids;
  for (const Skin* skin : manager->GetSkins(GetParam().category, GetParam().pool)) ids.push_back(skin->id);
  EXPECT_EQ(ids, GetParam().ids);
}

// Category and pool must both match exactly, so "hand" finds nothing. No match gives an empty
// list, with no error expected.
INSTANTIATE_TEST_SUITE_P(Lists, SkinListTest,
                         ::testing::Values(ListCase{"ClassicHands", "Hand", "Classic", {"plain", "red", "blue"}},
                                           ListCase{"VIPHands", "Hand", "VIP", {"gold"}},
                                           ListCase{"AnotherCategory", "Wall", "default", {"brick"}},
                                           ListCase{"CaseDiffers", "hand", "Classic", {}},
                                           ListCase{"NoSuchPool", "Hand", "Shop", {}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SkinManagerTest, AnEffectShowsOnlyTheSkinsOfItsCategory) {
  Start();
  EXPECT_TRUE(effect->started);
  // The brick skin must not reach this effect. Red, selected after it, shows that the effect is
  // still listening.
  manager->SelectSkin(wall);
  manager->SelectSkin(red);
  EXPECT_THAT(effect->applied, ElementsAre("plain", "red"));
}

TEST_F(SkinManagerTest, ADestroyedEffectStopsListening) {
  Start();
  // The fixture's own recorder is subscribed too, so the test compares with the count before the
  // destruction and not with zero.
  const std::size_t listeners = manager->OnSkinSelected.size();
  engine::Destroy(effect->gameObject());
  Step();
  EXPECT_EQ(manager->OnSkinSelected.size(), listeners - 1);
}

}  // namespace
}  // namespace game::testing
