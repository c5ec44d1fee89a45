// Saving a frame's worth of changed settings must not cost the frame: setting
// 1,000 keys and committing them to a real file is to stay within 20 ms.
#include "engine/settings/stored_settings.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

void BM_Save1000ChangedKeys(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "kagee-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  engine::StoredSettings::Open(std::filesystem::path(folder) / "settings.db");
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back("progress.figure." + std::to_string(i));

  int round = 0;
  for (auto _ : state) {
    ++round;  // a new value every round, so every key really changed
    for (const std::string& key : keys) engine::StoredSettings::SetInt(key, round);
    engine::StoredSettings::CommitChanges();
  }

  engine::StoredSettings::Reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_Save1000ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
