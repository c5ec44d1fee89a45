// The game's sounds, synthesised: the interface effects, one short motif per
// subject, the guide's tone and chime, and the music (an intro and a loop that repeats without a seam).
// Each is scaled to a loudness of its own, its peak never above
// kPeakCeilingDecibels, so that nothing clips.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/pcm_sound.h"

namespace tools {

inline constexpr float kPeakCeilingDecibels = -1.5f;

struct GeneratedSound {
  std::string name;  // the clip's name, and its file's stem
  engine::PcmSound pcm;
};

// "button", "StickerPop", "CoinStep", "CoinExplosion", "LotteryTick", "Whoosh", "Cheer".
std::vector<GeneratedSound> MakeEffectSounds();
// "Subject_<name>" for every subject of the content, pack by pack.
std::vector<GeneratedSound> MakeSubjectSounds();
// "GuideTone", a steady tone that loops without a seam, and "GuideChime".
std::vector<GeneratedSound> MakeGuideSounds();
// "MusicIntro", then "MusicLoop": played one after the other, and the loop
// over and over, they sound as one unbroken piece.
std::vector<GeneratedSound> MakeMusic();

}  // namespace tools
