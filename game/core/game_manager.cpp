/*
 * Carries the player from one shadow figure to the next: it picks a figure, starts it, measures
 * how close the hands are to it and, after a good enough release, runs the finish, reward and
 * restart steps. Those steps form a chain of asynchronous raises, each continuing in the callback
 * of the raise before it, so it waits for that event's listeners to end. The steps share
 * currentFigure, which picking sets and starting and measuring read. currentState gates the check
 * made on a release, and initialDifference, taken anew at each start, is what progress is measured
 * against. The stored level number also seeds the random pick.
 */
#include "game/core/game_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/static_reset.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/settings/stored_settings.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/controls/ui_manager.h"
#include "game/core/async_event_extensions.h"
#include "game/core/random_exhaust.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"
#include "game/screens/finish_screen.h"
#include "game/shadow/render_texture_comparer.h"
#include "game/stickerbook/stickerbook.h"
#include "game/stickerbook/stickerbook_pack.h"

namespace game {
namespace {

// Seconds given to bringing in a new figure; a reset gets the shorter time below. With
// kSettleAfterInit added, InitFigure_CR waits 1.3 s or 0.6 s before it measures.
constexpr float kInitDuration = 1.2f;
constexpr float kResetInitDuration = 0.5f;
// The hands come to rest a little after the initialisation's tweens end.
constexpr float kSettleAfterInit = 0.1f;
// A release is evaluated once the circle and fingers have had this many frames to settle.
constexpr int kReleaseCheckFrames = 3;

}  // namespace

// ============================================================================
// Settings and state
// ============================================================================

void GameManager::ResetStatics() {
  renderTextureComparer.reset();
  initDuration = 1.0f;
  ShadowEditMode = false;
}

// The lowest int marks the level as not yet read; currentLevel() loads the stored one on first
// use.
GameManager::GameManager() : _currentLevel(std::numeric_limits<int>::min()) {}

GameManager::~GameManager() {
  // The static events outlive any one manager: a manager that is gone must
  // not be called by them.
  if (staticSubscriptions_.size() == 2) {
    // The indexes follow the order in which Awake fills the list, so the two places must change
    // together. Before Awake has run the list is empty and nothing is unsubscribed.
    StickerbookPack::OnPackSelected.Unsubscribe(staticSubscriptions_[0]);
    HandCharacter::OnFingerSnap.Unsubscribe(staticSubscriptions_[1]);
  }
}

int GameManager::currentLevel() {
  // Any negative value counts as not loaded. A player with nothing stored starts at level 0.
  if (_currentLevel < 0) _currentLevel = engine::StoredSettings::GetInt(CURRENT_LEVEL_KEY, 0);
  return _currentLevel;
}

void GameManager::currentLevel(int value) {
  _currentLevel = value;
  engine::StoredSettings::SetInt(CURRENT_LEVEL_KEY, value);
}

// Flattens packs, subjects and figures into one list on the first call and keeps it. A change to
// packs after that call does not show up here.
const std::vector<ShadowFigure*>& GameManager::figures() {
  if (!figuresReady_) {
    for (const ShadowPack* pack : packs)
      for (const ShadowAnimal* animal : pack->animals)
        _figures.insert(_figures.end(), animal->figures.begin(), animal->figures.end());
    figuresReady_ = true;
  }
  return _figures;
}

std::vector<std::shared_ptr<const engine::Sprite>> GameManager::GetAllStickers() {
  std::vector<std::shared_ptr<const engine::Sprite>> stickers;
  for (const ShadowFigure* figure : figures()) {
    if (!figure->picture) continue;
    // Pictures count as the same when their names match, even if they are different sprite
    // objects; the first one met is kept.
    const bool known = std::any_of(stickers.begin(), stickers.end(),
                                   [&](const auto& s) { return s->name() == figure->picture->name(); });
    if (!known) stickers.push_back(figure->picture);
  }
  return stickers;
}

void GameManager::Awake() {
  engine::StaticReset::Register(&GameManager::ResetStatics);
  // The comparer is static, so a later manager's Awake replaces the one made here, and
  // ResetStatics drops it.
  renderTextureComparer = std::make_unique<RenderTextureComparer>(lowResRenderTexture, PIXEL_DIFFERENT_THRESHOLD);
  staticSubscriptions_ = {
      StickerbookPack::OnPackSelected.Subscribe([this](ShadowPack* pack) { ForcePlayLevel(pack); }),
      HandCharacter::OnFingerSnap.Subscribe([this] {
        // Snaps made after the bonus was forfeited don't count until a new figure starts.
        if (!perfectBonusForfeited_) ++perfectCount;
      }),
  };
}

void GameManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GameManager::StartRoutine() {
  if (UIManager* controls = UIManager::instance())
    controls->OnFingerMoveEnd.Subscribe([this](CircleController* circle) { OnFingerMoveEnd(circle); });
  co_await engine::NextFrame{};  // after every component's start: the sticker book has loaded its levels
  PickFigure(currentLevel());
  Init(false);
}

void GameManager::Update() {
  // This mode measures and reports on each frame; the check that finishes a figure belongs to the
  // release path in OnFingerMoveEnd_CR.
  if (progressUpdate == ProgressUpdateMode::OnEveryFrame) UpdateCurrentProgress();
}

// ============================================================================
// The road of one figure
// ============================================================================

void GameManager::Init(bool resettingFigure) { StartCoroutine(InitFigure_CR(resettingFigure)); }

engine::Routine GameManager::InitFigure_CR(bool resettingFigure) {
  // Set before OnInitFigure is raised, so that a listener reading it gets the duration of this
  // start and not of the last one.
  initDuration = resettingFigure ? kResetInitDuration : kInitDuration;
  if (!resettingFigure) {
    // A reset skips this block: the figure keeps the snapshot from its first start, and a
    // forfeited bonus stays forfeited through any number of resets.
    perfectCountAtFigureStart_ = perfectCount;
    perfectBonusForfeited_ = false;
  }
  OnInitFigure.Raise(currentFigure);
  co_await engine::WaitForSeconds(initDuration + kSettleAfterInit);
  // The condition does work each time it is polled: it sets the model again and measures again
  // until the difference is above zero. Without a figure the difference stays 0, so the wait goes
  // on and the state does not become InGame from here.
  co_await engine::WaitUntil([this] { return InitMatchinRateCalculator(); });
  UpdateCurrentProgress();
  currentState = State::InGame;
}

bool GameManager::InitMatchinRateCalculator() {
  if (currentFigure != nullptr && renderTextureComparer)
    renderTextureComparer->SetModel(currentFigure->targetShadowTextureLowRes.get());
  const float difference = GetCurrentDifference();
  // Overwritten on every poll, so the value that remains is the first positive one.
  // GetCurrentMatchingRate divides by it, which is why zero is not accepted as a start.
  initialDifference = difference;
  return difference > 0.0f;
}

void GameManager::OnFingerMoveEnd(CircleController*) {
  if (progressUpdate == ProgressUpdateMode::OnControllerRelease) StartCoroutine(OnFingerMoveEnd_CR());
}

engine::Routine GameManager::OnFingerMoveEnd_CR() {
  if (currentState != State::InGame) co_return;  // another release is being checked
  // Leaving InGame makes the guard above turn away other releases during the frames waited here,
  // so one check runs at a time.
  currentState = State::Transition;
  for (int frame = 0; frame < kReleaseCheckFrames; ++frame) co_await engine::NextFrame{};
  currentState = State::InGame;
  UpdateCurrentProgress();
  if (ShadowEditMode || currentFigure == nullptr) co_return;
  const UIManager* controls = UIManager::instance();
  // The state is tested again because UpdateCurrentProgress has just raised OnProgressChanged, and
  // a listener may have moved the game on. Requiring every visible circle to have been grabbed
  // keeps a figure from finishing on a pose the player has only partly worked on.
  if (currentProgress >= currentFigure->targetMatchingRate(progressCalculation) && currentState == State::InGame &&
      controls != nullptr && controls->AllControllersHaveBeenMoved())
    FigureFinished();
}

void GameManager::FigureFinished() {
  currentState = State::Transition;
  if (OnFigureFinished.empty()) return;
  // A sublevel other than 0 goes straight to the next start, with no zoom out, reward or new pick;
  // currentFigure stays as it is.
  if (currentSubLevel != 0) {
    AsyncEventExtensions::Raise(OnFigureFinished, false, [this] { NextFigure(); });
    return;
  }
  const bool playShadowAnim = currentFigure != nullptr && !currentFigure->animationController.empty();
  AsyncEventExtensions::Raise(OnFigureFinished, playShadowAnim, [this] { FinalZoomOut(); });
}

void GameManager::ForfeitFigurePerfectBonus() {
  // Takes back what this figure earned: with 2 at its start and 4 now, the count returns to 2. The
  // minimum matters once ShowSuccessScreen has zeroed the count, since restoring the snapshot
  // would then bring paid bonuses back.
  perfectCount = std::min(perfectCount, perfectCountAtFigureStart_);
  perfectBonusForfeited_ = true;
}

void GameManager::FinalZoomOut() {
  if (!OnAnimationFinished.empty()) AsyncEventExtensions::Raise(OnAnimationFinished, [this] { ShowSuccessScreen(); });
}

int GameManager::RewardForCurrentFigure() const {
  // Without a subject there is no star level to look a price up by, so only the perfect bonus is
  // paid.
  if (currentFigure == nullptr || currentFigure->animal == nullptr) return PERFECT_REWARD * perfectCount;
  // A subject with every star already earned pays the highest price again
  // rather than reading past the table.
  const int level = std::clamp(currentFigure->animal->currentLevel(), 0, static_cast<int>(REWARD_PRICES.size()) - 1);
  return REWARD_PRICES[static_cast<std::size_t>(level)] + PERFECT_REWARD * perfectCount;
}

void GameManager::ShowSuccessScreen() {
  // Worked out before perfectCount is cleared below and passed on by value, so clearing the count
  // does not change what the screen is given. RestartGame waits for the callback handed to the
  // screen.
  const int reward = RewardForCurrentFigure();
  if (FinishScreen* screen = FinishScreen::instance()) screen->ShowScreen(reward, [this] { RestartGame(); });
  if (!OnShowSuccessScreen.empty()) AsyncEventExtensions::Raise(OnShowSuccessScreen, {});
  perfectCount = 0;
}

// The order matters: levelling up and confirming both read the figure just finished, and
// PickFigure then replaces currentFigure. The level goes up before the pick because it seeds the
// draw.
void GameManager::RestartGame() {
  engine::log::Info("RestartGame");
  if (Stickerbook* book = Stickerbook::instance(); book != nullptr && currentFigure != nullptr)
    book->LevelUp(currentFigure->picture);
  ConfirmFigurePick();
  currentLevel(currentLevel() + 1);
  PickFigure(currentLevel());
  if (!OnGameRestart.empty()) AsyncEventExtensions::Raise(OnGameRestart, [this] { NextFigure(); });
}

void GameManager::NextFigure() {
  engine::log::Info("NextFigure");
  Init(false);
}

void GameManager::ResetFigure() { Init(true); }

// ============================================================================
// Progress
// ============================================================================

float GameManager::GetCurrentDifference() {
  // Zero also stands for "nothing to measure": no figure, no comparer or no hands.
  // InitMatchinRateCalculator therefore keeps waiting in those cases.
  if (currentFigure == nullptr) return 0.0f;
  if (progressCalculation == ProgressCalculation::ShadowFilling)
    return renderTextureComparer ? renderTextureComparer->GetTextureDifference() : 0.0f;
  const Hands* hands = Hands::instance();
  return hands ? hands->GetTotalDifference(*currentFigure) : 0.0f;
}

float GameManager::GetCurrentMatchingRate() {
  if (currentFigure == nullptr) return 0.0f;
  const float difference = GetCurrentDifference();
  // Before the first priming there is no start difference to measure against.
  if (initialDifference <= 0.0f) return 0.0f;
  // Gives 1 for a perfect match and 0 for the starting pose. From a start of 0.4, a difference of
  // 0.1 gives 0.75, while 0.5 gives −0.25: the rate is not clamped, so moving further away than
  // the start makes it negative.
  return 1.0f - difference / initialDifference;
}

void GameManager::UpdateCurrentProgress() {
  if (currentFigure == nullptr) return;
  currentProgress = GetCurrentMatchingRate();
  OnProgressChanged.Raise(currentProgress);
}

// ============================================================================
// Figure selection
// ============================================================================

float GameManager::ValidationRateToNextStar(int level) {
  // Levels above 2 use the third entry, so the threshold loop in PickFigure can go on past the
  // table's length.
  return VALIDATION_RATE_TO_NEXT_STAR[static_cast<std::size_t>(std::clamp(level, 0, 2))];
}

std::vector<ShadowAnimal*> GameManager::EligibleSubjects() const {
  // Sorts a copy, leaving packs in its own order. Packs with equal starsToUnlock keep their
  // relative order, and the result decides which starless subject PickFigure takes first.
  std::vector<ShadowPack*> ordered = packs;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ShadowPack* a, const ShadowPack* b) { return a->starsToUnlock < b->starsToUnlock; });
  std::vector<ShadowAnimal*> eligible;
  for (const ShadowPack* pack : ordered)
    if (pack->IsUnlocked()) eligible.insert(eligible.end(), pack->animals.begin(), pack->animals.end());
  return eligible;
}

namespace {

// A null subject gets an empty id rather than being dereferenced.
std::string SubjectId(ShadowAnimal* const& animal) { return animal ? animal->id() : std::string(); }

// PickFigure and ConfirmFigurePick both build their picker here, so they use the same history key,
// length and exclusion settings. Different values in one of them would separate drawing from
// recording.
RandomExhaust<ShadowAnimal*> MakePicker(std::vector<ShadowAnimal*> candidates,
                                        std::optional<std::vector<ShadowAnimal*>> firstToPick) {
  return RandomExhaust<ShadowAnimal*>(std::move(candidates), ExclusionMode::FixedRandomizedElmts,
                                      GameManager::RANDOMIZED_ELEMENTS, GameManager::PICKED_HISTORY_KEY,
                                      GameManager::PICKED_HISTORY_LENGTH, std::move(firstToPick), &SubjectId);
}

}  // namespace

// Sets currentFigure for `level` without starting it; Init does that. When no subject is found,
// currentFigure keeps its previous value.
void GameManager::PickFigure(int level) {
  const std::vector<ShadowAnimal*> eligible = EligibleSubjects();
  std::string ids;
  for (std::size_t i = 0; i < eligible.size(); ++i) ids += (i ? "," : "") + eligible[i]->id();
  const Stickerbook* book = Stickerbook::instance();
  engine::log::Info("PickFigure with StarCount {1} among {0}", ids, book ? book->StarCount() : 0);
  if (eligible.empty()) {
    engine::log::Error("PickFigure: no pack is unlocked, there is nothing to play");
    return;
  }

  // Each subject's stars, read once: the threshold loop visits them often.
  std::vector<int> stars;
  stars.reserve(eligible.size());
  for (const ShadowAnimal* a : eligible) stars.push_back(a->currentLevel());

  // The star threshold: the highest level whose subjects may be picked again.
  int maxLevel = 0;
  for (;;) {
    // Counts the subjects already past maxLevel; when they reach the required share, the threshold
    // rises by one and the count is taken again. With 10 subjects and a rate of 0.5, five subjects
    // with one star raise it from 0 to 1; if none has two stars, the count is then 0 and the loop
    // stops.
    const auto above = std::count_if(stars.begin(), stars.end(), [&](int s) { return s > maxLevel; });
    const float rate = ValidationRateToNextStar(maxLevel);
    if (rate * static_cast<float>(eligible.size()) <= static_cast<float>(above)) {
      ++maxLevel;
    } else {
      break;
    }
  }

  ShadowAnimal* subject = nullptr;
  if (maxLevel == 0) {
    // maxLevel 0 means some subject has no star yet: the first of them.
    const auto first = std::find_if(stars.begin(), stars.end(), [](int s) { return s <= 0; });
    subject = eligible[static_cast<std::size_t>(first - stars.begin())];
  } else {
    // A subject whose every figure is finished comes back only once no open
    // subject has a figure left: past nine in ten subjects finished, the
    // threshold lets finished ones in, and the picker, keeping away from the
    // subjects met last, would otherwise hold the last pack's final figures
    // back behind a replay of every other subject.
    const auto finished = [&](std::size_t i) { return stars[i] >= static_cast<int>(eligible[i]->figures.size()); };
    // With 4 figures each, a subject at 4 stars is left out while another still stands at 2. Once
    // all are finished figuresLeft is false, and finished subjects within the threshold become
    // candidates again.
    bool figuresLeft = false;
    for (std::size_t i = 0; i < eligible.size(); ++i) figuresLeft = figuresLeft || !finished(i);
    std::vector<ShadowAnimal*> candidates;
    for (std::size_t i = 0; i < eligible.size(); ++i)
      if (stars[i] <= maxLevel && !(figuresLeft && finished(i))) candidates.push_back(eligible[i]);
    // Once the stored flag is positive, the forced first levels are no longer handed to the
    // picker.
    const bool usedPackButton = engine::StoredSettings::GetInt(HAS_FORCED_PACK_KEY, 0) > 0;
    engine::Random::InitState(level);  // the same level picks the same subject until it is claimed
    RandomExhaust<ShadowAnimal*> picker =
        MakePicker(std::move(candidates), usedPackButton ? std::nullopt : std::optional(forcedFirstLevels));
    subject = picker.Pick(false);
  }
  if (subject == nullptr) return;
  currentFigure = subject->GetCurrentFigure();
  engine::log::Info("Picked Figure: {0}", currentFigure ? currentFigure->name() : std::string("none"));
}

void GameManager::ConfirmFigurePick() {
  if (currentFigure == nullptr || currentFigure->animal == nullptr) return;
  // No candidates are needed, because this picker only adds to the picked list and draws nothing.
  // It must run while currentFigure is still the finished one.
  RandomExhaust<ShadowAnimal*> picker = MakePicker({}, std::nullopt);
  picker.AddToPickedList(currentFigure->animal);
}

void GameManager::ForcePlayLevel(ShadowPack* pack) {
  if (pack == nullptr || pack->animals.empty()) return;
  // Finds the fewest stars first, then takes the first subject in pack order that has them: for 2,
  // 1, 1 that is the second. The stored level is left alone, so a forced figure does not itself
  // advance it.
  int lowest = std::numeric_limits<int>::max();
  for (const ShadowAnimal* a : pack->animals) lowest = std::min(lowest, a->currentLevel());
  const auto subject = std::find_if(pack->animals.begin(), pack->animals.end(),
                                    [&](const ShadowAnimal* a) { return a->currentLevel() == lowest; });
  currentFigure = (*subject)->GetCurrentFigure();
  if (Stickerbook* book = Stickerbook::instance()) book->Close();
  Init(false);
}

// ============================================================================
// Debug
// ============================================================================

std::vector<ShadowFigure*> GameManager::Debug_AllFigures() {
  // A copy is sorted, so the cached list keeps its pack order.
  std::vector<ShadowFigure*> all = figures();
  std::stable_sort(all.begin(), all.end(), [](const ShadowFigure* a, const ShadowFigure* b) { return a->name() < b->name(); });
  return all;
}

void GameManager::Debug_SetFigure(ShadowFigure* figure) {
  currentFigure = figure;
  // Starts as a new figure, not a reset, so the bonus snapshot is taken again and the longer
  // duration applies.
  StartCoroutine(InitFigure_CR(false));
}

}  // namespace game
