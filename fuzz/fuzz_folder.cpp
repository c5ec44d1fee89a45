/*
 * Makes one temporary folder on the first path() call and writes inputs into it, aborting if the
 * folder or a file cannot be made in full.
 */
#include "fuzz/fuzz_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fuzz {
namespace {

std::filesystem::path* folder = nullptr;

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(*folder, ignored);
}

}  // namespace

const std::filesystem::path& FuzzFolder::path() {
  if (folder == nullptr) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kagee-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name only after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("cannot make the fuzz folder");
      std::abort();
    }
    folder = new std::filesystem::path(pattern);
    std::atexit(RemoveFolder);
  }
  return *folder;
}

std::filesystem::path FuzzFolder::Write(std::string_view name, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = path() / name;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  // Closing is checked too, as buffered bytes may fail to reach the disk only then.
  if (out == nullptr || (size > 0 && std::fwrite(data, 1, size, out) != size) || std::fclose(out) != 0) {
    std::perror("cannot write the fuzz input");
    std::abort();
  }
  return file;
}

}  // namespace fuzz
