// Fuzzes opening a settings file: the bytes become the player's save, which
// the store opens (moving it aside or carrying over what it can), reads key
// by key, changes, commits and closes. Whatever the bytes, the store must
// not crash, and a change that did not reach the disk is never hidden.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/log/log_capture.h"
#include "engine/settings/stored_settings.h"
#include "fuzz/fuzz_folder.h"

namespace {

// The files a refused input leaves (moved aside, with their -wal and -shm)
// must not pile up from one input to the next.
void EmptyFuzzFolder() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(fuzz::FuzzFolder::path(), ignored)) {
    fs::remove_all(entry.path(), ignored);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::StoredSettings;
  const std::filesystem::path file = fuzz::FuzzFolder::Write("settings.db", data, size);
  {
    const engine::LogCapture quiet;  // a refused file is reported on every input
    StoredSettings::Open(file);
    for (const std::string& key : StoredSettings::keys()) {
      StoredSettings::GetInt(key);
      StoredSettings::GetFloat(key);
      StoredSettings::GetString(key);
      StoredSettings::HasKey(key);
    }
    StoredSettings::SetInt("fuzzed", static_cast<int>(size));
    StoredSettings::Save();
    // The game is told whenever the change did not reach the disk.
    const bool saved = StoredSettings::ReadBackIntFromDisk("fuzzed") == static_cast<int>(size);
    if (!saved && !StoredSettings::savingFails() && !StoredSettings::file().empty()) {
      std::fprintf(stderr, "the change did not reach %s, and the store does not say so\n", file.c_str());
      std::abort();
    }
    StoredSettings::Close();
  }
  EmptyFuzzFolder();
  return 0;
}
