// Figure baking: every build that changes a recipe, the rig or the baker
// bakes the whole content again, so the bake must not hold the build up as
// the packs grow. This is the whole bake as the build runs it: the shadow
// set-up and every recipe of assets/recipes read, then baked with the
// build's generated sounds and the shadow animations into a folder of its
// own, silhouettes, steps, stickers and all.
//
// Goal (Release): all figures baked in under 30 s on 2 cores. The baker
// works on one thread, so the time is the time on one core. A bake takes
// seconds: the benchmark runs it twice.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/silent_log.h"
#include "app/tools/figure_baker/figure_baker.h"
#include "app/tools/figure_baker/recipe_reader.h"
#include "engine/data/data_error.h"
#include "game/shadow/shadow_setup.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary one, removed when done.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "kagee_baking_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The figures baked, or nothing with every problem in `errors`.
std::optional<std::size_t> BakeEverything(const fs::path& content, std::vector<engine::DataError>& errors) {
  const std::optional<game::ShadowSetup> setup = game::ShadowSetup::Load(KAGEE_SHADOW_SETUP, errors);
  if (!setup) return std::nullopt;
  const Recipes recipes = RecipeReader(KAGEE_RECIPES_DIR).Read(errors);
  if (!errors.empty()) return std::nullopt;
  FigureBaker(*setup, {content, KAGEE_SOUNDS_DIR, KAGEE_SHADOW_ANIMATIONS_DIR, {}}).Bake(recipes, errors);
  if (!errors.empty()) return std::nullopt;
  return recipes.figures.size();
}

void BM_BakeAllFigures(benchmark::State& state) {
  const bench::SilentLog silent;
  const TemporaryFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("cannot make a temporary folder to bake into");
    return;
  }
  std::size_t figures = 0;
  for (auto _ : state) {
    std::vector<engine::DataError> errors;
    const std::optional<std::size_t> baked = BakeEverything(folder.path() / "content", errors);
    if (!baked) {
      state.SkipWithError(fmt::format("the bake failed: {0}", engine::JoinErrors(errors)).c_str());
      return;
    }
    figures = *baked;
  }
  state.SetLabel(fmt::format("{0} figures; goal < 30 s on 2 cores", figures));
}
BENCHMARK(BM_BakeAllFigures)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace tools
