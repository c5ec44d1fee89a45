#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <array>
#include <bit>
#include <cstring>
#include <span>

#include "engine/graphics/texture2d.h"

namespace engine {
namespace {

GLuint MakeTexture(TextureCache::Filter filter, TextureCache::Wrap wrap) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  const bool mipmapped = filter == TextureCache::Filter::LinearMipmapped;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint edge = wrap == TextureCache::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
  return handle;
}

// One step of the fingerprint: takes in one 8-byte word. It is one-to-one in
// the word and in the state, so two runs that differ in a single word end in
// different states.
std::uint64_t TakeIn(std::uint64_t state, std::uint64_t word) {
  constexpr std::uint64_t kSpread = 0x87c37b91114253d5ULL;
  constexpr std::uint64_t kScatter = 0x4cf5ad432745937fULL;
  const std::uint64_t mixed = std::rotl(word * kSpread, 31) * kScatter;
  return std::rotl(state ^ mixed, 27) * 5 + 0x52dce729ULL;
}

std::uint64_t WordAt(const unsigned char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// A fingerprint of the pixels, instead of a copy of them: pictures that
// differ in one word of eight bytes always differ here, and any other change
// is missed about once in 2^64. Four independent lanes keep the multipliers
// busy, so a picture is read about as fast as comparing it with a copy was.
std::uint64_t Fingerprint(std::span<const Color32> pixels) {
  constexpr std::size_t kLanes = 4;
  constexpr std::size_t kBlock = kLanes * sizeof(std::uint64_t);
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
  const std::size_t size = pixels.size_bytes();
  std::array<std::uint64_t, kLanes> lanes{1, 2, 3, 4};
  std::size_t at = 0;
  for (; at + kBlock <= size; at += kBlock)
    for (std::size_t lane = 0; lane < kLanes; ++lane)
      lanes[lane] = TakeIn(lanes[lane], WordAt(bytes + at + lane * sizeof(std::uint64_t)));
  for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) lanes[0] = TakeIn(lanes[0], WordAt(bytes + at));
  if (at < size) {
    std::uint64_t rest = 0;
    std::memcpy(&rest, bytes + at, size - at);
    lanes[0] = TakeIn(lanes[0], rest);
  }
  std::uint64_t fingerprint = size;
  for (const std::uint64_t lane : lanes) fingerprint = TakeIn(fingerprint, lane);
  return fingerprint;
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.handle);
  if (white_ != 0) glDeleteTextures(1, &white_);
}

unsigned int TextureCache::Acquire(const Texture2D& texture, Filter filter, Wrap wrap) {
  if (texture.width() <= 0 || texture.height() <= 0) return 0;
  auto [found, added] = entries_.try_emplace(&texture);
  Entry& entry = found->second;
  entry.usedThisFrame = true;
  if (added || entry.filter != filter || entry.wrap != wrap) {
    if (entry.handle != 0) glDeleteTextures(1, &entry.handle);
    entry = Entry{MakeTexture(filter, wrap), 0, 0, filter, wrap, 0, true};
  }
  const std::uint64_t fingerprint = Fingerprint(texture.pixels32());
  if (entry.width != texture.width() || entry.height != texture.height() || entry.fingerprint != fingerprint)
    Upload(entry, texture, fingerprint);
  return entry.handle;
}

void TextureCache::Upload(Entry& entry, const Texture2D& texture, std::uint64_t fingerprint) {
  glBindTexture(GL_TEXTURE_2D, entry.handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Texture2D rows run from the bottom up, as GL's do: no flip is needed.
  if (entry.width == texture.width() && entry.height == texture.height()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels32().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels32().data());
  }
  if (entry.filter == Filter::LinearMipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  entry.width = texture.width();
  entry.height = texture.height();
  entry.fingerprint = fingerprint;
  ++uploadCount_;
}

unsigned int TextureCache::White() {
  if (white_ == 0) {
    white_ = MakeTexture(Filter::Linear, Wrap::Repeat);
    const Color32 white{255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  }
  return white_;
}

void TextureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.usedThisFrame) {
      glDeleteTextures(1, &it->second.handle);
      it = entries_.erase(it);
    } else {
      it->second.usedThisFrame = false;
      ++it;
    }
  }
}

}  // namespace engine
