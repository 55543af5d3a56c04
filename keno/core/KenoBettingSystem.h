#pragma once
// KenoBettingSystem: the bet of a single-card keno game, whole credits per round. The floor initialBet cannot be
// played; playable bets run from initialBet + 1 to maxBet. Games with several cards or boards subclass it.
//
// IncreaseBet(amount): the first press of a round with a bet above the floor restarts at initialBet + 1 (the last
// round's bet is not raised further); otherwise bet + amount, wrapping past maxBet to initialBet + 1, and reaching
// maxBet disables the bet buttons (OnMaxBetReached). MaxBet sets maxBet. The first bet press of a round also
// clears the last round's display and opens the board for marking (OnBetChange). With maxBetAutoStart, reaching
// the maximum starts the draw at the very end of the bet operation, after its events, when the credits cover it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Keno {

class KenoBettingSystem : public Engine::Behaviour {
 public:
  static KenoBettingSystem* instance();

  // ---- set in the scene
  bool maxBetAutoStart = false;
  int maxBet = 5;
  int initialBet = 1;

  // Raised when the bet is first set and after every bet change.
  static Engine::Event<int> OnBetChanged;
  // Raised by MaxBet.
  static Engine::Event<> OnBetMaxPressed;

  bool BetChanged() const { return anyBetButtonPressed_; }
  void SetBetChanged(bool pressed) { anyBetButtonPressed_ = pressed; }
  void ResetAnyBetButtonPressed() { anyBetButtonPressed_ = false; }

  virtual void SetInitialBet();
  virtual bool IncreaseBet(int amount);
  virtual void MaxBet();
  virtual void OnMaxBetReached();
  virtual int GetCurrentBet() const { return currentBet_; }
  virtual int GetMaximumBet() const { return maxBet; }
  virtual int GetTotalBet() const { return currentBet_; }
  virtual bool IsBetMax() const { return currentBet_ == maxBet; }
  // The credits the lowest playable bet takes from the balance: a balance below it can play nothing.
  virtual int LowestBetCost() const { return initialBet + 1; }
  virtual void DisplayBet();
  virtual void OnBetChange();
  // Changes the state to Draw, when the credits cover the bet.
  void AutoStart();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetCurrentBet(int bet) { currentBet_ = bet; }

  // Runs the automatic start a bet operation asked for, once the operation is complete; a variant's own bet
  // operations end with it too.
  void FinishBetOperation();

 private:
  bool anyBetButtonPressed_ = false;
  bool autoStartRequested_ = false;
  int currentBet_ = 0;
};

}  // namespace Keno
