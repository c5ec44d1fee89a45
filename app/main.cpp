// Kagee: the game's entry point.
//
//   kagee [--data-dir DIR] [--seconds N]
//
// Until the desktop window exists the game runs headless: it starts the start
// scene, steps frames at 60 per second of game time and says what it does.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/platform/data_directory.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/scene_names.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;

struct Options {
  std::filesystem::path dataDirectory;
  double seconds = 2.0;
};

// ---- Set-up ------------------------------------------------------------------
void OpenPlayerData(const Options& options) {
  if (!options.dataDirectory.empty()) engine::OverrideDataDirectory(options.dataDirectory);
  const std::filesystem::path folder = engine::DataDirectory();
  engine::log::OpenFile(folder / "kagee.log");
  engine::StoredSettings::Open(folder / "settings.db");
  engine::log::Info("Player data in {0}", folder.string());
}

// ---- Per frame -----------------------------------------------------------------
void RunHeadless(double seconds) {
  const engine::Scene* lastActive = nullptr;
  const int frames = static_cast<int>(seconds / kFrameTime);
  for (int frame = 0; frame < frames; ++frame) {
    engine::Runtime::Step(kFrameTime);
    const engine::Scene& active = engine::SceneManager::GetActiveScene();
    if (&active != lastActive) {
      engine::log::Info("Frame {0}: active scene is \"{1}\"", frame + 1, active.name());
      lastActive = &active;
    }
  }
  if (const game::StatsManager* stats = game::StatsManager::instance())
    engine::log::Info("Coins: {0}", stats->currency());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Kagee, a hand-shadow puzzle game"};
  Options options;
  app.add_option("--data-dir", options.dataDirectory, "Folder for the player's progress and the log");
  app.add_option("--seconds", options.seconds, "How long the headless run lasts, in game seconds")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  OpenPlayerData(options);
  game::scenes::RegisterScenes();
  engine::log::Info("Running headless (no window yet) for {0} s", options.seconds);
  engine::SceneManager::LoadScene(game::scenes::kStartScene);

  RunHeadless(options.seconds);

  // ---- Tear-down ---------------------------------------------------------------
  engine::Runtime::SetApplicationPaused(true);  // as a player leaving the game
  engine::StoredSettings::Close();
  engine::log::Info("Progress saved; goodbye");
  return 0;
}
