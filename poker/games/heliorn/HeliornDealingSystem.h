#pragma once
// HeliornDealingSystem: the Heliorn round. At the start of each deal it asks the feature whether this is a
// feature round and gives hand 0 the bonus pack; the deal stops before hand 0's fifth card until the feature
// animation has ended; while the round waits for the draw the feature card steps through the 48 cards that are
// not hand 0's other four (code order, wrapping at both ends) on every hand; and a dealt win kept whole waits for
// the dealt-win sound before the roll-up.
//
// The copies take hand 0's dealt cards unless the deal was paid (a dealt hand that ends the round).
#include <memory>

#include "engine/core/Event.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Heliorn {

class HeliornDealingSystem : public DealingSystem {
 public:
  bool shallTriggerBonus = false;
  bool isTriggeringBonus = false;
  bool featureRound = false;  // this round was dealt as a feature round
  std::shared_ptr<Pack> selectionPack;
  int cardIndex = -1;

  void BeginDealing() override;
  void BeginDrawing() override;
  void UpdateDeal() override;
  void FinishDealing() override;
  void OnStart() override {}
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;
  void OnDealCard(const DealCardRequest& request) override;
  bool StopDealBefore(int slot) override;

  virtual void OnPrevCardPressed();
  void OnNextCardPressed();
  void SetHeliorn(int step);
  static int GetCardIndex(const Pack* pack, const Card& card);
  void ContinueTotalWinnings();
  Engine::Routine WaitForDealWinAndRollup();

  // Not used by the round.
  void SetupJokersInExistingPacks();
  void _HideAllUnheldCards(int hand);
  static bool IsDealtWinSoundPlaying();

 private:
  Engine::EventHandle prev_, next_;
};

}  // namespace Poker::Heliorn
