// JsonReader: the fields of one JSON object in an authored data file, read by
// key as the engine's types. A missing required field, or a value of the
// wrong kind or out of range, is recorded as a DataError naming the file, the
// field's full path ("states[2].transitions[0].to") and what was expected,
// and that read gives nothing: a loader reads on past a fault, so one load
// reports every fault of a file at once.
//
// A field set to null counts as absent (a required one is reported as null).
// Nothing in a file makes a read throw: a number too large even for a double
// is reported as "a number out of range" in the field that holds it.
// The JSON library stays inside json_reader.cpp; loaders see only this
// interface.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/data_error.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

namespace detail {
struct JsonNode;  // one object of a parsed document; defined in json_reader.cpp
}

enum class FieldPresence { Required, Optional };

// The numbers a read accepts, both ends included; by default any a float holds.
struct NumberRange {
  float lowest = std::numeric_limits<float>::lowest();
  float highest = std::numeric_limits<float>::max();

  friend bool operator==(const NumberRange&, const NumberRange&) = default;
};

class JsonReader {
 public:
  // The document in `text`, read from `file`. Malformed JSON (reported with
  // its line and column) or a document that is not an object gives nothing.
  // Problems go to `errors`, which must outlive every reader made from here.
  static std::optional<JsonReader> Parse(std::string_view text, std::string file, std::vector<DataError>& errors);
  // The document in the file at `path`, its problems named by `file` (the
  // path as the reader of the report knows it); an unreadable file is one
  // problem, "cannot read the file".
  static std::optional<JsonReader> ParseFile(const std::filesystem::path& path, std::string file,
                                             std::vector<DataError>& errors);

  const std::string& file() const;
  // How many errors the whole document has recorded so far.
  std::size_t errorCount() const;
  // The full path of `key` in this object; this object's own path for an empty key.
  std::string FieldPath(std::string_view key) const;
  // Whether `key` holds a value other than null; marks the field as known.
  bool Has(std::string_view key) const;
  // Records a problem with the field `key` (empty: with this object itself)
  // under the field's full path.
  void AddError(std::string_view key, std::string message) const;

  // `expected` says what the string holds when it is missing or not a string.
  std::optional<std::string> ReadString(std::string_view key, FieldPresence presence,
                                        std::string_view expected = "a string") const;
  // A number within `range`: a position, a scale or a distance is given the
  // range its use makes sense in, so that an absurd one is refused here.
  std::optional<float> ReadNumber(std::string_view key, FieldPresence presence, NumberRange range = {}) const;
  // A number from 0 to 1.
  std::optional<float> ReadFraction(std::string_view key, FieldPresence presence) const;
  // A whole number of 0 or more.
  std::optional<int> ReadCount(std::string_view key, FieldPresence presence) const;
  // Any whole number that fits an int.
  std::optional<int> ReadInteger(std::string_view key, FieldPresence presence) const;
  std::optional<bool> ReadBool(std::string_view key, FieldPresence presence) const;
  // [x, y], each within `range`
  std::optional<Vector2> ReadVector2(std::string_view key, FieldPresence presence, NumberRange range = {}) const;
  // [x, y, z], each within `range`
  std::optional<Vector3> ReadVector3(std::string_view key, FieldPresence presence, NumberRange range = {}) const;
  // [x, y, z, w] of unit length (glm's own constructor takes w first).
  std::optional<Quaternion> ReadQuaternion(std::string_view key, FieldPresence presence) const;
  // [r, g, b, a], each from 0 to 1.
  std::optional<Color> ReadColor(std::string_view key, FieldPresence presence) const;
  std::optional<std::vector<std::string>> ReadStringList(std::string_view key, FieldPresence presence) const;
  // An object of strings {"a": "x", ...}, in the order written.
  std::optional<std::vector<std::pair<std::string, std::string>>> ReadStringMap(std::string_view key,
                                                                                FieldPresence presence) const;
  // [[x, y], ...], each number within `range`
  std::optional<std::vector<Vector2>> ReadVector2List(std::string_view key, FieldPresence presence,
                                                      NumberRange range = {}) const;
  // `expected` says what the object holds when it is missing or not an object.
  std::optional<JsonReader> ReadObject(std::string_view key, FieldPresence presence,
                                       std::string_view expected = "an object {...}") const;
  std::optional<std::vector<JsonReader>> ReadObjectList(std::string_view key, FieldPresence presence) const;

  // Records every field, here and in the objects read from here, that no
  // read asked for: a misspelt optional field would otherwise quietly take
  // its default.
  void ReportUnknownFields() const;

 private:
  explicit JsonReader(std::shared_ptr<detail::JsonNode> node) : node_(std::move(node)) {}

  std::shared_ptr<detail::JsonNode> node_;
};

}  // namespace engine
