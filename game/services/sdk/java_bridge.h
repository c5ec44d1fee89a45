// JavaBridge: the host's bridge to the Java side of a native plug-in, as the
// promotion bridge uses it: a class is found by name, and on it a static
// method is called by name with values or callback proxies, or a static field
// is set. The Java side answers through the proxies, by method name, on any
// thread it likes. A phone build serves this from the host's Java bridge; the
// desktop has ThreadedPromoPlugin (game/services/sim/).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class JavaProxy;

// One value crossing the bridge: nothing (a void call), a boolean, an integer,
// a string, or a callback proxy handed to the Java side.
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<JavaProxy>>;

// A callback object offered to the Java side in place of an object of the
// Java interface `javaInterface`. The Java side calls its methods by name, on
// its own threads: an implementation must only hand the work on.
class JavaProxy {
 public:
  explicit JavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const std::string& javaInterface() const { return javaInterface_; }
  // The Java side calls `method` with `argument` (std::monostate for none).
  virtual void Invoke(std::string_view method, const JavaValue& argument) = 0;

 private:
  std::string javaInterface_;
};

// A handle on one Java class, released when it goes.
class JavaClass {
 public:
  virtual ~JavaClass() = default;
  virtual JavaValue CallStatic(std::string_view method, std::vector<JavaValue> arguments) = 0;
  virtual void SetStatic(std::string_view field, JavaValue value) = 0;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  // A handle on the class named `className`, or nullptr when the plug-in has
  // no such class.
  virtual std::unique_ptr<JavaClass> FindClass(std::string_view className) = 0;
};

}  // namespace game
