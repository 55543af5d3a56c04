#pragma once
// SuperGastrelHand: a hand of the super peek game. Hand 0 tries the peek card in each of its five places
// (SetPeekCard): a royal flush is taken at once, into every bet hand, and paid without a draw; otherwise hand 0
// shows the best pay the card could make, the dealt hand winning ties. While the places are tried the results
// stay with the hand; the engine is not told. In the draw of a peek round every replacement card of hand 0 flies
// in when the card is burned; when it is held, as in the peek game.
#include <vector>

#include "poker/games/gastrel/GastrelHand.h"

namespace Poker::SuperGastrel {

class SuperGastrelHand : public Gastrel::GastrelHand {
 public:
  std::optional<Card> peekCard;
  bool evaluatingPeekCombos = false;
  std::vector<HandResultType> peekComboResults;  // by place tried
  bool topAwardFound = false;

  // Called for hand 0 only.
  void SetPeekCard(const Card& card);
  void ReceiveEvaluation(HandResultType result) override;
  Card Deal(int slot, bool instant, bool draw) override;
  using Hand::Deal;

 private:
  void TryPlace(const Card& card, int slot);
  void TakeRoyal(const Card& card, int slot);
  void ShowBestPay();
};

}  // namespace Poker::SuperGastrel
