// Where the player's data lives (the stored settings, the analytics log):
// $XDG_DATA_HOME/kagee, else $HOME/.local/share/kagee, unless the command line
// chose another folder with --data-dir. Nothing here creates the folder; the
// code that writes a file there does.
#pragma once

#include <filesystem>

namespace engine {

std::filesystem::path DataDirectory();
// Set by the --data-dir option. An empty path is refused with an error.
void OverrideDataDirectory(std::filesystem::path directory);
// Back to the folder the environment names (tests call this between cases).
void ResetDataDirectory();

}  // namespace engine
