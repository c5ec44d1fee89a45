// UnlockRandomSkinButton: a button that takes a payment and then runs its
// list's lottery, which unlocks and selects one of the list's locked skins.
// What the payment is (coins, a rewarded video) is the subclass's. A failed
// payment unlocks nothing.
//
// The button can be pressed only while the list still has a locked skin and
// the payment can be made, so nobody pays for nothing; from the press until
// its lottery ends it takes no press, so a double tap pays once, and the
// nearest canvas group takes no tap, so nothing puts the button away between
// a payment and its lottery.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Button;
}

namespace game {

class SkinItemList;

class UnlockRandomSkinButton : public engine::Behaviour {
 public:
  // What a payment came to.
  struct PaymentResult {
    bool success = false;
  };

  // ---- Set by the scene -------------------------------------------------------
  SkinItemList* skinContainer = nullptr;  // whose locked items take part in the lottery

  // ---- Taken on creation ------------------------------------------------------
  engine::Button* button = nullptr;  // on the same object

  // The button's press: the payment, then the lottery.
  void OnClick();
  // The lottery on the button's list.
  engine::Routine UnlockRandom();
  // Pressed and not yet through its lottery.
  bool isUnlocking() const { return unlocking_; }

 protected:
  void Awake() final;
  void Update() override;

  virtual void OnAwake() {}
  // Takes the payment and says in `result` whether it was made.
  virtual engine::Routine PayForUnlock(PaymentResult& result) = 0;
  // Whether the payment can be made now.
  virtual bool CanPay() const { return true; }

 private:
  engine::Routine Unlock_CR();

  bool unlocking_ = false;
};

}  // namespace game
