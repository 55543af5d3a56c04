/*
 * Answers the round's request to enter a state: true holds the change, false lets it go on. It
 * holds in two cases, waiting for the draw with the bonus bet on and drawing while a turn still
 * runs, and in both the bonus feature must later move the round on. The other cases only start or
 * clear displays. Win flashing starts at waiting-for-deal and stops at dealing, while
 * ResetLastGame clears the turn's marks before a draw goes through.
 */
#include "poker/games/grevasse/GrevasseGameStateController.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseHandGuideInterface.h"
#include "poker/games/grevasse/GrevasseHandInterface.h"
#include "poker/games/grevasse/GrevassePlayScreen.h"
#include "poker/games/grevasse/GrevasseSingleHandSeePays.h"

namespace Poker::Grevasse {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

GrevasseHandInterface* View0() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  return hand != nullptr ? dynamic_cast<GrevasseHandInterface*>(hand->GetInterface()) : nullptr;
}

bool BonusBetActive() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}
}  // namespace

GrevasseGameStateController* GrevasseGameStateController::Instance() {
  return dynamic_cast<GrevasseGameStateController*>(GameStateController::GetInstance());
}

bool GrevasseGameStateController::InterceptGameState(GameStateType NextState) {
  GrevasseBonusFeature* feature = GrevasseBonusFeature::Instance();
  switch (NextState) {
    case GameStateType::WaitingForDeal:
      // No hand has been played yet, so there are no wins to flash and no bet nag to show.
      if (Manager::GetPriorStateType() == GameStateType::None) return false;  // the first wait after loading
      if (feature != nullptr && feature->FlipFeatureActive()) feature->DeactivateFlipFeature();
      SetHandGuideWins();
      if (GrevassePlayScreen* screen = GrevassePlayScreen::Instance()) screen->ShowBetNag();
      return false;
    case GameStateType::Dealing:
      if (GrevasseHandInterface* view = View0()) view->handIndicatorHidden = false;
      if (GrevasseHandGuideInterface* guides = GrevasseHandGuideInterface::Instance()) {
        guides->ResetHandGuides(true);
      } else if (GrevasseSingleHandSeePays::Instance() != nullptr) {
        PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(false);
      }
      return false;
    case GameStateType::WaitingForDraw:
      if (feature == nullptr || !BonusBetActive()) return false;
      feature->AnalyseHands();
      // Held whatever the examination finds, so the feature has to release the round even for a
      // hand with no turn to offer.
      return true;
    case GameStateType::Drawing:
      if (feature != nullptr && feature->Flipping()) {
        // The draw is remembered, not dropped: the feature sends it on when the highlight ends.
        // Calling ResetLastGame at this point would clear the highlights under a running scroll.
        feature->continueGameStateOnFinishFlip = true;
        return true;
      }
      ResetLastGame();
      return false;
    default:
      return false;
  }
}

void GrevasseGameStateController::SetHandGuideWins() {
  GrevasseHandGuideInterface* guides = GrevasseHandGuideInterface::Instance();
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (guides == nullptr || dealer == nullptr) return;
  const int handsBet = dealer->GetHandsBet();
  for (int h = 0; h < handsBet; ++h) {
    Hand* hand = dealer->GetHand(h);
    // Two hands may have won with the same category; a guide that already flashes ignores the
    // second request.
    if (hand != nullptr && hand->GetResult() != HandResultType::Nothing) guides->SetEvalWin(hand->GetResult());
  }
}

// Runs before a draw, and twice for a royal made by a turn (when it is paid and at the next deal),
// so each step must bear repeating.
void GrevasseGameStateController::ResetLastGame() {
  if (GrevasseHandGuideInterface* guides = GrevasseHandGuideInterface::Instance()) {
    guides->ResetHighlights();
  } else if (GrevasseSingleHandSeePays* table = GrevasseSingleHandSeePays::Instance()) {
    table->HideFlipHighlight();
    PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(false);
  }
  if (GrevasseHandInterface* view = View0()) {
    view->ShowCardFold(false);
    view->ShowCardGlow(false, view->flipIndex);
  }
  if (BonusBetActive()) {
    if (GrevasseBonusFeature* feature = GrevasseBonusFeature::Instance()) feature->DisableFlipButtons();
  }
}

}  // namespace Poker::Grevasse
