/*
 * Drops hand 0's spare card picture and closes a round that a turned card has won. The picture
 * goes just before the base class draws, or just after it has handled a dealt royal.
 * FlippedHandIsUnbeatable clears the turn's displays and leaves resetLastGame set, so BeginDealing
 * clears them once more before the base class deals.
 */
#include "poker/games/grevasse/GrevasseDealingSystem.h"

#include "poker/games/grevasse/GrevasseGameStateController.h"
#include "poker/games/grevasse/GrevasseHandInterface.h"

namespace Poker::Grevasse {

namespace {
void LetGoOfUnusedPicture(DealingSystem& dealer) {
  Hand* hand = dealer.GetHand(0);
  if (auto* view = hand != nullptr ? dynamic_cast<GrevasseHandInterface*>(hand->GetInterface()) : nullptr) {
    view->DestroyUnusedCardImages();
  }
}
}  // namespace

GrevasseDealingSystem* GrevasseDealingSystem::Instance() {
  return dynamic_cast<GrevasseDealingSystem*>(DealingSystem::GetInstance());
}

void GrevasseDealingSystem::BeginDealing() {
  if (resetLastGame) {
    if (GrevasseGameStateController* controller = GrevasseGameStateController::Instance()) controller->ResetLastGame();
    resetLastGame = false;
  }
  DealingSystem::BeginDealing();
}

void GrevasseDealingSystem::BeginDrawing() {
  LetGoOfUnusedPicture(*this);
  DealingSystem::BeginDrawing();
}

void GrevasseDealingSystem::RoyalFlushDealt(HandResultType result) {
  DealingSystem::RoyalFlushDealt(result);
  LetGoOfUnusedPicture(*this);
}

void GrevasseDealingSystem::JamDraw() { FinishDrawingInstantly(); }

void GrevasseDealingSystem::FlippedHandIsUnbeatable(HandResultType result) {
  // The result goes in first, so hand 0 already carries it when HandIsUnbeatable runs.
  if (Hand* hand = GetHand(0)) hand->SetResult(result);
  SetRoyalFlushesDealt(true);
  HandIsUnbeatable(false);
  if (GrevasseGameStateController* controller = GrevasseGameStateController::Instance()) controller->ResetLastGame();
  resetLastGame = true;
}

}  // namespace Poker::Grevasse
