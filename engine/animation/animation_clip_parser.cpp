/*
 * Builds a clip from JSON, checking every field and collecting faults instead of stopping at the
 * first. The helpers give nothing for a part they cannot use, and the parser goes on to the next
 * part. What decides the outcome is the error count: if it grew during the parse, no clip is made,
 * however many parts were read well. The length is read first because the times of keys and events
 * are checked against it.
 */
#include "engine/animation/animation_clip_parser.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

// Three outcomes: the written value, the fallback when the field is absent, or nothing when it is
// present but wrong.
std::optional<KeyInterpolation> ReadInterpolation(const JsonReader& json, KeyInterpolation fallback) {
  const std::optional<std::string> written = json.ReadString("interpolation", FieldPresence::Optional);
  // ReadString gives nothing both for an absent field and for one it cannot read, so Has tells
  // them apart. Otherwise a faulty value would quietly become the fallback.
  if (!written) return json.Has("interpolation") ? std::nullopt : std::optional(fallback);
  if (*written == "linear") return KeyInterpolation::Linear;
  if (*written == "constant") return KeyInterpolation::Constant;
  json.AddError("interpolation", fmt::format("expected \"linear\" or \"constant\", found \"{0}\"", *written));
  return std::nullopt;
}

// A curve animates a position in canvas units, an angle, a scale or a
// colour channel: past a million, a value is a slip that would overflow
// what it is blended into.
constexpr NumberRange kCurveValueRange{-1.0e6f, 1.0e6f};
// Seconds: no animation of the game runs for an hour.
constexpr NumberRange kLengthRange{0.0f, 3600.0f};

// A time from 0 to the clip's length, where keys and events may stand.
std::optional<float> ReadTime(const JsonReader& json, std::optional<float> length) {
  const std::optional<float> time = json.ReadNumber("time", FieldPresence::Required);
  // Without a valid length there is no upper bound to check against, so the time passes as read;
  // the clip fails anyway for its length.
  if (!time || !length) return time;
  if (*time < 0.0f || *time > *length) {
    json.AddError("time", fmt::format("expected a time from 0 to the clip's length {0}, found {1}", *length, *time));
    return std::nullopt;
  }
  return time;
}

std::optional<AnimationCurve> ReadKeys(const JsonReader& curve, std::optional<float> length) {
  // The curve's setting is the default for its keys. If it is faulty, linear stands in only so
  // that the keys can still be checked; the recorded error already rules out the clip.
  const KeyInterpolation curveInterpolation = ReadInterpolation(curve, KeyInterpolation::Linear)
                                                  .value_or(KeyInterpolation::Linear);
  const auto keyList = curve.ReadObjectList("keys", FieldPresence::Required);
  if (!keyList) return std::nullopt;
  if (keyList->empty()) {
    curve.AddError("keys", "expected at least one key, found an empty array");
    return std::nullopt;
  }
  std::vector<Keyframe> keys;
  bool complete = true;
  for (const JsonReader& key : *keyList) {
    const std::optional<float> time = ReadTime(key, length);
    const std::optional<float> value = key.ReadNumber("value", FieldPresence::Required, kCurveValueRange);
    const std::optional<KeyInterpolation> interpolation = ReadInterpolation(key, curveInterpolation);
    // Goes on to the next key, so that one pass reports the faults of them all. `complete`
    // remembers that the curve is lost.
    if (!time || !value || !interpolation) {
      complete = false;
      continue;
    }
    // Times must strictly rise. A rejected key is not stored, so the next is compared with the
    // last accepted one: in 0, 0.5, 0.3, 0.4 both 0.3 and 0.4 are refused against 0.5.
    if (!keys.empty() && *time <= keys.back().time) {
      key.AddError("time", fmt::format("expected a time after the previous key's {0}, found {1}", keys.back().time, *time));
      complete = false;
      continue;
    }
    keys.push_back(Keyframe{*time, *value, *interpolation});
  }
  if (!complete) return std::nullopt;
  return AnimationCurve(std::move(keys));
}

std::optional<CurveBinding> ReadCurve(const JsonReader& curve, std::optional<float> length) {
  const std::string path = curve.ReadString("path", FieldPresence::Optional).value_or("");
  const std::optional<std::string> propertyName = curve.ReadString("property", FieldPresence::Required);
  std::optional<AnimatedProperty> property;
  if (propertyName) {
    property = AnimatedProperty::Parse(*propertyName);
    if (!property)
      curve.AddError("property", fmt::format("expected one of {0}, found \"{1}\"", AnimatedProperty::KnownNames(),
                                             *propertyName));
  }
  // Read even when the property is unknown, so that faults in the keys are reported in the same
  // pass.
  std::optional<AnimationCurve> keys = ReadKeys(curve, length);
  if (!property || !keys) return std::nullopt;
  return CurveBinding{path, *property, std::move(*keys)};
}

std::optional<AnimationEvent> ReadEvent(const JsonReader& json, std::optional<float> length) {
  const std::optional<float> time = ReadTime(json, length);
  std::optional<std::string> operation = json.ReadString("operation", FieldPresence::Required);
  if (operation && operation->empty()) {
    json.AddError("operation", "expected the name of an operation, found an empty string");
    operation.reset();
  }
  // The parameters are read before the event can be given up, so their faults are reported as
  // well. Absent ones become an empty string or 0.
  AnimationEvent event;
  event.stringParameter = json.ReadString("string", FieldPresence::Optional).value_or("");
  event.floatParameter = json.ReadNumber("float", FieldPresence::Optional).value_or(0.0f);
  event.intParameter = json.ReadInteger("int", FieldPresence::Optional).value_or(0);
  if (!time || !operation) return std::nullopt;
  event.time = *time;
  event.operation = std::move(*operation);
  return event;
}

std::optional<float> ReadLength(const JsonReader& json) {
  const std::optional<float> length = json.ReadNumber("length", FieldPresence::Required, kLengthRange);
  // kLengthRange begins at 0, yet a clip of length 0 is no use: AnimationClip asserts a positive
  // length and divides by it. Written as a negation, the test would also catch a value that is not
  // a number.
  if (length && !(*length > 0.0f)) {
    json.AddError("length", fmt::format("expected a length in seconds above 0, found {0}", *length));
    return std::nullopt;
  }
  return length;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClipParser::Parse(const JsonReader& json,
                                                                std::string defaultName) {
  // Taken before the first read, so that faults recorded earlier are not blamed on this clip.
  const std::size_t errorsBefore = json.errorCount();
  AnimationClip::Definition clip;
  clip.name = json.ReadString("name", FieldPresence::Optional).value_or(std::move(defaultName));
  // Without a valid length, keys and events are still read for their own faults.
  const std::optional<float> length = ReadLength(json);
  clip.loop = json.ReadBool("loop", FieldPresence::Optional).value_or(false);

  const auto curves = json.ReadObjectList("curves", FieldPresence::Optional);
  for (const JsonReader& curve : curves.value_or(std::vector<JsonReader>{})) {
    std::optional<CurveBinding> binding = ReadCurve(curve, length);
    if (!binding) continue;
    // The property comparison includes the axis and the component name, so localPosition.x and
    // localPosition.y of one path may each have a curve, but not two of localPosition.x. Curves
    // that failed to read are not in the list and so cannot clash.
    const bool twice = std::any_of(clip.curves.begin(), clip.curves.end(), [&](const CurveBinding& earlier) {
      return earlier.path == binding->path && earlier.property == binding->property;
    });
    if (twice) {
      curve.AddError("", fmt::format("\"{0}\" of \"{1}\" already has a curve in this clip", binding->property.ToString(),
                                     binding->path));
      continue;
    }
    clip.curves.push_back(std::move(*binding));
  }
  const auto events = json.ReadObjectList("events", FieldPresence::Optional);
  for (const JsonReader& event : events.value_or(std::vector<JsonReader>{})) {
    if (std::optional<AnimationEvent> read = ReadEvent(event, length)) clip.events.push_back(std::move(*read));
  }
  // Must follow the reads above, as it is not told which fields are expected.
  json.ReportUnknownFields();
  if (json.errorCount() != errorsBefore) return nullptr;
  // Relies on the check above: a length that could not be read must have left an error, or this
  // would dereference an empty optional.
  clip.length = *length;
  return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace engine
