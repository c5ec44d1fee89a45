// TextureCache: the GPU copies of the CPU textures drawn this frame. A texture
// is uploaded the first time it is drawn and again in each frame its pixels
// changed (the shadow picture changes every frame the hands move; a sprite
// never does). Changes are found by comparing the pixels with a fingerprint of
// those last uploaded, so nothing has to remember to mark a texture dirty,
// and no second CPU copy of any picture is kept. Copies not drawn in a frame
// are freed at its end.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Texture2D;

class TextureCache {
 public:
  enum class Filter { Linear, LinearMipmapped };
  // What a sample past the texture's edge reads: the edge (pictures), or the
  // texture again from its other side (patterns that tile).
  enum class Wrap { Clamp, Repeat };

  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture holding `texture`'s current pixels; 0 for a texture with
  // no pixels, which draws as nothing.
  unsigned int Acquire(const Texture2D& texture, Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);
  // A one-pixel white texture, for shapes drawn in plain colour.
  unsigned int White();
  // Frees the copies not acquired since the last call.
  void EndFrame();

  // Uploads made since the cache was created: how often pictures went up.
  std::int64_t uploadCount() const { return uploadCount_; }

 private:
  struct Entry {
    unsigned int handle = 0;
    int width = 0;
    int height = 0;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    std::uint64_t fingerprint = 0;  // of the pixels last uploaded
    bool usedThisFrame = false;
  };

  void Upload(Entry& entry, const Texture2D& texture, std::uint64_t fingerprint);

  std::unordered_map<const Texture2D*, Entry> entries_;
  unsigned int white_ = 0;
  std::int64_t uploadCount_ = 0;
};

}  // namespace engine
