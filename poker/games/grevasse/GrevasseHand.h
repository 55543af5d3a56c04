#pragma once
// GrevasseHand: a hand of the card-turn game. Hand 0 evaluates the candidate turns of the dealt hand (the
// evaluator answers during the call) and every hand can put a turned card into a slot: the new card comes out of
// the hand's own pack and the old one goes back, so each pack keeps its 52 cards however often the card turns.
// Hand 0 makes the turned card's picture once per round and keeps the dealt card's under it; the other hands
// make a new picture at each turn.
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/grevasse/GrevasseBonusHand.h"

namespace Poker::Grevasse {

class GrevasseHand : public Hand {
 public:
  // ---- state
  GrevasseBonusHand* currentBonusHand = nullptr;  // the candidate being evaluated, during the call only

  // The hand with the candidate's card turned is evaluated into the candidate's eval and listed with the
  // feature; nothing when slot 4 is empty or the turned card is already in the hand. The editor flag turns the
  // other way (the game always passes false).
  void EvaluatePotentialHand(GrevasseBonusHand& candidate, bool editor);
  void ReceivePotentialEvaluation(HandResultType result);
  EvaluationHand& GetCurrentHand() { return CurrentHand; }

  // Puts the target's value and suit into the slot, keeping the slot's held flag. turning: the turned card
  // (false: the dealt card back). hidden: the picture is hidden (the other hands, when hand 0 does not hold it).
  void FlipCard(int slot, const Card& target, bool turning, bool hidden);
};

}  // namespace Poker::Grevasse
