// ABTestManager: gives the player one variant of each A/B test, for good. A
// variant stored from an earlier launch stays; a player who played before the
// test existed gets none (the test's existing-player choice); a new player's
// variant is forced by a remote config when one is ready, else the test's
// default, else drawn by weight. The variant is stored, its callback run and
// the assignment reported as the design event "AB_" + key + ":" + name.
//
// A player is new on the first launch of the install only: "NewPlayer" marks
// that launch, and "NewPlayerCounted" that the launch was counted, so every
// later launch finds the player existing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/services/ab_test_variant.h"

namespace game {

class ABTestManager : public MonoSingleton<ABTestManager> {
 public:
  static constexpr const char* NEW_PLAYER_KEY = "NewPlayer";
  static constexpr const char* NEW_PLAYER_COUNTED_KEY = "NewPlayerCounted";
  static constexpr const char* PREFS_KEY_PREFIX = "AB_";

  static bool IsNewPlayer();

  void InitABTest(const std::string& key, const std::function<void()>& onExistingPlayer, int defaultVariant,
                  const std::vector<ABTestVariant>& variants);
  void InitABTest(const std::string& key, const std::function<void()>& onExistingPlayer,
                  const std::vector<ABTestVariant>& variants);

  // A variant drawn by weight, the generator reseeded from the clock; −1, with
  // an error logged, when none can be (no variants, weights that sum to nothing).
  static int GetRandomVariant(const std::vector<ABTestVariant>& variants);
  // The first variant whose running sum of weights reaches `draw`; −1 past them all.
  static int VariantAt(const std::vector<ABTestVariant>& variants, float draw);

 protected:
  void OnAwake() override;

 private:
  // Counts this launch once: the first launch of an install is a new player's.
  static void CountLaunch();
  // The variant the remote configs force for `prefsKey`, or −1.
  static int RemoteVariant(const std::string& key, const std::string& prefsKey,
                           const std::vector<ABTestVariant>& variants);
};

}  // namespace game
