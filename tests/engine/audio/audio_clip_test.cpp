// A clip of a file asked for its length: with an audio device its samples are
// read and kept for playing; with none they are read for the length and let
// go (nothing is heard), so the file is read again if the samples are wanted.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/audio/audio_file_error.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/wav_file.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct OutputCase {
  std::string name;
  bool withDevice;
  friend void PrintTo(const OutputCase& output, std::ostream* out) { *out << output.name; }
};

class AudioClipLengthTest : public testing::EngineTest, public ::testing::WithParamInterface<OutputCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (GetParam().withDevice) {
      AudioOutput::OpenLoopback();
    } else {
      AudioOutput::Close();
    }
  }
  void TearDown() override {
    AudioOutput::Close();
    fs::remove(file);
    EngineTest::TearDown();
  }

  const fs::path file = fs::temp_directory_path() / ("kagee_clip_" + std::to_string(::getpid()) + ".wav");
};

TEST_P(AudioClipLengthTest, KeepsTheSamplesOnlyForADevice) {
  PcmSound half;
  half.frequency = 8000;
  half.samples.assign(4000, 100);
  WriteWavFile(file, half);

  const AudioClip clip("half", file);
  EXPECT_DOUBLE_EQ(clip.seconds(), 0.5);
  EXPECT_TRUE(clip.loaded()) << "the file has been read";
  fs::remove(file);
  EXPECT_DOUBLE_EQ(clip.seconds(), 0.5) << "the length is kept either way";
  if (GetParam().withDevice) {
    EXPECT_EQ(clip.pcm().samples, half.samples) << "kept for playing";
  } else {
    EXPECT_THROW(clip.pcm(), AudioFileError) << "not kept: nothing is heard";
  }
}

TEST_P(AudioClipLengthTest, AFileThatCannotBeReadHasNoLengthAndKeepsItsError) {
  const AudioClip clip("missing", file);
  EXPECT_THROW(clip.seconds(), AudioFileError);
  PcmSound sound;
  sound.samples.assign(10, 1);
  WriteWavFile(file, sound);
  EXPECT_THROW(clip.seconds(), AudioFileError) << "the file is not read again";
  EXPECT_FALSE(clip.loaded());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioClipLengthTest,
                         ::testing::Values(OutputCase{"WithADevice", true}, OutputCase{"WithoutOne", false}),
                         [](const ::testing::TestParamInfo<OutputCase>& output) { return output.param.name; });

}  // namespace
}  // namespace engine
