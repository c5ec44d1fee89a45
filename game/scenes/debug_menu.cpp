#include "game/scenes/debug_menu.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/debug/bs_slider.h"
#include "game/debug/debug_bg_skin_button.h"
#include "game/debug/debug_bg_skin_list.h"
#include "game/debug/debug_figure_button.h"
#include "game/debug/debug_figure_list.h"
#include "game/debug/debug_hand_skin_button.h"
#include "game/debug/debug_hand_skin_list.h"
#include "game/debug/debug_menu.h"
#include "game/debug/debug_object_activation_button.h"
#include "game/debug/debug_object_activation_list.h"
#include "game/debug/objects_disabler.h"
#include "game/scenes/interface_layout.h"
#include "game/ui/hud_icons.h"
#include "game/ui/interface_building.h"

namespace game::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// ---- Layout, in canvas units of the 540 × 960 reference screen ----------------------
constexpr float kReferenceWidth = 540.0f;
constexpr float kTitleHeight = 70.0f;
constexpr int kTitleFontSize = 34;
constexpr int kHintFontSize = 18;
constexpr float kSectionHeight = 56.0f;
constexpr int kSectionFontSize = 30;
// How a list page lays out its buttons: the grid spans the width of three
// default cells whatever its number of columns.
struct ListCells {
  int columns = 3;
  float height = 46.0f;
  int fontSize = 20;
};
constexpr ListCells kListCells{};
constexpr ListCells kObjectCells{2, 46.0f, 20};  // for the objects' longer names
// Every figure of the game on one page: sixty and more in small cells.
constexpr ListCells kFigureCells{4, 34.0f, 17};
constexpr float kGridWidth = 3 * 164.0f + 2 * 8.0f;
constexpr Vector2 kCellGap{8.0f, 6.0f};
// The button that opens the panel: a strip at the top centre, above the
// gauge, where nothing lies (the audience's people stand in the bottom
// corners, and each of them takes taps).
constexpr Vector2 kDebugButtonSize{96.0f, kGaugeTop};
// ---- The tools page ----------------------------------------------------------------------
constexpr Vector2 kDisablerButton{508.0f, 66.0f};
constexpr Vector2 kSliderSize{360.0f, 30.0f};
constexpr float kSliderTop = 330.0f;
constexpr Vector2 kStepButtonSize{70.0f, 60.0f};
constexpr float kThumbsSize = 120.0f;
constexpr int kIconPixels = 128;

// ---- Colours ------------------------------------------------------------------------------
constexpr Color kShade{0.05f, 0.06f, 0.1f, 0.96f};
constexpr Color kEntry{0.25f, 0.3f, 0.42f, 1.0f};
constexpr Color kSectionInk{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.2f};
constexpr Color kThumbsWaiting{1.0f, 1.0f, 1.0f, 0.25f};

// A button with its label, the look every list copies.
template <typename EntryButton>
void BuildTemplateButton(engine::Transform& list, int fontSize) {
  GameObject& object = CreateElement("Template", list);
  AddPicture(object, nullptr, kEntry).raycastTarget = true;
  object.AddComponent<engine::Button>();
  object.AddComponent<EntryButton>();
  GameObject& label = CreateElement("Label", object.transform());
  StretchOverParent(label);
  AddLabel(label, "", fontSize, engine::TextAnchor::MiddleCenter, Color::white);
}

// A page of the strip with its section title; returns the area under the title.
engine::Transform& BuildPage(const std::string& title, engine::Transform& strip) {
  GameObject& page = CreateElement(title, strip);
  GameObject& heading = CreateElement("Section", page.transform());
  PinTo(heading, Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(kReferenceWidth, kSectionHeight));
  AddLabel(heading, title, kSectionFontSize, engine::TextAnchor::MiddleCenter, kSectionInk);
  GameObject& body = CreateElement("Body", page.transform());
  StretchOverParent(body);
  RectTransform::Of(body).sizeDelta(Vector2(0.0f, -kSectionHeight));
  RectTransform::Of(body).anchoredPosition(Vector2(0.0f, -kSectionHeight * 0.5f));
  return body.transform();
}

// A page holding one list: a grid of its entry buttons, copied from a template.
template <typename List, typename EntryButton>
void BuildListPage(const std::string& title, engine::Transform& strip, const ListCells& cells = kListCells) {
  GameObject& object = CreateElement("List", BuildPage(title, strip));
  StretchOverParent(object);
  engine::GridLayoutGroup& grid = object.AddComponent<engine::GridLayoutGroup>();
  const float width = (kGridWidth - (cells.columns - 1) * kCellGap.x) / cells.columns;
  grid.cellSize = Vector2(width, cells.height);
  grid.spacing = kCellGap;
  grid.columns(cells.columns);
  BuildTemplateButton<EntryButton>(object.transform(), cells.fontSize);
  object.AddComponent<List>();
}

// A small button at `offset` from the top centre of `parent`, with a word on it.
engine::Button& BuildWordButton(const std::string& word, engine::Transform& parent, Vector2 offset) {
  GameObject& object = CreateElement(word, parent);
  PinTo(object, Vector2(0.5f, 1.0f), offset, kStepButtonSize);
  RectTransform::Of(object).pivot(Vector2(0.5f));
  AddPicture(object, nullptr, kEntry).raycastTarget = true;
  GameObject& label = CreateElement("Label", object.transform());
  StretchOverParent(label);
  AddLabel(label, word, kSectionFontSize, engine::TextAnchor::MiddleCenter, Color::white);
  return object.AddComponent<engine::Button>();
}

void BuildSlider(engine::Transform& page) {
  GameObject& object = CreateElement("BSSlider", page);
  PinTo(object, Vector2(0.5f, 1.0f), Vector2(0.0f, -kSliderTop), kSliderSize);
  RectTransform::Of(object).pivot(Vector2(0.5f));
  engine::Slider& slider = object.AddComponent<engine::Slider>();
  slider.interactable = false;  // stepped by the keys and the buttons, not dragged
  GameObject& track = CreateElement("Track", object.transform());
  StretchOverParent(track);
  AddPicture(track, nullptr, kTrack);
  GameObject& fill = CreateElement("Fill", object.transform());
  StretchOverParent(fill);
  engine::Image& fillImage = AddPicture(fill, nullptr, Color::white);
  fillImage.type = engine::Image::Type::Filled;
  fillImage.fillMethod(engine::Image::FillMethod::Horizontal);
  slider.fillRect(&RectTransform::Of(fill));

  GameObject& thumbs = CreateElement("Thumbs Up", page);
  PinTo(thumbs, Vector2(0.5f, 1.0f), Vector2(0.0f, -(kSliderTop + kThumbsSize)), Vector2(kThumbsSize));
  RectTransform::Of(thumbs).pivot(Vector2(0.5f));
  BSSlider& steps = object.AddComponent<BSSlider>();
  steps.slider = &slider;
  // Red at the first step, through yellow, to green at the last.
  steps.colors.colorKeys({{Color{0.3f, 0.8f, 0.3f, 1.0f}, 0.0f},
                          {Color{1.0f, 0.85f, 0.2f, 1.0f}, 0.5f},
                          {Color{0.9f, 0.25f, 0.2f, 1.0f}, 1.0f}});
  steps.thumbsUp = &AddPicture(thumbs, HudIcons::ThumbsUp(kIconPixels), kThumbsWaiting);

  const float across = kSliderSize.x * 0.5f + kStepButtonSize.x * 0.5f + kMargin;
  const engine::Ref<BSSlider> target(&steps);
  BuildWordButton("-", page, Vector2(-across, -kSliderTop)).onClick.Subscribe([target] {
    if (target) target->DecreaseIndex();
  });
  BuildWordButton("+", page, Vector2(across, -kSliderTop)).onClick.Subscribe([target] {
    if (target) target->IncreaseIndex();
  });
}

void BuildToolsPage(engine::Transform& strip) {
  engine::Transform& page = BuildPage("Tools", strip);
  GameObject& disabler = CreateElement("ObjectsDisabler", page);
  StretchOverParent(disabler);
  ObjectsDisabler& objects = disabler.AddComponent<ObjectsDisabler>();
  objects.additionalNames = {"Sky", "Wall", "Feedbacks"};
  objects.firstButtonPos = {(kReferenceWidth - kDisablerButton.x) * 0.5f, 0.0f, kDisablerButton.x, kDisablerButton.y};
  BuildSlider(page);
}

void BuildTitle(engine::Transform& panel) {
  GameObject& title = CreateElement("Title", panel);
  PinTo(title, Vector2(0.5f, 1.0f), Vector2(0.0f), Vector2(kReferenceWidth, kTitleHeight));
  AddLabel(title, "Debug", kTitleFontSize, engine::TextAnchor::MiddleCenter, Color::white);
  GameObject& hint = CreateElement("Hint", panel);
  PinTo(hint, Vector2(0.5f, 1.0f), Vector2(0.0f, -kTitleHeight + kMargin), Vector2(kReferenceWidth, kMargin * 2.0f));
  AddLabel(hint, "Swipe for more pages; ten taps at the top centre to close", kHintFontSize,
           engine::TextAnchor::MiddleCenter, Color::white);
}

void BuildPages(engine::Transform& panel) {
  GameObject& pages = CreateElement("Pages", panel);
  StretchOverParent(pages);
  RectTransform& rect = RectTransform::Of(pages);
  const float top = kTitleHeight + kMargin;
  rect.sizeDelta(Vector2(0.0f, -(top + kBannerClearance)));
  rect.anchoredPosition(Vector2(0.0f, (kBannerClearance - top) * 0.5f));
  AddPicture(pages, nullptr, Color::clear).raycastTarget = true;  // a drag anywhere on it turns the pages
  engine::ScrollRect& scroll = pages.AddComponent<engine::ScrollRect>();
  GameObject& strip = CreateElement("Strip", pages.transform());
  BuildListPage<DebugFigureList, DebugFigureButton>("Figures", strip.transform(), kFigureCells);
  BuildListPage<DebugHandSkinList, DebugHandSkinButton>("Hand skins", strip.transform());
  BuildListPage<DebugBGSkinList, DebugBGSkinButton>("Backgrounds", strip.transform());
  BuildListPage<DebugObjectActivationList, DebugObjectActivationButton>("Objects", strip.transform(), kObjectCells);
  BuildToolsPage(strip.transform());
  scroll.content(&RectTransform::Of(strip));
}

}  // namespace

void BuildDebugMenu(engine::Transform& canvas) {
  GameObject& panel = CreateElement("Debug Menu", canvas);
  StretchOverParent(panel);
  AddPicture(panel, nullptr, kShade).raycastTarget = true;  // while open, no touch reaches the game
  BuildTitle(panel.transform());
  BuildPages(panel.transform());

  GameObject& button = CreateElement("Debug Button", canvas);
  PinTo(button, Vector2(0.5f, 1.0f), Vector2(0.0f), kDebugButtonSize);
  AddPicture(button, nullptr, Color::clear).raycastTarget = true;
  DebugMenu& menu = panel.AddComponent<DebugMenu>();
  menu.debugButton = &button.AddComponent<engine::Button>();
}

}  // namespace game::scenes
