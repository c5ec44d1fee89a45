// What the running process can say about itself: how long ago it started,
// the most memory it has held, and where its executable is. The game logs
// the first two (bench/measure-app reads them) and finds its assets from the
// third. Each is nothing where the system cannot say.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Milliseconds since the system started this process, the loading of the
// program and its libraries included.
std::optional<double> MillisecondsSinceProcessStart();

// The most memory the process has held resident so far, in millions of bytes.
std::optional<double> PeakResidentMegabytes();

// The executable's own file, with every link resolved.
std::optional<std::filesystem::path> ExecutablePath();

}  // namespace engine
