// ContentWriter: writes the baked content into a content folder, in exactly
// the format assets/content/README.md gives: pack, subject and figure JSON,
// the PNG pictures, the subjects' sounds and the shadow animations. It owns
// only the folders it writes (packs, subjects, figures, shadows, stickers,
// icons, backgrounds, sounds, animations) and
// clears them first, so a recipe taken away leaves nothing behind.
//
// Numbers are written as the shortest decimals that read back as the very
// same floats, so a baked tip is the tip the rig gave.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/tools/figure_baker/figure_recipe.h"
#include "engine/graphics/texture2d.h"
#include "engine/data/data_error.h"
#include "game/content/figure_setting.h"

namespace tools {

// Where each baked file goes, relative to the content folder.
struct ContentPaths {
  static std::string Figure(const std::string& figure) { return "figures/" + figure + ".json"; }
  static std::string Shadow(const std::string& figure) { return "shadows/" + figure + ".png"; }
  static std::string LowResShadow(const std::string& figure) { return "shadows/" + figure + "_low.png"; }
  // One-by-one step `number` (from 1) of a figure.
  static std::string StepShadow(const std::string& figure, int number) {
    return "shadows/" + figure + "_step" + std::to_string(number) + ".png";
  }
  static std::string LowResStepShadow(const std::string& figure, int number) {
    return "shadows/" + figure + "_step" + std::to_string(number) + "_low.png";
  }
  static std::string Subject(const std::string& subject) { return "subjects/" + subject + ".json"; }
  static std::string Sticker(const std::string& subject) { return "stickers/" + subject + ".png"; }
  static std::string Outline(const std::string& subject) { return "stickers/" + subject + "_outline.png"; }
  static std::string Pack(const std::string& pack) { return "packs/" + pack + ".json"; }
  static std::string Icon(const std::string& pack) { return "icons/" + pack + ".png"; }
  static std::string Background(const std::string& pack) { return "backgrounds/" + pack + ".png"; }
  static std::string Sound(const std::string& sound) { return "sounds/" + sound + ".wav"; }
  // A file of the shadow animations' folder, relative to that folder.
  static std::string Animation(const std::string& file) { return "animations/" + file; }
};

// One step of a figure's one-by-one mode, as it is written.
struct BakedStep {
  game::HandSide hand = game::HandSide::Left;
  int finger = 0;
  engine::Vector3 targetPos{0.0f};  // hand-local
  std::string shadow;               // the silhouette shown, relative to the content folder
};

class ContentWriter {
 public:
  // Problems (a file that cannot be written) go to `errors`, named by the
  // file's full path.
  ContentWriter(std::filesystem::path root, std::vector<engine::DataError>& errors)
      : root_(std::filesystem::absolute(root)), errors_(errors) {}

  // Empties the folders the baker owns, creating them as needed.
  void Prepare();

  // The one-by-one mode starts both arms as the figure does.
  void WriteFigure(const FigureRecipe& recipe, const game::FigureSetting& setting,
                   const std::vector<BakedStep>& steps);
  void WriteSubject(const std::string& subject, const std::vector<std::string>& figures);
  void WritePack(const PackRecipe& pack);
  void WriteImage(const std::string& relative, const engine::Texture2D& image);
  // Copies `sound` (a WAV file) to where ContentPaths::Sound names it.
  void CopySound(const std::filesystem::path& sound, const std::string& name);
  // Copies the shadow animations' folder, with its subfolders, to "animations".
  void CopyAnimations(const std::filesystem::path& folder);

 private:
  void WriteText(const std::string& relative, const std::string& text);

  std::filesystem::path root_;
  std::vector<engine::DataError>& errors_;
};

}  // namespace tools
