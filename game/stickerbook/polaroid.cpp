/*
 * Three parties drive the card: the game manager's events give it a picture and pop it up, key
 * frames in the animator's clips call back by registered name to place and light the stars, and
 * the finish screen's claim sends it away. PopUp must come before the key frames, because
 * InitStars and PopNewStar work from the level it saves in starCount_. It also sets shown_, which
 * OnClaim needs before it will start the leaving routine. The code here only reads the stored
 * level and never raises it.
 */
#include "game/stickerbook/polaroid.h"

#include <cstddef>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/screens/finish_screen.h"
#include "game/sound/sound_manager.h"
#include "game/stickerbook/sticker_star.h"
#include "game/stickerbook/stickerbook.h"

namespace game {
namespace {

// The operations the card's clips call at their key frames.
const bool kAnimationEventsRegistered = [] {
  // The clips find these methods by the quoted strings, so a renamed method must keep its old
  // string or have the clips changed with it.
  engine::AnimationEventRegistry::Register<Polaroid>("InitStars", &Polaroid::InitStars);
  engine::AnimationEventRegistry::Register<Polaroid>("PopNewStar", &Polaroid::PopNewStar);
  engine::AnimationEventRegistry::Register<Polaroid>("ShowStickerbook", &Polaroid::ShowStickerbook);
  engine::AnimationEventRegistry::Register<Polaroid>("HideStickerbook", &Polaroid::HideStickerbook);
  return true;
}();

}  // namespace

void Polaroid::Awake() {
  (void)kAnimationEventsRegistered;
  const std::string& name = gameObject().name();
  animator = GetComponent<engine::Animator>();
  if (animator == nullptr)
    engine::log::Error("Polaroid '{0}': no Animator on its object; the reward card never shows", name);
  if (picture == nullptr) {
    engine::log::Error("Polaroid '{0}': picture is not set; the card shows no sticker", name);
  } else {
    pictureRectTransform = &picture->rectTransform();
  }

  // Nothing here unsubscribes, so each listener tests this Ref first and does nothing once the
  // card is gone.
  const engine::Ref<Polaroid> self(this);
  if (GameManager* manager = GameManager::instance()) {
    manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
      if (self) self->OnInitFigure(figure);
    });
    // This event expects a routine back, so a missing card answers with an empty one instead of
    // nothing.
    manager->OnAnimationFinished.Subscribe([self] { return self ? self->PopUp() : engine::Routine(); });
  } else {
    engine::log::Error("Polaroid '{0}': no game manager in the scene; the card never shows", name);
  }
  if (FinishScreen* screen = FinishScreen::instance()) {
    screen->OnClaim.Subscribe([self] {
      if (self) self->OnClaim();
    });
  } else {
    engine::log::Error("Polaroid '{0}': no finish screen in the scene; the card never leaves", name);
  }
}

void Polaroid::OnInitFigure(ShadowFigure* figure) {
  if (figure != nullptr) ShowPicture(*figure);
}

void Polaroid::ShowPicture(const ShadowFigure& figure) {
  if (picture != nullptr) picture->sprite = figure.picture;
  // Without an animal the new sprite is still shown, but the place and scale stay as the last
  // figure left them.
  if (pictureRectTransform == nullptr || figure.animal == nullptr) return;
  pictureRectTransform->anchoredPosition(figure.animal->pictureOffset);
  const float scale = figure.animal->pictureScale;
  pictureRectTransform->transform().localScale(engine::Vector3(scale, scale, scale));
}

engine::Routine Polaroid::PopUp() {
  const GameManager* manager = GameManager::instance();
  const ShadowFigure* figure = manager != nullptr ? manager->currentFigure : nullptr;
  // A figure without a picture has no sticker to earn a star on: no card,
  // rather than a card whose new star belongs to nothing.
  if (manager != nullptr && manager->currentSubLevel == 0 && figure != nullptr && figure->picture) {
    // With two stars earned, level is 2 and the third star will be lit; at 3 there is nothing left
    // to earn and no card comes.
    const int level = Stickerbook::GetLevel(figure->picture.get());
    if (level < Stickerbook::MAX_STARS) {
      shown_ = true;
      starCount_ = level;
      ShowPicture(*figure);
      if (animator != nullptr) {
        // The count is set before the trigger, so that it is already there when the animator acts
        // on Appear.
        animator->SetInteger(STAR_COUNT, level);
        animator->SetTrigger(APPEAR);
      }
      if (SoundManager* sound = SoundManager::instance())
        sound->PlaySfx(STICKER_POP_SFX, /*overridePreviousSound=*/true, /*pitch=*/1.0f, /*shouldLoop=*/false);
    }
  }
  // This stands outside the conditions, so whoever awaits PopUp waits one frame whether or not a
  // card appeared.
  co_await engine::NextFrame{};
}

void Polaroid::InitStars() {
  const ShadowFigure* figure = GameManager::instance() != nullptr ? GameManager::instance()->currentFigure : nullptr;
  const ShadowAnimal* subject = figure != nullptr ? figure->animal : nullptr;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    StickerStar* star = stars[i];
    if (star == nullptr) continue;
    // A subject that places fewer stars than the card has leaves the rest
    // where the card puts them.
    if (subject != nullptr && i < subject->starPositions.size()) {
      engine::RectTransform& place = engine::RectTransform::Of(star->gameObject());
      place.anchorMin(subject->starPositions[i]);
      place.anchorMax(subject->starPositions[i]);
    }
    // With starCount_ at 1, star 0 is filled while 1 and 2 stay empty; the new star waits for
    // PopNewStar.
    star->SetUnlocked(static_cast<int>(i) < starCount_);
  }
}

void Polaroid::PopNewStar() {
  // The number of stars already earned is also the zero-based index of the next one: with 1
  // earned, index 1 is the second star. Stars and bursts are checked apart, since the two lists
  // may differ in length.
  const auto index = static_cast<std::size_t>(starCount_);
  if (index < stars.size() && stars[index] != nullptr) stars[index]->SetUnlocked(true);
  if (index < starsParticles.size() && starsParticles[index] != nullptr) starsParticles[index]->Play();
}

void Polaroid::ShowStickerbook() {
  if (Stickerbook* book = Stickerbook::instance()) book->ShowButton(false);
}

void Polaroid::HideStickerbook() {
  if (Stickerbook* book = Stickerbook::instance()) book->HideButton();
}

void Polaroid::OnClaim() {
  // A finish that kept the card hidden (a subject with every star) sends
  // nothing away: a Disappear left set would take the next card down as it came.
  if (!shown_) return;
  // Cleared before the delay starts, so a second claim during the wait cannot start another
  // Disappear_CR.
  shown_ = false;
  StartCoroutine(Disappear_CR());
}

engine::Routine Polaroid::Disappear_CR() {
  co_await engine::WaitForSeconds(DISAPPEAR_DELAY);
  if (animator != nullptr) animator->SetTrigger(DISAPPEAR);
}

}  // namespace game
