#pragma once
// YorrelPickHandInterface: the card-pick screen of the reel games, where a tester picks the cards of the next deal.
// The picks are always made up to five (the rest from a fresh shuffled pack), and the deal takes all five: the
// reels show the five test cards, so the deal must deal those very cards.
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Yorrel {

class YorrelPickHandInterface : public UpdatedPickScreenInterfaceBehaviour {
 public:
  bool startup = true;  // the screen has not been closed yet

  // ---- virtual operations, in slot order
  void Reset(float ignored) override;
  void PreDealCard(const DealCardRequest& request) override;
  void Open(float ignored) override;
  void Close(float f) override;
  void SetProspectiveHand(int count) override;
};

}  // namespace Poker::Yorrel
