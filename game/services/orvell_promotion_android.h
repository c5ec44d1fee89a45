// OrvellPromotionAndroid: the plug-in reached through the host's Java bridge.
// Each call takes a handle on the plug-in's helper class, calls one static
// method by name (or sets its static error field) and releases the handle;
// answers come back through the callback proxies, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/orvell_promo_args.h"
#include "game/services/orvell_promotion_interface.h"
#include "game/services/sdk/java_bridge.h"

namespace game::orvell {

class OrvellPromotionAndroid : public OrvellPromotionInterface {
 public:
  // `bridge` outlives this.
  explicit OrvellPromotionAndroid(JavaBridge& bridge) : bridge_(bridge) {}

  void Initialize() override;
  void ShowOrvellPromo(std::function<void()> closedCallback, std::function<void(int)> promotionResultCallback) override;
  void ShowSquare(engine::Vector2) override {}
  void FetchSquare(std::function<void()>) override {}
  void RemoveSquare() override {}
  bool IsInGDPRCountry() override;
  void ShowGDPR(std::function<void(bool)> callback) override;

  void RegisterErrorCallback(std::function<void(std::string)> message);
  GDPROptInStatus IsGDPROptIn();
  void RequestOrvellPromo(std::function<void(int)> callback, std::function<void()> closedCallback);
  void UpdateSquareTransform(engine::Vector2, engine::Vector2, float) {}
  std::string GetSquareURL();

  // The plug-in's wrapper class, once Initialize has found it.
  const JavaClass* wrapperClass() const { return wrapperClass_.get(); }

 private:
  // A fresh handle on the helper class, or nullptr with an error naming the
  // call that could not be made.
  std::unique_ptr<JavaClass> HelperClass(const char* purpose);

  JavaBridge& bridge_;
  std::unique_ptr<JavaClass> wrapperClass_;
};

}  // namespace game::orvell
