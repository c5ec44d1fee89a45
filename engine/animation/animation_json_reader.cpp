/*
 * Parses a document once and shares it among a tree of nodes, one for each object read from it.
 * The typed reads pass a small converter to ReadField, which looks up the key, converts the value
 * and records any fault. Each lookup also notes the key as asked for, and ReportUnknownFields
 * compares those notes with what the file holds, so it must run after all the reads. Faults go
 * straight into the vector given to Parse, which must therefore outlive the readers.
 */
#include "engine/animation/animation_json_reader.h"

#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace detail {

// Copies of a reader share one node, and with it the asked keys. Links run only from parent to
// child, so the shared pointers form no cycle.
struct AnimationJsonNode {
  std::shared_ptr<const Json> document;  // keeps `value` alive
  const Json* value = nullptr;           // always an object
  std::string file;
  std::string path;  // empty for the document itself
  std::vector<AnimationAssetError>* errors = nullptr;
  std::set<std::string, std::less<>> askedKeys;
  // Held strongly, so the unknown-field report still reaches objects whose readers are already
  // gone.
  std::vector<std::shared_ptr<AnimationJsonNode>> children;  // the objects read from this one
};

}  // namespace detail

namespace {

using detail::AnimationJsonNode;

// Longer values are described by their kind, so that an error stays one line.
constexpr std::size_t kLongestQuotedValue = 40;

// "states[2]" and "to" give "states[2].to"; with an empty parent the result is just "to".
std::string JoinPath(std::string_view parent, std::string_view key) {
  if (key.empty()) return std::string(parent);
  return parent.empty() ? std::string(key) : fmt::format("{0}.{1}", parent, key);
}

// What the author wrote, as the end of "expected ..., found ...".
std::string Describe(const Json& value) {
  const std::string written = value.dump();
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return written;
    case Json::value_t::string:
      // The dumped text includes the quotes, so 38 plain characters is the longest string quoted
      // in full.
      return written.size() <= kLongestQuotedValue ? "the string " + written : "a long string";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return value.empty() ? "an empty array" : "an array";
    default: return "the number " + written;
  }
}

void Record(const AnimationJsonNode& node, std::string field, std::string message) {
  node.errors->push_back(AnimationAssetError{node.file, std::move(field), std::move(message)});
}

// The value under `key`, marked as asked for; nothing when absent or null.
const Json* Find(AnimationJsonNode& node, std::string_view key) {
  // Marked before the lookup, so an absent optional key still appears among the known fields in an
  // unknown-field message.
  node.askedKeys.emplace(key);
  const auto found = node.value->find(key);
  if (found == node.value->end() || found->is_null()) return nullptr;
  return &*found;
}

// Reads `key` through `convert`, which gives nothing for a value that is not
// `expected`; records what went wrong.
template <typename Convert>
auto ReadField(AnimationJsonNode& node, std::string_view key, FieldPresence presence, std::string_view expected,
               Convert convert) -> decltype(convert(std::declval<const Json&>())) {
  const Json* value = Find(node, key);
  if (value == nullptr) {
    if (presence == FieldPresence::Required)
      Record(node, JoinPath(node.path, key), fmt::format("expected {0}, found nothing", expected));
    // An absent optional field and a value of the wrong kind both give nothing; only the recorded
    // errors tell them apart.
    return std::nullopt;
  }
  auto result = convert(*value);
  if (!result) Record(node, JoinPath(node.path, key), fmt::format("expected {0}, found {1}", expected, Describe(*value)));
  return result;
}

// `value` must lie inside the parent's document, since the child keeps only its address. Each call
// makes a fresh node with no asked keys, so an object read twice is checked twice, each time
// against the keys asked through that one node.
std::shared_ptr<AnimationJsonNode> ChildNode(AnimationJsonNode& parent, std::string path, const Json& value) {
  auto child = std::make_shared<AnimationJsonNode>();
  child->document = parent.document;
  child->value = &value;
  child->file = parent.file;
  child->path = std::move(path);
  child->errors = parent.errors;
  parent.children.push_back(child);
  return child;
}

// Goes depth first: an object's own unknown fields, then those of its children in the order they
// were read. An object that was never read is reported once, as a field of its parent, and its
// contents are not visited.
void ReportUnknownFieldsOf(const AnimationJsonNode& node) {
  for (const auto& [key, value] : node.value->items()) {
    if (node.askedKeys.contains(key)) continue;
    std::string known;
    // The set is sorted, so the known names are listed alphabetically, not in the order they were
    // asked for.
    for (const std::string& asked : node.askedKeys) known += (known.empty() ? "" : ", ") + asked;
    Record(node, JoinPath(node.path, key), fmt::format("unknown field; expected one of: {0}", known));
  }
  for (const auto& child : node.children) ReportUnknownFieldsOf(*child);
}

// "[json.exception.parse_error.101] parse error at line 2, ..." without its bracketed tag.
std::string WithoutExceptionTag(const std::string& what) {
  const std::size_t tagEnd = what.find("] ");
  return what.starts_with('[') && tagEnd != std::string::npos ? what.substr(tagEnd + 2) : what;
}

}  // namespace

std::optional<AnimationJsonReader> AnimationJsonReader::Parse(std::string_view text, std::string file,
                                                              std::vector<AnimationAssetError>& errors) {
  auto document = std::make_shared<Json>();
  try {
    *document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    errors.push_back(AnimationAssetError{std::move(file), "", "malformed JSON: " + WithoutExceptionTag(error.what())});
    return std::nullopt;
  }
  if (!document->is_object()) {
    errors.push_back(AnimationAssetError{std::move(file), "", "expected a JSON object {...}, found " + Describe(*document)});
    return std::nullopt;
  }
  auto node = std::make_shared<AnimationJsonNode>();
  // Taken before the next line moves `document` away; the Json itself keeps its heap address.
  node->value = document.get();
  node->document = std::move(document);
  node->file = std::move(file);
  node->errors = &errors;
  return AnimationJsonReader(std::move(node));
}

const std::string& AnimationJsonReader::file() const { return node_->file; }

// This is the size of the caller's vector, so it includes entries that were there before Parse. To
// learn whether a stretch of reading failed, compare the count before and after it.
std::size_t AnimationJsonReader::errorCount() const { return node_->errors->size(); }

std::string AnimationJsonReader::FieldPath(std::string_view key) const { return JoinPath(node_->path, key); }

// Asking counts as a read: a key tested here is no longer reported as unknown, even if its value
// is never fetched.
bool AnimationJsonReader::Has(std::string_view key) const { return Find(*node_, key) != nullptr; }

void AnimationJsonReader::AddError(std::string_view key, std::string message) const {
  Record(*node_, FieldPath(key), std::move(message));
}

std::optional<std::string> AnimationJsonReader::ReadString(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a string", [](const Json& value) -> std::optional<std::string> {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
  });
}

std::optional<float> AnimationJsonReader::ReadNumber(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a number", [](const Json& value) -> std::optional<float> {
    // Whole numbers pass too, so 3 reads as 3.0f. A value such as 1e39 is a number but is still
    // refused below, because float ends near 3.4e38.
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // Beyond the float range the conversion itself would be undefined.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
  });
}

std::optional<int> AnimationJsonReader::ReadInteger(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a whole number", [](const Json& value) -> std::optional<int> {
    // The test is on how the number was written: 2 passes, while 2.0 is parsed as floating point
    // and refused.
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
  });
}

std::optional<bool> AnimationJsonReader::ReadBool(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "true or false", [](const Json& value) -> std::optional<bool> {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
  });
}

std::optional<std::vector<std::string>> AnimationJsonReader::ReadStringList(std::string_view key,
                                                                            FieldPresence presence) const {
  return ReadField(*node_, key, presence, "an array of strings",
                   [](const Json& value) -> std::optional<std::vector<std::string>> {
                     if (!value.is_array()) return std::nullopt;
                     std::vector<std::string> strings;
                     for (const Json& element : value) {
                       // One wrong element rejects the whole list, and the error names the list,
                       // not the element. An empty array is valid and gives an empty list.
                       if (!element.is_string()) return std::nullopt;
                       strings.push_back(element.get<std::string>());
                     }
                     return strings;
                   });
}

std::optional<std::vector<std::pair<std::string, std::string>>> AnimationJsonReader::ReadStringMap(
    std::string_view key, FieldPresence presence) const {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  return ReadField(*node_, key, presence, "an object of strings {\"name\": \"...\", ...}",
                   [](const Json& value) -> std::optional<Pairs> {
                     if (!value.is_object()) return std::nullopt;
                     Pairs pairs;
                     // The ordered JSON type iterates in file order, which is what keeps the pairs
                     // in the order written.
                     for (const auto& [name, element] : value.items()) {
                       if (!element.is_string()) return std::nullopt;
                       pairs.emplace_back(name, element.get<std::string>());
                     }
                     return pairs;
                   });
}

std::optional<AnimationJsonReader> AnimationJsonReader::ReadObject(std::string_view key, FieldPresence presence) const {
  AnimationJsonNode& node = *node_;
  return ReadField(node, key, presence, "an object {...}", [&](const Json& value) -> std::optional<AnimationJsonReader> {
    if (!value.is_object()) return std::nullopt;
    // The child is made only once the value is known to be an object, so a failed read leaves no
    // node behind in the parent.
    return AnimationJsonReader(ChildNode(node, JoinPath(node.path, key), value));
  });
}

std::optional<std::vector<AnimationJsonReader>> AnimationJsonReader::ReadObjectList(std::string_view key,
                                                                                    FieldPresence presence) const {
  AnimationJsonNode& node = *node_;
  return ReadField(node, key, presence, "an array of objects [{...}, ...]",
                   [&](const Json& value) -> std::optional<std::vector<AnimationJsonReader>> {
                     if (!value.is_array()) return std::nullopt;
                     // All elements are checked before the first child is made. Otherwise the
                     // children of a rejected list would stay attached to the node, and every
                     // field in them would be reported as unknown.
                     for (const Json& element : value)
                       if (!element.is_object()) return std::nullopt;
                     std::vector<AnimationJsonReader> objects;
                     for (std::size_t i = 0; i < value.size(); ++i) {
                       // Element 0 of "transitions" inside "states[2]" gets the path
                       // "states[2].transitions[0]".
                       std::string path = fmt::format("{0}[{1}]", JoinPath(node.path, key), i);
                       objects.push_back(AnimationJsonReader(ChildNode(node, std::move(path), value[i])));
                     }
                     return objects;
                   });
}

void AnimationJsonReader::ReportUnknownFields() const { ReportUnknownFieldsOf(*node_); }

}  // namespace engine
