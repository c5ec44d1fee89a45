// Linux marks a library to stay with RTLD_NODELETE, which a second dlopen of
// one already loaded may add; that handle is closed again at once, and the
// mark stays.
#include "engine/platform/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace engine {
namespace {

int KeepLoaded(dl_phdr_info* library, std::size_t, void*) {
  // The program itself and the kernel's vDSO come without a file name.
  if (library->dlpi_name == nullptr || library->dlpi_name[0] == '\0') return 0;
  if (void* const handle = dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
  return 0;
}

}  // namespace

void KeepLoadedLibrariesUntilExit() { dl_iterate_phdr(&KeepLoaded, nullptr); }

}  // namespace engine
