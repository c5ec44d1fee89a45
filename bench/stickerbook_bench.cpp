// The sticker book over the whole scene "Game" (bench/primed_game.h): its
// panel open on the pack pages, and the making of those pages.
//
// Goals (median, Release), printed beside each figure:
//   a headless frame with the book open, on a page of each pack in turn  ≤ 1 ms
//   building the pages of every pack                                     ≤ 5 ms
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/primed_game.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/interface_building.h"
#include "game/scenes/stickerbook_pages.h"
#include "game/stickerbook/stickerbook.h"

namespace game::scenes {
namespace {

using bench::kFrameTime;
using bench::PrimedGame;

// Long enough for the panel to slide in and the first page to settle.
constexpr double kOpenSeconds = 1.5;
// Where the book's panel holds its pages, in canvas units.
constexpr engine::Vector2 kPagesArea{500.0f, 760.0f};

// Every frame shows the next pack's page, turned to at once.
void BM_StickerbookFrame_OpenOnEachPage(benchmark::State& state) {
  const PrimedGame game;
  Stickerbook* book = Stickerbook::instance();
  if (book == nullptr) throw std::runtime_error("the game scene has no sticker book");
  book->Open();
  bench::Step(kOpenSeconds);
  engine::ScrollRect* pages = engine::FindObjectOfType<engine::ScrollRect>();
  if (pages == nullptr || pages->pageCount() == 0 || !pages->isActiveAndEnabled())
    throw std::runtime_error("the open book shows no page");
  int page = 0;
  for (auto _ : state) {
    page = (page + 1) % pages->pageCount();
    pages->GoToPage(page, false);
    engine::Runtime::Step(kFrameTime);
  }
  state.SetLabel("goal <= 1000 us");
}
BENCHMARK(BM_StickerbookFrame_OpenOnEachPage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each round builds the pages into an area of their own, then puts them
// away (untimed) at the end of a frame.
void BM_StickerbookPages_Build(benchmark::State& state) {
  const PrimedGame game;
  engine::GameObject& canvas = engine::GameObject::Create("Pages Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (auto _ : state) {
    engine::GameObject& area = CreateElement("Pages Area", canvas.transform());
    PinTo(area, engine::Vector2(0.5f), engine::Vector2(0.0f), kPagesArea);
    BuildStickerbookPages(area.transform(), game.assets());
    state.PauseTiming();
    engine::Destroy(area);
    engine::Runtime::Step(kFrameTime);
    state.ResumeTiming();
  }
  state.SetLabel("goal <= 5000 us");
}
BENCHMARK(BM_StickerbookPages_Build)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace game::scenes
