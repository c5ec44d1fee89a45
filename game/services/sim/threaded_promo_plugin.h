// ThreadedPromoPlugin: the publisher's native plug-in on the desktop, offered
// through the same Java bridge a phone's plug-in is. Like the real one it
// answers on a thread of its own, `answerDelay` seconds of real time after
// it was asked (or after the player acted):
//   ShowPromotion          on a first launch the consent window first, then
//                          the promotion result from the settings; a loaded
//                          promotion shows its card until the player closes
//                          it, and the close is answered too; a request while
//                          one runs is answered PROMOTION_FAILED_ALREADY_IN_PROGRESS;
//   OpenOrvellGdprWindow   the consent window, answered with the player's choice;
//   IsOrvellCountryGdpr, IsOrvellGdprOptin, GetCrossPromoURL   at once.
// The game's overlays show the card and the window while the plug-in says
// they are up, and pass the player's clicks to CloseCard and AnswerConsent.
//
// Its real time is the engine's (Time::realtimeSinceStartup), which the main
// thread hands it each frame with AdvanceClock: a headless run, faster than
// the wall clock, sees the answers at the same moments of the game as a
// window does, and the start scene's fallback counts in the same seconds.
//
// Where no thread can be started (the browser build has none), the answers
// go out from AdvanceClock itself, on the main thread, in the frame they fall
// due: the game sees them at the same moments either way.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/services/sdk/java_bridge.h"

namespace game::sim {

struct PromoPluginSettings {
  static constexpr double DEFAULT_ANSWER_DELAY = 1.0;

  // The PromotionResultEnum value a promotion request ends with.
  int promotionResult = 0;
  double answerDelay = DEFAULT_ANSWER_DELAY;
  bool inConsentCountry = true;
  // Whether the player has answered the consent window before this run.
  bool consentAnswered = false;
  bool consentAccepted = false;
  std::string squareUrl = "https://crosspromo.example.com/square/desktop";
};

class ThreadedPromoPlugin : public JavaBridge {
 public:
  explicit ThreadedPromoPlugin(PromoPluginSettings settings);
  // Stops the plug-in's thread; answers not sent yet are dropped.
  ~ThreadedPromoPlugin() override;
  ThreadedPromoPlugin(const ThreadedPromoPlugin&) = delete;
  ThreadedPromoPlugin& operator=(const ThreadedPromoPlugin&) = delete;

  std::unique_ptr<JavaClass> FindClass(std::string_view className) override;

  // Main thread, each frame: the engine's real time now. Returns once every
  // answer due by then has gone out from the plug-in's thread, so that each
  // reaches the game in the frame its time comes. The clock never goes back:
  // an earlier time than the last one only sends what is due already.
  void AdvanceClock(double realtimeSinceStartup);

  // What the player sees now.
  bool cardShowing() const;
  bool consentWindowShowing() const;
  // What the player does; ignored when the card or window is not up.
  void CloseCard();
  void AnswerConsent(bool accepted);
  // The player's consent answer, this run or remembered from before it;
  // nothing until there is one.
  std::optional<bool> consentAnswer() const;

  // The plug-in's own thread; no thread's id when it has none.
  std::thread::id answeringThread() const { return thread_.get_id(); }

 private:
  class PluginClass;
  struct Answer {
    double due;  // the engine's real time it goes out at
    std::function<void()> send;
  };

  JavaValue CallHelper(std::string_view method, const std::vector<JavaValue>& arguments);
  void ShowPromotion(std::shared_ptr<JavaProxy> result, std::shared_ptr<JavaProxy> closed);
  void OpenConsentWindow(std::shared_ptr<JavaProxy> answer);
  // The promotion's result goes out; a loaded promotion puts its card up.
  void SendPromotionResult(int result);
  // `send` runs on the plug-in's thread once the delay has passed on the clock.
  void Schedule(std::function<void()> send);
  bool AnswerDue() const;  // with queueLock_ held
  void AnswerInTurn();
  // With queueLock_ held by `guard`, which each answer releases while it goes out.
  void SendDueAnswers(std::unique_lock<std::mutex>& guard);
  void SendFirstAnswer(std::unique_lock<std::mutex>& guard);

  const PromoPluginSettings settings_;

  mutable std::mutex stateLock_;
  bool consentAnswered_;
  bool consentAccepted_;
  bool promotionRunning_ = false;
  bool cardShowing_ = false;
  bool consentWindowShowing_ = false;
  bool consentForPromotion_ = false;
  std::shared_ptr<JavaProxy> promotionResult_;
  std::shared_ptr<JavaProxy> promotionClosed_;
  std::shared_ptr<JavaProxy> consentAnswer_;
  std::shared_ptr<JavaProxy> errorCallback_;

  std::mutex queueLock_;
  std::condition_variable queueChanged_;
  // In the order they fall due, since every answer waits as long.
  std::deque<Answer> answers_;
  double clock_ = 0.0;
  bool sending_ = false;
  bool stopping_ = false;
  std::thread thread_;  // not joinable where no thread could start
};

}  // namespace game::sim
