#pragma once
// PellisarHand: a hand of the aces-multiplier game. At the start of every deal hand 0 is asked for the five cards
// it is about to receive (PreCheckDealCards: the forced cards of the test pick screen first, then the top of its
// own pack, peeked and not taken) and sends them as Halvory100PreEvaluateDeal, so that the multiplier manager sees
// a natural royal before it is dealt. A top award waits while the manager's reveal runs.
//
// Forced cards: on CardsGaffed hand 0 asks the pick screen for them (RequestGaffedCards); every hand keeps what
// BroadcastGaffedCards answers until ResetPickedCards. They only feed the pre-check; dealing them is the pick
// screen's and the dealing system's business.
#include <vector>

#include "poker/core/cards/Card.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Pellisar {

class PellisarHand : public Hand {
 public:
  std::vector<Card> GaffCards;
  bool cardGaffed = false;

  bool CanHandleTopAwardImmediately() override;

  // The coming five cards as an evaluation request (no callback), sent on the app-wide bus.
  void PreCheckDealCards();
  // The five cards the next deal will bring.
  std::vector<Card> ComingCards() const;
  void OnCardsGaffed(bool ignored);
  void ResetGaffed(float ignored);
  void OnReceiveGaffedCards(const std::vector<Card>& cards);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::Pellisar
