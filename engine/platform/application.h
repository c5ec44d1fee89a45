// Application: what the game asks of the program it runs in, whichever
// backend that is. The main loop names its platform here for as long as the
// platform lives; a test names a recording one. The name is cleared with the
// engine's statics, so a platform never outlives its mention here.
#pragma once

#include <string_view>

namespace engine {

class Platform;

class Application {
 public:
  static void platform(Platform* current);
  static Platform* platform() { return platform_; }

  // Hands an http or https page to the player's browser through the platform.
  // False, with an error in the log, when there is no platform or the
  // platform refused the address.
  static bool OpenURL(std::string_view url);

 private:
  static inline Platform* platform_ = nullptr;
};

}  // namespace engine
