#include "game/shadow/render_texture_comparer.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/log/log.h"

namespace game {
namespace {

bool SameColour(const engine::Color32& a, const engine::Color32& b) {
  std::uint32_t wordA, wordB;  // the four channels at once
  std::memcpy(&wordA, &a, sizeof wordA);
  std::memcpy(&wordB, &b, sizeof wordB);
  return wordA == wordB;
}

// Each byte as the fraction of 255 it stands for, worked out once.
const std::array<float, 256>& Channels() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(i) / 255.0f;
    return t;
  }();
  return table;
}

}  // namespace

RenderTextureComparer::RenderTextureComparer(const engine::RenderTexture* renderTexture, float threshold)
    : rt(renderTexture), pixelDifferentThreshold(threshold), width(renderTexture ? renderTexture->width() : 0),
      height(renderTexture ? renderTexture->height() : 0),
      lastRtColors(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), engine::Color32{0, 0, 0, 0}),
      differentPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

RenderTextureComparer::RenderTextureComparer(const engine::RenderTexture* renderTexture, const engine::Texture2D* model,
                                             float threshold)
    : RenderTextureComparer(renderTexture, threshold) {
  SetModel(model);
}

void RenderTextureComparer::SetModel(const engine::Texture2D* model) {
  if (model == nullptr) {
    modelColors.clear();
    return;
  }
  modelColors = model->pixels32();
  compareEveryPixel = true;
}

float RenderTextureComparer::GetTextureDifference() {
  if (rt == nullptr) return 0.0f;
  rtColors = rt->contents().pixels32();  // the synchronous read-back

  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const bool hasModel = modelColors.size() == pixelCount && rtColors.size() == pixelCount;
  if (hasModel) {
    const std::array<float, 256>& channel = Channels();
    // The verdict of a pixel is refreshed only when its colour changed.
    const bool everyPixel = compareEveryPixel;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t p = static_cast<std::size_t>(GetIndex(x, y));
        const bool changed = everyPixel || !SameColour(rtColors[p], lastRtColors[p]);
        const bool differs = std::fabs(channel[rtColors[p].r] - channel[modelColors[p].r]) > pixelDifferentThreshold;
        differentPixels[p] = changed ? static_cast<std::uint8_t>(differs) : differentPixels[p];
      }
    }
    compareEveryPixel = false;
  }

  // A pixel counts when it and its four neighbours all differ. The verdicts
  // are 0 or 1, so the five tests are one product: the same count as testing
  // them one by one, without a branch per pixel.
  int sum = 0;
  if (hasModel) {
    const std::uint8_t* verdict = differentPixels.data();
    const std::size_t row = static_cast<std::size_t>(width);
    for (int y = PIXEL_APPROX; y < height - PIXEL_APPROX; ++y) {
      for (int x = PIXEL_APPROX; x < width - PIXEL_APPROX; ++x) {
        const std::size_t p = static_cast<std::size_t>(GetIndex(x, y));
        sum += verdict[p] & verdict[p + 1] & verdict[p - 1] & verdict[p + row] & verdict[p - row];
      }
    }
  }

  lastRtColors.swap(rtColors);
  engine::log::Info("Differences: {0}", sum);
  return static_cast<float>(sum);
}

}  // namespace game
