/*
 * Levels and names single motifs, and joins the packs' lists into one in a fixed order.
 */
#include "app/tools/subject_sounds.h"

#include <iterator>
#include <string>

namespace tools {

namespace {
constexpr float kSubjectLoudnessDecibels = -12.0f;
}  // namespace

GeneratedSound SubjectSound(const char* subject, SoundBuffer sound) {
  // Scaling comes before ToPcm, which needs samples within full scale; `sound` is this function's
  // own copy.
  sound.NormaliseLoudness(kSubjectLoudnessDecibels, kPeakCeilingDecibels);
  return {std::string("Subject_") + subject, sound.ToPcm()};
}

std::vector<GeneratedSound> MakeSubjectSounds() {
  std::vector<GeneratedSound> all;
  for (auto* make : {&MakeGardenAndWildSubjectSounds, &MakeFarmSubjectSounds, &MakeSkySubjectSounds,
                     &MakeFarawaySubjectSounds}) {
    std::vector<GeneratedSound> pack = make();
    // Moved, as `pack` is dropped next and copying would duplicate the samples.
    all.insert(all.end(), std::make_move_iterator(pack.begin()), std::make_move_iterator(pack.end()));
  }
  return all;
}

}  // namespace tools
