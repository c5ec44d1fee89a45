/*
 * Keeps one shared list of reset functions, each held once however often it is registered, and
 * calls them in registration order.
 */
#include "engine/core/static_reset.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<StaticReset::ResetFunction>& resets() {
  static std::vector<StaticReset::ResetFunction> all;
  return all;
}

}  // namespace

void StaticReset::Register(ResetFunction reset) {
  auto& all = resets();
  if (std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
}

void StaticReset::RunAll() {
  // Copied, so a reset that registers another cannot invalidate the loop.
  const std::vector<ResetFunction> all = resets();
  for (ResetFunction reset : all) reset();
}

}  // namespace engine
