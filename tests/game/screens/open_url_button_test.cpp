// The web-page button: a click hands an http or https address to the
// platform; any other address is refused, and the log names the button.
#include "game/screens/open_url_button.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "tests/support/engine_test.h"
#include "tests/support/page_recording_platform.h"

namespace game::testing {
namespace {

// Clicks a button that holds an address and looks at two results: the pages the recording platform
// was asked to open, and the error log. Build registers that platform and creates the button, so
// it comes before the click in each test. The platform just records addresses, which lets the
// tests run without starting a browser.
class OpenURLButtonTest : public engine::testing::EngineTest {
 protected:
  void Build(const std::string& address) {
    engine::Application::platform(&platform);
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& object = engine::GameObject::Create("Privacy");
      button = &object.AddComponent<engine::Button>();
      // Nothing here connects the two components, so a raised onClick reaches the address only if
      // this one subscribes to the button on its object.
      urlButton = &object.AddComponent<OpenURLButton>();
      urlButton->openUrl = address;
    });
  }

  engine::testing::PageRecordingPlatform platform;
  engine::Button* button = nullptr;
  OpenURLButton* urlButton = nullptr;
};

TEST_F(OpenURLButtonTest, AClickOpensTheWebPageThroughThePlatform) {
  Build("https://example.org/privacy?lang=en");
  button->onClick.Raise();
  // Comparing the whole list checks that the page is opened once and that the query string arrives
  // unchanged.
  EXPECT_EQ(platform.opened, (std::vector<std::string>{"https://example.org/privacy?lang=en"}));
}

struct RefusedCase {
  const char* name;
  std::string address;
  std::string reason;  // part of the logged error
};

class OpenURLButtonRefusalTest : public OpenURLButtonTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(OpenURLButtonRefusalTest, IsRefusedAndLogged) {
  const RefusedCase& c = GetParam();
  Build(c.address);
  button->onClick.Raise();
  EXPECT_TRUE(platform.opened.empty());
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "OpenURLButton 'Privacy'"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenURLButtonRefusalTest,
    ::testing::Values(RefusedCase{"Unset", "", "the address is empty"},
                      RefusedCase{"LocalFile", "file:///etc/passwd", "is not an http or https address"},
                      RefusedCase{"Script", "javascript:alert(1)", "is not an http or https address"},
                      RefusedCase{"AnOptionSmuggledIn", "https://example.org --new-window", "holds a space"},
                      RefusedCase{"NoHost", "https:///path", "names no host"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(OpenURLButtonTest, WithoutAPlatformNothingOpensAndTheLogSaysSo) {
  Build("https://example.org");
  // Taken away after Build, which registers one. The address itself is acceptable, so the missing
  // platform is the sole reason for the error.
  engine::Application::platform(nullptr);
  urlButton->OnClick();
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "no platform is running to open https://example.org"));
}

}  // namespace
}  // namespace game::testing
