#include "engine/data/json_reader.h"

#include <fstream>
#include <iterator>

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

// Ordered, so that unknown fields and string maps come out in the order the
// author wrote them.
using Json = nlohmann::ordered_json;

namespace detail {

struct JsonNode {
  std::shared_ptr<const Json> document;  // keeps `value` alive
  const Json* value = nullptr;           // always an object
  std::string file;
  std::string path;  // empty for the document itself
  std::vector<DataError>* errors = nullptr;
  std::set<std::string, std::less<>> askedKeys;
  std::vector<std::shared_ptr<JsonNode>> children;  // the objects read from this one
};

}  // namespace detail

namespace {

using detail::JsonNode;

// Hand-typed quaternions carry three or four decimals; anything further from
// unit length than this would scale the bones it rotates.
constexpr float kUnitLengthTolerance = 0.01f;
// Longer values are described by their kind, so that a report line stays a line.
constexpr std::size_t kLongestQuotedValue = 60;

std::string JoinPath(std::string_view parent, std::string_view key) {
  if (key.empty()) return std::string(parent);
  return parent.empty() ? std::string(key) : fmt::format("{0}.{1}", parent, key);
}

// What an author wrote, as the end of "expected ..., found ...".
std::string Describe(const Json& value) {
  const std::string written = value.dump();
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return written;
    case Json::value_t::string:
      return written.size() <= kLongestQuotedValue ? "the string " + written : "a long string";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      if (value.empty()) return "an empty array";
      if (written.size() <= kLongestQuotedValue) return "the array " + written;
      return fmt::format("an array of {0} values", value.size());
    default:
      return "the number " + written;
  }
}

std::optional<float> ToFloat(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Out of float range the conversion itself would be undefined.
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

template <std::size_t N>
std::optional<std::array<float, N>> ToFloats(const Json& value) {
  if (!value.is_array() || value.size() != N) return std::nullopt;
  std::array<float, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<float> number = ToFloat(value[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

bool IsFraction(float value) { return value >= 0.0f && value <= 1.0f; }

std::optional<float> ToFraction(const Json& value) {
  const std::optional<float> number = ToFloat(value);
  if (!number || !IsFraction(*number)) return std::nullopt;
  return number;
}

// A whole number from `lowest` up to the int range.
std::optional<int> ToInt(const Json& value, std::int64_t lowest) {
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < lowest || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<Vector2> ToVector2(const Json& value) {
  const auto numbers = ToFloats<2>(value);
  if (!numbers) return std::nullopt;
  return Vector2((*numbers)[0], (*numbers)[1]);
}

void Record(const JsonNode& node, std::string field, std::string message) {
  node.errors->push_back(DataError{node.file, std::move(field), std::move(message)});
}

// The value under `key`, marked as asked for; nothing when absent or null.
const Json* Find(JsonNode& node, std::string_view key) {
  node.askedKeys.emplace(key);
  const auto found = node.value->find(key);
  if (found == node.value->end() || found->is_null()) return nullptr;
  return &*found;
}

// Reads `key` through `convert`, which gives nothing for a value that is not
// `expected`; records what went wrong.
template <typename Convert>
auto ReadField(JsonNode& node, std::string_view key, FieldPresence presence, std::string_view expected,
               Convert convert) -> decltype(convert(std::declval<const Json&>())) {
  const Json* value = Find(node, key);
  if (value == nullptr) {
    if (presence == FieldPresence::Required) {
      const bool writtenAsNull = node.value->find(key) != node.value->end();
      Record(node, JoinPath(node.path, key),
             fmt::format("expected {0}, found {1}", expected, writtenAsNull ? "null" : "nothing"));
    }
    return std::nullopt;
  }
  auto result = convert(*value);
  if (!result)
    Record(node, JoinPath(node.path, key), fmt::format("expected {0}, found {1}", expected, Describe(*value)));
  return result;
}

std::shared_ptr<JsonNode> ChildNode(JsonNode& parent, std::string path, const Json& value) {
  assert(value.is_object() && "a reader reads only objects");
  auto child = std::make_shared<JsonNode>();
  child->document = parent.document;
  child->value = &value;
  child->file = parent.file;
  child->path = std::move(path);
  child->errors = parent.errors;
  parent.children.push_back(child);
  return child;
}

void ReportUnknownFieldsOf(const JsonNode& node) {
  for (const auto& [key, value] : node.value->items()) {
    if (node.askedKeys.contains(key)) continue;
    std::string known;
    for (const std::string& asked : node.askedKeys) known += (known.empty() ? "" : ", ") + asked;
    Record(node, JoinPath(node.path, key), fmt::format("unknown field; expected one of: {0}", known));
  }
  for (const auto& child : node.children) ReportUnknownFieldsOf(*child);
}

// "[json.exception.parse_error.101] parse error at line 2, column 3: ..." without its bracketed tag.
std::string WithoutExceptionTag(const std::string& what) {
  const std::size_t tagEnd = what.find("] ");
  return what.starts_with('[') && tagEnd != std::string::npos ? what.substr(tagEnd + 2) : what;
}

}  // namespace

std::optional<JsonReader> JsonReader::Parse(std::string_view text, std::string file, std::vector<DataError>& errors) {
  auto document = std::make_shared<Json>();
  try {
    *document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    errors.push_back(DataError{std::move(file), "", "malformed JSON: " + WithoutExceptionTag(error.what())});
    return std::nullopt;
  }
  if (!document->is_object()) {
    errors.push_back(DataError{std::move(file), "", "expected a JSON object {...}, found " + Describe(*document)});
    return std::nullopt;
  }
  auto node = std::make_shared<JsonNode>();
  node->value = document.get();
  node->document = std::move(document);
  node->file = std::move(file);
  node->errors = &errors;
  return JsonReader(std::move(node));
}

std::optional<JsonReader> JsonReader::ParseFile(const std::filesystem::path& path, std::string file,
                                                std::vector<DataError>& errors) {
  std::ifstream stream(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (!stream.is_open() || stream.bad()) {
    errors.push_back(DataError{std::move(file), "", "cannot read the file"});
    return std::nullopt;
  }
  return Parse(text, std::move(file), errors);
}

const std::string& JsonReader::file() const { return node_->file; }

std::size_t JsonReader::errorCount() const { return node_->errors->size(); }

std::string JsonReader::FieldPath(std::string_view key) const { return JoinPath(node_->path, key); }

bool JsonReader::Has(std::string_view key) const { return Find(*node_, key) != nullptr; }

void JsonReader::AddError(std::string_view key, std::string message) const {
  Record(*node_, FieldPath(key), std::move(message));
}

std::optional<std::string> JsonReader::ReadString(std::string_view key, FieldPresence presence,
                                                  std::string_view expected) const {
  return ReadField(*node_, key, presence, expected, [](const Json& value) -> std::optional<std::string> {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
  });
}

std::optional<float> JsonReader::ReadNumber(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a number", ToFloat);
}

std::optional<float> JsonReader::ReadFraction(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a number from 0 to 1", ToFraction);
}

std::optional<int> JsonReader::ReadCount(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a whole number of 0 or more",
                   [](const Json& value) { return ToInt(value, 0); });
}

std::optional<int> JsonReader::ReadInteger(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a whole number",
                   [](const Json& value) { return ToInt(value, std::numeric_limits<int>::min()); });
}

std::optional<bool> JsonReader::ReadBool(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "true or false", [](const Json& value) -> std::optional<bool> {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
  });
}

std::optional<Vector2> JsonReader::ReadVector2(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "two numbers [x, y]", ToVector2);
}

std::optional<Vector3> JsonReader::ReadVector3(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "three numbers [x, y, z]", [](const Json& value) -> std::optional<Vector3> {
    const auto numbers = ToFloats<3>(value);
    if (!numbers) return std::nullopt;
    return Vector3((*numbers)[0], (*numbers)[1], (*numbers)[2]);
  });
}

std::optional<Quaternion> JsonReader::ReadQuaternion(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "a quaternion of unit length [x, y, z, w]",
                   [](const Json& value) -> std::optional<Quaternion> {
                     const auto numbers = ToFloats<4>(value);
                     if (!numbers) return std::nullopt;
                     const auto& [x, y, z, w] = *numbers;
                     const Quaternion rotation(w, x, y, z);
                     if (std::abs(glm::length(rotation) - 1.0f) > kUnitLengthTolerance) return std::nullopt;
                     return rotation;
                   });
}

std::optional<Color> JsonReader::ReadColor(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "four numbers from 0 to 1 [r, g, b, a]",
                   [](const Json& value) -> std::optional<Color> {
                     const auto numbers = ToFloats<4>(value);
                     if (!numbers) return std::nullopt;
                     for (const float channel : *numbers) {
                       if (!IsFraction(channel)) return std::nullopt;
                     }
                     return Color{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
                   });
}

std::optional<std::vector<std::string>> JsonReader::ReadStringList(std::string_view key,
                                                                   FieldPresence presence) const {
  return ReadField(*node_, key, presence, "an array of strings",
                   [](const Json& value) -> std::optional<std::vector<std::string>> {
                     if (!value.is_array()) return std::nullopt;
                     std::vector<std::string> strings;
                     for (const Json& element : value) {
                       if (!element.is_string()) return std::nullopt;
                       strings.push_back(element.get<std::string>());
                     }
                     return strings;
                   });
}

std::optional<std::vector<std::pair<std::string, std::string>>> JsonReader::ReadStringMap(
    std::string_view key, FieldPresence presence) const {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  return ReadField(*node_, key, presence, "an object of strings {\"name\": \"...\", ...}",
                   [](const Json& value) -> std::optional<Pairs> {
                     if (!value.is_object()) return std::nullopt;
                     Pairs pairs;
                     for (const auto& [name, element] : value.items()) {
                       if (!element.is_string()) return std::nullopt;
                       pairs.emplace_back(name, element.get<std::string>());
                     }
                     return pairs;
                   });
}

std::optional<std::vector<Vector2>> JsonReader::ReadVector2List(std::string_view key, FieldPresence presence) const {
  return ReadField(*node_, key, presence, "an array of points [[x, y], ...]",
                   [](const Json& value) -> std::optional<std::vector<Vector2>> {
                     if (!value.is_array()) return std::nullopt;
                     std::vector<Vector2> points;
                     for (const Json& element : value) {
                       const std::optional<Vector2> point = ToVector2(element);
                       if (!point) return std::nullopt;
                       points.push_back(*point);
                     }
                     return points;
                   });
}

std::optional<JsonReader> JsonReader::ReadObject(std::string_view key, FieldPresence presence,
                                                 std::string_view expected) const {
  JsonNode& node = *node_;
  return ReadField(node, key, presence, expected, [&](const Json& value) -> std::optional<JsonReader> {
    if (!value.is_object()) return std::nullopt;
    return JsonReader(ChildNode(node, JoinPath(node.path, key), value));
  });
}

std::optional<std::vector<JsonReader>> JsonReader::ReadObjectList(std::string_view key,
                                                                  FieldPresence presence) const {
  JsonNode& node = *node_;
  return ReadField(node, key, presence, "an array of objects [{...}, ...]",
                   [&](const Json& value) -> std::optional<std::vector<JsonReader>> {
                     if (!value.is_array()) return std::nullopt;
                     for (const Json& element : value) {
                       if (!element.is_object()) return std::nullopt;
                     }
                     std::vector<JsonReader> objects;
                     for (std::size_t i = 0; i < value.size(); ++i) {
                       std::string path = fmt::format("{0}[{1}]", JoinPath(node.path, key), i);
                       objects.push_back(JsonReader(ChildNode(node, std::move(path), value[i])));
                     }
                     return objects;
                   });
}

void JsonReader::ReportUnknownFields() const { ReportUnknownFieldsOf(*node_); }

}  // namespace engine
