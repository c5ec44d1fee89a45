#include "engine/platform/data_directory.h"

#include "engine/log/log.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kFolderName = "kagee";

std::optional<std::filesystem::path>& Override() {
  static std::optional<std::filesystem::path> directory;
  return directory;
}

// A variable that is unset or empty counts as absent, as the XDG rules say.
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
  const char* const value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DataDirectory() {
  if (Override()) return *Override();
  // XDG asks that a relative XDG_DATA_HOME be ignored: it would move with the
  // working directory.
  if (const auto dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
    return *dataHome / kFolderName;
  }
  if (const auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / kFolderName;
  // No home at all (a bare service account): keep the data beside the game
  // rather than nowhere.
  return std::filesystem::path(kFolderName);
}

void OverrideDataDirectory(std::filesystem::path directory) {
  if (directory.empty()) {
    log::Error("The data directory cannot be an empty path; keeping {0}", DataDirectory().string());
    return;
  }
  Override() = std::move(directory);
}

void ResetDataDirectory() { Override().reset(); }

}  // namespace engine
