#include "game/services/sim/banner_strip.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_factory.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scenes/interface_layout.h"

namespace game::sim {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float kPadding = 12.0f;
constexpr float kEmblemSize = BannerStrip::HEIGHT - 2.0f * kPadding;
constexpr int kEmblemPixels = 64;
constexpr float kTextLeft = 2.0f * kPadding + kEmblemSize;
constexpr Vector2 kBrandSize{300.0f, 32.0f};
constexpr int kBrandFontSize = 26;
constexpr Vector2 kHeadlineSize{300.0f, 24.0f};
constexpr int kHeadlineFontSize = 18;
constexpr float kHeadlineAlpha = 0.85f;
constexpr Vector2 kActionSize{120.0f, 48.0f};
constexpr int kActionCornerPixels = 24;
constexpr int kActionFontSize = 20;

}  // namespace

BannerStrip::BannerStrip(engine::Transform& parent) {
  root_ = &scenes::CreateElement("Banner", parent);
  engine::RectTransform& rect = engine::RectTransform::Of(*root_);
  rect.anchorMin(Vector2(0.0f, 0.0f));
  rect.anchorMax(Vector2(1.0f, 0.0f));
  rect.pivot(Vector2(0.5f, 0.0f));
  rect.sizeDelta(Vector2(0.0f, HEIGHT));
  rect.anchoredPosition(Vector2(0.0f));
  background_ = &scenes::AddPicture(*root_, nullptr, Color::white);
  background_->raycastTarget = true;

  GameObject& emblem = scenes::CreateElement("Emblem", root_->transform());
  scenes::PinTo(emblem, Vector2(0.0f, 0.5f), Vector2(kPadding, 0.0f), Vector2(kEmblemSize));
  emblem_ = &scenes::AddPicture(emblem, nullptr, Color::white);
  emblem_->preserveAspect = true;

  GameObject& brand = scenes::CreateElement("Brand", root_->transform());
  scenes::PinTo(brand, Vector2(0.0f, 0.5f), Vector2(kTextLeft, kHeadlineSize.y * 0.5f), kBrandSize);
  brand_ = &scenes::AddLabel(brand, "", kBrandFontSize, engine::TextAnchor::MiddleLeft, Color::white);
  GameObject& headline = scenes::CreateElement("Headline", root_->transform());
  scenes::PinTo(headline, Vector2(0.0f, 0.5f), Vector2(kTextLeft, -kBrandSize.y * 0.5f), kHeadlineSize);
  headline_ = &scenes::AddLabel(headline, "", kHeadlineFontSize, engine::TextAnchor::MiddleLeft, Color::white);

  GameObject& action = scenes::CreateElement("Call To Action", root_->transform());
  scenes::PinTo(action, Vector2(1.0f, 0.5f), Vector2(-kPadding, 0.0f), kActionSize);
  action_ = &scenes::AddPicture(action,
                                engine::SpriteFactory::RoundedRect(static_cast<int>(kActionSize.x),
                                                                   static_cast<int>(kActionSize.y), kActionCornerPixels),
                                Color::white);
  GameObject& actionLabel = scenes::CreateElement("Label", action.transform());
  scenes::StretchOverParent(actionLabel);
  actionLabel_ = &scenes::AddLabel(actionLabel, "", kActionFontSize, engine::TextAnchor::MiddleCenter, Color::white);

  root_->SetActive(false);
}

void BannerStrip::Show(const AdCreative& creative) {
  background_->color = creative.background;
  emblem_->sprite = creative.EmblemSprite(kEmblemPixels);
  brand_->text = creative.brand;
  brand_->color = creative.ink;
  headline_->text = creative.headline;
  headline_->color = Color{creative.ink.r, creative.ink.g, creative.ink.b, kHeadlineAlpha};
  action_->color = creative.accent;
  actionLabel_->text = creative.callToAction;
  actionLabel_->color = creative.background;
  root_->SetActive(true);
}

void BannerStrip::Hide() { root_->SetActive(false); }

bool BannerStrip::showing() const { return root_->activeSelf(); }

}  // namespace game::sim
