/*
 * Connects tab buttons to their pages. Awake subscribes the buttons and Start picks the first tab;
 * both paths end in OnTabClicked, which updates every page and button in one pass.
 */
#include "game/shop/tab_bar.h"

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/shop/tab_button.h"

namespace game {

void TabBar::Awake() {
  const engine::Ref<TabBar> self(this);
  for (std::size_t index = 0; index < tabs.size(); ++index) {
    engine::Button* button = tabs[index].tabButton != nullptr ? tabs[index].tabButton->button() : nullptr;
    if (button == nullptr) continue;
    // Captures the index, not a reference, so a later change of `tabs` leaves nothing dangling;
    // the bounds check covers a shrunken list.
    button->onClick.Subscribe([self, index] {
      if (self && index < self->tabs.size()) self->OnTabClicked(self->tabs[index]);
    });
  }
}

void TabBar::Start() {
  if (!tabs.empty()) OnTabClicked(tabs.front());
}

void TabBar::OnTabClicked(const TabElement& tab) {
  // A copy: `tab` may be an element of `tabs` itself.
  const TabElement clicked = tab;
  for (const TabElement& element : tabs) {
    if (element.page != nullptr) element.page->SetActive(element == clicked);
    if (element.tabButton != nullptr) element.tabButton->SetSelected(element == clicked);
  }
}

}  // namespace game
