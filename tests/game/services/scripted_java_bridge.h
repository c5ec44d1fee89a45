// ScriptedJavaBridge: a plug-in the test plays itself. It keeps the proxies
// each static call was given, so the test answers through them as the Java
// side would, and answers the plug-in's direct questions from its fields.
// TestName names the cases of the tables that use it.
#pragma once

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/orvell_java_names.h"
#include "game/services/sdk/java_bridge.h"

namespace game::testing {

class ScriptedJavaBridge : public JavaBridge {
 public:
  struct Call {
    std::string method;
    std::vector<JavaValue> arguments;

    JavaProxy& proxy(std::size_t index) const { return *std::get<std::shared_ptr<JavaProxy>>(arguments.at(index)); }
  };

  std::vector<Call> calls;
  std::vector<std::string> fieldsSet;
  bool inConsentCountry = true;

  std::unique_ptr<JavaClass> FindClass(std::string_view className) override {
    if (className != orvell::java::HELPER_CLASS && className != orvell::java::WRAPPER_CLASS) return nullptr;
    return std::make_unique<Handle>(*this);
  }

  const Call& Last(std::string_view method) const {
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
      if (call->method == method) return *call;
    throw std::out_of_range("no call of " + std::string(method));
  }

 private:
  class Handle : public JavaClass {
   public:
    explicit Handle(ScriptedJavaBridge& bridge) : bridge_(bridge) {}
    JavaValue CallStatic(std::string_view method, std::vector<JavaValue> arguments) override {
      bridge_.calls.push_back({std::string(method), std::move(arguments)});
      if (method == orvell::java::IS_COUNTRY_GDPR) return bridge_.inConsentCountry;
      return {};
    }
    void SetStatic(std::string_view field, JavaValue) override { bridge_.fieldsSet.emplace_back(field); }

   private:
    ScriptedJavaBridge& bridge_;
  };
};

// A test name made of `words`: each word capitalised, anything but letters
// and digits dropped.
inline std::string TestName(std::string_view words) {
  std::string name;
  bool capital = true;
  for (const char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      capital = true;
      continue;
    }
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    capital = false;
  }
  return name;
}

}  // namespace game::testing
