// Which addresses the platforms hand to a browser, and that every other one
// is refused with an error naming it.
#include "engine/platform/web_address.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log_capture.h"
#include "engine/platform/headless/headless_platform.h"

namespace engine {
namespace {

// WebAddressProblem answers with a description of what is wrong, and an empty text means the
// address is accepted.
TEST(WebAddressTest, AcceptsOnlyHttpAndHttpsAddressesWithAHost) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},        // a space would split the argument
      {"https://example.org/\n--option", false},  // so would a line break
      {"-https://example.org", false},
  };
  for (const Case& c : cases) {
    const std::string problem = WebAddressProblem(c.url);
    EXPECT_EQ(problem.empty(), c.accepted) << "'" << c.url << "': " << problem;
  }
}

// OpenUrl gives false in both halves, so the log tells them apart: an error for a refused address,
// an info line for a good one that a headless run leaves unopened.
TEST(WebAddressTest, HeadlessRefusesOtherAddressesAndNeverOpensAny) {
  LogCapture log;
  HeadlessPlatform platform;
  EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains(log::Level::Error, "'file:///etc/passwd' is not an http or https address"));

  EXPECT_FALSE(platform.OpenUrl("https://example.org"));
  EXPECT_TRUE(log.Contains(log::Level::Info, "not opening https://example.org"));
  EXPECT_FALSE(log.Contains(log::Level::Error, "example.org"));
}

TEST(HeadlessPlatformTest, TimeMovesOnlyWhenTheCallerAdvancesIt) {
  LogCapture log;
  HeadlessPlatform platform;
  EXPECT_FALSE(platform.hasWindow());
  platform.PumpEvents();
  // Pumping events must leave the clock alone, so the time is still exactly 0.
  EXPECT_EQ(platform.time(), 0.0);
  platform.Advance(0.25);
  platform.Advance(0.5);
  EXPECT_DOUBLE_EQ(platform.time(), 0.75);

  // A step backwards is refused with an error, and the clock keeps the 0.25 + 0.5 = 0.75 it had.
  platform.Advance(-1.0);
  EXPECT_DOUBLE_EQ(platform.time(), 0.75);
  EXPECT_TRUE(log.Contains(log::Level::Error, "not a finite, non-negative time"));

  EXPECT_FALSE(platform.quitRequested());
  platform.RequestQuit();
  EXPECT_TRUE(platform.quitRequested());
}

}  // namespace
}  // namespace engine
