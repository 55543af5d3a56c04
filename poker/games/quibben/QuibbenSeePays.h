#pragma once
// QuibbenSeePays: the card-turn game's scrolling pays window in the shuffling skin. It pauses the game only when
// opened while waiting for a deal, and unpauses on closing only what it paused.
#include "poker/games/grevasse/GrevasseSeePays.h"

namespace Poker::Quibben {

class QuibbenSeePays : public Grevasse::GrevasseSeePays {
 public:
  void Open(float ignored) override;
  void Close(bool showingHelp) override;
};

}  // namespace Poker::Quibben
