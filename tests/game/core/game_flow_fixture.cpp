/*
 * Builds the content and scene that the game manager's tests play in. Packs go into `content`
 * before BuildScene, which hands the manager raw pointers to them while `content` keeps ownership.
 * The manager reads `shadow`, the same texture the paint helpers write, so repainting between
 * steps changes what its next measurement finds. The subscribed listeners log to `events` and,
 * apart from the init one, return timed routines that a test has to step through before the flow
 * moves on.
 */
#include "tests/game/core/game_flow_fixture.h"

#include "engine/time/time.h"

namespace game::testing {
namespace {

constexpr engine::Color32 kShadow{0, 0, 0, 255};
constexpr engine::Color32 kLight{255, 255, 255, 255};

std::shared_ptr<const engine::Texture2D> MakeTarget() {
  auto texture = std::make_shared<engine::Texture2D>("target", kLowRes, kLowRes);
  for (int y = 0; y < kLowRes; ++y)
    for (int x = 0; x < kLowRes; ++x) {
      // Columns and rows 2 to 5 are dark, 16 of the 64 pixels, stored row by row: (2, 2) lands at
      // index 18.
      const bool inBlock = x >= 2 && x < 6 && y >= 2 && y < 6;
      texture->pixels32()[static_cast<std::size_t>(y * kLowRes + x)] = inBlock ? kShadow : kLight;
    }
  return texture;
}

engine::Routine Take(float seconds) { co_await engine::WaitForSeconds(seconds); }

}  // namespace

ShadowPack& TestContent::AddPack(const std::string& id, int starsToUnlock) {
  auto pack = std::make_unique<ShadowPack>(id);
  pack->id = id;
  pack->packName = id;
  pack->starsToUnlock = starsToUnlock;
  // The vector owns the pack through a pointer, so the returned reference stays valid when later
  // packs make the vector grow.
  packs_.push_back(std::move(pack));
  return *packs_.back();
}

ShadowAnimal& TestContent::AddSubject(ShadowPack& pack, const std::string& name, int figureCount) {
  // One texture serves all subjects, so a single painted shadow matches whichever figure is
  // picked. PaintShadowMatchingTarget dereferences it and therefore needs a subject to have been
  // added first.
  if (!target) target = MakeTarget();
  auto animal = std::make_unique<ShadowAnimal>(name);
  animal->pack = &pack;
  animal->picture = std::make_shared<engine::Sprite>(name + "_sticker", target);
  for (int i = 0; i < figureCount; ++i) {
    auto figure = std::make_unique<ShadowFigure>(name + "_" + std::to_string(i));
    figure->animal = animal.get();
    figure->picture = animal->picture;
    figure->targetShadowTextureLowRes = target;
    animal->figures.push_back(figure.get());
    figures_.push_back(std::move(figure));
  }
  pack.animals.push_back(animal.get());
  animals_.push_back(std::move(animal));
  return *animals_.back();
}

std::vector<ShadowPack*> TestContent::packs() const {
  std::vector<ShadowPack*> all;
  for (const auto& p : packs_) all.push_back(p.get());
  return all;
}

void GameFlowTest::SetUp() {
  EngineTest::SetUp();
  PaintNoShadow();
}

void GameFlowTest::BuildScene(const std::function<void(GameManager&)>& configure) {
  LoadTestScene([&](engine::Scene&) {
    manager = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    manager->lowResRenderTexture = &shadow;
    manager->packs = content.packs();
    manager->progressUpdate = GameManager::ProgressUpdateMode::OnControllerRelease;
    manager->progressCalculation = GameManager::ProgressCalculation::ShadowFilling;
    // Runs after the defaults above so that a test can override them.
    if (configure) configure(*manager);
    engine::GameObject& bookObject = engine::GameObject::Create("Stickerbook");
    bookMenu = &bookObject.AddComponent<SlidingMenu>();  // the book sits on its panel, as in the game
    book = &bookObject.AddComponent<Stickerbook>();
    controls = &engine::GameObject::Create("Controls").AddComponent<FakeControls>();
    finishScreen = &engine::GameObject::Create("FinishScreen").AddComponent<FakeFinishScreen>();
  });
  // The listeners of the scene: hands that snap, a polaroid that shows the
  // star, a camera that pans to the next figure.
  manager->OnInitFigure.Subscribe([this](ShadowFigure* f) { events.push_back("init " + (f ? f->name() : "none")); });
  // The event is logged at the call itself, before the returned routine begins its wait, so tests
  // can tell when a phase starts from when it ends.
  manager->OnFigureFinished.Subscribe([this](bool anim) {
    events.push_back(std::string("finished ") + (anim ? "with animation" : "without animation"));
    return Take(0.5f);
  });
  manager->OnAnimationFinished.Subscribe([this] {
    events.push_back("polaroid");
    return Take(1.0f);
  });
  manager->OnGameRestart.Subscribe([this] {
    events.push_back("restart");
    return Take(0.3f);
  });
}

void GameFlowTest::PaintShadowMatchingTarget() { shadow.target().pixels32() = content.target->pixels32(); }

void GameFlowTest::PaintNoShadow() {
  for (auto& p : shadow.target().pixels32()) p = kLight;
}

void GameFlowTest::PlayUntilInGame() {
  // The 600-frame cap turns a figure stuck in priming into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 600 && manager->currentState != GameManager::State::InGame; ++frame) Step();
  ASSERT_EQ(manager->currentState, GameManager::State::InGame) << "the figure never finished its initialisation";
}

}  // namespace game::testing
