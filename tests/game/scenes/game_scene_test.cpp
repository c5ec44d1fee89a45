// The scene "Game" as the game runs it: the start scene brings it in, and it
// plays the baked content with every part wired; and the assets it is built
// from refuse to start the game when they are broken, saying where.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/screen/screen.h"
#include "game/content/shadow_figure.h"
#include "game/controls/circle_controller.h"
#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "tests/support/engine_test.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;

// KAGEE_SHADOW_SETUP names a file, so parent_path gives the folder that holds it; game.json,
// shadow.json, services.json and skins.json are read from there.
const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();
// Named outright: a case's own scenes folder has no animations beside it.
const fs::path kAnimationsFolder = kScenesFolder.parent_path() / "animations";
// lexically_normal folds the ".." as text without asking the disk, so a/baked/../sounds becomes
// a/sounds.
const fs::path kSoundsFolder = (fs::path(KAGEE_BAKED_CONTENT) / ".." / "sounds").lexically_normal();

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// later, when a search in the text or a load fails.
std::string ReadText(const fs::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// A scenes folder of its own for one case, removed after it.
class ScratchFolder {
 public:
  // The process id keeps test processes that run at the same time apart. Within one process only
  // the name separates folders, so two living ones must not share it: the second would wipe the
  // first.
  explicit ScratchFolder(const std::string& name)
      : root_(fs::temp_directory_path() / ("kagee_scenes_" + name + "_" + std::to_string(::getpid()))) {
    // Clears what an earlier run with the same name and process id may have left; on a path that
    // does not exist this does nothing.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~ScratchFolder() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }
  // Parent folders are made first, so a nested path such as packs/farm.json works. An existing
  // file is overwritten.
  void Write(const fs::path& relative, const std::string& text) const {
    fs::create_directories((root_ / relative).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a following Load reads it.
    std::ofstream(root_ / relative) << text;
  }

 private:
  fs::path root_;
};

// The game's own settings with one text replaced.
std::string GameSettingsWith(const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced, so a search text must be long enough to hit the
  // intended field. When it is not found the case is marked as failed and the text comes back
  // unchanged; the check is an EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value.
  std::string text = ReadText(kScenesFolder / "game.json");
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "game.json has no " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class GameSceneTest : public engine::testing::EngineTest {
 protected:
  // Takes the scenes folder as a parameter so that a case can play edited settings. A failed load
  // ends this function before any scene is registered, with the loader's message in the test
  // output.
  void Load(const fs::path& scenes = kScenesFolder) {
    std::string error;
    assets = GameSceneAssets::Load({scenes, KAGEE_BAKED_CONTENT, kAnimationsFolder}, error);
    ASSERT_NE(assets, nullptr) << error;
    RegisterScenes(*assets);
    engine::SceneManager::LoadScene(kStartScene);
  }

  // Held by the fixture so that the assets the scenes were registered with last as long as the
  // test body plays them.
  std::unique_ptr<GameSceneAssets> assets;
};

TEST_F(GameSceneTest, TheStartSceneBringsInTheGameWhichPrimesTheFirstFigureWithItsCirclesOnTheFingertips) {
  Load();
  // The promotion plug-in lets the game in once it has answered from its
  // thread; ten seconds of frames leave it time on a busy machine.
  for (int frame = 0; frame < 600 && GameManager::instance() == nullptr; ++frame) Step();
  StepSeconds(4.0);  // the first figure primes and its circles come in

  // Checked after the stepping, so an error logged while the scenes came in or the figure primed
  // fails the test with its message.
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kGameScene);
  GameManager* manager = GameManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->managerId, GameSceneSettings::kAllFingersId);
  ASSERT_NE(manager->currentFigure, nullptr) << "no figure was picked";
  EXPECT_EQ(manager->currentState, GameManager::State::InGame) << "the first figure never primed";
  EXPECT_GT(manager->initialDifference, 0.0f) << "the start pose already matches the target";

  const Hands* hands = Hands::instance();
  ASSERT_NE(hands, nullptr);
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // RADIUS is scaled by the screen height, so the allowed distance in pixels grows with the
  // window: a radius of 0.05 on a screen 600 pixels high would allow 30.
  const float nearEnough = CircleController::RADIUS * static_cast<float>(engine::Screen::height());
  // Counts the circles whose position was really compared. Without it, a figure with no
  // controllable finger would pass the loop unnoticed.
  int visible = 0;
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const HandCharacter& hand = *hands->GetHand(side);
    const ArmSetting& arm = manager->currentFigure->figureSetting.GetArmSetting(side);
    for (int finger = 0; finger < kFingerCount; ++finger) {
      const engine::Transform* circle = hand.GetRigTip(finger).targetUI;
      ASSERT_NE(circle, nullptr) << "a fingertip has no circle";
      // The figure's initial setting for this arm decides which fingers the player may move; a
      // circle must be active for exactly those.
      const bool controllable = arm.initialSetting.handControl->IsControllable(finger);
      EXPECT_EQ(circle->gameObject().activeInHierarchy(), controllable) << circle->gameObject().name();
      if (!controllable) continue;
      ++visible;
      // The fingertip is a point in the world and the circle stands in screen space, so the tip is
      // projected first. Only x and y are compared, since depth says nothing about the distance on
      // the screen.
      const engine::Vector3 tip = camera->WorldToScreenPoint(hand.GetTipPosition(finger));
      const engine::Vector3 at = circle->position();
      EXPECT_LT(std::hypot(at.x - tip.x, at.y - tip.y), nearEnough)
          << circle->gameObject().name() << " stands off its fingertip";
    }
  }
  EXPECT_GT(visible, 0) << "the figure shows no circle";
}

TEST_F(GameSceneTest, TheChosenGameplayModePlaysWithItsOwnManager) {
  const ScratchFolder folder("one_by_one");
  // The quotes belong to the search text, so the whole JSON value is swapped and not part of a
  // longer word.
  folder.Write("game.json", GameSettingsWith("\"AllFingers\"", "\"OneByOne\""));
  folder.Write("shadow.json", ReadText(kScenesFolder / "shadow.json"));
  folder.Write("services.json", ReadText(kScenesFolder / "services.json"));
  folder.Write("skins.json", ReadText(kScenesFolder / "skins.json"));
  Load(folder.root());
  // The game comes in after the start scene, as soon as the promotion plug-in answers.
  for (int frame = 0; frame < 600 && GameManager::instance() == nullptr; ++frame) Step();

  GameManager* manager = GameManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->managerId, GameSceneSettings::kOneByOneId);
  EXPECT_TRUE(manager->useOneByOneGP());
}

// One edit to game.json and the words it must bring into the error. The name also goes into the
// scratch folder's path and the test's name, so it must be unique and made of letters and digits.
struct BrokenSettingsCase {
  const char* name;
  std::string from;
  std::string to;
  std::string expected;  // in the error, after the file's name
};

// Uses the plain gtest base and not EngineTest, because these cases stop at Load and never
// register or step a scene.
class BrokenSettingsTest : public ::testing::TestWithParam<BrokenSettingsCase> {};

TEST_P(BrokenSettingsTest, TheGameDoesNotStartAndTheErrorNamesTheFileAndTheField) {
  const BrokenSettingsCase& c = GetParam();
  const ScratchFolder folder(c.name);
  folder.Write("game.json", GameSettingsWith(c.from, c.to));
  folder.Write("shadow.json", ReadText(kScenesFolder / "shadow.json"));
  folder.Write("services.json", ReadText(kScenesFolder / "services.json"));
  folder.Write("skins.json", ReadText(kScenesFolder / "skins.json"));

  std::string error;
  EXPECT_EQ(GameSceneAssets::Load({folder.root(), KAGEE_BAKED_CONTENT, kAnimationsFolder}, error), nullptr);
  // The full path is looked for, which proves that the scratch copy was read and blamed and not
  // the game's own game.json.
  EXPECT_NE(error.find((folder.root() / "game.json").generic_string()), std::string::npos) << error;
  EXPECT_NE(error.find(c.expected), std::string::npos) << error;
}

// Each edit breaks one thing. KeyOutOfRange moves a key from 1.0 to 1.5 and expects index 4, the
// fifth key counted from 0. EmptyGradient closes the array at once and hands its former keys to a
// field named "old", so the text stays valid JSON and only the emptiness is at fault. MissingField
// takes the comma along for the same reason. NotJson turns the first brace into a bracket, which
// leaves the closing brace without its partner.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettingsTest,
    ::testing::Values(
        BrokenSettingsCase{"UnknownMode", "\"AllFingers\"", "\"Classic\"", "gameplayMode: expected one of"},
        BrokenSettingsCase{"UnknownProgressUpdate", "\"OnControllerRelease\"", "\"OnRelease\"", "progressUpdate"},
        BrokenSettingsCase{"MissingField", "\"snapFingers\": true,", "", "snapFingers"},
        BrokenSettingsCase{"NoThreshold", "\"snapThreshold\": 0.016", "\"snapThreshold\": 0", "snapThreshold"},
        BrokenSettingsCase{"KeyOutOfRange", "{ \"time\": 1.0, \"color\": [0.72", "{ \"time\": 1.5, \"color\": [0.72",
                           "circles.gradient[4].time"},
        BrokenSettingsCase{"EmptyGradient", "\"gradient\": [\n      { \"time\": 0.0, \"color\": [0.3",
                           "\"gradient\": [], \"old\": [\n      { \"time\": 0.0, \"color\": "
                           "[0.3",
                           "gauge.gradient"},
        BrokenSettingsCase{"MisspeltSkyColour", "\"_TopColor\"", "\"TopColor\"", "sky._TopColor"},
        BrokenSettingsCase{"AboutPageNotOnTheWeb", "\"https://kagee.example/about\"", "\"file:///etc/passwd\"",
                           "aboutPageUrl"},
        BrokenSettingsCase{"NotJson", "{", "[", "game.json"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(GameSceneAssetsTest, BrokenContentStopsTheGameWithTheLoadersReport) {
  const ScratchFolder folder("broken_content");
  // The text ends where the value of "id" should follow, so the parser runs out of input inside
  // this pack.
  folder.Write("packs/farm.json", "{ \"id\": ");

  std::string error;
  EXPECT_EQ(GameSceneAssets::Load({kScenesFolder, folder.root()}, error), nullptr);
  EXPECT_NE(error.find("farm.json"), std::string::npos) << error;
}

TEST(GameSceneAssetsTest, AMissingSoundStopsTheGameNamingItsFile) {
  const ScratchFolder folder("missing_sound");
  // Every sound but one is copied, so the missing file is the only difference from the real
  // folder. The stem is the file name without its extension.
  for (const fs::directory_entry& entry : fs::directory_iterator(kSoundsFolder))
    if (entry.path().stem() != "CoinStep") fs::copy_file(entry.path(), folder.root() / entry.path().filename());

  std::string error;
  EXPECT_EQ(GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT, kAnimationsFolder, folder.root()}, error),
            nullptr);
  EXPECT_NE(error.find((folder.root() / "CoinStep.wav").generic_string()), std::string::npos) << error;
}

TEST(GameSceneAssetsTest, AnInterfaceAnimationThatCannotPlayStopsTheGameNamingTheFieldAtFault) {
  const ScratchFolder folder("broken_animation");
  // The whole folder is copied so that the other animations stay loadable; the edited controller
  // then overwrites its copy.
  fs::copy(kAnimationsFolder, folder.root(), fs::copy_options::recursive);
  std::string controller = ReadText(kAnimationsFolder / "settings_panel.controller.json");
  const std::size_t at = controller.find("\"to\": \"Opening\"");
  // Fatal, because replace throws when it is given npos as a position.
  ASSERT_NE(at, std::string::npos);
  // The first transition now leads to "Opened" instead of "Opening", and the error must point at
  // that very field, transitions[0].to.
  controller.replace(at, std::string("\"to\": \"Opening\"").size(), "\"to\": \"Opened\"");
  folder.Write("settings_panel.controller.json", controller);

  std::string error;
  EXPECT_EQ(GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT, folder.root()}, error), nullptr);
  EXPECT_NE(error.find("settings_panel.controller.json"), std::string::npos) << error;
  EXPECT_NE(error.find("transitions[0].to"), std::string::npos) << error;
}

// The folder exists but is empty. The wording of the error is left open; it only has to say
// something.
TEST(GameSceneAssetsTest, AFolderWithNoPackIsRefused) {
  const ScratchFolder folder("no_content");

  std::string error;
  EXPECT_EQ(GameSceneAssets::Load({kScenesFolder, folder.root()}, error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace game::scenes
