// The animation loader on a fuzzed file, read as a clip and as a controller
// (or an override controller, which the file itself tells apart). A fresh
// loader each time, so nothing is kept from one input to the next; a file
// naming itself, or a clip beside it, is read as the game would read it.
#include <cstddef>
#include <cstdint>

#include "engine/animation/animation_asset_loader.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::FuzzFolder::Write("fuzzed.json", data, size);
  {
    engine::AnimationAssetLoader loader;
    (void)loader.LoadAnimationClip(file);
  }
  {
    engine::AnimationAssetLoader loader;
    (void)loader.LoadRuntimeAnimatorController(file);
  }
  return 0;
}
