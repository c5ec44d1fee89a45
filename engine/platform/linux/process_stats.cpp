// The process's figures as Linux gives them: /proc/self for the start time
// and the executable, getrusage for the peak memory.
#include "engine/platform/process_stats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

#include "engine/platform/linux/proc_stat.h"

namespace engine {

std::optional<double> MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  const std::optional<unsigned long long> startTicks = ProcessStartTicks(line);
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (!startTicks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  // The start is known to one clock tick; the boot-time clock counts suspend
  // too, as the start time does.
  const double started = static_cast<double>(*startTicks) / static_cast<double>(ticksPerSecond);
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started) * 1000.0;
}

std::optional<double> PeakResidentMegabytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return std::nullopt;
  // Linux counts it in kilobytes (1024 bytes).
  return static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;
}

std::optional<std::filesystem::path> ExecutablePath() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return std::nullopt;
  return executable;
}

}  // namespace engine
