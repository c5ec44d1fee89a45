#include "app/tools/figure_baker/figure_baker.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "app/tools/figure_baker/baking_stage.h"
#include "app/tools/figure_baker/content_writer.h"
#include "app/tools/figure_baker/png_writer.h"
#include "app/tools/figure_baker/silhouette.h"
#include "app/tools/figure_baker/sticker_painter.h"
#include "game/core/game_manager.h"
#include "game/shadow/render_texture_comparer.h"

namespace tools {

namespace {

// The ink of the outline drawings: a deep plum, softer than black on paper.
constexpr engine::Color kOutlineInk{0.17f, 0.13f, 0.22f, 1.0f};
// The preview's colours: where only the target, only the start, or both throw shadow.
constexpr engine::Color kTargetOnly{0.2f, 0.4f, 0.9f, 1.0f};
constexpr engine::Color kStartOnly{1.0f, 0.7f, 0.4f, 1.0f};
constexpr engine::Color kBoth{0.1f, 0.1f, 0.1f, 1.0f};
// The finger IK meets a goal it can reach up to float rounding, and every
// posed tip is one it can reach.
constexpr float kLargestIkMiss = 1e-4f;

// The start's shadow over the target's: what the player has to change.
engine::Texture2D PaintPreview(const Silhouette& target, const Silhouette& start, std::string name) {
  engine::Texture2D preview(std::move(name), target.width(), target.height());
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      const float inTarget = target.CoverageAt(x, y);
      const float inStart = start.CoverageAt(x, y);
      const engine::Color ink = kBoth * std::min(inTarget, inStart) + kTargetOnly * std::max(0.0f, inTarget - inStart) +
                                kStartOnly * std::max(0.0f, inStart - inTarget);
      const float covered = std::max(inTarget, inStart);
      preview.SetPixel(x, y, engine::Color::Lerp(engine::Color::white, ink / std::max(covered, 1e-6f), covered));
    }
  }
  return preview;
}

}  // namespace

void FigureBaker::Bake(const Recipes& recipes, std::vector<engine::DataError>& errors) const {
  ContentWriter writer(folders_.content, errors);
  writer.Prepare();
  if (!folders_.previews.empty()) std::filesystem::create_directories(folders_.previews);

  // Each subject's figures in play order, and the silhouette of the last one.
  std::map<std::string, std::vector<std::string>> figuresOf;
  std::map<std::string, engine::Texture2D> silhouetteOf;
  std::set<std::string> copiedSounds;
  for (const FigureRecipe& recipe : recipes.figures) {
    if (copiedSounds.insert(recipe.sound).second) {
      const std::filesystem::path sound = folders_.sounds / (recipe.sound + ".wav");
      if (std::filesystem::is_regular_file(sound)) {
        writer.CopySound(sound, recipe.sound);
      } else {
        errors.push_back(engine::DataError{
            recipe.file, "sound",
            fmt::format("expected the name of a generated sound, found \"{0}\": there is no {1}", recipe.sound,
                        sound.string())});
      }
    }
    // A fresh stage for each figure: no bake may depend on the figure before.
    BakingStage stage(setup_);
    std::optional<engine::Texture2D> silhouette = BakeFigure(recipe, stage, writer, errors);
    if (!silhouette) continue;
    figuresOf[recipe.subject].push_back(recipe.name);
    silhouetteOf.insert_or_assign(recipe.subject, std::move(*silhouette));
  }

  for (const PackRecipe& pack : recipes.packs) {
    for (std::size_t s = 0; s < pack.subjects.size(); ++s) {
      const SubjectRecipe& subject = pack.subjects[s];
      const auto baked = silhouetteOf.find(subject.name);
      if (baked == silhouetteOf.end()) continue;  // its figures' problems are reported
      const Silhouette silhouette(baked->second, setup_.shadowColor, setup_.lightColor);
      const StickerPainter sticker(silhouette, kStickerSize);
      writer.WriteImage(ContentPaths::Sticker(subject.name), sticker.PaintSticker(subject.name, subject.color));
      writer.WriteImage(ContentPaths::Outline(subject.name),
                        sticker.PaintOutline(subject.name + "_outline", kOutlineInk, kOutlineWidth));
      writer.WriteSubject(subject.name, figuresOf[subject.name]);
      if (s == 0) {
        const StickerPainter icon(silhouette, kIconSize);
        writer.WriteImage(ContentPaths::Icon(pack.name), icon.PaintSticker(pack.name, pack.packColor));
      }
    }
    writer.WritePack(pack);
  }
}

void FigureBaker::WritePreview(const std::string& figure, const engine::Texture2D& target,
                               const engine::Texture2D& start, std::vector<engine::DataError>& errors) const {
  const std::filesystem::path file = folders_.previews / (figure + ".png");
  const Silhouette targetShadow(target, setup_.shadowColor, setup_.lightColor);
  const Silhouette startShadow(start, setup_.shadowColor, setup_.lightColor);
  std::string error;
  if (!WritePng(PaintPreview(targetShadow, startShadow, figure), file, error))
    errors.push_back(engine::DataError{file.string(), "", "cannot write the preview: " + error});
}

std::optional<engine::Texture2D> FigureBaker::BakeFigure(const FigureRecipe& recipe, BakingStage& stage,
                                                         ContentWriter& writer,
                                                         std::vector<engine::DataError>& errors) const {
  const std::optional<game::FigureSetting> setting = stage.PoseFigure(recipe, errors);
  if (!setting) return std::nullopt;

  stage.Render(*setting, BakingStage::Pose::Target, true);
  // The IK reaches every posed tip, so the silhouette is the one a perfectly
  // placed hand throws; anything else is a fault of the rig or the baker.
  const float miss = stage.LargestMissOfTargetPose(*setting);
  if (miss > kLargestIkMiss) {
    errors.push_back(engine::DataError{
        recipe.file, "", fmt::format("the finger IK misses the target pose by {0:.2f} mm", miss * 1000.0f)});
    return std::nullopt;
  }
  const engine::Texture2D lowRes = stage.lowRes().contents();
  engine::Texture2D display = stage.display().contents();
  if (Silhouette(lowRes, setup_.shadowColor, setup_.lightColor).bounds().empty()) {
    errors.push_back(engine::DataError{recipe.file, "", "the target pose throws no shadow on the rendered wall"});
    return std::nullopt;
  }

  // The game primes its comparer on the start pose and waits while it reads
  // no difference: a start the comparer cannot tell from the target never plays.
  stage.Render(*setting, BakingStage::Pose::Start, !folders_.previews.empty());
  if (!folders_.previews.empty()) WritePreview(recipe.name, display, stage.display().contents(), errors);
  game::RenderTextureComparer comparer(&stage.lowRes(), &lowRes, game::GameManager::PIXEL_DIFFERENT_THRESHOLD);
  if (comparer.GetTextureDifference() <= 0.0f) {
    errors.push_back(engine::DataError{recipe.file, "",
                                       "expected a start pose whose shadow differs from the target's, found the same "
                                       "shadow: move the controllable fingers further"});
    return std::nullopt;
  }

  writer.WriteImage(ContentPaths::Shadow(recipe.name), display);
  writer.WriteImage(ContentPaths::LowResShadow(recipe.name), lowRes);
  writer.WriteFigure(recipe, *setting);
  return display;
}

}  // namespace tools
