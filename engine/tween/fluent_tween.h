// FluentTween: the chainable setters that tweens and sequences share, so
//   Tweens::To(...).SetDelay(0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete(done);
// reads as one sentence and keeps the handle's own type to the end.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween_handle.h"

namespace engine {

template <typename Self>
class FluentTween : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;
  // A const handle can still pause and play; it just does not chain.
  using TweenHandle::Pause;
  using TweenHandle::Play;

  // Seconds to wait before starting; the start values are read after it.
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  // `count` cycles in all (-1: forever). Inside a sequence the loops of an
  // element are played; endless ones once.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    ApplyLoops(count, type);
    return self();
  }
  // A real-time tween advances by unscaled time: it keeps moving while the
  // game is paused through the time scale (menus, fades).
  Self& SetUpdate(bool realtime) {
    ApplyRealtime(realtime);
    return self();
  }
  // What Tweens::Kill(target) and Tweens::Complete(target) recognise it by.
  Self& SetTarget(const void* target) {
    ApplyTarget(target);
    return self();
  }
  // Once `object` is destroyed the tween dies silently: no callbacks, and its
  // getter and setter are never called again.
  Self& SetLink(const Object& object) {
    ApplyLink(object);
    return self();
  }
  Self& OnStart(std::function<void()> callback) {
    ApplyCallback(TweenEvent::Start, std::move(callback));
    return self();
  }
  Self& OnUpdate(std::function<void()> callback) {
    ApplyCallback(TweenEvent::Update, std::move(callback));
    return self();
  }
  Self& OnComplete(std::function<void()> callback) {
    ApplyCallback(TweenEvent::Complete, std::move(callback));
    return self();
  }
  Self& OnKill(std::function<void()> callback) {
    ApplyCallback(TweenEvent::Kill, std::move(callback));
    return self();
  }
  Self& Pause() {
    TweenHandle::Pause();
    return self();
  }
  Self& Play() {
    TweenHandle::Play();
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
