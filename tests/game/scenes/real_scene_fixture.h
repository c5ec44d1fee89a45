// RealSceneTest: the game's own scenes, built from the game's assets and the
// baked content, started from the start scene as the game starts, with the
// player's settings in a database file of the case's own (so that a case can
// close the game and start it again on the same settings).
//
// Sound plays through the loopback device and every frame mixes its own
// stretch of output, so the audio keeps the game's time. The sounds are
// stand-ins of the game's, written for the case under the same names: each
// holds one steady level, so the output's mean tells what plays. Only
// "CoinStep" and "button" are heard; the music and the other effects are
// silent.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/audio/wav_file.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/game_scene_sounds.h"
#include "game/scenes/scene_names.h"
#include "tests/engine/audio/audio_fixture.h"

namespace game::scenes::testing {

namespace fs = std::filesystem;

inline constexpr float kCoinStepLevel = 0.02f;
inline constexpr float kButtonLevel = 0.3f;

class RealSceneTest : public engine::testing::LoopbackAudioTest {
 protected:
  void SetUp() override {
    LoopbackAudioTest::SetUp();
    fs::remove_all(scratch_);
    fs::create_directories(scratch_ / "sounds");
    WriteStandInSounds();
    StartGame();
  }

  void TearDown() override {
    engine::StoredSettings::Close();
    LoopbackAudioTest::TearDown();
    fs::remove_all(scratch_);
  }

  // The game from its start, on the settings kept in the case's database.
  void StartGame() {
    engine::StoredSettings::Open(scratch_ / "settings.db");
    std::string error;
    assets = GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT, "", scratch_ / "sounds"}, error);
    ASSERT_NE(assets, nullptr) << error;
    RegisterScenes(*assets, [this] {
      if (addToGameScene) addToGameScene();
    });
    engine::SceneManager::LoadScene(kStartScene);
  }

  // The player leaves (the settings are written as the game pauses) and
  // comes back: a new process's game on the same settings.
  void RestartGame() {
    engine::Runtime::SetApplicationPaused(true);
    engine::StoredSettings::Close();
    engine::Runtime::Reset();
    assets.reset();
    StartGame();
  }

  // One frame, and the sound it plays.
  std::vector<float> StepHearing() {
    Step();
    return Hear(static_cast<float>(kFrameTime));
  }
  void StepHearingSeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(std::ceil(seconds / kFrameTime)); ++frame) StepHearing();
  }
  // Frames until `done` holds, a minute of game time at most; false if it never did.
  template <typename Condition>
  bool StepHearingUntil(Condition done) {
    for (int frame = 0; frame < 60 * 60 && !done(); ++frame) StepHearing();
    return done();
  }

  // Steps until the first figure is in play with its circles in.
  void PlayUntilCirclesAreIn() {
    ASSERT_TRUE(StepHearingUntil([] {
      const GameManager* manager = GameManager::instance();
      return manager != nullptr && manager->currentState == GameManager::State::InGame && !CirclesShown().empty();
    })) << "the first figure never came into play";
    StepHearingSeconds(0.5);  // the last circle's pop-in
  }

  static std::vector<CircleController*> CirclesShown() {
    std::vector<CircleController*> shown;
    for (CircleController* circle : UIManager::instance()->Controllers())
      if (circle->gameObject().activeInHierarchy() && circle->enabled()) shown.push_back(circle);
    return shown;
  }

  // The middle of an interface object on the screen.
  static engine::Vector2 ScreenPointOf(engine::GameObject& object) {
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }
  // The interface object at `path` below the game's canvas ("HUD/Reset"), or nullptr.
  static engine::GameObject* Element(const std::string& path) {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (root->name() != "Canvas") continue;
      if (engine::Transform* found = root->transform().Find(path)) return &found->gameObject();
    }
    return nullptr;
  }

  // A finger's tap: down on one frame, up on the next.
  void Tap(engine::Vector2 point) {
    Press(0, point);
    StepHearing();
    Release(0);
    StepHearing();
  }

  // How many "CoinStep"s are heard together in `heard`.
  static int CoinStepsHeard(const std::vector<float>& heard) {
    return static_cast<int>(std::lround(engine::testing::Mean(heard) / kCoinStepLevel));
  }

  std::unique_ptr<GameSceneAssets> assets;
  // Called as the game scene is built, after its own objects.
  std::function<void()> addToGameScene;

 private:
  static inline const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();

  // One steady stand-in for each sound the build made, under its name.
  void WriteStandInSounds() const {
    const fs::path built = (fs::path(KAGEE_BAKED_CONTENT) / ".." / "sounds").lexically_normal();
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
      const std::string name = entry.path().stem().string();
      float level = 0.0f;
      float seconds = 0.1f;
      if (name == GameSceneSounds::kCoinStep) {
        level = kCoinStepLevel;
        seconds = 1.0f;  // outlasts the whole payout, so the steps add up
      } else if (name == GameSceneSounds::kButton) {
        level = kButtonLevel;
      }
      const auto clip = engine::testing::SteadyClip(level, seconds);
      engine::WriteWavFile(scratch_ / "sounds" / entry.path().filename(), clip->pcm());
    }
  }

  const fs::path scratch_ = fs::temp_directory_path() / ("kagee_real_scene_" + std::to_string(::getpid()));
};

}  // namespace game::scenes::testing
