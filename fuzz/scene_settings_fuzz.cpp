// The scene's settings readers on a fuzzed file, read as game.json, as
// shadow.json, as services.json and as skins.json: every input gives
// settings or errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/data/data_error.h"
#include "fuzz/fuzz_folder.h"
#include "game/scenes/game_scene_settings.h"
#include "game/services/sim/stand_in_settings.h"
#include "game/shadow/shadow_setup.h"
#include "game/skins/skin_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::FuzzFolder::Write("settings.json", data, size);
  std::vector<engine::DataError> errors;
  (void)game::scenes::GameSceneSettings::Load(file, errors);
  (void)game::ShadowSetup::Load(file, errors);
  (void)game::sim::StandInSettings::Load(file, errors);
  (void)game::SkinCatalog::Load(file, errors);
  (void)engine::JoinErrors(errors);
  return 0;
}
