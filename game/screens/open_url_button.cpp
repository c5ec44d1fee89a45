/*
 * Connects a button's click to opening an address, which is checked at each click rather than on
 * creation, so a change to openUrl takes effect at the next press.
 */
#include "game/screens/open_url_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"
#include "engine/platform/web_address.h"
#include "engine/ui/button.h"

namespace game {

void OpenURLButton::Awake() {
  engine::Button* button = GetComponent<engine::Button>();
  if (button == nullptr) {
    engine::log::Error("OpenURLButton '{0}': no Button on its object; the page cannot be opened", gameObject().name());
    return;
  }
  button->onClick.Subscribe([self = engine::Ref<OpenURLButton>(this)] {
    if (self) self->OnClick();
  });
}

void OpenURLButton::OnClick() {
  const std::string& name = gameObject().name();
  // An empty string means that the address passed; anything else is the reason, and goes to the
  // log.
  if (const std::string problem = engine::WebAddressProblem(openUrl); !problem.empty()) {
    engine::log::Error("OpenURLButton '{0}': not opening the page: {1}", name, problem);
    return;
  }
  engine::Application::OpenURL(openUrl);
}

}  // namespace game
