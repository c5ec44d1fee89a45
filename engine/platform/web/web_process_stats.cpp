// What a page can say of itself: the time since its navigation began (the
// browser's performance clock counts from there), and the size of its
// WebAssembly memory, which only ever grows and so is its peak. A page has
// no executable file.
#include "engine/platform/process_stats.h"

#include <emscripten.h>
#include <emscripten/heap.h>

namespace engine {

std::optional<double> MillisecondsSinceProcessStart() { return emscripten_get_now(); }

std::optional<double> PeakResidentMegabytes() { return static_cast<double>(emscripten_get_heap_size()) / 1e6; }

std::optional<std::filesystem::path> ExecutablePath() { return std::nullopt; }

}  // namespace engine
