/*
 * Reads the shadow rig's JSON into a ShadowSetup and builds the light and camera objects from it.
 * Load reads all the fields first, then checks the ones that have limits or must agree with each
 * other, and returns a set-up only if none of this added an error. CreateShadowCamera copies the
 * values into new scene objects without checking them again, so it relies on values such as those
 * Load accepts.
 */
#include "game/shadow/shadow_setup.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/data/json_reader.h"
#include "engine/shadow/shadow_camera.h"
#include "game/core/game_manager.h"
#include "game/content/content_ranges.h"

namespace game {

// Checked at compile time: with the contrast at 0.5, raising the comparer's threshold to 0.5 or
// more stops the build.
static_assert(ShadowSetup::kMinimumRedContrast > GameManager::PIXEL_DIFFERENT_THRESHOLD,
              "shadow and light must stand apart by more than the comparer's threshold");

using engine::FieldPresence;
using engine::JsonReader;

namespace {

// A size is a count of pixels: at least one.
std::optional<int> ReadPixelCount(const JsonReader& json, std::string_view key) {
  const std::optional<int> count = json.ReadCount(key, FieldPresence::Required);
  // Zero becomes an absent value, so the aspect check skips it. Left as a number, a 0 × 0 render
  // would pass that check, as both of its products would be 0.
  if (count && *count == 0) {
    json.AddError(key, "expected a size of at least 1 pixel, found 0");
    return std::nullopt;
  }
  return count;
}

}  // namespace

std::optional<ShadowSetup> ShadowSetup::Load(const std::filesystem::path& file,
                                             std::vector<engine::DataError>& errors) {
  // The caller's list may already hold errors from elsewhere. Comparing counts instead of testing
  // for an empty list keeps those from failing this load.
  const std::size_t errorsBefore = errors.size();
  const std::optional<JsonReader> json = JsonReader::ParseFile(file, file.generic_string(), errors);
  if (!json) return std::nullopt;

  // A failed read does not end the function. Each result stays optional, so one pass over the file
  // can report several bad fields together.
  const auto light = json->ReadVector3("lightPosition", FieldPresence::Required, kRigPositionRange);
  const auto wallZ = json->ReadNumber("wallZ", FieldPresence::Required, kRigPositionRange);
  const auto cameraPosition = json->ReadVector3("cameraPosition", FieldPresence::Required, kRigPositionRange);
  const auto cameraRotation = json->ReadVector3("cameraRotation", FieldPresence::Required, kEulerAngleRange);
  const auto fieldOfView = json->ReadNumber("fieldOfView", FieldPresence::Required);
  const auto lowResWidth = ReadPixelCount(*json, "lowResWidth");
  const auto lowResHeight = ReadPixelCount(*json, "lowResHeight");
  const auto displayWidth = ReadPixelCount(*json, "displayWidth");
  const auto displayHeight = ReadPixelCount(*json, "displayHeight");
  const auto targetPictureWidth = ReadPixelCount(*json, "targetPictureWidth");
  const auto targetPictureHeight = ReadPixelCount(*json, "targetPictureHeight");
  const auto shadowColor = json->ReadColor("shadowColor", FieldPresence::Required);
  const auto lightColor = json->ReadColor("lightColor", FieldPresence::Required);
  json->ReportUnknownFields();

  // Both ends are excluded. Negating the in-range test also rejects NaN, which would slip through
  // a test for being too small or too large.
  if (fieldOfView && !(*fieldOfView > 0.0f && *fieldOfView < 180.0f))
    json->AddError("fieldOfView", fmt::format("expected degrees within (0, 180), found {0}", *fieldOfView));
  // Each render frames the wall with its own aspect: two aspects would frame
  // two different parts of the wall.
  const auto checkAspect = [&](std::string_view widthKey, const std::optional<int>& width,
                               const std::optional<int>& height) {
    // Cross products compare the aspects exactly, without rounding from a division. Against a 1920
    // × 1080 display, 256 × 144 passes because both products are 276480, while 256 × 145 fails
    // with 276480 against 278400. The check is skipped when a size is absent.
    if (width && height && displayWidth && displayHeight && *width * *displayHeight != *displayWidth * *height) {
      json->AddError(widthKey, fmt::format("expected the aspect of the display render ({0} × {1}), found {2} × {3}",
                                           *displayWidth, *displayHeight, *width, *height));
    }
  };
  checkAspect("lowResWidth", lowResWidth, lowResHeight);
  checkAspect("targetPictureWidth", targetPictureWidth, targetPictureHeight);
  // A difference of exactly 0.5 passes. Reds of 0.1 and 0.5 are refused: their difference of 0.4
  // exceeds the comparer's threshold but not the margin kept above it.
  if (shadowColor && lightColor &&
      !(std::abs(shadowColor->r - lightColor->r) >= kMinimumRedContrast)) {
    json->AddError("shadowColor",
                   fmt::format("expected a red channel at least {0} away from lightColor's, found {1} "
                               "and {2}",
                               kMinimumRedContrast, shadowColor->r, lightColor->r));
  }
  // The dereferences below have no checks of their own: they rely on every field that came back
  // absent having added an error.
  if (errors.size() != errorsBefore) return std::nullopt;

  ShadowSetup setup;
  setup.lightPosition = *light;
  setup.wallZ = *wallZ;
  setup.cameraPosition = *cameraPosition;
  setup.cameraRotation = *cameraRotation;
  setup.fieldOfView = *fieldOfView;
  setup.lowResWidth = *lowResWidth;
  setup.lowResHeight = *lowResHeight;
  setup.displayWidth = *displayWidth;
  setup.displayHeight = *displayHeight;
  setup.targetPictureWidth = *targetPictureWidth;
  setup.targetPictureHeight = *targetPictureHeight;
  setup.shadowColor = *shadowColor;
  setup.lightColor = *lightColor;
  return setup;
}

engine::ShadowCamera& ShadowSetup::CreateShadowCamera(engine::RenderTexture* lowResTarget,
                                                      engine::RenderTexture* displayTarget) const {
  engine::GameObject& lightObject = engine::GameObject::Create("Shadow Light");
  lightObject.transform().position(lightPosition);

  engine::GameObject& cameraObject = engine::GameObject::Create("Shadow Camera");
  cameraObject.transform().position(cameraPosition);
  cameraObject.transform().eulerAngles(cameraRotation);
  engine::Camera& framing = cameraObject.AddComponent<engine::Camera>();
  framing.fieldOfView = fieldOfView;

  engine::ShadowCamera& shadow = cameraObject.AddComponent<engine::ShadowCamera>();
  // The shadow camera keeps a pointer to the light's transform, not a copy of its position, so the
  // light object must exist for as long as the camera uses it.
  shadow.light = &lightObject.transform();
  shadow.wallZ = wallZ;
  shadow.shadowColor = shadowColor;
  shadow.lightColor = lightColor;
  shadow.minimumRedContrast = kMinimumRedContrast;
  shadow.lowResTarget = lowResTarget;
  shadow.displayTarget = displayTarget;
  return shadow;
}

}  // namespace game
