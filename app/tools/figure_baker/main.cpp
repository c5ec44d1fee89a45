// kagee_figure_baker: bakes the figure recipes into the content the game
// loads (assets/recipes/README.md tells how to write a recipe). The build
// runs it; any problem with a recipe fails the build with one line per
// problem, naming the recipe file and the field.
//
//   kagee_figure_baker --recipes DIR --shadow-setup FILE --sounds DIR --animations DIR --out DIR [--previews DIR]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "app/tools/figure_baker/figure_baker.h"
#include "app/tools/figure_baker/engine_log_watch.h"
#include "app/tools/figure_baker/recipe_reader.h"
#include "game/shadow/shadow_setup.h"

namespace {

struct Options {
  std::filesystem::path recipes;
  std::filesystem::path shadowSetup;
  std::filesystem::path sounds;
  std::filesystem::path animations;
  std::filesystem::path out;
  std::filesystem::path previews;
};

// Every problem on a line of its own, its file found from `folder` (a path
// that is absolute already stays as it is), so it can be opened from the
// build's output.
int Fail(const std::filesystem::path& folder, const std::vector<engine::DataError>& errors, std::string_view outcome) {
  for (engine::DataError error : errors) {
    error.file = (folder / error.file).generic_string();
    fmt::print(stderr, "{0}\n", error.ToString());
  }
  fmt::print(stderr, "kagee_figure_baker: {0} problem{1}; {2}\n", errors.size(), errors.size() == 1 ? "" : "s",
             outcome);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes the figure recipes into the game's content"};
  Options options;
  app.add_option("--recipes", options.recipes, "The recipes folder (packs/ and figures/)")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--shadow-setup", options.shadowSetup, "The shadow set-up the game scene uses")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--sounds", options.sounds, "The folder of generated sounds")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--animations", options.animations, "The folder of the figures' shadow animations")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out, "The content folder to write")->required();
  app.add_option("--previews", options.previews, "A folder for pictures of each figure's start over its target");
  CLI11_PARSE(app, argc, argv);

  const tools::EngineLogWatch engineLog("kagee_figure_baker");
  std::vector<engine::DataError> errors;
  const std::optional<game::ShadowSetup> setup = game::ShadowSetup::Load(options.shadowSetup, errors);
  if (!setup) return Fail(std::filesystem::current_path(), errors, "nothing baked");

  const tools::Recipes recipes = tools::RecipeReader(options.recipes).Read(errors);
  if (!errors.empty()) return Fail(options.recipes, errors, "nothing baked");

  const tools::FigureBaker baker(*setup, {options.out, options.sounds, options.animations, options.previews});
  baker.Bake(recipes, errors);
  if (!errors.empty()) return Fail(options.recipes, errors, "the content is incomplete");
  if (engineLog.errors() > 0) {
    fmt::print(stderr,
               "kagee_figure_baker: the engine reported {0} error{1} while baking; the content is not to be trusted\n",
               engineLog.errors(), engineLog.errors() == 1 ? "" : "s");
    return 1;
  }
  fmt::print("kagee_figure_baker: {0} figures in {1} packs baked into {2}\n", recipes.figures.size(),
             recipes.packs.size(), options.out.string());
  return 0;
}
