// SdlPlatform: the desktop backend. One SDL2 window, portrait by default and
// resizable, with an OpenGL ES 3.0 context made through SDL's EGL path, so
// the renderer's shaders are those of phones and browsers too.
//
// With SDL_VIDEODRIVER=offscreen the window is an EGL pbuffer: frames render
// with no display at all (tests, screenshots on a server). With no display
// and no such request, Open fails with a message that says so, and the caller
// may run headless instead.
//
// Only one can be open at a time (SDL's video state is global).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/sdl/sdl_event_translator.h"

struct SDL_Cursor;
struct SDL_Window;

namespace engine {

class SdlPlatform final : public Platform {
 public:
  struct WindowDef {
    std::string title = "Kagee";
    int width = 540;  // window points; a high-DPI display draws more pixels
    int height = 960;
    bool resizable = true;
    bool vsync = true;
  };

  // The window with its GL context made current and the screen size set to
  // its drawing surface; nullptr, with `error` saying why, when it cannot be made.
  static std::unique_ptr<SdlPlatform> Open(const WindowDef& def, std::string& error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool hasWindow() const override { return true; }
  void PumpEvents() override;
  void Present() override;
  double time() const override;
  bool OpenUrl(std::string_view url) override;
  bool quitRequested() const override { return translator_.quitRequested(); }

  // Pixels of the drawing surface (more than the window's points on high DPI).
  int drawableWidth() const;
  int drawableHeight() const;

 private:
  SdlPlatform(SDL_Window& window, void* glContext, bool waitsForEachFrame);
  // Shows engine::Cursor's picture as the mouse cursor when it has changed.
  void FollowCursor();

  SDL_Window* window_;
  void* glContext_;          // SDL_GLContext
  bool waitsForEachFrame_;  // Present waits until the frame is drawn
  SdlEventTranslator translator_;
  std::uint64_t startCounter_;
  double counterFrequency_;
  SDL_Cursor* cursor_ = nullptr;  // ours to free; nullptr while the system arrow shows
  std::uint64_t cursorChangesShown_ = 0;
};

}  // namespace engine
