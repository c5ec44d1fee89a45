// ContentLoader: reads a content folder into a ContentLibrary.
//
// The folder holds one JSON file per asset, each named after its file's stem:
// packs under packs/, subjects under subjects/, figures under figures/ (in
// subfolders too). Images, sounds and animation controllers are named by
// paths relative to the folder. assets/content/README.md describes the format.
//
// Loading never throws and never stops at the first fault: every problem of
// every file lands in the library's errors, and the library is ok() only when
// there are none.
#pragma once

#include <filesystem>

#include "game/content/content_library.h"

namespace game {

class ContentLoader {
 public:
  struct Options {
    // The size of the game's low-resolution shadow render: each figure's
    // low-resolution target is compared with it pixel by pixel.
    int lowResTargetWidth = 0;
    int lowResTargetHeight = 0;
  };

  explicit ContentLoader(Options options);

  ContentLibrary Load(const std::filesystem::path& root) const;

 private:
  const Options options_;
};

}  // namespace game
