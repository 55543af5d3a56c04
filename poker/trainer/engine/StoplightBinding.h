#pragma once
// StoplightBinding: the entry to the expected-value engine for the rest of the app, keyed by paytable family.
// It keeps the table object of the family it was last asked to make (activeStoplight, for the whole run; reset
// between tests by Engine::Statics):
// - CheckHand for the cached family resets and reuses its object; for another family it makes a new one.
// - GetEV always makes a new object, which becomes the cached one.
// - HasStoplightFile makes (and caches) the family's object unless it is the cached one already.
// Main thread only; every call completes before it returns. Cards are evaluation codes in dealt order.
//
// A family without a table gives no advice: CheckHand answers five zeros (not 32 grades, so a caller that walks
// the answer by its size finds no pattern), GetEV answers -1, and both log a warning naming the family;
// HasStoplightFile is the quiet way to ask.
#include <span>

#include "poker/core/cards/GameFamily.h"
#include "poker/trainer/engine/ActiveStoplightGame.h"
#include "poker/trainer/engine/Stoplight.h"

namespace Common::Stoplight {

class StoplightBinding {
 public:
  // A new table object of the family (full pack, zeroed results), now the cached one; nullptr for a family
  // without a table, leaving the cache as it was.
  static Stoplight* GetGame(Poker::GameFamily family);
  // The grade of each of the 32 hold patterns (1 best, 2 second-best value, 3 other), the cached object's own
  // array, valid until its next analysis; five zeros for a family without a table. A hand that is not five
  // different cards of the family's pack is refused by the engine: 32 zeros, logged.
  static std::span<const int> CheckHand(Poker::GameFamily family, int cardA, int cardB, int cardC, int cardD,
                                        int cardE);
  // The best expected value of the hand in credits for a five-credit bet; -1 for a family without a table, and
  // for a hand the engine refuses.
  static double GetEV(Poker::GameFamily family, int cardA, int cardB, int cardC, int cardD, int cardE);
  static bool HasStoplightFile(Poker::GameFamily family);

  // The cached object and its family, or nullptr.
  static const ActiveStoplightGame* activeStoplight();
};

}  // namespace Common::Stoplight
