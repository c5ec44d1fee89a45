// RecipeReader: reads every recipe of a recipes folder (packs/*.json and
// figures/*.json, in subfolders too) and checks that they fit together: each
// figure names a pack and one of that pack's subjects, each subject has a
// figure, and names are unique. Every problem is recorded, named by the
// recipe file (relative to the folder) and the field, and reading goes on.
//
// Sections: files · packs · figures · fitting together.
#pragma once

#include <filesystem>
#include <vector>

#include "app/tools/figure_baker/figure_recipe.h"
#include "engine/data/data_error.h"

namespace tools {

struct Recipes {
  std::vector<PackRecipe> packs;      // in the order of their files' paths
  std::vector<FigureRecipe> figures;  // by name, so a subject's figures play in the order of their names
};

class RecipeReader {
 public:
  explicit RecipeReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Whatever could be read; usable only when no error was added.
  Recipes Read(std::vector<engine::DataError>& errors) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace tools
