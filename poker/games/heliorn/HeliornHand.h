#pragma once
// HeliornHand: a hand that, as hand 0 of a feature round, deals and draws from the round's bonus pack (the
// prepared five on top, the shuffled rest below) while its own pack keeps all 52 cards for the rounds after.
#include <memory>

#include "poker/core/dealing/Hand.h"

namespace Poker::Heliorn {

class HeliornHand : public Hand {
 public:
  std::shared_ptr<Pack> BonusPack;
  bool useBonusPack = false;

  void ReplaceAllCardsAndShuffle() override;
  void SilentDeal(int slot, const Card& card, bool instant, bool invisible) override;
  using Hand::SilentDeal;
  void SetPack(std::shared_ptr<Pack> pack) override { Hand::SetPack(std::move(pack)); }
  Card DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) override;
  using Hand::DealSpecific;
  Card Deal(int slot, bool instant, bool draw) override;
  using Hand::Deal;

  void SetBonusPack(std::shared_ptr<Pack> pack);
  void ClearBonusPack();
  // BonusPack for hand 0 while it is in use, else the hand's own pack.
  Pack* GetActivePack() const;

 private:
  // Runs a base step with the active pack standing as the hand's pack.
  template <class Step>
  auto OnActivePack(Step step);
};

}  // namespace Poker::Heliorn
