// The new-category banner: the first figure of a pack played after the very
// first level shows the pack's name and icon and plays the banner; a stored
// flag per pack keeps it from showing again.
#include "game/screens/final_level_intro.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/screens/screens_fixture.h"

namespace game::testing {
namespace {

using engine::StoredSettings;

// Checks when a pack is announced through three traces: the label and icon, the animator's state
// and the stored flag. Build stores the level and gives the pack its name and icon before the
// scene starts, then StepUntilNextInit brings the game to the initialisation at which the intro
// decides. The key is written out here as a literal, so a change to how it is composed, which
// would orphan flags already stored on players' devices, fails a test.
constexpr const char* kForestKey = "PackAlreadyPlayed-Forest";

// Idle until the trigger "FinalLevelStarted", then the banner plays.
std::shared_ptr<const engine::AnimatorController> BannerController() {
  using engine::AnimatorConditionMode;
  engine::AnimatorController::Definition definition;
  definition.name = "Banner";
  definition.parameters = {{FinalLevelIntro::FINAL_LEVEL_STARTED}};
  engine::AnimatorState idle;
  idle.name = "Idle";
  engine::AnimatorStateTransition start;
  // The destination is a position in the states list filled below, where idle is 0 and the banner
  // 1, so the two have to keep that order.
  start.destination = 1;
  start.conditions = {{AnimatorConditionMode::If, 0}};
  idle.transitions = {start};
  engine::AnimatorState banner;
  banner.name = "Banner";
  definition.states = {idle, banner};
  return std::make_shared<engine::AnimatorController>(std::move(definition));
}

class FinalLevelIntroTest : public ScreensTest {
 protected:
  void Build(int storedLevel) {
    // The level decides whether a pack may be announced at all: 0 is the very first level and
    // stays silent, 1 and above can announce.
    StoredSettings::SetInt(GameManager::CURRENT_LEVEL_KEY, storedLevel);
    forest->packName = "Forest friends";
    forest->packIcon = std::make_shared<engine::Sprite>("forest_icon", content.target);
    BuildScene([&](GameManager&) {
      engine::GameObject& object = engine::GameObject::Create("Banner");
      // The animator is not handed to the intro, unlike the label and the image below; the intro
      // has to find it on its own object.
      object.AddComponent<engine::Animator>().runtimeAnimatorController(BannerController());
      label = &engine::GameObject::Create("Label", object.transform()).AddComponent<engine::Text>();
      icon = &engine::GameObject::Create("Icon", object.transform()).AddComponent<engine::Image>();
      intro = &object.AddComponent<FinalLevelIntro>();
      intro->label = label;
      intro->image = icon;
    });
  }

  std::string state() const { return std::string(intro->animator->currentStateName()); }

  FinalLevelIntro* intro = nullptr;
  engine::Text* label = nullptr;
  engine::Image* icon = nullptr;
};

TEST_F(FinalLevelIntroTest, TheKeyIsThePrefixAHyphenAndThePackId) {
  EXPECT_EQ(FinalLevelIntro::PackAlreadyPlayedKey(*forest), kForestKey);
}

TEST_F(FinalLevelIntroTest, AnnouncesAPackTheFirstTimeItIsPlayedAndStoresThatAtOnce) {
  Build(/*storedLevel=*/1);
  StepUntilNextInit();
  // Read before the banner's delay has run, so the flag has to be written with the announcement
  // and not when the banner plays.
  EXPECT_EQ(StoredSettings::GetInt(kForestKey), 1) << "stored at once";
  EXPECT_EQ(label->text, "New category:\nForest friends");
  EXPECT_EQ(icon->sprite, forest->packIcon);

  StepSeconds(FinalLevelIntro::ANIMATION_DELAY - 0.05);
  EXPECT_EQ(state(), "Idle") << "the banner waits before it plays";
  StepSeconds(0.1);
  EXPECT_EQ(state(), "Banner");
}

TEST_F(FinalLevelIntroTest, APackIsAnnouncedOnce) {
  Build(/*storedLevel=*/1);
  StepUntilNextInit();
  StepSeconds(1.0);
  // Wipes the traces of the first announcement. Without this the old text and state would remain,
  // and a second announcement could not be told from the first.
  label->text.clear();
  intro->animator->Play("Idle");

  manager->ResetFigure();  // the same pack initialises again
  StepSeconds(1.0);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(state(), "Idle");
}

TEST_F(FinalLevelIntroTest, APackAlreadyAnnouncedInAnEarlierRunIsNotAnnounced) {
  // Stored before the build, as an earlier run would have left it. Level 4 could announce the
  // pack, so the flag alone holds it back.
  StoredSettings::SetInt(kForestKey, 1);
  Build(/*storedLevel=*/4);
  StepUntilNextInit();
  StepSeconds(1.0);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(state(), "Idle");
}

TEST_F(FinalLevelIntroTest, TheFirstLevelAnnouncesNothingSoItsPackIsAnnouncedWhenItComesUpLater) {
  Build(/*storedLevel=*/0);
  StepUntilNextInit();
  StepSeconds(1.0);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(state(), "Idle");
  // The key has to be absent, because a flag stored during level 0 would suppress the announcement
  // that the rest of this test expects at level 1.
  EXPECT_FALSE(StoredSettings::HasKey(kForestKey));

  PlayUntilInGame();
  manager->RestartGame();  // the reward is claimed: level 1 picks from the same pack
  StepUntilNextInit();
  EXPECT_EQ(label->text, "New category:\nForest friends");
  EXPECT_EQ(StoredSettings::GetInt(kForestKey), 1);
}

}  // namespace
}  // namespace game::testing
