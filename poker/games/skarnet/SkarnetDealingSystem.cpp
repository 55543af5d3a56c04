/*
 * Adds the jokers won to the hands' packs before a deal and takes them out again before the next.
 * OnPaytableSet keeps the weights, BeginDealing draws the count and fills the packs, and
 * FinishDealing shows the badges and plays the sound. wildsWon links these steps, while bonusCards
 * records what each pack received so that ResetBonus can undo exactly that. ResetBonus therefore
 * has to run before new jokers are added.
 */
#include "poker/games/skarnet/SkarnetDealingSystem.h"

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/skarnet/SkarnetAudioManager.h"
#include "poker/games/skarnet/SkarnetBonusBoxManager.h"
#include "poker/games/skarnet/SkarnetBonusManager.h"
#include "poker/games/skarnet/SkarnetCustomPaytable.h"
#include "poker/games/skarnet/SkarnetHand.h"

namespace Poker::Skarnet {

namespace {
// Adding and removing use this same card, so the removal asks for exactly what was put in.
const Card kFeatureJoker(Card::Value::Joker, Card::Suit::Clubs);
}  // namespace

SkarnetDealingSystem* SkarnetDealingSystem::Instance() {
  return dynamic_cast<SkarnetDealingSystem*>(DealingSystem::GetInstance());
}

void SkarnetDealingSystem::OnPaytableSet(Paytable* paytable) {
  // The added jokers leave the packs before the base class handles the new paytable.
  ResetBonus();
  const auto* own = dynamic_cast<const SkarnetCustomPaytable*>(paytable);
  // A paytable of another type leaves the weights empty, and the draw then gives 0 jokers.
  wildWeights_ = own != nullptr ? own->wildWeights : std::vector<int32_t>{};
  DealingSystem::OnPaytableSet(paytable);
}

void SkarnetDealingSystem::BeginDealing() {
  // The last round's jokers must go first, or they would pile up: 2 left over plus 3 new ones
  // would make 5 in a pack.
  ResetBonus();
  BettingSystem* bets = BettingSystem::GetInstance();
  SkarnetBonusManager* manager = SkarnetBonusManager::Instance();
  if (bets != nullptr && bets->IsBonusBetActive() && manager != nullptr) {
    wildsWon = manager->GetWildsWon(wildWeights_);
    if (wildsWon > 0) {
      AddBonusCardsToDeck();
      if (SkarnetBonusBoxManager* box = SkarnetBonusBoxManager::Instance()) box->SetWildsAwarded(wildsWon);
    }
  }
  // The base deal starts last, so the jokers are already shuffled in when cards are drawn.
  DealingSystem::BeginDealing();
}

void SkarnetDealingSystem::FinishDealing() {
  if (wildsWon > 0) {
    SetWildIndicators();
    SkarnetAudioManager::PlayWildWonSound(wildsWon);
  }
  DealingSystem::FinishDealing();
}

void SkarnetDealingSystem::ResetBonus() {
  RemoveBonusCardsFromDeck();
  wildsWon = 0;
  HideAllWildsIndicators();
  if (SkarnetBonusBoxManager* box = SkarnetBonusBoxManager::Instance()) {
    // The box goes back to armed or off, according to the current bet, and drops the last award.
    const SkarnetBonusManager* manager = SkarnetBonusManager::Instance();
    box->SetBonusBoxState(manager != nullptr && manager->bonusBetActive);
  }
}

void SkarnetDealingSystem::AddBonusCardsToDeck() {
  Engine::Log::Info("Wilds won: ", wildsWon);
  // Every hand gets a list, even one without a pack. Its list stays empty, so indices keep
  // matching Hands and nothing is later removed for it.
  bonusCards.assign(Hands.size(), {});
  for (size_t i = 0; i < Hands.size(); ++i) {
    Hand* hand = Hands[i].Get();
    Pack* pack = hand != nullptr ? hand->GetPack() : nullptr;
    if (pack == nullptr) continue;
    for (int k = 0; k < wildsWon; ++k) {
      bonusCards[i].push_back(kFeatureJoker);
      pack->AddCard(kFeatureJoker);
    }
    pack->Shuffle();
  }
}

// Removes as many jokers as were recorded for each hand, not wildsWon. Clearing the record
// afterwards makes a second call harmless: it finds nothing to remove.
void SkarnetDealingSystem::RemoveBonusCardsFromDeck() {
  for (size_t i = 0; i < bonusCards.size() && i < Hands.size(); ++i) {
    Hand* hand = Hands[i].Get();
    Pack* pack = hand != nullptr ? hand->GetPack() : nullptr;
    if (pack == nullptr) continue;
    for (size_t k = 0; k < bonusCards[i].size(); ++k) pack->RemoveCard(kFeatureJoker);
  }
  bonusCards.clear();
}

void SkarnetDealingSystem::SetWildIndicators() {
  // Starts at 1 because hand 0 gets no badge, though its pack receives the jokers too.
  for (size_t i = 1; i < Hands.size(); ++i) {
    if (auto* hand = dynamic_cast<SkarnetHand*>(Hands[i].Get())) hand->SetWildIndicators(wildsWon);
  }
}

void SkarnetDealingSystem::HideAllWildsIndicators() {
  for (const Engine::Ref<Hand>& ref : Hands) {
    if (auto* hand = dynamic_cast<SkarnetHand*>(ref.Get())) hand->HideWildsIndicator();
  }
}

}  // namespace Poker::Skarnet
