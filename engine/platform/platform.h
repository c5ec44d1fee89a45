// Platform: what the main loop asks of the machine it runs on. A frame is
//
//   PumpEvents();             touches, keys, screen size, pause/resume, quit
//   Runtime::Step(seconds);   the game's frame
//   (draw, when hasWindow())
//   Present();
//
// Two backends stand behind it: SdlPlatform (a desktop window with an OpenGL
// ES context) and HeadlessPlatform (no window, the caller's clock). A phone
// or browser backend is a third implementation, not a change to the game.
#pragma once

#include <string_view>

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;

  // Whether there is a window with a GL context to draw into.
  virtual bool hasWindow() const = 0;
  // Feeds the events that arrived since the last call to the engine's input,
  // screen and pause state.
  virtual void PumpEvents() = 0;
  // Shows the frame just drawn.
  virtual void Present() = 0;
  // Seconds since the platform was opened, never going backwards.
  virtual double time() const = 0;
  // Hands an http or https address to the user's browser. Anything else is
  // refused with an error in the log; false when nothing was opened.
  virtual bool OpenUrl(std::string_view url) = 0;
  // The player asked to leave (closed the window). The caller saves the
  // stored settings and ends the loop.
  virtual bool quitRequested() const = 0;
};

}  // namespace engine
