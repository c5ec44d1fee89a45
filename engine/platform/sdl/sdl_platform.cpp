#include "engine/platform/sdl/sdl_platform.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/cursor.h"
#include "engine/platform/loaded_libraries.h"
#include "engine/platform/web_address.h"
#include "engine/screen/screen.h"

namespace engine {
namespace {

bool platformOpen = false;

// SDL falls back to a driver without a display when it finds none; unless
// the player asked for that (SDL_VIDEODRIVER=offscreen), there is no window
// anyone could see.
bool RunsWithoutDisplay(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

std::string WithoutDisplayProblem(std::string_view driver) {
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!RunsWithoutDisplay(driver) || (requested != nullptr && std::string_view(requested) == driver)) return {};
  return "no display was found (DISPLAY and WAYLAND_DISPLAY name none that opens); set SDL_VIDEODRIVER=offscreen "
         "to render without a display, or run headless";
}

void AskForGlesContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void TakeDisplayDensity(SDL_Window& window) {
  float dpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(&window);
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
}

// The picture as an SDL colour cursor; nullptr for no picture, or for one SDL
// cannot take (said in the log), so that the system arrow shows.
SDL_Cursor* MakeColorCursor(const Texture2D* picture, Vector2 hotspot) {
  if (picture == nullptr || picture->width() <= 0 || picture->height() <= 0) return nullptr;
  const int width = picture->width();
  const int height = picture->height();
  SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    log::Error("Cursor '{0}': no surface for it: {1}", picture->name(), SDL_GetError());
    return nullptr;
  }
  // Texture2D keeps its bottom row first, SDL its top row.
  const std::vector<Color32>& pixels = picture->pixels32();
  for (int row = 0; row < height; ++row) {
    auto* const line = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
    const Color32* const source = pixels.data() + static_cast<std::ptrdiff_t>(height - 1 - row) * width;
    std::copy_n(reinterpret_cast<const Uint8*>(source), static_cast<std::size_t>(width) * sizeof(Color32), line);
  }
  // The hot spot counts from the bottom-left, SDL's from the top-left.
  // Clamped while still a float: a point far off the picture has no int.
  const int x = static_cast<int>(std::clamp(hotspot.x, 0.0f, static_cast<float>(width - 1)));
  const int y = static_cast<int>(std::clamp(static_cast<float>(height) - hotspot.y, 0.0f, static_cast<float>(height - 1)));
  SDL_Cursor* const cursor = SDL_CreateColorCursor(surface, x, y);
  SDL_FreeSurface(surface);
  if (cursor == nullptr)
    log::Info("Cursor '{0}' cannot be shown, the system arrow stays: {1}", picture->name(), SDL_GetError());
  return cursor;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowDef& def, std::string& error) {
  const auto fail = [&](const std::string& why) {
    error = "The window could not be opened: " + why;
    log::Error("{0}", error);
    return nullptr;
  };
  if (platformOpen) return fail("another window is open already; the desktop backend holds one at a time");
  if (def.width <= 0 || def.height <= 0) {
    return fail("the window size must be positive, got " + std::to_string(def.width) + " x " +
                std::to_string(def.height));
  }

  // GLES through EGL on every driver, as on phones, rather than desktop GL.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // The click that brings the window forward is also the first touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("SDL's video did not start: ") + SDL_GetError());
  const auto failAndQuit = [&](const std::string& why) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(why);
  };
  if (const std::string problem = WithoutDisplayProblem(SDL_GetCurrentVideoDriver()); !problem.empty())
    return failAndQuit(problem);

  AskForGlesContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* const window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              def.width, def.height, flags);
  if (window == nullptr) return failAndQuit(std::string("SDL could not make the window: ") + SDL_GetError());
  SDL_GLContext const context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    const std::string why = std::string("no OpenGL ES 3.0 context could be made (EGL): ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return failAndQuit(why);
  }
  // The GL driver stays loaded until the process ends. Closing the video
  // would unload it, and a leak checker running at exit would then count
  // what the driver's globals still hold as lost, in no module it can name.
  KeepLoadedLibrariesUntilExit();
  if (def.vsync && SDL_GL_SetSwapInterval(1) != 0)
    log::Warning("The window draws without vertical sync: {0}", SDL_GetError());

  // Without a display's vertical sync nothing holds the game back to the
  // pace the driver draws at, and a software driver queues frame after frame
  // (hundreds of megabytes within seconds): such a window waits for each.
  const bool pacedByTheDisplay =
      def.vsync && SDL_GL_GetSwapInterval() == 1 && !RunsWithoutDisplay(SDL_GetCurrentVideoDriver());
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform(*window, context, !pacedByTheDisplay));
  Screen::SetSize(platform->drawableWidth(), platform->drawableHeight());
  TakeDisplayDensity(*window);
  log::Info("Window open: {0} x {1} pixels, video driver {2}", platform->drawableWidth(), platform->drawableHeight(),
            SDL_GetCurrentVideoDriver());
  return platform;
}

SdlPlatform::SdlPlatform(SDL_Window& window, void* glContext, bool waitsForEachFrame)
    : window_(&window),
      glContext_(glContext),
      waitsForEachFrame_(waitsForEachFrame),
      translator_(window),
      startCounter_(SDL_GetPerformanceCounter()),
      counterFrequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {
  assert(!platformOpen);
  platformOpen = true;
}

SdlPlatform::~SdlPlatform() {
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  SDL_GL_DeleteContext(glContext_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  platformOpen = false;
}

void SdlPlatform::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) translator_.Translate(event);
  FollowCursor();
}

void SdlPlatform::FollowCursor() {
  if (Cursor::changeCount() == cursorChangesShown_) return;
  cursorChangesShown_ = Cursor::changeCount();
  SDL_Cursor* const shown = MakeColorCursor(Cursor::texture().get(), Cursor::hotspot());
  SDL_SetCursor(shown != nullptr ? shown : SDL_GetDefaultCursor());
  // Freed only once another is set: SDL must never hold a freed cursor.
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  cursor_ = shown;
}

void SdlPlatform::Present() {
  SDL_GL_SwapWindow(window_);
  if (waitsForEachFrame_) glFinish();
}

double SdlPlatform::time() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) / counterFrequency_;
}

bool SdlPlatform::OpenUrl(std::string_view url) {
  if (const std::string problem = WebAddressProblem(url); !problem.empty()) {
    log::Error("OpenUrl refused: {0}", problem);
    return false;
  }
  // SDL starts the desktop's opener (xdg-open) with the address as its one
  // argument: no shell ever reads it.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    log::Error("OpenUrl: {0} could not be opened: {1}", url, SDL_GetError());
    return false;
  }
  return true;
}

int SdlPlatform::drawableWidth() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window_, &width, nullptr);
  return width;
}

int SdlPlatform::drawableHeight() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &height);
  return height;
}

}  // namespace engine
