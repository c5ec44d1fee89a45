/*
 * Builds the consent window as a tree of elements and returns references to the window and its two
 * buttons. Build makes the panel, title and message, then calls BuildAnswer once for each answer.
 * No action is attached to the buttons here and nothing hides or destroys the window, so the code
 * that receives the result has to do both.
 */
#include "game/services/sim/consent_window.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/interface_building.h"

namespace game::sim {
namespace {

using engine::Color;
using engine::Vector2;

constexpr const char* kTitle = "Your privacy";
constexpr const char* kMessage =
    "The game and its partners use data from this device, such as how you play, to pick the ads you see "
    "and to measure them. Accept for ads picked for you, or refuse for ads that are not. You can change "
    "your mind at any time in the settings.";

// ---- Layout, in canvas units -----------------------------------------------------
constexpr Vector2 kWindowSize{440.0f, 370.0f};
constexpr float kWindowCorner = 28.0f;
constexpr float kTitleTop = 28.0f;
constexpr Vector2 kTitleSize{380.0f, 48.0f};
constexpr int kTitleFontSize = 36;
// 28 + 48 + 14 = 90 units below the window's top. The message box then ends at 250, and the
// answers begin at 370 - 28 - 68 = 274, which leaves 24 units between them. A longer message needs
// a taller box and window together.
constexpr float kMessageTop = kTitleTop + kTitleSize.y + 14.0f;
constexpr Vector2 kMessageSize{384.0f, 160.0f};
constexpr int kMessageFontSize = 21;
constexpr float kAnswersBottom = 28.0f;
constexpr Vector2 kAnswerSize{176.0f, 68.0f};
constexpr float kAnswerGap = 20.0f;
constexpr int kAnswerFontSize = 30;

// ---- Look ------------------------------------------------------------------------
constexpr Color kWindow = Color::white;
constexpr Color kAccept{0.24f, 0.68f, 0.36f, 1.0f};
constexpr Color kRefuse{0.88f, 0.89f, 0.92f, 1.0f};

// A pill with its word, at `centreX` from the window's middle, along the bottom.
engine::Button& BuildAnswer(const std::string& word, engine::Transform& window, float centreX, Color fill,
                            Color ink) {
  // The word serves both as the element's name and as the text on the pill.
  engine::GameObject& answer = CreateElement(word, window);
  PinTo(answer, Vector2(0.5f, 0.0f), Vector2(centreX, kAnswersBottom), kAnswerSize);
  // A corner of half the height, 34, rounds the ends completely. The picture is made a touch
  // target so that the whole pill can be pressed, not just its word.
  AddPicture(answer,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kAnswerSize.x), static_cast<int>(kAnswerSize.y),
                                                kAnswerSize.y * 0.5f),
             fill)
      .raycastTarget = true;
  engine::GameObject& label = CreateElement("Label", answer.transform());
  StretchOverParent(label);
  AddLabel(label, word, kAnswerFontSize, engine::TextAnchor::MiddleCenter, ink);
  return answer.AddComponent<engine::Button>();
}

}  // namespace

ConsentWindow ConsentWindow::Build(engine::Transform& parent) {
  engine::GameObject& window = CreateElement("Consent Window", parent);
  PinTo(window, Vector2(0.5f, 0.5f), Vector2(0.0f), kWindowSize);
  // The panel is a touch target too, so a touch between the answers stops at the window.
  AddPicture(window,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kWindowSize.x), static_cast<int>(kWindowSize.y),
                                                kWindowCorner),
             kWindow)
      .raycastTarget = true;
  engine::GameObject& title = CreateElement("Title", window.transform());
  PinTo(title, Vector2(0.5f, 1.0f), Vector2(0.0f, -kTitleTop), kTitleSize);
  AddLabel(title, kTitle, kTitleFontSize, engine::TextAnchor::MiddleCenter, kInk);
  engine::GameObject& message = CreateElement("Message", window.transform());
  PinTo(message, Vector2(0.5f, 1.0f), Vector2(0.0f, -kMessageTop), kMessageSize);
  // Aligned to the top left, so that lines start right under the title and spare room is left at
  // the bottom.
  AddLabel(message, kMessage, kMessageFontSize, engine::TextAnchor::UpperLeft, kInk);

  // Half of one pill plus half of the gap: (176 + 20) / 2 = 98. Centres at -98 and 98 leave the 20
  // units between the pills and 34 on either side of the window.
  const float offset = (kAnswerSize.x + kAnswerGap) * 0.5f;
  engine::Button& refuse = BuildAnswer("Refuse", window.transform(), -offset, kRefuse, kInk);
  engine::Button& accept = BuildAnswer("Accept", window.transform(), offset, kAccept, Color::white);
  // The order follows the struct's members, accept before refuse, not the order of building. Both
  // are Button references, so swapping them would still compile and would turn each answer into
  // the other.
  return {window, accept, refuse};
}

}  // namespace game::sim
