// MainThreadExecuter: moves work from the plug-in's threads onto the main
// thread. Any thread may queue an action with RunInUpdate; every frame the
// executer takes the whole queue under its lock and runs the taken actions
// outside it, in queue order, so an action queued meanwhile (by another
// thread, or by an action itself) waits safely for the next frame.
// It lives on a hidden object kept across scene loads; its queue lives for the
// whole run, so an answer that arrives before the executer exists, or while
// the game is paused, runs on the first frame the executer updates.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/behaviour.h"

namespace game::orvell {

class MainThreadExecuter : public engine::Behaviour {
 public:
  static constexpr const char* OBJECT_NAME = "__OrvellMainThreadExecuter";

  // Main thread: creates the executer's object once.
  static void Initialize();
  // The executer, or nullptr with an error when Initialize has not run.
  static MainThreadExecuter* instance();
  // Any thread.
  static void RunInUpdate(std::function<void()> action);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static void ResetStatics();

  static inline MainThreadExecuter* instance_ = nullptr;
  static inline std::mutex lock_;
  static inline std::vector<std::function<void()>> updateActions_;
};

}  // namespace game::orvell
