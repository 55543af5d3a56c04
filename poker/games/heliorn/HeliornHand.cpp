/*
 * Deals, draws and reshuffles hand 0 from the bonus pack by swapping it into MyPack around the
 * base call, so the base code needs no knowledge of a second pack.
 */
#include "poker/games/heliorn/HeliornHand.h"

#include "engine/core/Log.h"

namespace Poker::Heliorn {

template <class Step>
auto HeliornHand::OnActivePack(Step step) {
  // Other hands, or hand 0 without a bonus pack, run the step on their own pack.
  if (HandIndex != 0 || !useBonusPack || !BonusPack) return step();
  std::swap(MyPack, BonusPack);
  // The destructor swaps back after the step's result is made, even if the step throws; until then
  // BonusPack holds the hand's own pack.
  struct Restore {
    HeliornHand& hand;
    ~Restore() { std::swap(hand.MyPack, hand.BonusPack); }
  } restore{*this};
  return step();
}

Pack* HeliornHand::GetActivePack() const {
  return HandIndex == 0 && useBonusPack && BonusPack ? BonusPack.get() : MyPack.get();
}

void HeliornHand::SetBonusPack(std::shared_ptr<Pack> pack) {
  BonusPack = std::move(pack);
  useBonusPack = static_cast<bool>(BonusPack);
}

void HeliornHand::ClearBonusPack() {
  BonusPack.reset();
  useBonusPack = false;
}

void HeliornHand::ReplaceAllCardsAndShuffle() {
  if (!MyPack) return;
  OnActivePack([this] { Hand::ReplaceAllCardsAndShuffle(); });
}

void HeliornHand::SilentDeal(int slot, const Card& card, bool instant, bool invisible) {
  // Goes straight to the base, with no swap.
  Hand::SilentDeal(slot, card, instant, invisible);
}

Card HeliornHand::DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) {
  return OnActivePack([&] { return Hand::DealSpecific(slot, card, instant, draw, skipSound); });
}

Card HeliornHand::Deal(int slot, bool instant, bool draw) {
  return OnActivePack([&] { return Hand::Deal(slot, instant, draw); });
}

}  // namespace Poker::Heliorn
