#include "poker/games/astravel/AstravelDealingSystem.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/astravel/AstravelAudio.h"
#include "poker/games/astravel/AstravelBonusFeature.h"

namespace Poker::Astravel {

AstravelAudio* AstravelDealingSystem::Audio() const { return AstravelAudio::Instance(); }

void AstravelDealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->IsBonusBetActive()) {
    if (AstravelBonusFeature* feature = AstravelBonusFeature::Instance()) feature->SpawnMultiplierIfAble();
  }
  DealingSystem::HandIsUnbeatable(bDeleteListeners);
}

// The engine's settlement already pays each bet hand its royal times its own multiplier when the bet model
// permits per-hand multipliers, and adds the credits once; the token placed just before counts for hand 0. The
// views then show each paid hand's royal as "w X m = total".
void AstravelDealingSystem::RoyalFlushDealt(HandResultType result) {
  DealingSystem::RoyalFlushDealt(result);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  const int handsBet = bets->GetHandsBet();
  for (int h = 0; h < handsBet; ++h) {
    Hand* hand = GetHand(h);
    HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr;
    if (view != nullptr && bets->GetCurrentBet(h) > 0) view->ShowFinalEvaluation(result);
  }
}

bool AstravelDealingSystem::DealtWinPlaying() const {
  AstravelAudio* audio = Audio();
  return audio != nullptr && audio->IsDealtWinPlaying();
}

Engine::Routine AstravelDealingSystem::TotalWinningsAfterDealtWin() {
  co_await Engine::While([this] { return DealtWinPlaying(); });
  DealingSystem::TotalWinnings(0);
}

void AstravelDealingSystem::TotalWinnings(float ignored) {
  if (DealtWinPlaying()) {
    StartRoutine(TotalWinningsAfterDealtWin());
    return;
  }
  DealingSystem::TotalWinnings(ignored);
}

}  // namespace Poker::Astravel
