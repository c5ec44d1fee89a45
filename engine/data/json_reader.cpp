#include "engine/data/json_reader.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/data/whole_file.h"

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
constexpr NumberRange kAnyNumber{};
// What stands in for a number too large for a double: the largest double of
// the same sign, which every read refuses as a number out of range.
constexpr std::string_view kLargestDouble = "1.7976931348623157e308";
// Far past any authored file; describing or walking a deeper document would
// recurse deep enough to exhaust the stack.
constexpr int kDeepestNesting = 100;

std::string JoinPath(std::string_view parent, std::string_view key) {
  if (key.empty()) return std::string(parent);
  return parent.empty() ? std::string(key) : fmt::format("{0}.{1}", parent, key);
}

// Numbers beyond a float's range are read as nothing, whatever they are
// written as, so they are all described alike.
bool IsOutOfFloatRange(const Json& value) {
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  return !std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max();
}

// Where in the array `value` the first number beyond a float's range is
// ("[2]", "[0][1]"); nothing when there is none.
std::optional<std::string> OutOfRangeElement(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (IsOutOfFloatRange(value[i])) return fmt::format("[{0}]", i);
    if (const std::optional<std::string> inner = OutOfRangeElement(value[i])) return fmt::format("[{0}]{1}", i, *inner);
  }
  return std::nullopt;
}

// What an author wrote, as the end of "expected ..., found ...".
std::string Describe(const Json& value) {
  // Parsed text is valid UTF-8; replacing keeps dump() from ever throwing.
  const auto written = [&] { return value.dump(-1, ' ', false, Json::error_handler_t::replace); };
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return written();
    case Json::value_t::string: {
      const std::string quoted = written();
      return quoted.size() <= kLongestQuotedValue ? "the string " + quoted : "a long string";
    }
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array: {
      if (value.empty()) return "an empty array";
      if (const std::optional<std::string> at = OutOfRangeElement(value)) return "a number out of range at " + *at;
      if (value.size() > kLongestQuotedValue) return fmt::format("an array of {0} values", value.size());
      const std::string listed = written();
      if (listed.size() <= kLongestQuotedValue) return "the array " + listed;
      return fmt::format("an array of {0} values", value.size());
    }
    default:
      return IsOutOfFloatRange(value) ? "a number out of range" : "the number " + written();
  }
}

std::optional<float> ToFloat(const Json& value) {
  // Out of float range the conversion itself would be undefined.
  if (!value.is_number() || IsOutOfFloatRange(value)) return std::nullopt;
  return static_cast<float>(value.get<double>());
}

std::optional<float> ToFloatIn(const Json& value, NumberRange range) {
  const std::optional<float> number = ToFloat(value);
  if (!number || !(*number >= range.lowest && *number <= range.highest)) return std::nullopt;
  return number;
}

template <std::size_t N>
std::optional<std::array<float, N>> ToFloats(const Json& value, NumberRange range = kAnyNumber) {
  if (!value.is_array() || value.size() != N) return std::nullopt;
  std::array<float, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<float> number = ToFloatIn(value[i], range);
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
  // The library keeps a whole number of 0 or more as unsigned; read as
  // signed, one above the int64 range would wrap round to a negative one.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < lowest || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<Vector2> ToVector2(const Json& value, NumberRange range = kAnyNumber) {
  const auto numbers = ToFloats<2>(value, range);
  if (!numbers) return std::nullopt;
  return Vector2((*numbers)[0], (*numbers)[1]);
}

// What a read of numbers expects: "a number", or "a number from -5 to 5"
// when the read has a range.
std::string Expecting(std::string_view numbers, NumberRange range) {
  if (range == kAnyNumber) return std::string(numbers);
  return fmt::format("{0} from {1} to {2}", numbers, range.lowest, range.highest);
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
  std::string known;
  for (const std::string& asked : node.askedKeys) known += (known.empty() ? "" : ", ") + asked;
  for (const auto& [key, value] : node.value->items()) {
    if (node.askedKeys.contains(key)) continue;
    Record(node, JoinPath(node.path, key), fmt::format("unknown field; expected one of: {0}", known));
  }
  for (const auto& child : node.children) ReportUnknownFieldsOf(*child);
}

// Whether a number as written lies beyond a double, which the JSON library
// refuses by ending the whole parse. Numbers too small for a double are no
// fault: they read as zero. (strtod reads the "C" locale's decimal point,
// the one the game runs in.)
bool OverflowsDouble(std::string_view number) {
  const std::string terminated(number);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(terminated.c_str(), &end);
  return errno == ERANGE && std::isinf(value) && end == terminated.c_str() + terminated.size();
}

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// What a first pass over a document's text finds before it is parsed.
struct Scan {
  // The text with every number too large for a double written as the
  // largest double of its sign, so that the document parses and the field
  // holding it is reported by name; nothing when there is no such number.
  std::optional<std::string> capped;
  // How deep arrays and objects nest, at most.
  int deepestNesting = 0;
};

Scan ScanText(std::string_view text) {
  Scan scan;
  int nesting = 0;
  std::size_t copiedUpTo = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '"') {  // strings are skipped whole, escapes included
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
      }
      ++at;
      continue;
    }
    if (!IsNumberCharacter(c)) {
      if (c == '[' || c == '{') scan.deepestNesting = std::max(scan.deepestNesting, ++nesting);
      if (c == ']' || c == '}') --nesting;
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && IsNumberCharacter(text[at])) ++at;
    const std::string_view number = text.substr(start, at - start);
    if (!OverflowsDouble(number)) continue;
    if (!scan.capped) scan.capped.emplace();
    scan.capped->append(text.substr(copiedUpTo, start - copiedUpTo));
    if (number.starts_with('-')) scan.capped->push_back('-');
    scan.capped->append(kLargestDouble);
    copiedUpTo = at;
  }
  if (scan.capped) scan.capped->append(text.substr(copiedUpTo));
  return scan;
}

// "[json.exception.parse_error.101] parse error at line 2, column 3: ..." without its bracketed tag.
std::string WithoutExceptionTag(const std::string& what) {
  const std::size_t tagEnd = what.find("] ");
  return what.starts_with('[') && tagEnd != std::string::npos ? what.substr(tagEnd + 2) : what;
}

}  // namespace

std::optional<JsonReader> JsonReader::Parse(std::string_view text, std::string file, std::vector<DataError>& errors) {
  const Scan scan = ScanText(text);
  if (scan.deepestNesting > kDeepestNesting) {
    errors.push_back(DataError{std::move(file), "",
                               fmt::format("malformed JSON: arrays and objects nest {0} deep, more than the {1} "
                                           "levels a data file may have",
                                           scan.deepestNesting, kDeepestNesting)});
    return std::nullopt;
  }
  auto document = std::make_shared<Json>();
  try {
    *document = Json::parse(scan.capped ? std::string_view(*scan.capped) : text);
  } catch (const Json::exception& error) {
    // Every error the library can raise while parsing, not only syntax:
    // no fault of a file may leave the reader as an exception.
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
  std::string problem;
  const std::optional<std::string> text = ReadWholeFile(path, problem);
  if (!text) {
    errors.push_back(DataError{std::move(file), "", std::move(problem)});
    return std::nullopt;
  }
  return Parse(*text, std::move(file), errors);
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

std::optional<float> JsonReader::ReadNumber(std::string_view key, FieldPresence presence, NumberRange range) const {
  return ReadField(*node_, key, presence, Expecting("a number", range),
                   [&](const Json& value) { return ToFloatIn(value, range); });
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

std::optional<Vector2> JsonReader::ReadVector2(std::string_view key, FieldPresence presence, NumberRange range) const {
  return ReadField(*node_, key, presence, Expecting("two numbers [x, y]", range),
                   [&](const Json& value) { return ToVector2(value, range); });
}

std::optional<Vector3> JsonReader::ReadVector3(std::string_view key, FieldPresence presence, NumberRange range) const {
  return ReadField(*node_, key, presence, Expecting("three numbers [x, y, z]", range),
                   [&](const Json& value) -> std::optional<Vector3> {
                     const auto numbers = ToFloats<3>(value, range);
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

std::optional<std::vector<Vector2>> JsonReader::ReadVector2List(std::string_view key, FieldPresence presence,
                                                                NumberRange range) const {
  const std::string expected = range == kAnyNumber ? "an array of points [[x, y], ...]"
                                                   : Expecting("an array of points [[x, y], ...], each number", range);
  return ReadField(*node_, key, presence, expected,
                   [&](const Json& value) -> std::optional<std::vector<Vector2>> {
                     if (!value.is_array()) return std::nullopt;
                     std::vector<Vector2> points;
                     for (const Json& element : value) {
                       const std::optional<Vector2> point = ToVector2(element, range);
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
