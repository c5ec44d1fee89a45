/*
 * Keeps a column of buttons in step with a list of weakly held objects. Start adds the objects
 * found by name, and Update then drops the dead ones, relabels a button for each survivor and
 * hides the rest. Buttons and objects are matched by index alone, so a button may serve another
 * object once an earlier one leaves the list.
 */
#include "game/debug/objects_disabler.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/interface_building.h"

namespace game {
namespace {

constexpr engine::Color kButtonColor{0.0f, 0.0f, 0.0f, 0.55f};

// Taken off each side of a face, so two stacked faces show a gap of 6 units.
constexpr float kFaceInset = 3.0f;  // a seam between two buttons, which touch

}  // namespace

void ObjectsDisabler::Start() {
  for (const std::string& name : additionalNames) {
    gameObject().scene().ForEachObject([&](engine::GameObject& object) {
      if (object.name() == name) gameObjects.push_back(&object);
    });
  }
}

void ObjectsDisabler::Update() {
  // Must come first: the loop below dereferences every entry without a test.
  std::erase_if(gameObjects, [](const engine::Ref<engine::GameObject>& object) { return !object; });
  for (std::size_t i = 0; i < gameObjects.size(); ++i) {
    engine::Text& label = ButtonFor(i);
    label.gameObject().transform().parent()->gameObject().SetActive(true);
    label.fontSize(FONT_SIZE);
    label.text = (gameObjects[i]->activeSelf() ? "Disable " : "Enable ") + gameObjects[i]->name();
  }
  for (std::size_t i = gameObjects.size(); i < labels_.size(); ++i)
    labels_[i]->gameObject().transform().parent()->gameObject().SetActive(false);
}

engine::Text& ObjectsDisabler::ButtonFor(std::size_t index) {
  // A new label is appended, so a missing index must equal labels_.size(); Update keeps to this by
  // asking in ascending order.
  if (index < labels_.size()) return *labels_[index];
  engine::GameObject& button = CreateElement("Disabler Button", transform());
  // With the default rectangle, index 2 gives 0 + 70 * 2 = 140, placed at y = -140 because the
  // canvas counts upwards.
  const float top = firstButtonPos.y + firstButtonPos.height * static_cast<float>(index);
  PinTo(button, engine::Vector2(0.0f, 1.0f), engine::Vector2(firstButtonPos.x, -top),
        engine::Vector2(firstButtonPos.width, firstButtonPos.height));
  // The clear picture takes touches over the whole button, the seam around the smaller face
  // included.
  AddPicture(button, nullptr, engine::Color::clear).raycastTarget = true;
  engine::GameObject& face = CreateElement("Face", button.transform());
  StretchOverParent(face);
  engine::RectTransform::Of(face).sizeDelta(engine::Vector2(-2.0f * kFaceInset));
  AddPicture(face, nullptr, kButtonColor);
  button.AddComponent<engine::Button>().onClick.Subscribe([self = engine::Ref<ObjectsDisabler>(this), index] {
    if (!self) return;
    // The list may have shrunk since the button was made, so the index is checked at each click.
    if (index >= self->gameObjects.size()) return;
    if (engine::GameObject* object = self->gameObjects[index].get()) object->SetActive(!object->activeSelf());
  });
  engine::GameObject& label = CreateElement("Label", button.transform());
  StretchOverParent(label);
  labels_.push_back(&AddLabel(label, "", FONT_SIZE, engine::TextAnchor::MiddleCenter, engine::Color::white));
  return *labels_.back();
}

}  // namespace game
