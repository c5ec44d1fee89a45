/*
 * Decides which variant of a test a player gets, and keeps that choice as an index in the stored
 * settings. Creation first settles whether this launch belongs to a new player; InitABTest relies
 * on that mark, so it has to run after OnAwake. A valid stored index wins over everything else.
 * Otherwise a new player goes through remote config, default and weighted draw in that order, and
 * an existing one gets only the fallback callback.
 */
#include "game/services/ab_test_manager.h"

#include <chrono>
#include <cstddef>

#include "engine/core/static_reset.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/settings/stored_settings.h"
#include "game/services/analytics_manager.h"
#include "game/services/remote_configs_manager.h"

namespace game {

using engine::StoredSettings;

namespace {

// A launch is counted once, however often the game scene comes up in it.
bool launchCounted = false;

void ForgetLaunch() { launchCounted = false; }

// The sign is tested before the cast, so that −1, used here for "no variant", is not turned into a
// huge unsigned number.
bool IsIndexOf(int index, const std::vector<ABTestVariant>& variants) {
  return index >= 0 && static_cast<std::size_t>(index) < variants.size();
}

}  // namespace

// ============================================================================
// New players
// ============================================================================

void ABTestManager::OnAwake() { CountLaunch(); }

void ABTestManager::CountLaunch() {
  if (launchCounted) return;
  engine::StaticReset::Register(&ForgetLaunch);
  launchCounted = true;
  // On the first launch neither key exists, and both are written. On the second, the counted key
  // is found and the new-player key deleted, so from then on IsNewPlayer is false.
  if (!StoredSettings::HasKey(NEW_PLAYER_COUNTED_KEY)) {
    StoredSettings::SetInt(NEW_PLAYER_KEY, 1);
    StoredSettings::SetInt(NEW_PLAYER_COUNTED_KEY, 1);
  } else {
    StoredSettings::DeleteKey(NEW_PLAYER_KEY);
  }
}

// The key's presence is what counts, not its value; CountLaunch deletes the key rather than
// setting it to 0.
bool ABTestManager::IsNewPlayer() { return StoredSettings::HasKey(NEW_PLAYER_KEY); }

// ============================================================================
// Assigning a variant
// ============================================================================

void ABTestManager::InitABTest(const std::string& key, const std::function<void()>& onExistingPlayer,
                               const std::vector<ABTestVariant>& variants) {
  // −1 is no index of any list, so without a remote choice the variant is drawn at random.
  InitABTest(key, onExistingPlayer, -1, variants);
}

void ABTestManager::InitABTest(const std::string& key, const std::function<void()>& onExistingPlayer,
                               int defaultVariant, const std::vector<ABTestVariant>& variants) {
  // The same prefixed key serves the stored settings, the remote config and the analytics event:
  // "intro" becomes "AB_intro" in all three.
  const std::string prefsKey = PREFS_KEY_PREFIX + key;
  // A key that is too long is only logged; the test still runs with a local choice.
  if (prefsKey.size() > RemoteConfigsManager::KEY_MAX_LENGTH)
    engine::log::Error(
        "ABTest key: {0} is too long for GameAnalytics Remote Configs' {1} characters limit. You won't be able to "
        "remotely force the variant. Consider using a shorter key.",
        prefsKey, RemoteConfigsManager::KEY_MAX_LENGTH);

  const int stored = StoredSettings::GetInt(prefsKey, -1);
  int index = -1;
  if (stored >= 0 && !IsIndexOf(stored, variants)) {
    // Perhaps from a version with more variants: kept for it, unused here.
    engine::log::Warning("ABTest {0}: the stored variant #{1} is not one of its {2} variants; it is left as stored",
                         key, stored, variants.size());
    if (onExistingPlayer) onExistingPlayer();
    return;
  }
  if (stored >= 0) {
    index = stored;
    engine::log::Info("ABTestManager picked {0} variant #{1}: {2} for existing player", key, index,
                      variants[static_cast<std::size_t>(index)].name);
  } else if (!IsNewPlayer()) {
    if (onExistingPlayer) onExistingPlayer();
    return;
  } else {
    index = RemoteVariant(key, prefsKey, variants);
    if (index >= 0) {
      engine::log::Info("ABTestManager picked {0} variant #{1}: {2} from Remote Config", key, index,
                        variants[static_cast<std::size_t>(index)].name);
    } else if (IsIndexOf(defaultVariant, variants)) {
      index = defaultVariant;
      engine::log::Info("ABTestManager picked {0} variant #{1}: {2} as default because no remote config found", key,
                        index, variants[static_cast<std::size_t>(index)].name);
    } else {
      index = GetRandomVariant(variants);
      // Nothing is stored and no callback runs, so a later call can try again while the player
      // still counts as new.
      if (index < 0) return;
      engine::log::Info("ABTestManager picked {0} variant #{1}: {2} for new player", key, index,
                        variants[static_cast<std::size_t>(index)].name);
    }
    // The position is stored, not the name, so the order of a released test's variants matters. A
    // stored 1 means B in the list A, B, but A once a new variant is put in front.
    StoredSettings::SetInt(prefsKey, index);
  }

  // Reached for a stored variant too, so the callback and the analytics event come with each
  // successful call, not just with the first assignment.
  const ABTestVariant& variant = variants[static_cast<std::size_t>(index)];
  if (variant.onVariantSelected) variant.onVariantSelected();
  AnalyticsManager::LogDesignEvent(prefsKey, variant.name, 0);
}

int ABTestManager::RemoteVariant(const std::string& key, const std::string& prefsKey,
                                 const std::vector<ABTestVariant>& variants) {
  const RemoteConfigsManager* remote = RemoteConfigsManager::instance();
  if (remote == nullptr || !remote->initialized() || !remote->HasValue(prefsKey)) return -1;
  const std::string value = remote->GetValueAsString(prefsKey);
  // Names are tried before numbers. If the variant at index 0 is named "1", the remote value "1"
  // picks index 0 and is not read as index 1.
  for (std::size_t i = 0; i < variants.size(); ++i)
    if (variants[i].name == value) return static_cast<int>(i);
  const std::optional<int> index = remote->GetValueAsInt(prefsKey);
  if (!index || *index < 0) return -1;
  if (!IsIndexOf(*index, variants)) {
    engine::log::Warning("ABTest {0}: the remote config asks for variant #{1}, not one of its {2} variants; ignored",
                         key, *index, variants.size());
    return -1;
  }
  return *index;
}

// ============================================================================
// The weighted draw
// ============================================================================

int ABTestManager::VariantAt(const std::vector<ABTestVariant>& variants, float draw) {
  // With weights 1, 2 and 1 the running sums are 1, 3 and 4: a draw of 0.5 gives index 0, 2.5
  // gives index 1, and 4.5 lies past them all.
  float sum = 0.0f;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    sum += variants[i].weight;
    if (draw <= sum) return static_cast<int>(i);
  }
  return -1;
}

int ABTestManager::GetRandomVariant(const std::vector<ABTestVariant>& variants) {
  // Weights are relative and need not add up to 1. They are summed in the same order as in
  // VariantAt, so its last running sum matches this total and a draw within the range finds a
  // variant.
  float total = 0.0f;
  for (const ABTestVariant& variant : variants) total += variant.weight;
  const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // This reseeds the shared engine generator, so whatever draws from it afterwards follows from
  // this seed as well.
  engine::Random::InitState(static_cast<int>(ticks.count()));
  const int index = VariantAt(variants, engine::Random::Range(0.0f, total));
  if (index < 0) engine::log::Error("This function should never reach this point.");
  return index;
}

}  // namespace game
