/*
 * Adds a round's extra cards to the packs, remembers them per hand, and uses that record in
 * BeginDealing to take them out before the base class deals. The remaining overrides choose sounds
 * through WendrakAudio and keep the pay rows and guides in step with the round. Audio, rows and
 * guides may each be absent from the scene, in which case that step is skipped.
 */
#include "poker/games/wendrak/WendrakDealingSystem.h"

#include "poker/games/wendrak/WendrakAudio.h"
#include "poker/games/wendrak/WendrakBonusFeature.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/noxabel/NoxabelHandGuides.h"

namespace Poker::Wendrak {

WendrakDealingSystem* WendrakDealingSystem::Instance() {
  return dynamic_cast<WendrakDealingSystem*>(DealingSystem::GetInstance());
}

void WendrakDealingSystem::AddBonusCardsToDeck(const std::vector<Card>& cards) {
  // Keeps one entry per hand, empty for a hand without a pack, so indexes still match Hands at
  // removal. It overwrites the earlier record, so cards from a previous call must be removed first
  // or they can no longer be traced.
  bonusCards.assign(Hands.size(), {});
  for (size_t i = 0; i < Hands.size(); ++i) {
    Hand* hand = Hands[i].Get();
    Pack* pack = hand != nullptr ? hand->GetPack() : nullptr;
    if (pack == nullptr) continue;
    bonusCards[i] = cards;
    for (const Card& card : cards) pack->AddCard(Card(card.GetValue(), card.GetSuit()));
    pack->Shuffle();
  }
}

void WendrakDealingSystem::RemoveBonusCardsFromDeck() {
  for (size_t i = 0; i < bonusCards.size() && i < Hands.size(); ++i) {
    Hand* hand = Hands[i].Get();
    Pack* pack = hand != nullptr ? hand->GetPack() : nullptr;
    if (pack == nullptr) continue;
    for (const Card& card : bonusCards[i]) pack->RemoveCard(card);
  }
  // An empty record makes another removal a no-op, as in a round without extra cards.
  bonusCards.clear();
}

void WendrakDealingSystem::ResetBonusRows() {
  if (Noxabel::NoxabelBonusCatsInterface* rows = Noxabel::NoxabelBonusCatsInterface::Instance()) rows->ResetBonusWin();
}

void WendrakDealingSystem::RoyalFlushDealt(HandResultType result) {
  DealingSystem::RoyalFlushDealt(result);
  if (Noxabel::NoxabelHandGuideInterface* guides = Noxabel::NoxabelHandGuideInterface::GetInstance()) {
    guides->FlashResult(result);
    guides->StartFlashing();
  }
}

void WendrakDealingSystem::BeginDealing() {
  RemoveBonusCardsFromDeck();
  DealingSystem::BeginDealing();
  ResetBonusRows();
}

void WendrakDealingSystem::BeginDrawing() {
  DealingSystem::BeginDrawing();
  ResetBonusRows();
}

void WendrakDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // Hands beyond the number bet stay silent: with one hand bet, only index 0 gets past this line.
  if (hand >= GetHandsBet()) return;
  WendrakAudio* audio = WendrakAudio::Instance();
  if (audio == nullptr) return;
  if (WendrakBonusFeature::IsEvalBonusWin(result)) {
    audio->PlayBonusWin();
  } else if (result == HandResultType::Nothing) {
    audio->PlayLoseSound();
  } else {
    audio->PlayWinSoundFromResult(result);
  }
}

void WendrakDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  WendrakAudio* audio = WendrakAudio::Instance();
  if (audio == nullptr) return;
  const int handsBet = GetHandsBet();
  if (handsBet <= 1 || hand < handsBet - 1) {
    audio->PlayWinSoundFromResult(result);
  } else {
    audio->PlayLoseSound();
  }
}

}  // namespace Poker::Wendrak
