// The font the game ships, found from this source file's place in the tree.
#pragma once

#include <filesystem>

namespace engine::testing {

inline std::filesystem::path BundledFont() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets" /
         "fonts" / "DejaVuSans-Bold.ttf";
}

}  // namespace engine::testing
