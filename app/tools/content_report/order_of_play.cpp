/*
 * Merges the bot's run with the full list of figures. InSelectionOrder lists them all without
 * results; OrderOfPlay then moves each one the bot played out of that list, in the order of the
 * results, and appends what is left. A result that matches no figure adds an error and no entry.
 */
#include "app/tools/content_report/order_of_play.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"

namespace tools {

namespace {

// As the selection offers them, round by round: every subject's first
// figure, then every subject's second, and so on.
std::vector<PlayedFigure> InSelectionOrder(std::vector<game::ShadowPack*> packs) {
  // Stable, so packs that need the same stars keep their given order. The vector is a copy, and
  // the caller's order is untouched.
  std::stable_sort(packs.begin(), packs.end(), [](const game::ShadowPack* a, const game::ShadowPack* b) {
    return a->starsToUnlock < b->starsToUnlock;
  });
  // The longest subject sets the number of rounds, and shorter ones drop out early: subjects with
  // 2 and 1 figures give A1, B1, A2.
  std::size_t rounds = 0;
  for (const game::ShadowPack* pack : packs)
    for (const game::ShadowAnimal* subject : pack->animals) rounds = std::max(rounds, subject->figures.size());
  std::vector<PlayedFigure> figures;
  for (std::size_t round = 0; round < rounds; ++round)
    for (const game::ShadowPack* pack : packs)
      for (const game::ShadowAnimal* subject : pack->animals)
        if (round < subject->figures.size()) figures.push_back({subject->figures[round], pack, std::nullopt});
  return figures;
}

}  // namespace

std::vector<PlayedFigure> OrderOfPlay(const std::vector<game::ShadowPack*>& packs,
                                      const std::vector<game::scenes::AutoplayBot::FigureResult>& results,
                                      const std::string& resultsFile, std::vector<engine::DataError>& errors) {
  std::vector<PlayedFigure> unplayed = InSelectionOrder(packs);
  std::vector<PlayedFigure> order;
  std::set<std::string> played;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const auto& result = results[i];
    // The name is recorded before the lookup, so an unknown figure that recurs is reported once.
    if (!played.insert(result.figure).second) continue;  // played again: its place is its first play
    const auto figure = std::find_if(unplayed.begin(), unplayed.end(),
                                     [&](const PlayedFigure& f) { return f.figure->name() == result.figure; });
    if (figure == unplayed.end()) {
      errors.push_back(engine::DataError{
          resultsFile, fmt::format("line {0}", i + 1),
          fmt::format("expected a figure of the content, found \"{0}\": the results are of other content",
                      result.figure)});
      continue;
    }
    // Copied out before the erase, which invalidates the iterator.
    order.push_back({figure->figure, figure->pack, result});
    unplayed.erase(figure);
  }
  order.insert(order.end(), unplayed.begin(), unplayed.end());
  return order;
}

}  // namespace tools
