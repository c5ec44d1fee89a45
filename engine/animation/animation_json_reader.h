// AnimationJsonReader: the fields of one JSON object in an animation file,
// read by key. A missing required field or a value of the wrong kind is
// recorded as an AnimationAssetError naming the file, the field's full path
// ("states[2].transitions[0].to") and what was expected, and that read gives
// nothing: a parser reads on past a fault, so one load reports every fault.
//
// A field set to null counts as absent. The JSON library stays inside the
// .cpp file; parsers see only this interface.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_asset_error.h"

namespace engine {

namespace detail {
struct AnimationJsonNode;  // one object of a parsed document
}

enum class FieldPresence { Required, Optional };

class AnimationJsonReader {
 public:
  // The document in `text`, read from `file`. Malformed JSON, or a document
  // that is not an object, is recorded in `errors` and gives nothing.
  static std::optional<AnimationJsonReader> Parse(std::string_view text, std::string file,
                                                  std::vector<AnimationAssetError>& errors);

  const std::string& file() const;
  // How many errors the whole document has recorded so far.
  std::size_t errorCount() const;
  // The full path of `key` in this object; this object's own path for an empty key.
  std::string FieldPath(std::string_view key) const;
  bool Has(std::string_view key) const;
  // Records a problem with the field `key` (empty: with this object).
  void AddError(std::string_view key, std::string message) const;

  std::optional<std::string> ReadString(std::string_view key, FieldPresence presence) const;
  std::optional<float> ReadNumber(std::string_view key, FieldPresence presence) const;
  std::optional<int> ReadInteger(std::string_view key, FieldPresence presence) const;
  std::optional<bool> ReadBool(std::string_view key, FieldPresence presence) const;
  std::optional<std::vector<std::string>> ReadStringList(std::string_view key, FieldPresence presence) const;
  // An object of strings {"a": "x", ...}, in the order written.
  std::optional<std::vector<std::pair<std::string, std::string>>> ReadStringMap(std::string_view key,
                                                                                FieldPresence presence) const;
  std::optional<AnimationJsonReader> ReadObject(std::string_view key, FieldPresence presence) const;
  std::optional<std::vector<AnimationJsonReader>> ReadObjectList(std::string_view key, FieldPresence presence) const;

  // Records every field, here and in the objects read from here, that no
  // read asked for: a misspelt optional field would otherwise quietly take
  // its default.
  void ReportUnknownFields() const;

 private:
  explicit AnimationJsonReader(std::shared_ptr<detail::AnimationJsonNode> node) : node_(std::move(node)) {}

  std::shared_ptr<detail::AnimationJsonNode> node_;
};

}  // namespace engine
