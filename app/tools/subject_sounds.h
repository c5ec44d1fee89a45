// One short motif per subject, played when its figure is found. Each keeps to
// a major or pentatonic colour, so any of them sounds right after the music,
// and takes its character from the animal: the bird chirps, the snail creeps,
// the elephant trumpets. The motifs are written pack by pack, one file each.
#pragma once

#include <vector>

#include "app/tools/game_sounds.h"
#include "app/tools/sound_buffer.h"

namespace tools {

// The motif `sound` under its clip's name, "Subject_<subject>", brought to
// the loudness every motif shares, so that each seems as loud as the next
// whatever its instrument.
GeneratedSound SubjectSound(const char* subject, SoundBuffer sound);

std::vector<GeneratedSound> MakeGardenAndWildSubjectSounds();
std::vector<GeneratedSound> MakeFarmSubjectSounds();
std::vector<GeneratedSound> MakeSkySubjectSounds();
std::vector<GeneratedSound> MakeFarawaySubjectSounds();

}  // namespace tools
