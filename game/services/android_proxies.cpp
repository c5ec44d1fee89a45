/*
 * Converts values from the Java side and implements the error and simple callback proxies. Each
 * Invoke checks the method name, then that a callback is held, and only then queues work.
 */
#include "game/services/android_proxies.h"

#include "engine/log/log.h"
#include "game/services/orvell_log.h"
#include "game/services/orvell_promo_args.h"

namespace game::orvell {
// A value that is neither boolean nor string gives false rather than nullopt, so
// AndroidBoolResultProxy still calls its callback; the int version gives nullopt, and that call is
// dropped with a warning.
template <>
std::optional<bool> FromJava<bool>(const JavaValue& value) {
  if (const bool* answer = std::get_if<bool>(&value)) return *answer;
  if (const std::string* text = std::get_if<std::string>(&value)) return ParseConsentAnswer(*text);
  engine::log::Warning("{0}Consent answer is not a boolean; taken as refused", Log::PREFIX);
  return false;
}

template <>
std::optional<int> FromJava<int>(const JavaValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  return std::nullopt;
}

void WarnUnknownProxyCall(std::string_view javaInterface, std::string_view method) {
  engine::log::Warning("{0}{1} has no method {2}; the call is ignored", Log::PREFIX, javaInterface, method);
}

void AndroidOnErrorProxy::Invoke(std::string_view method, const JavaValue& argument) {
  if (method != java::ON_ERROR) return WarnUnknownProxyCall(javaInterface(), method);
  if (!callback) return;
  const std::string* message = std::get_if<std::string>(&argument);
  // The callback and text are captured by value because the lambda runs after Invoke has returned.
  // An argument that is not a string still reports the error, with a placeholder text.
  MainThreadExecuter::RunInUpdate(
      [held = callback, text = message ? *message : std::string("(no message)")] { held(text); });
}

void AndroidSimpleCallback::Invoke(std::string_view method, const JavaValue&) {
  if (method != java::ON_CALLBACK) return WarnUnknownProxyCall(javaInterface(), method);
  if (!callback) return;
  MainThreadExecuter::RunInUpdate(callback);
}

}  // namespace game::orvell
