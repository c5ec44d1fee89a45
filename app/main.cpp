// Kagee: the game's entry point.
//
//   kagee [--data-dir DIR]                   plays in a window until it is closed
//   kagee --headless [--seconds N]           the same scenes with no window, N game seconds
//   kagee --screenshot FILE --at SECONDS     renders (offscreen when there is no display) and
//                                            saves the frame at that game time as a PNG
//                                            (with --autoplay N, a moment of the bot's play)
//   kagee --autoplay N [--headless]          a bot plays N figures through touches and
//                                            prints one line per figure and a summary
//         [--autoplay-results FILE]          and writes one tab-separated line per figure
//                                            it played to FILE (app/autoplay_results.h)
//   kagee --no-ads                           plays without ads: the ad network never fills
//
// On a machine with no display the window cannot open: the game says so and
// runs headless instead, where a bot plays a few figures unless the player
// asked for something else. Bad options end the program with status 2.
//
// It logs how long after the process started its first frame was done and,
// at exit, the most memory it held resident (bench/measure-app reads both).
//
// Every run, in a window or not, is the same frame (app/game_frame.h) called
// until the run is over.
//
// Sections: options · finding the assets · set-up · the run · autoplay · main.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/autoplay_report.h"
#include "app/autoplay_results.h"
#include "app/game_frame.h"
#include "app/game_session.h"
#include "engine/audio/audio_output.h"
#include "engine/graphics/image_file.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/process_stats.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/sdl_rumble_device.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "game/persistence/stats_manager.h"
#include "game/scenes/autoplay_bot.h"
#include "game/scenes/game_scene_assets.h"

namespace {

namespace fs = std::filesystem;

using app::GameFrame;

constexpr const char* kFontFile = "DejaVuSans-Bold.ttf";

// ============================================================================
// Options
// ============================================================================

struct Options {
  fs::path dataDirectory;
  bool headless = false;
  double seconds = 2.0;
  fs::path screenshot;
  double screenshotAt = 0.0;
  int autoplayFigures = 0;  // 0: a player plays
  fs::path autoplayResults;  // empty: the bot's figures are only printed
  bool noAds = false;
};

// The options of the command line; nothing, with the status to exit with,
// when the program should end at once (help asked for, or a bad option).
std::optional<Options> ParseOptions(int argc, char** argv, int& exitStatus) {
  CLI::App app{"Kagee, a hand-shadow puzzle game"};
  Options options;
  app.add_option("--data-dir", options.dataDirectory, "Folder for the player's progress and the log");
  CLI::Option* headless = app.add_flag("--headless", options.headless, "Run the game without a window");
  app.add_option("--seconds", options.seconds, "How long a headless run lasts, in game seconds")
      ->check(CLI::PositiveNumber);
  CLI::Option* screenshot =
      app.add_option("--screenshot", options.screenshot, "Save the frame shown at --at seconds as a PNG, then exit");
  CLI::Option* at = app.add_option("--at", options.screenshotAt, "The game time of the screenshot, in seconds")
                        ->check(CLI::NonNegativeNumber);
  CLI::Option* autoplay = app.add_option("--autoplay", options.autoplayFigures,
                                         "A bot plays this many figures through touches, then the game exits")
                              ->check(CLI::PositiveNumber);
  app.add_option("--autoplay-results", options.autoplayResults,
                 "Write one tab-separated line per figure the bot played to this file")
      ->needs(autoplay);
  app.add_flag("--no-ads", options.noAds, "Play without ads (the ad network never fills)");
  screenshot->needs(at)->excludes(headless);
  at->needs(screenshot);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);  // prints the help, or the problem and a hint
    exitStatus = status == 0 ? 0 : 2;
    return std::nullopt;
  }
  return options;
}

// ============================================================================
// Finding the assets
// ============================================================================

// The authored assets live in the source tree and the baked content in the
// build folder; the executable sits in the build folder inside the source
// tree (or beside an installed copy of both), so each is the nearest one on
// the way up from the executable, or else from the working folder.
struct AssetFolders {
  fs::path scenes;
  fs::path fonts;
  fs::path animations;
  fs::path content;
  fs::path sounds;
};

std::optional<fs::path> FindUpwards(fs::path from, const fs::path& marker) {
  std::error_code ignored;
  for (from = fs::weakly_canonical(from, ignored); !from.empty(); from = from.parent_path()) {
    if (fs::exists(from / marker, ignored)) return from;
    if (from == from.parent_path()) break;
  }
  return std::nullopt;
}

std::optional<fs::path> FindAssetRoot(const fs::path& marker) {
  if (const std::optional<fs::path> executable = engine::ExecutablePath())
    if (auto root = FindUpwards(executable->parent_path(), marker)) return root;
  std::error_code ignored;
  return FindUpwards(fs::current_path(ignored), marker);
}

std::optional<AssetFolders> FindAssets(std::string& error) {
  const std::optional<fs::path> authored = FindAssetRoot(fs::path("assets") / "scenes" / "game.json");
  const std::optional<fs::path> baked = FindAssetRoot(fs::path("assets") / "content" / "packs");
  if (!authored)
    error =
        "cannot find the game's assets (assets/scenes/game.json) above the "
        "executable or here\n";
  if (!baked)
    error +=
        "cannot find the baked content (assets/content/packs): build the "
        "game first\n";
  if (!authored || !baked) return std::nullopt;
  return AssetFolders{*authored / "assets" / "scenes", *authored / "assets" / "fonts",
                      *authored / "assets" / "animations", *baked / "assets" / "content",
                      *baked / "assets" / "sounds"};
}

// ============================================================================
// Set-up
// ============================================================================

void OpenPlayerData(const Options& options) {
  if (!options.dataDirectory.empty()) engine::OverrideDataDirectory(options.dataDirectory);
  const fs::path folder = engine::DataDirectory();
  engine::log::OpenFile(folder / "kagee.log");
  engine::StoredSettings::Open(folder / "settings.db");
  engine::log::Info("Player data in {0}", folder.string());
}

// The window and its renderer, with the interface's font; nothing, with
// `error` saying why (and the log told), when either cannot be made.
struct Window {
  std::unique_ptr<engine::SdlPlatform> platform;
  std::unique_ptr<engine::Renderer> renderer;  // declared last: destroyed before the platform's context
};

std::optional<Window> OpenWindow(const AssetFolders& assets, std::string& error) {
  Window window;
  window.platform = engine::SdlPlatform::Open({}, error);
  if (!window.platform) return std::nullopt;
  try {
    window.renderer = std::make_unique<engine::Renderer>();
  } catch (const std::runtime_error& problem) {
    error = problem.what();
    engine::log::Error("The renderer cannot start: {0}", error);
    return std::nullopt;
  }
  std::string fontError;
  if (!window.renderer->LoadFont(assets.fonts / kFontFile, fontError))
    engine::log::Error("The interface's texts will not show: {0}", fontError);
  return window;
}

// ============================================================================
// The run
// ============================================================================

// The frames a fixed-frame run takes to cover `seconds` of game time.
int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds / GameFrame::kFixedFrame)); }

// Draws the frame the run stopped at and saves it.
bool SaveScreenshot(Window& window, double at, const fs::path& file) {
  window.renderer->Draw();
  std::string error;
  if (!engine::SavePng(window.renderer->ReadPixels(), file, error)) {
    engine::log::Error("Cannot save the screenshot: {0}", error);
    return false;
  }
  engine::log::Info("Saved the frame at {0} s to {1}", at, file.string());
  return true;
}

void LogPeakMemory() {
  if (const std::optional<double> megabytes = engine::PeakResidentMegabytes())
    engine::log::Info("Peak resident memory: {0:.1f} MB", *megabytes);
}

// ============================================================================
// Autoplay
// ============================================================================

// A headless bot that has not finished its figures in this many game seconds
// each is stuck; the run ends and the summary says how far it came.
constexpr double kAutoplaySecondsPerFigure = 120.0;
// What the bot plays when the player asked for a window and none could open.
constexpr int kFiguresShownWithoutDisplay = 3;

// The results file, opened (and emptied) before the run so that a path that
// cannot be written ends the program before the bot plays for nothing.
std::optional<std::ofstream> OpenAutoplayResults(const fs::path& file) {
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "Cannot write the autoplay results to %s: %s\n", file.string().c_str(), std::strerror(errno));
    return std::nullopt;
  }
  return out;
}

}  // namespace

// ============================================================================
// Main
// ============================================================================

int main(int argc, char** argv) {
  int exitStatus = 0;
  const std::optional<Options> options = ParseOptions(argc, argv, exitStatus);
  if (!options) return exitStatus;

  // ---- Set-up ------------------------------------------------------------------
  std::string error;
  const std::optional<AssetFolders> folders = FindAssets(error);
  if (!folders) {
    std::fputs(error.c_str(), stderr);
    return 1;
  }
  std::optional<std::ofstream> results;
  if (!options->autoplayResults.empty()) {
    results = OpenAutoplayResults(options->autoplayResults);
    if (!results) return 1;
  }
  OpenPlayerData(*options);
  const std::unique_ptr<game::scenes::GameSceneAssets> assets =
      game::scenes::GameSceneAssets::Load({folders->scenes, folders->content, folders->animations, folders->sounds}, error);
  if (!assets) {
    engine::log::Error("The game cannot start on its assets:\n{0}", error);
    std::fprintf(stderr, "The game cannot start on its assets:\n%s", error.c_str());
    engine::StoredSettings::Close();
    return 1;
  }

  // A screenshot needs no display: without one it renders offscreen.
  const bool screenshot = !options->screenshot.empty();
  if (screenshot && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::optional<Window> window;
  if (!options->headless) {
    window = OpenWindow(*folders, error);
    if (!window && screenshot) {
      engine::log::Error("Cannot open a window for the screenshot: {0}", error);
      engine::StoredSettings::Close();
      return 1;
    }
  }
  // The platform has said why there is no window. A player who asked for
  // nothing else then watches the bot play a few figures instead.
  const bool noDisplay = !options->headless && !window;
  const int autoplayFigures =
      noDisplay && options->autoplayFigures == 0 ? kFiguresShownWithoutDisplay : options->autoplayFigures;
  if (noDisplay && options->autoplayFigures == 0)
    engine::log::Warning("No window could open: running headless, with the bot playing {0} figures", autoplayFigures);
  else if (noDisplay)
    engine::log::Warning("No window could open: running headless instead");
  engine::HeadlessPlatform headless;  // the platform when there is no window
  engine::Platform& platform = window ? static_cast<engine::Platform&>(*window->platform) : headless;
  engine::Application::platform(&platform);
  if (window) {
    engine::AudioOutput::OpenDevice();
    engine::Haptics::device(std::make_shared<engine::SdlRumbleDevice>());
  }

  const app::GameSession session(*assets, {.autoplayFigures = autoplayFigures,
                                           .noAds = options->noAds,
                                           .onFigurePlayed = [&results](const auto& figure) {
                                             app::PrintFigure(figure);
                                             // Flushed figure by figure: a run that breaks off keeps what was played.
                                             if (results) *results << app::AutoplayResultLine(figure) << std::flush;
                                           }});
  const bool autoplay = session.autoplay();

  // A screenshot steps undrawn at the fixed frame up to its moment; a window
  // runs until it is closed; a headless run for its game seconds. The bot
  // having played its figures ends either of the last two.
  GameFrame frame = screenshot ? GameFrame::Undrawn(platform)
                    : window   ? GameFrame::InWindow(platform, *window->renderer)
                               : GameFrame::Headless(headless);
  std::function<bool()> runIsOver;
  if (screenshot) {
    runIsOver = [&, frames = std::max(1, FramesFor(options->screenshotAt))] { return frame.count() >= frames; };
  } else if (window) {
    runIsOver = [&] { return platform.quitRequested() || session.botDone(); };
  } else {
    const double seconds = autoplay ? kAutoplaySecondsPerFigure * autoplayFigures : options->seconds;
    engine::log::Info("Running headless for {0} s", seconds);
    runIsOver = [&, frames = FramesFor(seconds)] {
      return frame.count() >= frames || platform.quitRequested() || session.botDone();
    };
  }

  // ---- The loop ----------------------------------------------------------------
  while (!runIsOver()) frame.Frame();

  // ---- Tear-down ---------------------------------------------------------------
  if (screenshot) exitStatus = SaveScreenshot(*window, options->screenshotAt, options->screenshot) ? 0 : 1;
  if (!window)
    if (const game::StatsManager* stats = game::StatsManager::instance())
      engine::log::Info("Coins: {0}", stats->currency());
  // A screenshot of the bot's play ends before its figures do: it has no summary.
  if (session.answerer() != nullptr && !screenshot) app::PrintOverlaysAnswered(*session.answerer());
  if (autoplay && !screenshot && !app::PrintSummary(game::scenes::AutoplayBot::instance(), autoplayFigures))
    exitStatus = 1;
  engine::Runtime::SetApplicationPaused(true);  // as a player leaving the game
  engine::StoredSettings::Save();
  const bool progressSaved = !engine::StoredSettings::savingFails();
  engine::StoredSettings::Close();
  LogPeakMemory();
  if (progressSaved)
    engine::log::Info("Progress saved; goodbye");
  else
    engine::log::Error("Progress could not be saved; goodbye");
  engine::Runtime::Reset();  // the scenes go before the assets they point into
  engine::Haptics::device(nullptr);  // the controller is let go while SDL still runs
  window.reset();
  engine::AudioOutput::Close();
  return exitStatus;
}
