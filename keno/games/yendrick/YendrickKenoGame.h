#pragma once
// YendrickKenoGame: the rules object of a several-card keno game. The round's win is the sum of the card payouts
// (the round report carries it, with the sum of the card bets as the round's bet). Start clears the marks of the
// cards that have no bet; preparing the next round clears the draw from every card and board. The cards drive the
// play bar's buttons themselves, so the engine's pick count does nothing here.
#include "engine/core/Event.h"
#include "keno/core/KenoGame.h"

namespace Keno::Yendrick {

class YendrickKenoGame : public KenoGame {
 public:
  int Winnings() const override;
  void UpdatePickCount(int picked) override;
  void ClearLastGame() override;
  virtual void OnStartPressed();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle startPressed_;
};

}  // namespace Keno::Yendrick
