/*
 * Ties a page's canvas to the engine: Open creates the WebGL context, then the object, then sizes
 * the canvas. From there the browser drives it through callbacks that carry the object as their
 * user pointer: a resize runs FitCanvas, a visibility change runs SetHidden. Input takes its own
 * path, queued in input_ until PumpEvents feeds it.
 */
#include "engine/platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/log/log.h"
#include "engine/platform/web_address.h"
#include "engine/runtime/runtime.h"
#include "engine/screen/screen.h"
#include "engine/settings/stored_settings.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor, so an Open that fails leaves it false and
// may be tried again.
bool platformOpen = false;
// CSS pixels are 1/96 inch; a device pixel ratio of 2 puts 192 dots in one.
constexpr float kCssPixelsPerInch = 96.0f;

WebPlatform& From(void* user) { return *static_cast<WebPlatform*>(user); }

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
  From(user).FitCanvas();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
  From(user).SetHidden(event->hidden != 0);
  return EM_FALSE;
}

// Opens a new tab on an address already checked, without handing it the
// game's page (noopener). The address reaches the browser as a string,
// never as code.
EM_JS(void, OpenWebPage, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

}  // namespace

std::unique_ptr<WebPlatform> WebPlatform::Open(PageDef def, std::string& error) {
  assert(!platformOpen);
  EmscriptenWebGLContextAttributes attributes;
  // Must come first: it fills the struct with defaults, which the lines below override.
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(def.canvasSelector.c_str(), &attributes);
  if (context <= 0) {
    error = "this browser gives the page no WebGL 2 context";
    log::Error("The game cannot draw: {0}", error);
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<WebPlatform> platform(new WebPlatform(std::move(def), context));
  platform->FitCanvas();
  log::Info("Canvas open: {0} x {1} pixels at a device pixel ratio of {2}", Screen::width(), Screen::height(),
            emscripten_get_device_pixel_ratio());
  return platform;
}

// def_ must be initialised before input_, which keeps a pointer into its canvasSelector; the
// member order in the class sees to that, and to input_ being destroyed first.
WebPlatform::WebPlatform(PageDef def, int glContext)
    : def_(std::move(def)),
      glContext_(glContext),
      input_(def_.canvasSelector.c_str(), def_.onFirstGesture),
      startMilliseconds_(emscripten_get_now()) {
  platformOpen = true;
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
}

WebPlatform::~WebPlatform() {
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  emscripten_webgl_destroy_context(glContext_);
  platformOpen = false;
}

void WebPlatform::PumpEvents() { input_.Feed(); }

double WebPlatform::time() const { return (emscripten_get_now() - startMilliseconds_) / 1000.0; }

bool WebPlatform::OpenUrl(std::string_view url) {
  if (const std::string problem = WebAddressProblem(url); !problem.empty()) {
    log::Error("OpenUrl refused: {0}", problem);
    return false;
  }
  // A string_view need not end in a zero byte, which UTF8ToString looks for; the copy does, and
  // lives until the call returns.
  OpenWebPage(std::string(url).c_str());
  return true;
}

// A canvas of 400 x 300 CSS pixels at a ratio of 1.5 gets a 600 x 450 drawing buffer and 144 dpi.
// Screen must match the buffer, since WebInput scales positions by Screen's size.
void WebPlatform::FitCanvas() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(def_.canvasSelector.c_str(), &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = static_cast<int>(std::lround(cssWidth * ratio));
  const int height = static_cast<int>(std::lround(cssHeight * ratio));
  if (width <= 0 || height <= 0) return;  // a page with no room yet has nothing to draw at
  emscripten_set_canvas_element_size(def_.canvasSelector.c_str(), width, height);
  Screen::SetSize(width, height);
  Screen::SetDpi(kCssPixelsPerInch * static_cast<float>(ratio));
}

void WebPlatform::SetHidden(bool hidden) {
  // A repeated event with the same state stops here, so the pause and the save run once per
  // hiding.
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (!hidden) {
    Runtime::SetApplicationPaused(false);
    return;
  }
  // A finger on the screen as the page goes will never be seen lifting.
  input_.CancelHeldTouches();
  Runtime::SetApplicationPaused(true);
  // Saved before onHidden runs, so that what it copies already holds this save.
  StoredSettings::Save();
  if (def_.onHidden) def_.onHidden();
}

}  // namespace engine
