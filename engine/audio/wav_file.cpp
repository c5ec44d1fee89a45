/*
 * Turns WAV bytes into 16-bit samples and back. Reading walks the RIFF chunks front to back,
 * remembers the format chunk when it meets one and returns from inside the loop at the first data
 * chunk, so whatever follows that chunk is not looked at. Reading from disk loads the whole file
 * and then takes the same path as parsing from memory. Writing builds the complete file image in
 * memory before the output is opened, so a sound that is refused leaves an existing file as it
 * was.
 */
#include "engine/audio/wav_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/audio/audio_file_error.h"
#include "engine/data/whole_file.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
// WAVE_FORMAT_EXTENSIBLE: the real format code sits in the sub-format GUID.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderBytes = 12;
// A four-byte id, then a 32-bit size that counts the body without these eight bytes.
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
// Only the first two bytes of the GUID are read, as they carry the format code.
constexpr std::size_t kSubFormatOffset = 24;
// Rates any output device plays; past them a header is corrupt, not exotic.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;

// Little-endian whatever the machine's own order: bytes 44 AC (hex) give 0xAC44, which is 44100.
// The caller must have checked that at + 1 lies within the span.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Each byte is widened before its shift; as a promoted int, a high byte moved up by 24 would run
  // into the sign bit.
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// A view into the input, not a copy, and not null-terminated.
std::string_view FourCc(std::span<const std::uint8_t> bytes, std::size_t at) {
  return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

struct WavFormat {
  int channels = 0;
  int frequency = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;
};

// Keeps a view of the bytes and a reference to the source name, so both must outlive the parser.
class WavParser {
 public:
  WavParser(std::span<const std::uint8_t> bytes, const std::string& source) : bytes_(bytes), source_(source) {}

  PcmSound Parse() {
    CheckRiffHeader();
    std::size_t at = kRiffHeaderBytes;
    while (at < bytes_.size()) {
      // The loop condition keeps at below the size, so this subtraction cannot wrap round.
      if (bytes_.size() - at < kChunkHeaderBytes) Fail(fmt::format("the chunk header at byte {0} is cut short", at));
      const std::string_view id = FourCc(bytes_, at);
      const std::size_t size = ReadU32(bytes_, at + 4);
      const std::size_t body = at + kChunkHeaderBytes;
      // Compared with what remains rather than by adding size to body, a sum that could overflow
      // where size_t has 32 bits.
      if (size > bytes_.size() - body) {
        Fail(fmt::format("the \"{0}\" chunk at byte {1} declares {2} bytes but only {3} remain", id, at, size,
                         bytes_.size() - body));
      }
      // A second format chunk ahead of the data replaces the first.
      if (id == "fmt ") format_ = ParseFormat(bytes_.subspan(body, size));
      if (id == "data") return Decode(bytes_.subspan(body, size));
      // A 5-byte chunk at byte 12 has its body at 20, so the next header is at 20 + 5 + 1 = 26. If
      // the last pad byte is absent, at ends one past the size, which still ends the loop.
      at = body + size + (size % 2);  // chunks are padded to an even length
    }
    // Reached when the chunks run out before any data chunk; a missing format is reported first.
    Fail(format_ ? "there is no \"data\" chunk" : "there is no \"fmt \" chunk");
  }

 private:
  [[noreturn]] void Fail(std::string problem) const { throw AudioFileError(source_, std::move(problem)); }

  void CheckRiffHeader() const {
    // The length is tested first because FourCc does no bounds check; it also covers the form type
    // read at byte 8 below.
    if (bytes_.size() < kRiffHeaderBytes || FourCc(bytes_, 0) != "RIFF") {
      Fail("not a WAV file (it does not begin with \"RIFF\")");
    }
    if (FourCc(bytes_, 8) != "WAVE") Fail(fmt::format("a RIFF file of form \"{0}\", not \"WAVE\"", FourCc(bytes_, 8)));
  }

  WavFormat ParseFormat(std::span<const std::uint8_t> chunk) const {
    if (chunk.size() < kPlainFormatBytes) {
      Fail(fmt::format("the \"fmt \" chunk holds {0} bytes, at least {1} expected", chunk.size(), kPlainFormatBytes));
    }
    std::uint16_t tag = ReadU16(chunk, 0);
    // An extensible chunk too short to hold the GUID keeps its 0xFFFE tag and is refused by the
    // next test.
    if (tag == kFormatExtensible && chunk.size() >= kExtensibleFormatBytes) tag = ReadU16(chunk, kSubFormatOffset);
    if (tag != kFormatPcm) Fail(fmt::format("sample format {0} is not integer PCM (format 1)", tag));

    // The average byte rate at offset 8 is skipped, so a wrong one does not matter. A sample rate
    // too big for an int turns negative here and fails the lowest-rate test, whose message reads
    // the unsigned value again.
    const WavFormat format{ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4)), ReadU16(chunk, 14),
                           ReadU16(chunk, 12)};
    if (format.channels != 1 && format.channels != 2) {
      Fail(fmt::format("{0} channels; only mono or stereo is supported", format.channels));
    }
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
      Fail(fmt::format("{0}-bit samples; only 8- or 16-bit PCM is supported", format.bitsPerSample));
    }
    if (format.frequency < kLowestRate || format.frequency > kHighestRate) {
      Fail(fmt::format("sample rate {0}; a rate from {1} to {2} Hz is expected", ReadU32(chunk, 4), kLowestRate,
                       kHighestRate));
    }
    // 16-bit stereo must give 2 * 16 / 8 = 4. Once this holds the block align is 1, 2 or 4, so
    // Decode can divide by it.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
      Fail(fmt::format("block align {0} does not match {1} channel(s) of {2} bits", format.blockAlign,
                       format.channels, format.bitsPerSample));
    }
    return format;
  }

  PcmSound Decode(std::span<const std::uint8_t> data) const {
    if (!format_) Fail("the \"data\" chunk comes before any \"fmt \" chunk");
    const auto frameBytes = static_cast<std::size_t>(format_->blockAlign);
    // Whole frames also mean that 16-bit data has an even length, so the sample loop below does
    // not read past the end.
    if (data.size() % frameBytes != 0) {
      Fail(fmt::format("the \"data\" chunk holds {0} bytes, not a whole number of {1}-byte frames", data.size(),
                       frameBytes));
    }
    if (data.empty()) Fail("the \"data\" chunk holds no samples");

    PcmSound sound;
    sound.channels = format_->channels;
    sound.frequency = format_->frequency;
    if (format_->bitsPerSample == 8) {
      // 8-bit WAV samples are unsigned, centred on 128.
      sound.samples.reserve(data.size());
      // Maps 0 to -32768, 128 to 0 and 255 to 32512, so the top of the 16-bit range is not quite
      // reached.
      for (const std::uint8_t sample : data) sound.samples.push_back(static_cast<std::int16_t>((sample - 128) * 256));
    } else {
      sound.samples.reserve(data.size() / 2);
      for (std::size_t at = 0; at < data.size(); at += 2) {
        // The cast keeps the bit pattern: 0xFFFF becomes -1.
        sound.samples.push_back(static_cast<std::int16_t>(ReadU16(data, at)));
      }
    }
    return sound;
  }

  std::span<const std::uint8_t> bytes_;
  const std::string& source_;
  std::optional<WavFormat> format_;
};

void AppendU16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void AppendFourCc(std::vector<std::uint8_t>& bytes, std::string_view id) { bytes.insert(bytes.end(), id.begin(), id.end()); }

}  // namespace

PcmSound ParseWav(std::span<const std::uint8_t> bytes, const std::string& source) {
  return WavParser(bytes, source).Parse();
}

PcmSound ReadWavFile(const std::filesystem::path& file) {
  std::string problem;
  const std::optional<std::string> bytes = ReadWholeFile(file, problem);
  if (!bytes) throw AudioFileError(file.string(), std::move(problem));
  // The temporary name lives until this full expression ends, which is long enough for the
  // reference the parser holds.
  return ParseWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), file.string());
}

std::vector<std::uint8_t> EncodeWav(const PcmSound& sound) {
  if (const std::string problem = sound.Problem(); !problem.empty()) {
    throw std::invalid_argument("a WAV file cannot hold this sound: " + problem);
  }
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  // Bytes per frame with two bytes to a sample: 2 for mono, 4 for stereo.
  const auto blockAlign = static_cast<std::uint16_t>(sound.channels * 2);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kRiffHeaderBytes + 2 * kChunkHeaderBytes + kPlainFormatBytes + dataBytes);
  AppendFourCc(bytes, "RIFF");
  // Counts everything after this field: 4 for the form type, 16 for two chunk headers, 16 for the
  // format, then the data. 100 stereo frames make 400 data bytes and a value of 436.
  AppendU32(bytes, static_cast<std::uint32_t>(4 + 2 * kChunkHeaderBytes + kPlainFormatBytes) + dataBytes);
  AppendFourCc(bytes, "WAVE");
  AppendFourCc(bytes, "fmt ");
  AppendU32(bytes, kPlainFormatBytes);
  AppendU16(bytes, kFormatPcm);
  AppendU16(bytes, static_cast<std::uint16_t>(sound.channels));
  AppendU32(bytes, static_cast<std::uint32_t>(sound.frequency));
  // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
  AppendU32(bytes, static_cast<std::uint32_t>(sound.frequency) * blockAlign);
  AppendU16(bytes, blockAlign);
  AppendU16(bytes, 16);
  AppendFourCc(bytes, "data");
  AppendU32(bytes, dataBytes);
  // Two bytes per sample keep the chunk even, so no pad byte is needed after it.
  for (const std::int16_t sample : sound.samples) AppendU16(bytes, static_cast<std::uint16_t>(sample));
  return bytes;
}

void WriteWavFile(const std::filesystem::path& file, const PcmSound& sound) {
  const std::vector<std::uint8_t> bytes = EncodeWav(sound);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw AudioFileError(file.string(), fmt::format("cannot be written ({0})", std::strerror(errno)));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a failure of buffered output while it can still be reported; the
  // stream's destructor would swallow it. An earlier failed write is caught as well, since the
  // stream stays in its failed state.
  if (!out.flush()) throw AudioFileError(file.string(), "could not be written to its end");
}

}  // namespace engine
