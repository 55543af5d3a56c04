/*
 * Turns a dealt top award into a finished round. The deal's evaluation reaches
 * Deal_HandIsBeatable, which sends a face-card hand worth kTopAward down the same path as a royal
 * flush. There HandIsUnbeatable skips the draw, RoyalFlushDealt copies hand 0's result to the
 * other bet hands and lights the winning category, and only then does the round move to
 * collecting. Win and lose clips go through an audio manager that is looked up once and kept.
 */
#include "poker/games/noxabel/NoxabelDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/noxabel/NoxabelEvalManager.h"
#include "poker/games/noxabel/NoxabelHandGuides.h"
#include "poker/games/noxabel/NoxabelHandInterface.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"

namespace Poker::Noxabel {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

NoxabelDealingSystem* NoxabelDealingSystem::GetInstance() {
  return dynamic_cast<NoxabelDealingSystem*>(DealingSystem::GetInstance());
}

// The guide manager's StopFlashing also resets the bonus panels, so the panels are addressed
// directly only where there is no guide manager.
void NoxabelDealingSystem::StopPaycatsFlashing() {
  if (NoxabelHandGuideInterface* guides = NoxabelHandGuideInterface::GetInstance()) {
    guides->StopFlashing();
  } else if (NoxabelBonusCatsInterface* cats = NoxabelBonusCatsInterface::Instance()) {
    cats->ResetBonusWin();
  }
}

// The pay must equal kTopAward exactly. Four aces with a jack, queen or king pays 1200 at 5+1 and
// does not qualify; at 5+5 it pays 6000 and does.
bool NoxabelDealingSystem::IsTopAwardPay(HandResultType result) {
  if (!NoxabelEvalManager::IsBonusEval(result)) return false;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return false;
  return Manager::CollectWinnings(result, bets->GetCurrentBetIncludingBonus(0), 0, true, false) == kTopAward;
}

Ombrisk::OmbriskAudioManager* NoxabelDealingSystem::Audio() {
  // Looks again on each use while the pointer is null, so a manager that OnStart did not find is
  // still picked up later.
  if (audioManager == nullptr) audioManager = Ombrisk::OmbriskAudioManager::GetInstance();
  return audioManager;
}

void NoxabelDealingSystem::OnStart() {
  DealingSystem::OnStart();
  // A top award is paid at each hand's bet as it stands, bonus included.
  bDealtRoyalAtBonusStake = false;
  audioManager = Ombrisk::OmbriskAudioManager::GetInstance();
}

void NoxabelDealingSystem::BeginDealing() {
  DealingSystem::BeginDealing();
  StopPaycatsFlashing();
}

void NoxabelDealingSystem::BeginDrawing() {
  DealingSystem::BeginDrawing();
  StopPaycatsFlashing();
}

void NoxabelDealingSystem::Deal_HandIsBeatable(bool value) {
  Hand* hand0 = GetHand(0);
  // Hand 0 alone decides. The return below keeps the beatable path from running as well, which
  // would leave the round open for a draw.
  if (hand0 != nullptr && IsTopAwardPay(hand0->GetResult())) {
    Deal_HandIsUnbeatable(value);
    return;
  }
  DealingSystem::Deal_HandIsBeatable(value);
}

void NoxabelDealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  SkipDrawing();
  Hand* hand0 = GetHand(0);
  // Must come before the state change: collecting reads the results that this call gives to the
  // other hands.
  RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
  SetStateCollectWinnings();
}

void NoxabelDealingSystem::RoyalFlushDealt(HandResultType result) {
  Engine::Log::Info("RF DEALT + ", ToString(result));
  DealingSystem::RoyalFlushDealt(result);
  BettingSystem* bets = BettingSystem::GetInstance();
  const int handsBet = bets != nullptr ? bets->GetHandsBet() : 0;
  // Starts at 1 because hand 0 already holds the result. Without a betting system handsBet is 0,
  // so the loop body never uses the null pointer.
  for (int c = 1; c < handsBet; ++c) {
    Hand* hand = GetHand(c);
    if (hand == nullptr || bets->GetCurrentBet(c) <= 0) continue;
    // The result is set before the view is told, because the view's banner reads it back from the
    // hand.
    hand->SetResult(result);
    if (auto* view = dynamic_cast<NoxabelHandInterface*>(hand->GetInterface())) view->OnTopAwardWin(result);
  }
  if (NoxabelEvalManager::IsBonusEval(result)) {
    if (NoxabelBonusCatsInterface* cats = NoxabelBonusCatsInterface::Instance()) {
      cats->ShowBonusWin(result);
      cats->StartFlashing();
    }
  } else if (NoxabelHandGuideInterface* guides = NoxabelHandGuideInterface::GetInstance()) {
    guides->FlashResult(result);
    guides->StartFlashing();
  }
}

void NoxabelDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // Hands at or past the number bet stay silent.
  if (hand >= GetHandsBet()) return;
  Ombrisk::OmbriskAudioManager* audio = Audio();
  if (audio == nullptr) return;
  if (result == HandResultType::Nothing) {
    audio->PlayLoseSound();
  } else {
    audio->PlayWinSoundFromResult(result);
  }
}

void NoxabelDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  Engine::Log::Info("Play Deal Win Sound");
  Ombrisk::OmbriskAudioManager* audio = Audio();
  if (audio == nullptr) return;
  const int handsBet = GetHandsBet();
  if (handsBet == 1 || hand < handsBet - 1) {
    audio->PlayWinSoundFromResult(result);
  } else {
    audio->PlayLoseSound();
  }
}

}  // namespace Poker::Noxabel
