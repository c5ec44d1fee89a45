// Keeping the shared libraries the process has loaded until it ends.
#pragma once

namespace engine {

// Every shared library loaded so far stays loaded until the process ends,
// even once the code that opened it closes it again.
void KeepLoadedLibrariesUntilExit();

}  // namespace engine
