// WAV files: what is read from them, what is written, and the message a
// broken file gets.
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_file_error.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the low `size` bytes of `value`, lowest byte first, whatever the byte order of the machine
// running the test. A value of 100 in 4 bytes becomes 64 00 00 00 in hex, and 0xFFFE in 2 bytes
// becomes FE FF. Bytes above `size` are dropped.
void AppendLittleEndian(Bytes& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Builds one chunk: the id, the body's size in 4 bytes, then the body. The id must be four
// characters long, since nothing here pads or cuts it.
Bytes Chunk(std::string_view id, const Bytes& body) {
  Bytes chunk(id.begin(), id.end());
  AppendLittleEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  // RIFF chunks start on even offsets. The pad byte is not counted in the declared size: a 3-byte
  // body declares 3 and takes 8 + 3 + 1 = 12 bytes in all.
  if (body.size() % 2 != 0) chunk.push_back(0);
  return chunk;
}

// The defaults describe a valid mono 16-bit sound. No field is worked out from another, so a test
// can state a combination that contradicts itself, such as a block align that does not fit the
// channels.
struct Format {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t frequency = 22050;
  std::uint16_t blockAlign = 2;
  std::uint16_t bits = 16;
};

// Lays the fields out in the order a "fmt " chunk holds them, 16 bytes in all. The tests for short
// and extensible headers cut or extend this result.
Bytes FormatBody(const Format& format) {
  Bytes body;
  AppendLittleEndian(body, format.tag, 2);
  AppendLittleEndian(body, format.channels, 2);
  AppendLittleEndian(body, format.frequency, 4);
  // The byte rate, worked out in 32 bits: 22050 * 2 = 44100 for the defaults. The case with a rate
  // of 4000000000 wraps round here, which is harmless as its message is about the sample rate
  // alone.
  AppendLittleEndian(body, format.frequency * format.blockAlign, 4);
  AppendLittleEndian(body, format.blockAlign, 2);
  AppendLittleEndian(body, format.bits, 2);
  return body;
}

// Joins finished chunks behind a RIFF header. The declared size covers the form and the chunks but
// not the 8 bytes before them: with one plain format chunk it is 4 + 24 = 28, in a file of 36
// bytes.
Bytes Riff(const std::vector<Bytes>& chunks, std::string_view form = "WAVE") {
  Bytes content(form.begin(), form.end());
  for (const Bytes& chunk : chunks) content.insert(content.end(), chunk.begin(), chunk.end());
  Bytes riff{'R', 'I', 'F', 'F'};
  AppendLittleEndian(riff, static_cast<std::uint32_t>(content.size()), 4);
  riff.insert(riff.end(), content.begin(), content.end());
  return riff;
}

const Bytes kTwoSamples{0x01, 0x00, 0xFF, 0xFF};  // 16-bit 1 and -1

// Six samples divide evenly into frames for both mono and stereo, and they include both ends of
// the 16-bit range, where a wrong conversion would show first.
TEST(WavFileTest, WhatIsWrittenReadsBackTheSame) {
  for (const int channels : {1, 2}) {
    const PcmSound written{{0, 1, -1, 32767, -32768, 1234}, channels, 48000};
    const PcmSound read = ParseWav(EncodeWav(written), "memory");
    EXPECT_EQ(read.samples, written.samples);
    EXPECT_EQ(read.channels, channels);
    EXPECT_EQ(read.frequency, 48000);
  }
  // Three samples cannot fill whole stereo frames, so encoding refuses them instead of writing
  // half a frame.
  EXPECT_THROW(EncodeWav(PcmSound{{1, 2, 3}, 2, 44100}), std::invalid_argument);
}

TEST(WavFileTest, EightBitSamplesAreWidenedAndUnknownChunksSkipped) {
  // An odd-sized LIST chunk before the format: its pad byte must be skipped too.
  const Bytes file = Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", FormatBody({1, 1, 8000, 1, 8})),
                           Chunk("fact", {0, 0, 0, 0}), Chunk("data", {0, 128, 255})});
  const PcmSound sound = ParseWav(file, "memory");
  // 8-bit samples are unsigned with silence at 128, so each becomes (value - 128) * 256: 0 gives
  // -32768, 128 gives 0, and 255 gives 127 * 256 = 32512, short of full scale.
  EXPECT_EQ(sound.samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
  EXPECT_EQ(sound.frequency, 8000);
  EXPECT_DOUBLE_EQ(sound.seconds(), 3.0 / 8000.0);
}

TEST(WavFileTest, TheExtensibleHeaderOfPcmIsAccepted) {
  Bytes extensible = FormatBody({0xFFFE, 2, 44100, 4, 16});
  // The count of the bytes that follow: 2 for the valid bits, 4 for the speaker mask and 16 for
  // the GUID make 22.
  AppendLittleEndian(extensible, 22, 2);      // extra bytes
  AppendLittleEndian(extensible, 16, 2);      // valid bits
  AppendLittleEndian(extensible, 3, 4);       // front left and right
  AppendLittleEndian(extensible, 1, 2);       // the sub-format: PCM ...
  extensible.resize(extensible.size() + 14);  // ... and the rest of its GUID
  const PcmSound sound = ParseWav(Riff({Chunk("fmt ", extensible), Chunk("data", kTwoSamples)}), "memory");
  EXPECT_EQ(sound.channels, 2);
  // Four bytes of data at two channels of 16 bits make one frame.
  EXPECT_EQ(sound.frames(), 1u);
}

TEST(WavFileTest, ABrokenFileIsReportedWithWhatIsWrong) {
  const Bytes pcm = Chunk("fmt ", FormatBody({}));
  // Bytes added after Riff() has run leave its declared size as it was. The new chunk starts at
  // byte 36: 12 bytes of RIFF header and form, then 8 + 16 of format chunk.
  Bytes cutShort = Riff({pcm});
  AppendLittleEndian(cutShort, 0x61746164, 4);  // "data" and no size
  Bytes overlong = Riff({pcm});
  const Bytes header = Chunk("data", {});
  // Only the four id bytes are taken from the empty chunk; its true size of 0 is replaced by a
  // claim of 100, with 4 bytes behind it.
  overlong.insert(overlong.end(), header.begin(), header.begin() + 4);
  AppendLittleEndian(overlong, 100, 4);
  overlong.insert(overlong.end(), kTwoSamples.begin(), kTwoSamples.end());
  Bytes shortFormat = FormatBody({});
  // Cuts off the last field, the bits per sample.
  shortFormat.resize(14);

  struct Case {
    // Labels the case in a failure's trace; it plays no part in the check.
    const char* what;
    Bytes file;
    // The whole message without the file name, which the loop expects in front of it in what().
    std::string problem;
  };
  // The messages are compared word for word, so rewording one in the reader means changing it here
  // too. In the block align case, two channels of 16 bits need 4 bytes a frame and the header says
  // 2.
  const Case cases[] = {
      {"empty", {}, "not a WAV file (it does not begin with \"RIFF\")"},
      {"another RIFF form", Riff({}, "AVI "), "a RIFF file of form \"AVI \", not \"WAVE\""},
      {"chunk header cut short", cutShort, "the chunk header at byte 36 is cut short"},
      {"chunk longer than the file", overlong, "the \"data\" chunk at byte 36 declares 100 bytes but only 4 remain"},
      {"short format", Riff({Chunk("fmt ", shortFormat)}), "the \"fmt \" chunk holds 14 bytes, at least 16 expected"},
      {"float samples", Riff({Chunk("fmt ", FormatBody({3, 1, 44100, 4, 32}))}),
       "sample format 3 is not integer PCM (format 1)"},
      {"surround", Riff({Chunk("fmt ", FormatBody({1, 6, 44100, 12, 16}))}),
       "6 channels; only mono or stereo is supported"},
      {"24-bit", Riff({Chunk("fmt ", FormatBody({1, 1, 44100, 3, 24}))}),
       "24-bit samples; only 8- or 16-bit PCM is supported"},
      {"no channels", Riff({Chunk("fmt ", FormatBody({1, 0, 44100, 0, 16}))}),
       "0 channels; only mono or stereo is supported"},
      {"no rate", Riff({Chunk("fmt ", FormatBody({1, 1, 0, 2, 16}))}),
       "sample rate 0; a rate from 1000 to 384000 Hz is expected"},
      {"rate past any device", Riff({Chunk("fmt ", FormatBody({1, 1, 4000000000u, 2, 16}))}),
       "sample rate 4000000000; a rate from 1000 to 384000 Hz is expected"},
      {"bad block align", Riff({Chunk("fmt ", FormatBody({1, 2, 44100, 2, 16}))}),
       "block align 2 does not match 2 channel(s) of 16 bits"},
      {"data first", Riff({Chunk("data", kTwoSamples), pcm}), "the \"data\" chunk comes before any \"fmt \" chunk"},
      {"no format", Riff({Chunk("LIST", {})}), "there is no \"fmt \" chunk"},
      {"no data", Riff({pcm}), "there is no \"data\" chunk"},
      {"half a frame", Riff({pcm, Chunk("data", {1, 2, 3})}),
       "the \"data\" chunk holds 3 bytes, not a whole number of 2-byte frames"},
      {"no samples", Riff({pcm, Chunk("data", {})}), "the \"data\" chunk holds no samples"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // Without this a file that parsed would pass the case unnoticed, as the checks below run
      // only on an error.
      ParseWav(c.file, "sounds/pop.wav");
      ADD_FAILURE() << "read without an error";
    } catch (const AudioFileError& error) {
      EXPECT_EQ(error.file(), "sounds/pop.wav");
      EXPECT_EQ(error.problem(), c.problem);
      EXPECT_EQ(std::string(error.what()), "sounds/pop.wav: " + c.problem);
    }
  }
}

TEST(WavFileTest, FilesAreWrittenAndReadAndTheirErrorsNameThem) {
  const testing::TemporaryFolder folder;
  const PcmSound sound{std::vector<std::int16_t>(44100, 100), 1, 44100};
  WriteWavFile(folder / "hum.wav", sound);
  EXPECT_EQ(ReadWavFile(folder / "hum.wav").samples, sound.samples);

  const auto clip = AudioClip::Load(folder / "hum.wav");
  EXPECT_EQ(clip->name(), "hum");
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);

  const std::string missing = (folder / "missing.wav").string();
  // The inner handler checks the details and then throws the error on, because EXPECT_THROW has to
  // see it leave the block to check its type.
  EXPECT_THROW(
      {
        try {
          AudioClip::Load(missing);
        } catch (const AudioFileError& error) {
          EXPECT_EQ(error.file(), missing);
          EXPECT_EQ(error.problem(), "cannot read the file: there is no such file");
          throw;
        }
      },
      AudioFileError);
  // A folder where the sound belongs is an error of its own, not a stream's exception.
  std::filesystem::create_directory(folder / "pop.wav");
  try {
    ReadWavFile(folder / "pop.wav");
    ADD_FAILURE() << "a folder read as a sound";
  } catch (const AudioFileError& error) {
    EXPECT_EQ(error.problem(), "cannot read the file: it is a folder");
  }
  // Writing does not create the folder it is pointed at; a missing one is reported as the same
  // kind of error as a failed read.
  EXPECT_THROW(WriteWavFile(folder / "no-folder" / "hum.wav", sound), AudioFileError);
}

TEST(AudioClipTest, AClipOfAFileReadsItWhenFirstNeededAndKeepsItsError) {
  const testing::TemporaryFolder folder;
  // Constructing the clip succeeds although the file does not exist yet; the error comes from the
  // first call that needs the samples.
  const AudioClip clip("pop", folder / "pop.wav");
  EXPECT_FALSE(clip.loaded());
  EXPECT_THROW(clip.pcm(), AudioFileError);

  // Once failed, it stays failed: a clip does not hit the disk on every play.
  WriteWavFile(folder / "pop.wav", PcmSound{{1, 2}, 1, 44100});
  EXPECT_THROW(clip.length(), AudioFileError);

  // The failure is remembered by the clip object, not by the path, so a new clip of the same file
  // reads it normally.
  const AudioClip fresh("pop", folder / "pop.wav");
  EXPECT_EQ(fresh.pcm().samples, (std::vector<std::int16_t>{1, 2}));
  EXPECT_TRUE(fresh.loaded());
}

// A clip given its samples directly is checked on construction, so an empty sound, a half-filled
// frame or six channels never becomes a clip. The valid one counts as loaded from the start and
// has no file.
TEST(AudioClipTest, AClipMadeInMemoryMustBePlayable) {
  EXPECT_THROW(AudioClip("empty", PcmSound{}), std::invalid_argument);
  EXPECT_THROW(AudioClip("odd", PcmSound{{1, 2, 3}, 2, 44100}), std::invalid_argument);
  EXPECT_THROW(AudioClip("surround", PcmSound{{1}, 6, 44100}), std::invalid_argument);
  const AudioClip clip("beep", PcmSound{std::vector<std::int16_t>(22050), 1, 44100});
  EXPECT_TRUE(clip.loaded());
  EXPECT_TRUE(clip.file().empty());
  EXPECT_FLOAT_EQ(clip.length(), 0.5f);
}

}  // namespace
}  // namespace engine
