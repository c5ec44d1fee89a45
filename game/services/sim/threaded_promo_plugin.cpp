/*
 * Plays the promotion plug-in: questions are answered directly, while callbacks go out from a
 * thread of its own after a delay counted on the game's clock. Calls change the state and queue
 * their callbacks with Schedule; AdvanceClock moves the clock and waits until the thread has sent
 * what is due, or sends it itself when there is no thread. stateLock_ guards the promotion and
 * consent state, queueLock_ the queue, the clock and the sending flags. Where both are held,
 * stateLock_ is taken first, and callbacks run with queueLock_ released.
 */
#include "game/services/sim/threaded_promo_plugin.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/log/log.h"
#include "game/services/orvell_java_names.h"
#include "game/services/orvell_promo_args.h"

namespace game::sim {

namespace java = orvell::java;
using Result = orvell::OnPromotionResultArgs;

// A handle on one of the plug-in's classes: the helper class answers calls,
// the wrapper class only exists.
class ThreadedPromoPlugin::PluginClass : public JavaClass {
 public:
  PluginClass(ThreadedPromoPlugin& plugin, bool helper) : plugin_(plugin), helper_(helper) {}

  JavaValue CallStatic(std::string_view method, std::vector<JavaValue> arguments) override {
    if (helper_) return plugin_.CallHelper(method, arguments);
    engine::log::Warning("Promotion plug-in: the wrapper class has no static method {0}", method);
    return {};
  }

  void SetStatic(std::string_view field, JavaValue value) override {
    auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&value);
    if (!helper_ || field != java::ERROR_CALLBACK_FIELD || proxy == nullptr) {
      engine::log::Warning("Promotion plug-in: no static field {0} takes that value", field);
      return;
    }
    const std::lock_guard<std::mutex> guard(plugin_.stateLock_);
    plugin_.errorCallback_ = *proxy;
  }

 private:
  ThreadedPromoPlugin& plugin_;
  bool helper_;
};

// The consent fields read settings_, since the parameter has been moved from by then; settings_
// must therefore stay declared before them.
ThreadedPromoPlugin::ThreadedPromoPlugin(PromoPluginSettings settings)
    : settings_(std::move(settings)),
      consentAnswered_(settings_.consentAnswered),
      consentAccepted_(settings_.consentAccepted) {
  try {
    thread_ = std::thread([this] { AnswerInTurn(); });
  } catch (const std::system_error& error) {
    engine::log::Info("Promotion plug-in: no thread of its own ({0}); it answers from the game's frame", error.what());
  }
}

ThreadedPromoPlugin::~ThreadedPromoPlugin() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> guard(queueLock_);
    // Set under the lock, so the thread cannot miss it between testing stopping_ and starting to
    // wait. Answers still queued are dropped; one being sent is finished before join returns.
    stopping_ = true;
  }
  queueChanged_.notify_all();
  thread_.join();
}

std::unique_ptr<JavaClass> ThreadedPromoPlugin::FindClass(std::string_view className) {
  if (className == java::HELPER_CLASS) return std::make_unique<PluginClass>(*this, true);
  if (className == java::WRAPPER_CLASS) return std::make_unique<PluginClass>(*this, false);
  return nullptr;
}

JavaValue ThreadedPromoPlugin::CallHelper(std::string_view method, const std::vector<JavaValue>& arguments) {
  // Gives nullptr for an argument that is absent, of another type or null, so a call with the
  // wrong arguments falls through to the warning at the end.
  const auto proxyAt = [&arguments](std::size_t index) -> std::shared_ptr<JavaProxy> {
    if (index >= arguments.size()) return nullptr;
    const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&arguments[index]);
    return proxy ? *proxy : nullptr;
  };
  if (method == java::SHOW_PROMOTION && proxyAt(0) && proxyAt(1)) {
    ShowPromotion(proxyAt(0), proxyAt(1));
    return {};
  }
  if (method == java::OPEN_GDPR_WINDOW && proxyAt(0)) {
    OpenConsentWindow(proxyAt(0));
    return {};
  }
  if (method == java::IS_COUNTRY_GDPR) return settings_.inConsentCountry;
  if (method == java::IS_GDPR_OPTIN) {
    const std::lock_guard<std::mutex> guard(stateLock_);
    const auto status = !consentAnswered_ ? orvell::GDPROptInStatus::GDPR_FIRST_LAUNCH
                        : consentAccepted_ ? orvell::GDPROptInStatus::GDPR_ACCEPTED
                                           : orvell::GDPROptInStatus::GDPR_REFUSED;
    return static_cast<int>(status);
  }
  if (method == java::GET_CROSS_PROMO_URL) return settings_.squareUrl;
  engine::log::Warning("Promotion plug-in: no static method {0} with {1} arguments", method, arguments.size());
  return {};
}

void ThreadedPromoPlugin::ShowPromotion(std::shared_ptr<JavaProxy> result, std::shared_ptr<JavaProxy> closed) {
  const std::lock_guard<std::mutex> guard(stateLock_);
  // The second caller is answered through its own proxy, and the proxies of the running request
  // stay in place.
  if (promotionRunning_) {
    Schedule([result] {
      result->Invoke(java::ON_RESULT, static_cast<int>(Result::PROMOTION_FAILED_ALREADY_IN_PROGRESS));
    });
    return;
  }
  promotionRunning_ = true;
  promotionResult_ = std::move(result);
  promotionClosed_ = std::move(closed);
  if (!consentAnswered_ && settings_.inConsentCountry) {
    // The request pauses here: no result is queued until AnswerConsent sends one. The lambda can
    // lock stateLock_ although it is held now, because Schedule only queues it.
    Schedule([this] {
      const std::lock_guard<std::mutex> shown(stateLock_);
      consentWindowShowing_ = true;
      consentForPromotion_ = true;
    });
    return;
  }
  Schedule([this] { SendPromotionResult(settings_.promotionResult); });
}

void ThreadedPromoPlugin::OpenConsentWindow(std::shared_ptr<JavaProxy> answer) {
  const std::lock_guard<std::mutex> guard(stateLock_);
  consentAnswer_ = std::move(answer);
  Schedule([this] {
    const std::lock_guard<std::mutex> shown(stateLock_);
    consentWindowShowing_ = true;
  });
}

void ThreadedPromoPlugin::SendPromotionResult(int result) {
  std::shared_ptr<JavaProxy> proxy;
  {
    const std::lock_guard<std::mutex> guard(stateLock_);
    proxy = promotionResult_;
    // The card follows the configured result, not the one being sent: after a consent answer the
    // proxy hears __PROMOTION_GDPR_ACCEPTED, yet the card comes up if the setting is
    // PROMOTION_LOADED. A loaded promotion stays running until CloseCard.
    const bool loaded = settings_.promotionResult == Result::PROMOTION_LOADED ||
                        settings_.promotionResult == Result::PROMOTION_LOADED_WITH_VIDEO;
    cardShowing_ = loaded;
    if (!loaded) promotionRunning_ = false;
  }
  // Called with stateLock_ released, as the callee may call back into the plug-in, and one thread
  // must not lock a std::mutex twice.
  if (proxy) proxy->Invoke(java::ON_RESULT, result);
}

bool ThreadedPromoPlugin::cardShowing() const {
  const std::lock_guard<std::mutex> guard(stateLock_);
  return cardShowing_;
}

bool ThreadedPromoPlugin::consentWindowShowing() const {
  const std::lock_guard<std::mutex> guard(stateLock_);
  return consentWindowShowing_;
}

void ThreadedPromoPlugin::CloseCard() {
  const std::lock_guard<std::mutex> guard(stateLock_);
  if (!cardShowing_) return;
  cardShowing_ = false;
  promotionRunning_ = false;
  // The lambda holds its own copy of the proxy, since a new ShowPromotion may replace
  // promotionClosed_ before this answer is due.
  Schedule([closed = promotionClosed_] {
    if (closed) closed->Invoke(java::ON_CALLBACK, {});
  });
}

void ThreadedPromoPlugin::AnswerConsent(bool accepted) {
  const std::lock_guard<std::mutex> guard(stateLock_);
  if (!consentWindowShowing_) return;
  consentWindowShowing_ = false;
  consentAnswered_ = true;
  consentAccepted_ = accepted;
  if (std::exchange(consentForPromotion_, false)) {
    // Within the promotion the answer comes as its result, then the card.
    const int result = accepted ? Result::__PROMOTION_GDPR_ACCEPTED : Result::__PROMOTION_GDRP_REFUSED;
    Schedule([this, result] { SendPromotionResult(result); });
    return;
  }
  Schedule([answer = std::exchange(consentAnswer_, nullptr), accepted] {
    if (answer) answer->Invoke(java::ON_RESULT, accepted);
  });
}

std::optional<bool> ThreadedPromoPlugin::consentAnswer() const {
  const std::lock_guard<std::mutex> guard(stateLock_);
  if (!consentAnswered_) return std::nullopt;
  return consentAccepted_;
}

void ThreadedPromoPlugin::Schedule(std::function<void()> send) {
  {
    const std::lock_guard<std::mutex> guard(queueLock_);
    // The answers share one delay and the clock never runs back, so the queue stays sorted by due
    // time and its front is enough to check. At clock 12.0 with a delay of 1, the answer is due at
    // 13.0.
    answers_.push_back({clock_ + settings_.answerDelay, std::move(send)});
  }
  queueChanged_.notify_all();
}

void ThreadedPromoPlugin::AdvanceClock(double realtimeSinceStartup) {
  std::unique_lock<std::mutex> guard(queueLock_);
  clock_ = std::max(clock_, realtimeSinceStartup);
  if (!thread_.joinable()) {
    SendDueAnswers(guard);
    return;
  }
  // An answer the plug-in's thread took up before this call is waited for
  // too: it is due, and must reach the game in this frame like the others.
  if (!AnswerDue() && !sending_) return;
  queueChanged_.notify_all();
  // The wait releases queueLock_ while the thread works. The game's frame stands still meanwhile,
  // so a callback must not wait for the game's thread, nor may the caller hold stateLock_, which
  // some answers take.
  queueChanged_.wait(guard, [this] { return stopping_ || (!AnswerDue() && !sending_); });
}

bool ThreadedPromoPlugin::AnswerDue() const { return !answers_.empty() && answers_.front().due <= clock_; }

void ThreadedPromoPlugin::AnswerInTurn() {
  std::unique_lock<std::mutex> guard(queueLock_);
  while (!stopping_) {
    if (!AnswerDue()) {
      queueChanged_.wait(guard);
      continue;
    }
    SendFirstAnswer(guard);
    queueChanged_.notify_all();
  }
}

void ThreadedPromoPlugin::SendDueAnswers(std::unique_lock<std::mutex>& guard) {
  while (AnswerDue()) SendFirstAnswer(guard);
}

void ThreadedPromoPlugin::SendFirstAnswer(std::unique_lock<std::mutex>& guard) {
  std::function<void()> send = std::move(answers_.front().send);
  answers_.pop_front();
  // The answer has left the queue by now, so this flag is what tells AdvanceClock that it is still
  // going out.
  sending_ = true;
  // An answer may schedule the next one: the queue is free while it goes out.
  guard.unlock();
  send();
  guard.lock();
  sending_ = false;
}

}  // namespace game::sim
