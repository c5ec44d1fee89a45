/*
 * Checks how the data directory is chosen: an override first, then XDG_DATA_HOME, then HOME, then
 * a bare relative folder. The environment and the override are shared by the whole process, so
 * scoped guards put the variables back and the fixture clears the override on both sides of each
 * test. The expected paths are compared as values; only the last test looks at the disk.
 */
#include "engine/platform/data_directory.h"

#include "engine/log/log_capture.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test, and puts it back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string, because the pointer from getenv may stop being valid once the variable
    // is changed. A variable that was not set leaves old_ empty, so the destructor unsets it
    // again.
    if (const char* const old = getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedVariable() { Apply(old_); }
  // A copy would restore the old value a second time, at the end of its own scope.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      // The 1 asks for overwriting; with 0 a variable that is already set would keep its value.
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  // Not owned: the name must outlive the guard, as the string literals passed here do.
  const char* name_;
  std::optional<std::string> old_;
};

class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetDataDirectory(); }
  void TearDown() override { ResetDataDirectory(); }
};

struct EnvironmentCase {
  const char* story;
  // nullopt means the variable is unset, an empty string that it is set to nothing; the table
  // needs both.
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  fs::path expected;
};

TEST_F(DataDirectoryTest, FollowsTheEnvironment) {
  const std::vector<EnvironmentCase> cases = {
      {"XDG_DATA_HOME wins", "/data/xdg", "/home/hana", "/data/xdg/kagee"},
      {"no XDG_DATA_HOME", std::nullopt, "/home/hana", "/home/hana/.local/share/kagee"},
      {"an empty XDG_DATA_HOME counts as none", "", "/home/hana", "/home/hana/.local/share/kagee"},
      {"a relative XDG_DATA_HOME is ignored", "relative/data", "/home/hana",
       "/home/hana/.local/share/kagee"},
      {"no home at all", std::nullopt, std::nullopt, "kagee"},
      {"an empty home counts as none", std::nullopt, "", "kagee"},
  };
  for (const EnvironmentCase& c : cases) {
    SCOPED_TRACE(c.story);
    // Both guards need names: an unnamed temporary would put the variable back before
    // DataDirectory is called. They end with each row, so no row sees another's values.
    const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(DataDirectory(), c.expected);
  }
}

TEST_F(DataDirectoryTest, OverrideWinsUntilReset) {
  const ScopedVariable dataHome("XDG_DATA_HOME", "/data/xdg");

  // The override is returned as given, without the folder name that is appended to XDG_DATA_HOME.
  OverrideDataDirectory("/games/kagee-save");
  EXPECT_EQ(DataDirectory(), fs::path("/games/kagee-save"));

  ResetDataDirectory();
  EXPECT_EQ(DataDirectory(), fs::path("/data/xdg/kagee"));
}

TEST_F(DataDirectoryTest, EmptyOverrideIsRefusedWithAnError) {
  // Gives the environment a different answer, so that losing the first override would show in the
  // last check.
  const ScopedVariable dataHome("XDG_DATA_HOME", "/data/xdg");
  const LogCapture capture;
  OverrideDataDirectory("/games/kagee-save");

  OverrideDataDirectory("");

  EXPECT_TRUE(capture.Contains(log::Level::Error, "empty"));
  EXPECT_EQ(DataDirectory(), fs::path("/games/kagee-save"));
}

TEST_F(DataDirectoryTest, CreatesNothing) {
  // Declared before the guard and so destroyed after it: the variable is restored before the
  // folder object goes.
  const testing::TemporaryFolder folder;
  const ScopedVariable dataHome("XDG_DATA_HOME", folder.path().string());

  const fs::path directory = DataDirectory();

  EXPECT_EQ(directory, folder / "kagee");
  EXPECT_FALSE(fs::exists(directory));
}

}  // namespace
}  // namespace engine
