#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/graphics/texture2d.h"

namespace engine {
namespace {

GLuint MakeTexture(TextureCache::Filter filter) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  const bool mipmapped = filter == TextureCache::Filter::LinearMipmapped;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return handle;
}

bool SamePixels(const std::vector<Color32>& a, const std::vector<Color32>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Color32)) == 0;
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.handle);
  if (white_ != 0) glDeleteTextures(1, &white_);
}

unsigned int TextureCache::Acquire(const Texture2D& texture, Filter filter) {
  if (texture.width() <= 0 || texture.height() <= 0) return 0;
  auto [found, added] = entries_.try_emplace(&texture);
  Entry& entry = found->second;
  entry.usedThisFrame = true;
  if (added || entry.filter != filter) {
    if (entry.handle != 0) glDeleteTextures(1, &entry.handle);
    entry = Entry{MakeTexture(filter), 0, 0, filter, {}, true};
  }
  if (entry.width != texture.width() || entry.height != texture.height() ||
      !SamePixels(entry.uploaded, texture.pixels32()))
    Upload(entry, texture);
  return entry.handle;
}

void TextureCache::Upload(Entry& entry, const Texture2D& texture) {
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
  entry.uploaded = texture.pixels32();
  ++uploadCount_;
}

unsigned int TextureCache::White() {
  if (white_ == 0) {
    white_ = MakeTexture(Filter::Linear);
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
