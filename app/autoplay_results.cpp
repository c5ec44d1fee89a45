/*
 * Turns a played figure into one line of text and reads such lines back. Reading a file hands each
 * line to the single-line parser, which splits it at the tabs, converts the numbers and then
 * checks the fields from left to right. A bad line adds one error and reading goes on, so good
 * lines after it still count. Writer and parser agree on the fields by position alone, so a change
 * to one needs the same change in the other and in kFieldCount.
 */
#include "app/autoplay_results.h"

#include <charconv>
#include <fstream>

#include <fmt/format.h>

namespace app {

namespace {

constexpr std::size_t kFieldCount = 6;

// Empty fields are kept, so there is one more field than there are tabs: "3\t\tcat" gives "3", ""
// and "cat", and an empty line gives one empty field. The views point into the line's own
// characters and must not outlive them.
std::vector<std::string_view> SplitAtTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The whole field as a number of type T; nothing when any of it is not.
template <typename T>
std::optional<T> ReadNumber(std::string_view field) {
  T value{};
  const char* end = field.data() + field.size();
  const auto [stop, problem] = std::from_chars(field.data(), end, value);
  // from_chars stops at the first character it cannot use: "12a" converts to 12 but leaves stop
  // short of end, and is refused.
  if (problem != std::errc() || stop != end || field.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Rounding makes the line lossy: a rate of 0.98765 is written as 0.988 and reads back as that.
std::string AutoplayResultLine(const game::scenes::AutoplayBot::FigureResult& result) {
  return fmt::format("{0}\t{1}\t{2}\t{3:.3f}\t{4:.2f}\t{5}\n", result.level, result.subject, result.figure,
                     result.rate, result.seconds, result.solved ? 1 : 0);
}

std::optional<game::scenes::AutoplayBot::FigureResult> ParseAutoplayResultLine(std::string_view line,
                                                                                std::string& error) {
  const std::vector<std::string_view> fields = SplitAtTabs(line);
  if (fields.size() != kFieldCount) {
    error = fmt::format("expected {0} fields separated by tabs (level, subject, figure, rate, seconds, solved), found {1}",
                        kFieldCount, fields.size());
    return std::nullopt;
  }
  game::scenes::AutoplayBot::FigureResult result;
  const std::optional<int> level = ReadNumber<int>(fields[0]);
  const std::optional<float> rate = ReadNumber<float>(fields[3]);
  const std::optional<double> seconds = ReadNumber<double>(fields[4]);
  // The first check that fails sets the error, so a line with several bad fields reports the
  // leftmost one.
  if (!level || *level < 0) {
    error = fmt::format("expected a level, a whole number from 0, found \"{0}\"", fields[0]);
  } else if (fields[1].empty() || fields[2].empty()) {
    error = "expected the names of the subject and the figure, found an empty one";
  } else if (!rate || *rate < 0.0f || *rate > 1.0f) {
    error = fmt::format("expected a rate from 0 to 1, found \"{0}\"", fields[3]);
  } else if (!seconds || *seconds < 0.0) {
    error = fmt::format("expected the seconds, a number from 0, found \"{0}\"", fields[4]);
  } else if (fields[5] != "0" && fields[5] != "1") {
    error = fmt::format("expected solved as 1 or 0, found \"{0}\"", fields[5]);
  } else {
    result.level = *level;
    result.subject = fields[1];
    result.figure = fields[2];
    result.rate = *rate;
    result.seconds = *seconds;
    result.solved = fields[5] == "1";
    return result;
  }
  return std::nullopt;
}

std::vector<game::scenes::AutoplayBot::FigureResult> ReadAutoplayResults(const std::filesystem::path& file,
                                                                         std::vector<engine::DataError>& errors) {
  std::vector<game::scenes::AutoplayBot::FigureResult> results;
  std::ifstream in(file);
  if (!in) {
    errors.push_back(engine::DataError{file.string(), "", "cannot open the autoplay results"});
    return results;
  }
  std::string line;
  // A blank line is not skipped: it splits into one field and is reported under its number.
  for (int number = 1; std::getline(in, line); ++number) {
    std::string error;
    if (auto result = ParseAutoplayResultLine(line, error))
      results.push_back(std::move(*result));
    else
      errors.push_back(engine::DataError{file.string(), fmt::format("line {0}", number), error});
  }
  return results;
}

}  // namespace app
