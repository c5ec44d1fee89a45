// make_sounds: synthesises the game's sounds into a folder, one 16-bit mono
// WAV file per sound, and prints the level of each. The build runs it and
// names the sounds it expects; a sound asked for but not made, or made but
// not asked for, fails the build, so the two lists cannot drift apart.
//
//   make_sounds <output folder> <sound name>...
#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/tools/game_sounds.h"
#include "engine/audio/audio_levels.h"
#include "engine/audio/wav_file.h"

namespace {

std::vector<tools::GeneratedSound> MakeAllSounds() {
  std::vector<tools::GeneratedSound> all = tools::MakeEffectSounds();
  for (auto* make : {&tools::MakeSubjectSounds, &tools::MakeGuideSounds, &tools::MakeMusic}) {
    std::vector<tools::GeneratedSound> more = make();
    all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  return all;
}

// The names in `wanted` that are not in `have`, comma-separated.
std::string Missing(const std::set<std::string>& wanted, const std::set<std::string>& have) {
  std::string missing;
  for (const std::string& name : wanted) {
    if (have.contains(name)) continue;
    missing += missing.empty() ? name : ", " + name;
  }
  return missing;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "usage: make_sounds <output folder> <sound name>...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::set<std::string> asked(argv + 2, argv + argc);
  try {
    const std::vector<tools::GeneratedSound> sounds = MakeAllSounds();
    std::set<std::string> made;
    for (const tools::GeneratedSound& sound : sounds) made.insert(sound.name);
    if (const std::string unknown = Missing(asked, made); !unknown.empty()) {
      fmt::print(stderr, "make_sounds: no recipe for {0}\n", unknown);
      return 1;
    }
    if (const std::string unlisted = Missing(made, asked); !unlisted.empty()) {
      fmt::print(stderr, "make_sounds: the build does not list {0}; add them to app/tools/CMakeLists.txt\n", unlisted);
      return 1;
    }

    std::filesystem::create_directories(folder);
    fmt::print("{0:<16} {1:>8} {2:>9} {3:>10} {4:>9}\n", "sound", "seconds", "peak", "peak dBFS", "RMS dBFS");
    for (const tools::GeneratedSound& sound : sounds) {
      engine::WriteWavFile(folder / (sound.name + ".wav"), sound.pcm);
      const engine::AudioLevels levels = engine::AudioLevels::Of(sound.pcm.samples);
      fmt::print("{0:<16} {1:>8.3f} {2:>9.3f} {3:>10.1f} {4:>9.1f}\n", sound.name, sound.pcm.seconds(), levels.peak,
                 engine::AudioLevels::ToDecibels(levels.peak), engine::AudioLevels::ToDecibels(levels.rms));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_sounds: {0}\n", error.what());
    return 1;
  }
  return 0;
}
