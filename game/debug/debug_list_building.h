// How every list of the debug panel makes its buttons: it copies its template
// button once per entry, in order, under itself, hands each copy its entry,
// and then destroys the template.
#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace game::debug_list {

// The first `Button` among the children of `list`, hidden ones included.
template <typename Button>
Button* FindTemplate(const engine::Behaviour& list) {
  for (engine::Transform* child : list.transform().children())
    if (auto* button = child->gameObject().GetComponent<Button>()) return button;
  return nullptr;
}

// Without a template the list logs an error and makes nothing.
template <typename Button, typename Entries>
void BuildButtons(engine::Behaviour& list, std::string_view listType, std::string_view buttonType,
                  const Entries& entries) {
  Button* original = FindTemplate<Button>(list);
  if (original == nullptr) {
    engine::log::Error("{0} '{1}': no {2} among its children to copy; the list shows nothing", listType,
                       list.gameObject().name(), buttonType);
    return;
  }
  engine::GameObject& templateObject = original->gameObject();
  for (const auto& entry : entries) {
    engine::GameObject& copy = engine::Instantiate(templateObject, &list.transform());
    copy.SetActive(true);
    copy.GetComponent<Button>()->Init(entry);
  }
  // Hidden now, gone at the end of the frame.
  templateObject.SetActive(false);
  engine::Destroy(templateObject);
}

}  // namespace game::debug_list
