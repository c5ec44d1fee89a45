// Runs a scope as an ordinary user when the tests run as root, so that file
// permissions mean what they mean for a player: root writes a read-only file
// as easily as any other. The effective user changes only, so the end of the
// scope can change it back.
#pragma once

#include <unistd.h>

#include <stdexcept>

namespace engine::testing {

class UnprivilegedUser {
 public:
  UnprivilegedUser() : wasRoot_(geteuid() == 0) {
    if (!wasRoot_) return;
    if (setegid(kNobody) != 0 || seteuid(kNobody) != 0) throw std::runtime_error("cannot become user nobody");
  }
  ~UnprivilegedUser() {
    if (!wasRoot_) return;
    // Both always succeed: the saved user is still root.
    [[maybe_unused]] const int user = seteuid(0);
    [[maybe_unused]] const int group = setegid(0);
  }
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
};

}  // namespace engine::testing
