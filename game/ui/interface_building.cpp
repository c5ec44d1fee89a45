/*
 * Makes interface objects, places them and gives them something to show. CreateElement comes
 * first; PinTo or StretchOverParent then sets the place, and AddPicture or AddLabel adds the
 * content. These return the new component, so a caller can change what was set, as the edge button
 * does to take touches.
 */
#include "game/ui/interface_building.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

using engine::RectTransform;
using engine::Vector2;

engine::GameObject& CreateElement(const std::string& name, engine::Transform& parent) {
  engine::GameObject& object = engine::GameObject::Create(name, parent);
  RectTransform::Of(object);
  return object;
}

void PinTo(engine::GameObject& object, Vector2 anchor, Vector2 offset, Vector2 size) {
  RectTransform& rect = RectTransform::Of(object);
  rect.anchorMin(anchor);
  rect.anchorMax(anchor);
  // The pivot equals the anchor, so a zero offset sets the element flush with the parent: with (1,
  // 1), top right corner on top right corner.
  rect.pivot(anchor);
  rect.sizeDelta(size);
  rect.anchoredPosition(offset);
}

void StretchOverParent(engine::GameObject& object) {
  RectTransform& rect = RectTransform::Of(object);
  rect.anchorMin(Vector2(0.0f));
  rect.anchorMax(Vector2(1.0f));
  // Zero is the difference from the anchors' span, so the element takes the parent's size.
  rect.sizeDelta(Vector2(0.0f));
  rect.anchoredPosition(Vector2(0.0f));
}

engine::Image& AddPicture(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                          engine::Color color) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.raycastTarget = false;
  return image;
}

engine::Text& AddLabel(engine::GameObject& object, std::string text, int fontSize, engine::TextAnchor alignment,
                       engine::Color color) {
  engine::Text& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize(fontSize);
  label.alignment = alignment;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

}  // namespace game
