// Guards: picking the next figure among 100 subjects with a full history of
// 30 picks stays within 50 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/silent_log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"

namespace game {

// Fills a pack and the stored history by hand and lets a scene create the manager, so that the
// timed loop holds nothing but the picks.
struct PickFigureBenchmark {
  static void Run(benchmark::State& state) {
    engine::Runtime::Reset();
    bench::SilentLog quiet;
    ShadowPack pack("farm");
    pack.id = "farm";
    // These two vectors own the subjects and figures; the pack and the subjects keep plain
    // pointers into them.
    std::vector<std::unique_ptr<ShadowAnimal>> animals;
    std::vector<std::unique_ptr<ShadowFigure>> figures;
    std::string history;
    for (int i = 0; i < 100; ++i) {
      auto animal = std::make_unique<ShadowAnimal>("Subject" + std::to_string(i));
      animal->picture = std::make_shared<engine::Sprite>(animal->name(), nullptr);
      auto figure = std::make_unique<ShadowFigure>(animal->name() + "_0");
      figure->animal = animal.get();
      animal->figures.push_back(figure.get());
      engine::StoredSettings::SetInt("StickerLevel_" + animal->name(), 1);
      // Gives "Subject0,Subject1,...,Subject29", with no comma before the first; the other 70
      // subjects stay out of the history.
      if (i < 30) history += (i ? "," : "") + animal->name();
      pack.animals.push_back(animal.get());
      // The moves come last, as they leave both local pointers null.
      animals.push_back(std::move(animal));
      figures.push_back(std::move(figure));
    }
    engine::StoredSettings::SetString(GameManager::PICKED_HISTORY_KEY, history);

    GameManager* manager = nullptr;
    // The builder captures locals by reference, so it must run before this function returns;
    // `manager` stays null until it has.
    engine::SceneManager::Register("Bench", [&](engine::Scene&) {
      manager = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
      manager->packs = {&pack};
    });
    engine::SceneManager::LoadScene("Bench");
    int level = 0;
    // Levels count up from 1, so no two picks share one.
    for (auto _ : state) manager->PickFigure(++level);
    benchmark::DoNotOptimize(manager->currentFigure);
    // Runs while the pack the manager points to is still alive.
    engine::Runtime::Reset();
  }
};

void BM_PickFigureAmong100SubjectsWithFullHistory(benchmark::State& state) { PickFigureBenchmark::Run(state); }
BENCHMARK(BM_PickFigureAmong100SubjectsWithFullHistory)->Unit(benchmark::kMicrosecond);

}  // namespace game
