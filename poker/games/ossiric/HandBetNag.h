#pragma once
// HandBetNag: the invitation to play the full bet ("PLAY 18 CREDITS": the maximum bet per hand with its bonus
// times the hands), shown whenever the announced total bet is not that full bet - judged again after every bet
// change and roll-up and on a new total while waiting for the deal, hidden from the Deal press until the round's
// roll-up has ended.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker {
class Paytable;
}

namespace Poker::Ossiric {

class HandBetNag : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> containerObject;
  Engine::Ref<Engine::Text> label;  // optional
  // ---- state
  int maxBet = 0;

  void SetTotalBet(int totalBet);
  void OnRollupComplete(float ignored);
  void OnDeal(float ignored);
  void OnPaytableSet(Paytable* paytable);
  void OnUpdateBet(bool ignored);
  void CheckNagStatus();
  void SetNagEnabled(bool active);

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Poker::Ossiric
