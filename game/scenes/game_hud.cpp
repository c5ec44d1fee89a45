#include "game/scenes/game_hud.h"

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/guide/guide_icons.h"
#include "game/guide/toggle_guide_sound_button.h"
#include "game/guide/toggle_high_contrast_button.h"
#include "game/scenes/game_hints.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/interface_layout.h"
#include "game/screens/level_display.h"
#include "game/screens/open_url_button.h"
#include "game/screens/reset_button.h"
#include "game/screens/save_failure_notice.h"
#include "game/screens/settings_button.h"
#include "game/screens/stars_display.h"
#include "game/services/gdpr_button.h"
#include "game/ui/button_controller.h"
#include "game/ui/currency_display.h"
#include "game/ui/hud_icons.h"
#include "game/ui/toggle_sound_button.h"
#include "game/ui/toggle_vibration_button.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// ---- Layout ----------------------------------------------------------------------
// The level, then the stars and coins, in rows under the dots.
constexpr float kLevelTop = kTopBarBottom + 8.0f;
constexpr Vector2 kLevelSize{200.0f, 34.0f};
constexpr int kLevelFontSize = 26;
constexpr float kCountersTop = kLevelTop + kLevelSize.y + 6.0f;
constexpr float kPillHeight = 36.0f;
constexpr float kStarsPillWidth = 92.0f;
constexpr float kCoinsPillWidth = 116.0f;
constexpr float kPillGap = 12.0f;
constexpr float kPillIconSize = 26.0f;
constexpr float kPillPadding = 6.0f;
constexpr int kCounterFontSize = 22;
// Round buttons: the reset button centred under the target frame, the
// settings button in the top right corner, and the panel's column under it.
constexpr float kButtonSize = 52.0f;
constexpr float kIconShare = 0.62f;  // of the button
constexpr float kResetTop = kMargin + kTargetSize.y + 12.0f;
constexpr float kResetLeft = kMargin + (kTargetSize.x - kButtonSize) * 0.5f;
// The hint button right of the reset button, on its row.
constexpr float kHintLeft = kResetLeft + kButtonSize + 10.0f;
constexpr float kPanelGap = 8.0f;
constexpr float kPanelButtonSize = 48.0f;
constexpr float kPanelPadding = 7.0f;
constexpr int kPanelButtons = 6;
constexpr int kAboutFontSize = 28;
// The notice that progress cannot be saved, on a pill at the bottom, clear of
// the top bar and the screens' cards.
constexpr Vector2 kNoticeSize{320.0f, 40.0f};
constexpr int kNoticeFontSize = 20;

// ---- Look ------------------------------------------------------------------------
// One flat style: white on dark glass over the pale wall, as the gauge is.
constexpr engine::Color kGlass{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color kLighterGlass{1.0f, 1.0f, 1.0f, 0.16f};
// A pure yellow, well away from the circles' gold so the two are never confused.
constexpr engine::Color kStarYellow{1.0f, 0.9f, 0.2f, 1.0f};
// A dark red, so that the one thing going wrong does not pass for play.
constexpr engine::Color kWarningGlass{0.55f, 0.08f, 0.08f, 0.85f};
// ---- Artwork, in pixels -------------------------------------------------------------
constexpr int kIconPixels = 64;
constexpr int kDiscPixels = 96;

// A round button: a disc of glass, which takes the touch and darkens while
// pressed, to be given an icon (AddIcon) or a letter (AddLetter).
struct RoundButton {
  GameObject& object;
  engine::Button& button;
};

RoundButton BuildRoundButton(const std::string& name, engine::Transform& parent, float size, engine::Color disc) {
  GameObject& object = CreateElement(name, parent);
  RectTransform::Of(object).sizeDelta(Vector2(size));
  AddPicture(object, engine::SpriteFactory::Disc(kDiscPixels), disc).raycastTarget = true;
  return {object, object.AddComponent<engine::Button>()};
}

GameObject& CreateIconSlot(const RoundButton& round) {
  GameObject& slot = CreateElement("Icon", round.object.transform());
  RectTransform::Of(slot).sizeDelta(RectTransform::Of(round.object).sizeDelta() * kIconShare);
  return slot;
}

engine::Image& AddIcon(const RoundButton& round, std::shared_ptr<const engine::Sprite> sprite) {
  return AddPicture(CreateIconSlot(round), std::move(sprite), engine::Color::white);
}

void AddLetter(const RoundButton& round, std::string letter, int fontSize) {
  AddLabel(CreateIconSlot(round), std::move(letter), fontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);
}

void AddClickSound(const RoundButton& round) {
  round.object.AddComponent<ButtonController>()._button = &round.button;
}

// A counter on a pill of glass: its icon at the left, its number after it.
engine::GameObject& BuildCounter(const std::string& name, engine::Transform& hud, float centreX, float width,
                                 std::shared_ptr<const engine::Sprite> iconSprite, engine::Color iconColor) {
  GameObject& pill = CreateElement(name, hud);
  PinTo(pill, Vector2(0.5f, 1.0f), Vector2(centreX, -kCountersTop), Vector2(width, kPillHeight));
  AddPicture(pill, engine::SpriteFactory::RoundedRect(static_cast<int>(width), static_cast<int>(kPillHeight),
                                                      kPillHeight * 0.5f),
             kGlass);
  GameObject& icon = CreateElement("Icon", pill.transform());
  PinTo(icon, Vector2(0.0f, 0.5f), Vector2(kPillPadding, 0.0f), Vector2(kPillIconSize));
  AddPicture(icon, std::move(iconSprite), iconColor);
  GameObject& label = CreateElement("Label", pill.transform());
  const float labelLeft = kPillPadding * 2.0f + kPillIconSize;
  PinTo(label, Vector2(0.0f, 0.5f), Vector2(labelLeft, 0.0f), Vector2(width - labelLeft - kPillPadding, kPillHeight));
  AddLabel(label, "", kCounterFontSize, engine::TextAnchor::MiddleLeft, engine::Color::white);
  return label;
}

void BuildLevel(engine::Transform& hud) {
  GameObject& object = CreateElement("Level", hud);
  PinTo(object, Vector2(0.5f, 1.0f), Vector2(0.0f, -kLevelTop), kLevelSize);
  AddLabel(object, "", kLevelFontSize, engine::TextAnchor::MiddleCenter, kInk);
  LevelDisplay& display = object.AddComponent<LevelDisplay>();
  display.prefix = "Level ";
  display.offset = 1;
}

void BuildCounters(engine::Transform& hud) {
  const float span = kStarsPillWidth + kPillGap + kCoinsPillWidth;
  const float starsCentre = -span * 0.5f + kStarsPillWidth * 0.5f;
  const float coinsCentre = span * 0.5f - kCoinsPillWidth * 0.5f;
  BuildCounter("Stars", hud, starsCentre, kStarsPillWidth, engine::SpriteFactory::Star(kIconPixels), kStarYellow)
      .AddComponent<StarsDisplay>();
  BuildCounter("Coins", hud, coinsCentre, kCoinsPillWidth, HudIcons::Coin(kIconPixels), kCoinTint)
      .AddComponent<CurrencyDisplay>();
}

void BuildReset(engine::Transform& hud) {
  const RoundButton reset = BuildRoundButton("Reset", hud, kButtonSize, kGlass);
  AddIcon(reset, HudIcons::CircularArrow(kIconPixels));
  PinTo(reset.object, Vector2(0.0f, 1.0f), Vector2(kResetLeft, -kResetTop), Vector2(kButtonSize));
  reset.object.AddComponent<ResetButton>().button = &reset.button;
  AddClickSound(reset);
}

// The light bulb of the hint ladder, a round button as the reset button is;
// its price tag, the hint's pictures and its behaviours come from game_hints.h.
void BuildHint(const GameSceneAssets& assets, engine::Transform& hud) {
  const RoundButton hint = BuildRoundButton("Hint", hud, kButtonSize, kGlass);
  AddIcon(hint, HudIcons::LightBulb(kIconPixels));
  PinTo(hint.object, Vector2(0.0f, 1.0f), Vector2(kHintLeft, -kResetTop), Vector2(kButtonSize));
  AddClickSound(hint);
  BuildHintLadder(assets, hud, hint.object, hint.button);
}

// A toggle shows its state by its icon's sprite; it is stored under `key`,
// on by default unless `defaultOn` says otherwise.
template <typename Toggle>
void BuildToggle(const std::string& name, engine::Transform& panel, float top, const char* key,
                 std::shared_ptr<const engine::Sprite> on, std::shared_ptr<const engine::Sprite> off,
                 bool defaultOn = true) {
  const RoundButton round = BuildRoundButton(name, panel, kPanelButtonSize, kLighterGlass);
  PinTo(round.object, Vector2(0.5f, 1.0f), Vector2(0.0f, -top), Vector2(kPanelButtonSize));
  Toggle& toggle = round.object.AddComponent<Toggle>();
  toggle._button = &round.button;
  toggle._image = &AddIcon(round, on);
  toggle._onSprite = std::move(on);
  toggle._offSprite = std::move(off);
  toggle._key = key;
  toggle._defaultValue = defaultOn;
}

void BuildAbout(const std::string& url, engine::Transform& panel, float top) {
  const RoundButton about = BuildRoundButton("About", panel, kPanelButtonSize, kLighterGlass);
  PinTo(about.object, Vector2(0.5f, 1.0f), Vector2(0.0f, -top), Vector2(kPanelButtonSize));
  AddLetter(about, "i", kAboutFontSize);  // the letter of information
  about.object.AddComponent<OpenURLButton>().openUrl = url;
  AddClickSound(about);
}

// The padlock of privacy reopens the publisher's consent window; the button
// hides itself outside the consent countries.
void BuildPrivacy(engine::Transform& panel, float top) {
  const RoundButton privacy = BuildRoundButton("Privacy", panel, kPanelButtonSize, kLighterGlass);
  PinTo(privacy.object, Vector2(0.5f, 1.0f), Vector2(0.0f, -top), Vector2(kPanelButtonSize));
  AddIcon(privacy, HudIcons::Lock(kIconPixels));
  privacy.object.AddComponent<orvell::GdprButton>()._button = &privacy.button;  // with its click sound
}

void BuildSettings(const GameSceneAssets& assets, engine::Transform& hud) {
  GameObject& settings = CreateElement("Settings", hud);
  PinTo(settings, Vector2(1.0f, 1.0f), Vector2(-kMargin, -kMargin), Vector2(kButtonSize));
  engine::Animator& animator = settings.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController(assets.animations.settingsPanel);

  // The panel hangs under the button, unrolling downward from its top edge.
  // Closed, the animator folds it flat, so it neither shows nor takes a
  // touch; it stays active all the same, for its toggles must apply their
  // stored state as the scene starts, not when the panel first opens.
  GameObject& panel = CreateElement("Panel", settings.transform());
  RectTransform& panelRect = RectTransform::Of(panel);
  panelRect.anchorMin(Vector2(0.5f, 0.0f));
  panelRect.anchorMax(Vector2(0.5f, 0.0f));
  panelRect.pivot(Vector2(0.5f, 1.0f));
  const Vector2 panelSize(kPanelButtonSize + 2.0f * kPanelPadding,
                          kPanelButtons * kPanelButtonSize + (kPanelButtons + 1) * kPanelPadding);
  panelRect.sizeDelta(panelSize);
  panelRect.anchoredPosition(Vector2(0.0f, -kPanelGap));
  // Solid to touches: one that misses a button is not taken for a circle behind it.
  AddPicture(panel, engine::SpriteFactory::RoundedRect(static_cast<int>(panelSize.x), static_cast<int>(panelSize.y),
                                                       panelSize.x * 0.5f),
             kGlass)
      .raycastTarget = true;
  const auto rowTop = [](int row) { return kPanelPadding + static_cast<float>(row) * (kPanelButtonSize + kPanelPadding); };
  BuildToggle<ToggleSoundButton>("Sound", panel.transform(), rowTop(0), SOUND_ON_KEY,
                                 HudIcons::Speaker(kIconPixels, true),
                                 HudIcons::Speaker(kIconPixels, false));
  BuildToggle<ToggleVibrationButton>("Vibration", panel.transform(), rowTop(1), VIBRATION_ON_KEY,
                                     HudIcons::Vibration(kIconPixels, true),
                                     HudIcons::Vibration(kIconPixels, false));
  BuildToggle<ToggleGuideSoundButton>("Guide Sound", panel.transform(), rowTop(2), GUIDE_SOUND_ON_KEY,
                                      GuideIcons::GuideSound(kIconPixels, true),
                                      GuideIcons::GuideSound(kIconPixels, false), false);
  BuildToggle<ToggleHighContrastButton>("High Contrast", panel.transform(), rowTop(3), HIGH_CONTRAST_ON_KEY,
                                        GuideIcons::HighContrast(kIconPixels, true),
                                        GuideIcons::HighContrast(kIconPixels, false), false);
  BuildAbout(assets.settings.aboutPageUrl, panel.transform(), rowTop(4));
  BuildPrivacy(panel.transform(), rowTop(5));
  panel.transform().localScale(engine::Vector3(1.0f, 0.0f, 1.0f));  // as the closed panel's clip has it

  // Drawn after the panel, so the button stays on top as the panel unrolls.
  const RoundButton button = BuildRoundButton("Button", settings.transform(), kButtonSize, kGlass);
  AddIcon(button, HudIcons::Gear(kIconPixels));
  SettingsButton& toggle = button.object.AddComponent<SettingsButton>();
  toggle._button = &button.button;
  toggle.animator = &animator;
}

void BuildSaveFailureNotice(engine::Transform& hud) {
  GameObject& object = CreateElement("Save Failure", hud);
  PinTo(object, Vector2(0.5f, 0.0f), Vector2(0.0f, kMargin), kNoticeSize);
  GameObject& notice = CreateElement("Notice", object.transform());
  StretchOverParent(notice);
  AddPicture(notice,
             engine::SpriteFactory::RoundedRect(static_cast<int>(kNoticeSize.x), static_cast<int>(kNoticeSize.y),
                                                kNoticeSize.y * 0.5f),
             kWarningGlass);
  GameObject& label = CreateElement("Label", notice.transform());
  StretchOverParent(label);
  AddLabel(label, SaveFailureNotice::MESSAGE, kNoticeFontSize, engine::TextAnchor::MiddleCenter, engine::Color::white);
  object.AddComponent<SaveFailureNotice>().notice = &notice;
}

}  // namespace

void BuildGameHud(const GameSceneAssets& assets, engine::Transform& canvas) {
  GameObject& hud = CreateElement("HUD", canvas);
  StretchOverParent(hud);
  BuildLevel(hud.transform());
  BuildCounters(hud.transform());
  BuildReset(hud.transform());
  BuildHint(assets, hud.transform());
  BuildSettings(assets, hud.transform());
  BuildSaveFailureNotice(hud.transform());
}

}  // namespace game::scenes
