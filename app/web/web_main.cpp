// Kagee in a browser page: the game's entry point when it runs as
// WebAssembly (index.html loads it).
//
//   index.html                the game, played by touch or mouse
//   index.html?autoplay=N     a bot plays N figures through touches and logs
//                             one line per figure and a summary to the console
//   index.html?noads          plays without ads: the ad network never fills
//
// The page's files are in memory: the assets come packed with the page
// (/assets), and the player's save is brought back from the page's storage
// before anything reads it (WebSettingsStorage), then copied out there after
// every commit. The browser drives the frames: one GameFrame per animation
// frame, never a loop of our own. The log goes to the browser's console.
//
// The page reads the game through window.kagee (set up by SetUpPageHooks):
//   frames          frames run so far
//   firstFrameMs    performance.now() when the first frame was done
//   status()        the game now, as app/web/page_status.h says
//   autoplayDone, autoplayPassed   once the bot's summary is out
//
// Sections: the console · the page's options and hooks · the game · main.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay_report.h"
#include "app/game_frame.h"
#include "app/game_session.h"
#include "app/web/page_status.h"
#include "engine/audio/audio_output.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/web/web_platform.h"
#include "engine/platform/web/web_settings_storage.h"
#include "engine/platform/web/web_vibration_device.h"
#include "engine/render/renderer.h"
#include "engine/settings/stored_settings.h"
#include "game/scenes/game_scene_assets.h"

namespace {

// ============================================================================
// The console
// ============================================================================

EM_JS(void, ConsoleLine, (int level, const char* text), {
  const line = UTF8ToString(text);
  if (level == 2)
    console.error(line);
  else if (level == 1)
    console.warn(line);
  else
    console.log(line);
});

// Every line of the engine's log, at its own level in the browser's console.
class ConsoleLog final : public engine::log::Observer {
 public:
  void OnLine(engine::log::Level level, std::string_view message) override {
    ConsoleLine(static_cast<int>(level), std::string(message).c_str());
  }
};

// ============================================================================
// The page's options and hooks
// ============================================================================

struct PageOptions {
  int autoplayFigures = 0;
  bool noAds = false;
};

EM_JS(int, AutoplayFiguresAsked, (), {
  const asked = new URLSearchParams(location.search).get("autoplay");
  const figures = asked === null ? 0 : Number(asked);
  if (asked !== null && !(Number.isInteger(figures) && figures > 0)) {
    console.error("autoplay: '" + asked + "' is not a number of figures (a whole number above 0); a player plays");
    return 0;
  }
  return figures;
});

EM_JS(int, NoAdsAsked, (), { return new URLSearchParams(location.search).has("noads"); });

PageOptions ReadPageOptions() { return {AutoplayFiguresAsked(), NoAdsAsked() != 0}; }

EM_JS(void, SetUpPageHooks, (), {
  window.kagee = window.kagee || {};
  window.kagee.frames = 0;
  window.kagee.status = () => JSON.parse(UTF8ToString(Module._kagee_page_status()));
});

EM_JS(void, TellPageFrames, (int frames), {
  window.kagee.frames = frames;
  if (frames == 1) {
    window.kagee.firstFrameMs = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
  }
});

// Said once the save is in the page's storage, so that a reload right after
// finds the bot's progress.
EM_JS(void, TellPageAutoplayDone, (int passed), {
  const tell = () => {
    if (Module.kageeKeeping) return setTimeout(tell, 20);
    window.kagee.autoplayPassed = passed != 0;
    window.kagee.autoplayDone = true;
  };
  tell();
});

// What stops the game before it can start, on the page for the player too.
EM_JS(void, ShowStartFailure, (const char* text), {
  const why = UTF8ToString(text);
  console.error(why);
  if (Module.showFailure) Module.showFailure(why);
});

// ============================================================================
// The game
// ============================================================================

constexpr const char* kFontFile = "/assets/fonts/DejaVuSans-Bold.ttf";

struct Page {
  PageOptions options;
  ConsoleLog console;
  std::unique_ptr<game::scenes::GameSceneAssets> assets;
  std::unique_ptr<engine::WebPlatform> platform;
  std::unique_ptr<engine::Renderer> renderer;  // after the platform: it needs the GL context
  std::unique_ptr<app::GameSession> session;
  std::optional<app::GameFrame> frame;
  bool summarised = false;
};

Page& ThePage() {
  static Page page;
  return page;
}

// Once the bot is done, its summary as the desktop prints it; the page goes
// on showing the game.
void SummariseAutoplay(Page& page) {
  if (page.summarised || !page.session->botDone()) return;
  page.summarised = true;
  app::PrintOverlaysAnswered(*page.session->answerer());
  const bool passed = app::PrintSummary(game::scenes::AutoplayBot::instance(), page.session->autoplayFigures());
  std::fflush(stdout);
  engine::WebSettingsStorage::Keep();
  TellPageAutoplayDone(passed ? 1 : 0);
}

EM_BOOL OnAnimationFrame(double, void*) {
  Page& page = ThePage();
  page.frame->Frame();
  engine::WebSettingsStorage::Keep();
  TellPageFrames(page.frame->count());
  if (page.session->autoplay()) SummariseAutoplay(page);
  return EM_TRUE;
}

void StartGame() {
  Page& page = ThePage();
  engine::StoredSettings::Open(engine::DataDirectory() / "settings.db");
  engine::WebSettingsStorage::Keep(true);  // a file moved aside or made new is kept at once

  std::string error;
  page.assets = game::scenes::GameSceneAssets::Load(
      {"/assets/scenes", "/assets/content", "/assets/animations", "/assets/sounds"}, error);
  if (!page.assets) {
    ShowStartFailure(("The game cannot start on its assets:\n" + error).c_str());
    return;
  }
  page.platform = engine::WebPlatform::Open(
      {.onFirstGesture = [] { engine::AudioOutput::OpenDevice(); },
       .onHidden = [] { engine::WebSettingsStorage::Keep(); }},
      error);
  if (!page.platform) {
    ShowStartFailure(("The game cannot draw in this browser: " + error).c_str());
    return;
  }
  try {
    page.renderer = std::make_unique<engine::Renderer>();
  } catch (const std::runtime_error& problem) {
    ShowStartFailure((std::string("The game cannot draw in this browser: ") + problem.what()).c_str());
    return;
  }
  if (!page.renderer->LoadFont(kFontFile, error))
    engine::log::Error("The interface's texts will not show: {0}", error);
  engine::Application::platform(page.platform.get());
  engine::Haptics::device(std::make_shared<engine::WebVibrationDevice>());

  page.session = std::make_unique<app::GameSession>(
      *page.assets, app::SessionOptions{.autoplayFigures = page.options.autoplayFigures,
                                        .noAds = page.options.noAds,
                                        .onFigurePlayed = &app::PrintFigure});
  page.frame.emplace(app::GameFrame::InWindow(*page.platform, *page.renderer));
  emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* kagee_page_status() {
  static std::string status;
  const Page& page = ThePage();
  status = app::PageStatusJson(page.frame ? page.frame->count() : 0);
  return status.c_str();
}

// ============================================================================
// Main
// ============================================================================

int main() {
  Page& page = ThePage();
  engine::log::AddObserver(page.console, engine::log::Console::Quiet);
  page.options = ReadPageOptions();
  SetUpPageHooks();
  // main returns at once; the game starts once the save is back, and then
  // lives on in the page's animation frames.
  engine::WebSettingsStorage::Restore(engine::DataDirectory(), StartGame);
  return 0;
}
