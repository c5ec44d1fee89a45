// FigureBaker: bakes the recipes into the content the game loads. For each
// figure it poses the game's hands (BakingStage), renders the target
// silhouette at the target pictures' size and at low resolution, checks that
// the start differs from the target as the game's comparer sees it and that
// no controllable finger can be left at its start, bakes the one-by-one steps
// (one per controllable finger, each with its silhouette: the fingers of the
// steps so far on target, the rest at their start), and writes the figure; for
// each subject the sticker and outline from its last figure's silhouette and
// its sound; for each pack its icon (its first subject's silhouette in the
// pack's colour), its wall picture (BackgroundPainter) and the pack. The
// shadow animations' folder is copied whole, and each figure names the one
// its recipe gives.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/tools/figure_baker/content_writer.h"
#include "app/tools/figure_baker/recipe_reader.h"
#include "engine/graphics/texture2d.h"
#include "engine/data/data_error.h"
#include "game/shadow/shadow_setup.h"

namespace tools {

class BakingStage;

class FigureBaker {
 public:
  static constexpr int kStickerSize = 256;
  static constexpr int kIconSize = 128;
  static constexpr float kOutlineWidth = 3.0f;

  struct Folders {
    std::filesystem::path content;  // written
    std::filesystem::path sounds;   // the generated sounds, read
    std::filesystem::path animations;  // the shadow animations, copied whole
    // For authors: where to put a picture of each figure's start over its
    // target; empty for none.
    std::filesystem::path previews;
  };

  FigureBaker(game::ShadowSetup setup, Folders folders) : setup_(setup), folders_(std::move(folders)) {}

  // Every problem goes to `errors`, named by the recipe or file at fault;
  // the content is complete only when none was added.
  void Bake(const Recipes& recipes, std::vector<engine::DataError>& errors) const;

 private:
  // The wall-sized silhouette of the figure's target pose, or nothing when it
  // cannot be baked.
  std::optional<engine::Texture2D> BakeFigure(const FigureRecipe& recipe, BakingStage& stage, ContentWriter& writer,
                                              std::vector<engine::DataError>& errors) const;
  // False, with a problem for each, when some controllable finger left at its
  // start still lets the figure be solved by the shadow: its shadow hardly
  // shows to the comparer. `target` is the low-resolution target and
  // `startDifference` the comparer's reading of the start.
  bool EveryFingerShows(const FigureRecipe& recipe, const game::FigureSetting& setting, BakingStage& stage,
                        const engine::Texture2D& target, float startDifference,
                        std::vector<engine::DataError>& errors) const;
  // Writes the silhouettes of every step but the last, whose silhouette is
  // the figure's.
  std::vector<BakedStep> BakeSteps(const FigureRecipe& recipe, const game::FigureSetting& setting,
                                   BakingStage& stage, ContentWriter& writer) const;
  void WritePreview(const std::string& figure, const engine::Texture2D& target, const engine::Texture2D& start,
                    std::vector<engine::DataError>& errors) const;

  game::ShadowSetup setup_;
  Folders folders_;
};

}  // namespace tools
