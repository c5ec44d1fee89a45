// JsonReader: reads the fields of one JSON object in a content file, each by
// its key, as the game's types. A missing required field, a value of the
// wrong type or out of range is recorded as a ContentError naming the file,
// the field's full path and what was expected, and that read gives nothing:
// a loader reads on past a fault and so reports every fault of a file at once.
//
// A field set to null counts as absent (a required one is reported as
// null). The JSON library stays inside json_reader.cpp; readers see only
// this interface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/content/content_error.h"

namespace game {

namespace detail {
struct JsonNode;  // one object of a parsed document; defined in json_reader.cpp
}

enum class Presence { Required, Optional };

class JsonReader {
 public:
  // The document in `text`, read from `file`. Malformed JSON (reported with
  // its line and column) or a document that is not an object gives nothing.
  // Problems go to `errors`, which must outlive every reader made from here.
  static std::optional<JsonReader> Parse(std::string_view text, std::string file, std::vector<ContentError>& errors);

  // Records a problem with the field `key` of this object, under the field's
  // full path in the file (e.g. "oneByOneSettings.steps[0].finger").
  void AddError(std::string_view key, std::string message) const;

  // `expected` says what the string holds when it is missing or not a string.
  std::optional<std::string> ReadString(std::string_view key, Presence presence,
                                        std::string_view expected = "a string") const;
  std::optional<float> ReadNumber(std::string_view key, Presence presence) const;
  // A number from 0 to 1.
  std::optional<float> ReadFraction(std::string_view key, Presence presence) const;
  // A whole number of 0 or more.
  std::optional<int> ReadCount(std::string_view key, Presence presence) const;
  std::optional<bool> ReadBool(std::string_view key, Presence presence) const;
  // [x, y]
  std::optional<engine::Vector2> ReadVector2(std::string_view key, Presence presence) const;
  // [x, y, z]
  std::optional<engine::Vector3> ReadVector3(std::string_view key, Presence presence) const;
  // [x, y, z, w] of unit length (glm's own constructor takes w first).
  std::optional<engine::Quaternion> ReadQuaternion(std::string_view key, Presence presence) const;
  // [r, g, b, a], each from 0 to 1.
  std::optional<engine::Color> ReadColor(std::string_view key, Presence presence) const;
  std::optional<std::vector<std::string>> ReadStringList(std::string_view key, Presence presence) const;
  std::optional<std::vector<engine::Vector2>> ReadVector2List(std::string_view key, Presence presence) const;
  // `expected` says what the object holds when it is missing or not an object.
  std::optional<JsonReader> ReadObject(std::string_view key, Presence presence,
                                       std::string_view expected = "an object {...}") const;
  std::optional<std::vector<JsonReader>> ReadObjectList(std::string_view key, Presence presence) const;

  // Records every field, here and in the objects read from here, that no
  // read asked for: a misspelt optional field would otherwise quietly take
  // its default.
  void ReportUnknownFields() const;

 private:
  explicit JsonReader(std::shared_ptr<detail::JsonNode> node) : node_(std::move(node)) {}

  std::shared_ptr<detail::JsonNode> node_;
};

}  // namespace game
