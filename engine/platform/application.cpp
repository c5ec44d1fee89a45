/*
 * Holds a platform pointer it does not own and forwards addresses through it, failing with a
 * logged error while the pointer is null.
 */
#include "engine/platform/application.h"

#include "engine/core/static_reset.h"
#include "engine/log/log.h"
#include "engine/platform/platform.h"

namespace engine {

void Application::platform(Platform* current) {
  StaticReset::Register([] { platform_ = nullptr; });
  platform_ = current;
}

bool Application::OpenURL(std::string_view url) {
  if (platform_ == nullptr) {
    log::Error("OpenURL: no platform is running to open {0} with", url);
    return false;
  }
  return platform_->OpenUrl(url);
}

}  // namespace engine
