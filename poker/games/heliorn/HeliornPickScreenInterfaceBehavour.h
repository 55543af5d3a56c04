#pragma once
// HeliornPickScreenInterfaceBehavour (so spelled): the pick screen of Heliorn Poker. Its joker button is always
// shown and stands for the feature: picked with four cards it forces a feature round whose hand 0 holds those
// four and the fifth card the byte map names for them; picked alone (the pick left unfinished) it forces a
// feature round with random candidates; five ordinary cards force that hand and rule the feature out. The
// feature pick is cleared by opening the screen, by the engine's reset of picked cards and by Clear, not by
// closing. Forced rounds never reach a round that the shell tracks as the player's own.
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Heliorn {

class HeliornPickScreenInterfaceBehavour : public UpdatedPickScreenInterfaceBehaviour {
 public:
  Engine::Ref<NativeCardButtonBehaviour> heliorn;  // the feature button as picked, to be put back

  static HeliornPickScreenInterfaceBehavour* Instance();
  bool HeliornPicked() const { return heliornPicked_; }

  void Reset(float ignored) override;
  void PreDealCard(const DealCardRequest& request) override;
  void Open(float ignored) override;
  bool CardButtonClicked(NativeCardButtonBehaviour* button) override;
  void SetProspectiveHand(int count) override;
  void ClearButtonClicked() override;
  using UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked;
  void SetJoker() override;
  void ResetHeliorn();

 private:
  bool heliornPicked_ = false;
};

}  // namespace Poker::Heliorn
