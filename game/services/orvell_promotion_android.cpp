/*
 * Turns promotion and consent calls into static Java calls made by name through bridge_. Requests
 * pass their callbacks on wrapped in proxy objects, while queries read the returned JavaValue at
 * once and fall back to a default when the class is missing or the value has another type. Apart
 * from Initialize, the calls that reach the plug-in get their class from HelperClass, so they do
 * not depend on wrapperClass_.
 */
#include "game/services/orvell_promotion_android.h"

#include <utility>

#include "game/services/android_proxies.h"
#include "game/services/orvell_java_names.h"
#include "game/services/orvell_log.h"

namespace game::orvell {

void OrvellPromotionAndroid::Initialize() {
  Log::Debug("Android SDK native initialized.");
  wrapperClass_ = bridge_.FindClass(java::WRAPPER_CLASS);
  // A missing wrapper is logged and nothing more: the later calls use the helper class.
  if (!wrapperClass_) Log::Error(std::string("The plug-in has no class ") + java::WRAPPER_CLASS);
}

// The purpose completes the logged sentence after "cannot", so it has to start with a plain verb,
// as in "cannot show the promotion".
std::unique_ptr<JavaClass> OrvellPromotionAndroid::HelperClass(const char* purpose) {
  std::unique_ptr<JavaClass> helper = bridge_.FindClass(java::HELPER_CLASS);
  if (!helper) Log::Error(std::string("The plug-in has no class ") + java::HELPER_CLASS + ": cannot " + purpose);
  return helper;
}

void OrvellPromotionAndroid::ShowOrvellPromo(std::function<void()> closedCallback,
                                             std::function<void(int)> promotionResultCallback) {
  // The two methods take their callbacks in opposite order: closed first here, result first in
  // RequestOrvellPromo.
  RequestOrvellPromo(std::move(promotionResultCallback), std::move(closedCallback));
}

void OrvellPromotionAndroid::RequestOrvellPromo(std::function<void(int)> callback,
                                                std::function<void()> closedCallback) {
  Log::Debug("Android requesting orvell crosspromo.");
  if (auto helper = HelperClass("show the promotion")) {
    // The Java method receives its arguments by position, the result proxy before the closed one.
    // Without the helper class neither callback is passed on, and the logged error is the only
    // sign.
    helper->CallStatic(java::SHOW_PROMOTION, {std::make_shared<AndroidIntResultProxy>(std::move(callback)),
                                              std::make_shared<AndroidSimpleCallback>(std::move(closedCallback))});
  }
}

void OrvellPromotionAndroid::ShowGDPR(std::function<void(bool)> callback) {
  Log::Debug("Android showing GDPR.");
  if (auto helper = HelperClass("open the consent window"))
    helper->CallStatic(java::OPEN_GDPR_WINDOW, {std::make_shared<AndroidBoolResultProxy>(std::move(callback))});
}

bool OrvellPromotionAndroid::IsInGDPRCountry() {
  bool inCountry = false;
  if (auto helper = HelperClass("ask for the consent country")) {
    const JavaValue answer = helper->CallStatic(java::IS_COUNTRY_GDPR, {});
    // std::get_if yields null when the variant holds another type, so an answer that is not a bool
    // leaves the result false instead of throwing.
    if (const bool* value = std::get_if<bool>(&answer)) inCountry = *value;
  }
  Log::Debug(std::string("Android isInGDPRCountry : ") + (inCountry ? "True" : "False"));
  return inCountry;
}

GDPROptInStatus OrvellPromotionAndroid::IsGDPROptIn() {
  // The starting value stands when the class is missing or the answer is not an int, so a failed
  // query reads the same as a first launch.
  auto status = GDPROptInStatus::GDPR_FIRST_LAUNCH;
  if (auto helper = HelperClass("ask for the consent status")) {
    const JavaValue answer = helper->CallStatic(java::IS_GDPR_OPTIN, {});
    // The number is cast without a range check: 1 becomes GDPR_REFUSED, and 7 would be returned as
    // it is and logged as "7".
    if (const int* value = std::get_if<int>(&answer)) status = static_cast<GDPROptInStatus>(*value);
  }
  Log::Debug("Android IsGDPR Optin : " + GDPROptInStatusName(status));
  return status;
}

void OrvellPromotionAndroid::RegisterErrorCallback(std::function<void(std::string)> message) {
  if (auto helper = HelperClass("register the error callback"))
    helper->SetStatic(java::ERROR_CALLBACK_FIELD, std::make_shared<AndroidOnErrorProxy>(std::move(message)));
}

std::string OrvellPromotionAndroid::GetSquareURL() {
  if (auto helper = HelperClass("ask for the promotion address")) {
    const JavaValue answer = helper->CallStatic(java::GET_CROSS_PROMO_URL, {});
    // An empty string is returned when the helper class is missing or the answer is not text, so
    // callers must check for it.
    if (const std::string* url = std::get_if<std::string>(&answer)) return *url;
  }
  return {};
}

}  // namespace game::orvell
