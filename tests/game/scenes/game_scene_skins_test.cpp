// The hands in the scene "Game" wear the selected skin: the stored one, the
// default one when the stored id names no skin, and each new selection; the
// stars already in the sticker book unlock the VIP skins they reach as the
// scene starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/settings/stored_settings.h"
#include "game/hands/hand_material.h"
#include "game/hands/hand_renderer.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"
#include "tests/support/engine_test.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;

const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();
const fs::path kAnimationsFolder = kScenesFolder.parent_path() / "animations";

class GameSceneSkinsTest : public engine::testing::EngineTest {
 protected:
  void Play() {
    std::string error;
    assets = GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT, kAnimationsFolder}, error);
    ASSERT_NE(assets, nullptr) << error;
    RegisterScenes(*assets);
    engine::SceneManager::LoadScene(kStartScene);
    // The promotion plug-in lets the game in once it has answered from its
    // thread; ten seconds of frames leave it time on a busy machine.
    for (int frame = 0; frame < 600 && SkinManager::instance() == nullptr; ++frame) Step();
    ASSERT_NE(SkinManager::instance(), nullptr);
    StepSeconds(1.0);  // the skin manager and the hands have started
  }

  const SkinHand& SkinOf(const std::string& id) const {
    for (const Skin* skin : assets->skins.skins())
      if (skin->id == id) return dynamic_cast<const SkinHand&>(*skin);
    throw std::runtime_error("no skin " + id);
  }

  // Both arms, each with one skin applier, in `skin`'s material.
  void ExpectTheHandsToWear(const SkinHand& skin) const {
    int arms = 0;
    for (const engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
      SCOPED_TRACE(renderer->gameObject().name());
      ++arms;
      EXPECT_EQ(renderer->gameObject().GetComponents<HandMaterial>().size(), 1u);
      EXPECT_EQ(renderer->GetComponent<HandRenderer>(), nullptr);
      EXPECT_EQ(renderer->sharedMaterial, skin.handMaterial) << "wears " << renderer->sharedMaterial->name;
    }
    EXPECT_EQ(arms, 2);
  }

  std::unique_ptr<GameSceneAssets> assets;
};

struct StoredSelection {
  const char* name;
  std::optional<std::string> stored;
  std::string worn;
};

void PrintTo(const StoredSelection& selection, std::ostream* out) { *out << selection.name; }

class StoredSkinTest : public GameSceneSkinsTest, public ::testing::WithParamInterface<StoredSelection> {};

TEST_P(StoredSkinTest, TheHandsWearTheStoredSkinAndThenEachNewSelection) {
  if (GetParam().stored) engine::StoredSettings::SetString(SkinManager::SELECTED_KEY, *GetParam().stored);
  Play();
  ExpectTheHandsToWear(SkinOf(GetParam().worn));
  EXPECT_EQ(SkinManager::instance()->selectedSkin(), &SkinOf(GetParam().worn));
  EXPECT_EQ(engine::StoredSettings::GetString(SkinManager::SELECTED_KEY, "absent"),
            GetParam().stored.value_or("absent"))
      << "the start does not rewrite the stored selection";

  SkinManager::instance()->SelectSkin(SkinOf("gold"));
  ExpectTheHandsToWear(SkinOf("gold"));
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSkinTest,
                         ::testing::Values(StoredSelection{"NothingStored", std::nullopt, "default"},
                                           StoredSelection{"APatternedSkin", "ladybug", "ladybug"},
                                           StoredSelection{"ASkinNoLongerMade", "paisley", "default"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(GameSceneSkinsTest, StarsAlreadyInTheBookUnlockTheVipSkinsTheyReachAtTheStart) {
  // Five stars: the first VIP threshold and no further.
  engine::StoredSettings::SetInt("StickerLevel_bird", 3);
  engine::StoredSettings::SetInt("StickerLevel_dog", 2);
  Play();
  EXPECT_TRUE(SkinManager::IsUnlocked(SkinOf("gold")));
  EXPECT_FALSE(SkinManager::IsUnlocked(SkinOf("glitter")));
  EXPECT_TRUE(SkinManager::IsUnlocked(SkinOf("cocoa"))) << "free from the start";
  EXPECT_FALSE(SkinManager::IsUnlocked(SkinOf("candy"))) << "left for the shop";
}

}  // namespace
}  // namespace game::scenes
