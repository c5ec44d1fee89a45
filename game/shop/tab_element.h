// TabElement: one tab of a tab bar, its button and the page it shows.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class TabButton;

struct TabElement {
  TabButton* tabButton = nullptr;
  engine::GameObject* page = nullptr;

  friend bool operator==(const TabElement&, const TabElement&) = default;
};

}  // namespace game
