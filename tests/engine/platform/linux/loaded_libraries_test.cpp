// A library the process has loaded stays loaded once it is kept, even after
// the code that opened it closes it.
#include "engine/platform/loaded_libraries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A library the tests never link (OpenGL ES 1, installed beside ES 2).
constexpr const char* kLibrary = "libGLESv1_CM.so.1";

TEST(LoadedLibrariesTest, AKeptLibraryOutlivesItsLastClose) {
  ASSERT_EQ(dlopen(kLibrary, RTLD_LAZY | RTLD_NOLOAD), nullptr) << kLibrary << " is loaded already";
  void* const opened = dlopen(kLibrary, RTLD_LAZY);
  ASSERT_NE(opened, nullptr) << dlerror();
  KeepLoadedLibrariesUntilExit();
  dlclose(opened);
  void* const stillThere = dlopen(kLibrary, RTLD_LAZY | RTLD_NOLOAD);
  EXPECT_NE(stillThere, nullptr);
  if (stillThere != nullptr) dlclose(stillThere);
}

}  // namespace
}  // namespace engine
