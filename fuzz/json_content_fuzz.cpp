// The content loader on a fuzzed file: the same bytes are written as a pack,
// a subject and a figure of one content folder, so the JSON reader, each
// record's reader and range checks, and the loader's links between files
// all read them. Whatever the bytes, loading gives a library and a report.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_folder.h"
#include "game/content/content_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& root = fuzz::FuzzFolder::path();
  for (const char* folder : {"packs", "subjects", "figures"}) {
    std::filesystem::create_directories(root / folder);
    fuzz::FuzzFolder::Write(std::string(folder) + "/fuzzed.json", data, size);
  }
  // The size of the game's low-resolution shadow render.
  const game::ContentLibrary library = game::ContentLoader({135, 240}).Load(root);
  (void)library.report();
  return 0;
}
