#include "app/tools/figure_baker/figure_baker.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "app/tools/figure_baker/background_painter.h"
#include "app/tools/figure_baker/baking_stage.h"
#include "app/tools/figure_baker/png_writer.h"
#include "app/tools/figure_baker/silhouette.h"
#include "app/tools/figure_baker/sticker_painter.h"
#include "game/content/shadow_figure.h"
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
  writer.CopyAnimations(folders_.animations);
  for (const FigureRecipe& recipe : recipes.figures) {
    // The game's content loader checks that the animation plays.
    if (!recipe.animation.empty() && !std::filesystem::is_regular_file(folders_.animations / recipe.animation)) {
      errors.push_back(engine::DataError{
          recipe.file, "animation",
          fmt::format("expected a controller file of the shadow animations, found \"{0}\": there is no {1}",
                      recipe.animation, (folders_.animations / recipe.animation).string())});
    }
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

  for (std::size_t p = 0; p < recipes.packs.size(); ++p) {
    const PackRecipe& pack = recipes.packs[p];
    writer.WriteImage(ContentPaths::Background(pack.name),
                      BackgroundPainter::Paint(pack.name + "_background", pack.packColor, BackgroundPainter::MotifOf(p)));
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

  stage.Render(*setting, BakingStage::AllFingers(), BakingStage::Picture::Target);
  // The IK reaches every posed tip, so the silhouette is the one a perfectly
  // placed hand throws; anything else is a fault of the rig or the baker.
  const float miss = stage.LargestMissOfTargetPose(*setting);
  if (miss > kLargestIkMiss) {
    errors.push_back(engine::DataError{
        recipe.file, "", fmt::format("the finger IK misses the target pose by {0:.2f} mm", miss * 1000.0f)});
    return std::nullopt;
  }
  const engine::Texture2D lowRes = stage.lowRes().contents();
  const engine::Texture2D target = stage.target().contents();
  if (Silhouette(lowRes, setup_.shadowColor, setup_.lightColor).bounds().empty()) {
    errors.push_back(engine::DataError{recipe.file, "", "the target pose throws no shadow on the rendered wall"});
    return std::nullopt;
  }
  // The sticker and the preview are drawn from the detailed wall-sized render.
  stage.Render(*setting, BakingStage::AllFingers(), BakingStage::Picture::Wall);
  engine::Texture2D wall = stage.wall().contents();

  // The game primes its comparer on the start pose and waits while it reads
  // no difference: a start the comparer cannot tell from the target never plays.
  const bool previews = !folders_.previews.empty();
  stage.Render(*setting, BakingStage::NoFinger(),
               previews ? BakingStage::Picture::Wall : BakingStage::Picture::None);
  if (previews) WritePreview(recipe.name, wall, stage.wall().contents(), errors);
  game::RenderTextureComparer comparer(&stage.lowRes(), &lowRes, game::GameManager::PIXEL_DIFFERENT_THRESHOLD);
  const float startDifference = comparer.GetTextureDifference();
  if (startDifference <= 0.0f) {
    errors.push_back(engine::DataError{recipe.file, "",
                                       "expected a start pose whose shadow differs from the target's, found the same "
                                       "shadow: move the controllable fingers further"});
    return std::nullopt;
  }
  if (!EveryFingerShows(recipe, *setting, stage, lowRes, startDifference, errors)) return std::nullopt;

  const std::vector<BakedStep> steps = BakeSteps(recipe, *setting, stage, writer);
  writer.WriteImage(ContentPaths::Shadow(recipe.name), target);
  writer.WriteImage(ContentPaths::LowResShadow(recipe.name), lowRes);
  writer.WriteFigure(recipe, *setting, steps);
  return wall;
}

bool FigureBaker::EveryFingerShows(const FigureRecipe& recipe, const game::FigureSetting& setting, BakingStage& stage,
                                   const engine::Texture2D& target, float startDifference,
                                   std::vector<engine::DataError>& errors) const {
  const float solvedAt = recipe.shadowFillTargetMatchingRate.value_or(game::ShadowFigure::DEFAULT_TARGET_MATCHING_RATE);
  // A finger's share of the start's difference is what the match rate loses
  // while it stays at its start. Twice the rate's slack means that a finger
  // placed no better than halfway still leaves the figure unsolved.
  const float leastShare = 2.0f * (1.0f - solvedAt);
  game::RenderTextureComparer comparer(&stage.lowRes(), &target, game::GameManager::PIXEL_DIFFERENT_THRESHOLD);
  bool shows = true;
  for (const StepFinger& finger : recipe.steps) {
    FingersOnTarget others = BakingStage::AllFingers();
    others[static_cast<std::size_t>(finger.hand)].reset(static_cast<std::size_t>(finger.finger));
    stage.Render(setting, others, BakingStage::Picture::None);
    const float share = comparer.GetTextureDifference() / startDifference;
    if (share >= leastShare) continue;
    shows = false;
    errors.push_back(engine::DataError{
        recipe.file,
        fmt::format("{0}.fingers.{1}", recipe.hand(finger.hand).field,
                    kFingerKeys[static_cast<std::size_t>(finger.finger)]),
        fmt::format("expected a finger whose move makes at least {0:.2f}% of the shadow's difference (twice what "
                    "the figure's rate of {1} forgives), found {2:.2f}%: a sloppy placement of it would pass; give "
                    "it a longer move, or one its shadow is not hidden by the rest",
                    leastShare * 100.0f, solvedAt, share * 100.0f)});
  }
  return shows;
}

std::vector<BakedStep> FigureBaker::BakeSteps(const FigureRecipe& recipe, const game::FigureSetting& setting,
                                              BakingStage& stage, ContentWriter& writer) const {
  const std::vector<StepFinger>& order = recipe.steps;
  std::vector<BakedStep> steps;
  FingersOnTarget onTarget = BakingStage::NoFinger();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const StepFinger& finger = order[i];
    onTarget[static_cast<std::size_t>(finger.hand)].set(static_cast<std::size_t>(finger.finger));
    const game::HandPose& pose = setting.GetArmSetting(finger.hand).targetPose;
    BakedStep step{finger.hand, finger.finger, pose.GetTarget(finger.finger), ContentPaths::Shadow(recipe.name)};
    // With every controllable finger on target the step's silhouette is the
    // figure's own: the game loads one picture for both.
    if (i + 1 < order.size()) {
      const int number = static_cast<int>(i) + 1;
      stage.Render(setting, onTarget, BakingStage::Picture::Target);
      step.shadow = ContentPaths::StepShadow(recipe.name, number);
      writer.WriteImage(step.shadow, stage.target().contents());
      writer.WriteImage(ContentPaths::LowResStepShadow(recipe.name, number), stage.lowRes().contents());
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace tools
