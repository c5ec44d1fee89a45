// WebPlatform: the browser backend. The game draws into a page's canvas
// through a WebGL 2 context (OpenGL ES 3.0, the renderer's own dialect),
// sized to the canvas's CSS size times the device pixel ratio, so a phone's
// screen is drawn at its real resolution and kept so as the page resizes or
// turns.
//
// The browser, not a loop, drives the frames: the program asks for one
// callback per animation frame and runs one frame in each. So nothing here
// ever waits, Present has nothing to do (the page shows the frame once the
// callback returns), and a page never asks to quit.
//
// When the page is hidden (another tab, the phone's home screen, the tab
// closing) the game pauses, lets go of every touch held and saves at once,
// since the page may never come back; when it shows again the game resumes.
// The player's first gesture opens the sound (browsers allow it no sooner).
//
// Only one can be open at a time: the page has one canvas for the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/web/web_input.h"

namespace engine {

class WebPlatform final : public Platform {
 public:
  struct PageDef {
    std::string canvasSelector = "#canvas";
    // Runs inside the browser's handler of the player's first gesture.
    std::function<void()> onFirstGesture;
    // Runs once the page was hidden, the game paused and its settings
    // committed: the last moment the page is sure to run, to copy the save
    // to the page's storage.
    std::function<void()> onHidden;
  };

  // The canvas's WebGL 2 context made current and the screen size set to its
  // drawing buffer; nullptr, with `error` saying why, when the browser gives
  // no WebGL 2.
  static std::unique_ptr<WebPlatform> Open(PageDef def, std::string& error);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  bool hasWindow() const override { return true; }
  void PumpEvents() override;
  void Present() override {}
  double time() const override;
  bool OpenUrl(std::string_view url) override;
  bool quitRequested() const override { return false; }

  // For the browser's handlers.
  void FitCanvas();
  void SetHidden(bool hidden);

 private:
  WebPlatform(PageDef def, int glContext);

  PageDef def_;
  int glContext_;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  WebInput input_;
  double startMilliseconds_;
  bool hidden_ = false;
};

}  // namespace engine
