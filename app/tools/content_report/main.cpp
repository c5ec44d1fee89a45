// kagee_content_report: the content's difficulty curve, for the people who
// write the figures. From the baked content and a run of the autoplay bot
// over all of it, it writes into the output folder a contact sheet of every
// figure in the order of play (contact_sheet.png) and a table of them
// (content_report.md and content_report.csv): the pack, subject, figure, the
// controllable fingers, how far each circle travels on the game's screen, and
// the bot's time. `make content-report` runs the bot and then this.
//
//   kagee_content_report --content DIR --shadow-setup FILE --autoplay-results FILE --font FILE --out DIR
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/autoplay_results.h"
#include "app/tools/content_report/circle_travel.h"
#include "app/tools/content_report/contact_sheet.h"
#include "app/tools/content_report/order_of_play.h"
#include "app/tools/content_report/report_tables.h"
#include "app/tools/figure_baker/baking_stage.h"
#include "app/tools/figure_baker/engine_log_watch.h"
#include "app/tools/figure_baker/png_writer.h"
#include "engine/camera/camera.h"
#include "engine/screen/screen.h"
#include "game/content/content_loader.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_pack.h"
#include "game/effects/finish_state_behaviours.h"
#include "game/hands/hands.h"
#include "game/shadow/shadow_setup.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path content;
  fs::path shadowSetup;
  fs::path results;
  fs::path font;
  fs::path out;
};

int Fail(const std::vector<engine::DataError>& errors) {
  for (const engine::DataError& error : errors) fmt::print(stderr, "{0}\n", error.ToString());
  fmt::print(stderr, "kagee_content_report: {0} problem{1}; no report written\n", errors.size(),
             errors.size() == 1 ? "" : "s");
  return 1;
}

bool WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::trunc);
  out << text;
  if (out.flush()) return true;
  fmt::print(stderr, "kagee_content_report: cannot write {0}\n", file.string());
  return false;
}

// A row of the table and a cell of the sheet for each figure: both
// silhouettes and the circles' travel, on a stage of its own.
struct Figures {
  std::vector<tools::ReportRow> rows;
  std::vector<tools::Silhouette> targets;
  std::vector<tools::Silhouette> starts;
};

Figures Measure(const std::vector<tools::PlayedFigure>& order, const game::ShadowSetup& setup) {
  Figures figures;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const tools::PlayedFigure& played = order[i];
    const game::FigureSetting& setting = played.figure->figureSetting;
    tools::BakingStage stage(setup);
    stage.Render(setting, tools::BakingStage::AllFingers(), tools::BakingStage::Picture::Target);
    figures.targets.emplace_back(stage.target().contents(), setup.shadowColor, setup.lightColor);
    stage.Render(setting, tools::BakingStage::NoFinger(), tools::BakingStage::Picture::Target);
    figures.starts.emplace_back(stage.target().contents(), setup.shadowColor, setup.lightColor);
    figures.rows.push_back(tools::ReportRow{
        static_cast<int>(i) + 1, played.pack->id, played.pack->packColor, played.figure->animal->id(),
        played.figure->name(),
        tools::MeasureCircleTravel(setting, *game::Hands::instance(), *engine::Camera::main()), played.result});
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the content's difficulty curve: a contact sheet and a table of every figure"};
  Options options;
  app.add_option("--content", options.content, "The baked content folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("--shadow-setup", options.shadowSetup, "The shadow set-up the content was baked with")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--autoplay-results", options.results, "The results the bot wrote (kagee --autoplay-results)")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--font", options.font, "The font of the sheet's labels")->required()->check(CLI::ExistingFile);
  app.add_option("--out", options.out, "The folder to write the report into")->required();
  CLI11_PARSE(app, argc, argv);

  const tools::EngineLogWatch engineLog("kagee_content_report");
  std::vector<engine::DataError> errors;
  const std::optional<game::ShadowSetup> setup = game::ShadowSetup::Load(options.shadowSetup, errors);
  if (!setup) return Fail(errors);
  game::RegisterFinishStateBehaviours();  // the shadow animations' states name them
  const game::ContentLibrary content =
      game::ContentLoader({setup->lowResWidth, setup->lowResHeight}).Load(options.content);
  if (!content.ok()) {
    fmt::print(stderr, "{0}kagee_content_report: the content in {1} does not load; no report written\n",
               content.report(), options.content.string());
    return 1;
  }
  const auto results = app::ReadAutoplayResults(options.results, errors);
  if (!errors.empty()) return Fail(errors);
  const std::vector<tools::PlayedFigure> order = tools::OrderOfPlay(content.packs(), results, options.results.string(), errors);
  if (!errors.empty()) return Fail(errors);

  std::string error;
  const std::optional<engine::FontAtlas> font = engine::FontAtlas::Load(options.font, error);
  if (!font) {
    fmt::print(stderr, "kagee_content_report: {0}\n", error);
    return 1;
  }

  const Figures figures = Measure(order, *setup);
  std::vector<tools::ContactSheet::Cell> cells;
  for (std::size_t i = 0; i < figures.rows.size(); ++i)
    cells.push_back({&figures.rows[i], figures.targets[i], figures.starts[i]});

  fs::create_directories(options.out);
  const fs::path sheet = options.out / "contact_sheet.png";
  if (!tools::WritePng(tools::ContactSheet(*font).Paint(cells), sheet, error)) {
    fmt::print(stderr, "kagee_content_report: cannot write {0}: {1}\n", sheet.string(), error);
    return 1;
  }
  const tools::ScreenSize screen{engine::Screen::width(), engine::Screen::height()};
  const int packs = static_cast<int>(content.packs().size());
  if (!WriteText(options.out / "content_report.md", tools::MarkdownReport(figures.rows, screen, packs)) ||
      !WriteText(options.out / "content_report.csv", tools::CsvReport(figures.rows)))
    return 1;
  int unsolved = 0;
  int unplayed = 0;
  for (const tools::ReportRow& row : figures.rows) {
    unsolved += row.result && !row.result->solved ? 1 : 0;
    unplayed += row.result ? 0 : 1;
  }
  fmt::print("kagee_content_report: {0} figures ({1} not solved by the bot, {2} not played), reported in {3}\n",
             figures.rows.size(), unsolved, unplayed, options.out.string());
  return 0;
}
