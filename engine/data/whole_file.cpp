#include "engine/data/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Far above the largest file the game reads (its music, a few megabytes): a
// larger one is a mistake, and reading it whole could exhaust the memory.
constexpr std::uintmax_t kLargestFile = 256u << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Why `path` is not a file that can be read whole, or nothing when it is one.
std::optional<std::string> KindProblem(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return "there is no such file";
  if (error) return error.message();
  if (status.type() == fs::file_type::directory) return "it is a folder";
  // A pipe or a device could be endless, or wait for ever.
  if (status.type() != fs::file_type::regular) return "it is not a regular file";
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return error.message();
  if (size > kLargestFile)
    return fmt::format("it holds {0} bytes, more than the {1} MB a file the game reads may have", size,
                       kLargestFile >> 20);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string& problem) {
  if (const std::optional<std::string> kind = KindProblem(path)) {
    problem = "cannot read the file: " + *kind;
    return std::nullopt;
  }
  // C streams report a failed read through ferror, where std::ifstream's
  // buffer would throw out of the iterator reading it.
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    problem = std::string("cannot read the file: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 16];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, read);
  if (std::ferror(file.get()) != 0) {
    problem = std::string("cannot read the file: ") + std::strerror(errno);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
