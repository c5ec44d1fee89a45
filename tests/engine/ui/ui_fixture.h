// UiTest: a fresh engine with one screen-space canvas, elements placed by
// their pixel rectangles, and frames that run the event system as the game
// loop does.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
  }

  // Frames as the game runs them: the event system takes each frame's touches.
  void StepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      EventSystem::Update();
    }
  }

  // An element laid out by its bottom-left corner, under `parent` (the
  // canvas when none); with the default screen, canvas units are pixels.
  static RectTransform& Place(GameObject& object, const Rect& rect) {
    RectTransform& layout = RectTransform::Of(object);
    layout.anchorMin({0.0f, 0.0f});
    layout.anchorMax({0.0f, 0.0f});
    layout.pivot({0.0f, 0.0f});
    layout.sizeDelta(rect.size());
    layout.anchoredPosition(rect.position());
    return layout;
  }

  GameObject& Element(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent ? *parent : canvas->transform());
  }

  Image& ImageAt(const std::string& name, const Rect& rect, Transform* parent = nullptr) {
    GameObject& object = Element(name, parent);
    Place(object, rect);
    return object.AddComponent<Image>();
  }

  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
