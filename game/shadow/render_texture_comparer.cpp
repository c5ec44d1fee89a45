#include "game/shadow/render_texture_comparer.h"

#include <cmath>

#include "engine/log/log.h"

namespace game {
namespace {

// Two colours are the same when their squared channel distance is below this.
constexpr float kSameColour = 1e-10f;

bool SameColour(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kSameColour;
}

}  // namespace

RenderTextureComparer::RenderTextureComparer(const engine::RenderTexture* renderTexture, float threshold)
    : rt(renderTexture), pixelDifferentThreshold(threshold),
      rtTexReader("rtTexReader", renderTexture ? renderTexture->width() : 0, renderTexture ? renderTexture->height() : 0),
      width(rtTexReader.width()), height(rtTexReader.height()),
      lastRtColors(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), engine::Color::clear),
      differentPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false) {
  rectReadPicture = engine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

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
  modelColors = model->GetPixels();
  compareEveryPixel = true;
}

float RenderTextureComparer::GetTextureDifference() {
  if (rt == nullptr) return 0.0f;
  rtTexReader = rt->contents();  // the synchronous CPU read-back
  rtColors = rtTexReader.GetPixels();

  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const bool hasModel = modelColors.size() == pixelCount && rtColors.size() == pixelCount;
  if (hasModel) {
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        const std::size_t p = static_cast<std::size_t>(GetIndex(x, y));
        if (compareEveryPixel || !SameColour(rtColors[p], lastRtColors[p]))
          differentPixels[p] = std::fabs(rtColors[p].r - modelColors[p].r) > pixelDifferentThreshold;
      }
    }
    compareEveryPixel = false;
  }

  int sum = 0;
  if (hasModel) {
    const auto differs = [&](int x, int y) { return differentPixels[static_cast<std::size_t>(GetIndex(x, y))]; };
    for (int x = PIXEL_APPROX; x < width - PIXEL_APPROX; ++x) {
      for (int y = PIXEL_APPROX; y < height - PIXEL_APPROX; ++y) {
        if (differs(x, y) && differs(x + 1, y) && differs(x - 1, y) && differs(x, y + 1) && differs(x, y - 1)) ++sum;
      }
    }
  }

  lastRtColors = std::move(rtColors);
  rtColors.clear();
  engine::log::Info("Differences: {0}", sum);
  return static_cast<float>(sum);
}

}  // namespace game
