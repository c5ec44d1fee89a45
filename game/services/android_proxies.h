// The callback proxies the plug-in's Java side answers through. Each one only
// queues its callback, with the value received, on the MainThreadExecuter, so
// the callback runs on the main thread in the next frame whatever thread the
// Java side called from. A proxy holding no callback does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/services/main_thread_executer.h"
#include "game/services/orvell_java_names.h"
#include "game/services/sdk/java_bridge.h"

namespace game::orvell {

// The value a result proxy takes from what the Java side sent; nullopt when it
// cannot stand for a T at all.
template <typename T>
std::optional<T> FromJava(const JavaValue& value);
// An answer of the consent window: a boolean, or "true"/"false" in any case.
// Anything else is a refusal (with a warning): consent is never assumed.
template <>
std::optional<bool> FromJava<bool>(const JavaValue& value);
template <>
std::optional<int> FromJava<int>(const JavaValue& value);

// Warns, from whatever thread, of a call the proxy does not offer.
void WarnUnknownProxyCall(std::string_view javaInterface, std::string_view method);

template <typename T>
class AndroidResultProxy : public JavaProxy {
 public:
  AndroidResultProxy(std::string javaClassName, std::function<void(T)> resultCallback)
      : JavaProxy(std::move(javaClassName)), callback(std::move(resultCallback)) {}

  void Invoke(std::string_view method, const JavaValue& argument) override {
    if (method != java::ON_RESULT) return WarnUnknownProxyCall(javaInterface(), method);
    if (!callback) return;
    const std::optional<T> result = FromJava<T>(argument);
    if (!result) return WarnUnknownProxyCall(javaInterface(), "OnResult with a value of another type");
    MainThreadExecuter::RunInUpdate([held = callback, value = *result] { held(value); });
  }

  const std::function<void(T)> callback;
};

class AndroidBoolResultProxy : public AndroidResultProxy<bool> {
 public:
  explicit AndroidBoolResultProxy(std::function<void(bool)> resultCallback)
      : AndroidResultProxy(java::BOOL_RESULT_CALLBACK, std::move(resultCallback)) {}
};

class AndroidIntResultProxy : public AndroidResultProxy<int> {
 public:
  explicit AndroidIntResultProxy(std::function<void(int)> resultCallback)
      : AndroidResultProxy(java::INT_RESULT_CALLBACK, std::move(resultCallback)) {}
};

class AndroidOnErrorProxy : public JavaProxy {
 public:
  explicit AndroidOnErrorProxy(std::function<void(std::string)> errorCallback)
      : JavaProxy(java::ERROR_CALLBACK), callback(std::move(errorCallback)) {}
  void Invoke(std::string_view method, const JavaValue& argument) override;

  const std::function<void(std::string)> callback;
};

class AndroidSimpleCallback : public JavaProxy {
 public:
  explicit AndroidSimpleCallback(std::function<void()> simpleCallback)
      : JavaProxy(java::SIMPLE_CALLBACK), callback(std::move(simpleCallback)) {}
  void Invoke(std::string_view method, const JavaValue& argument) override;

  const std::function<void()> callback;
};

}  // namespace game::orvell
