/*
 * Runs one draw through the dealing system, a step per frame, and passes hand 0's cards and hold
 * flags to RoundServices for a developer account.
 */
#include "poker/core/round/DrawingGameState.h"

#include "backend/APIInterface.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

void DrawingGameState::Begin() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->BeginDrawing();
}

void DrawingGameState::Update() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->UpdateDraw();
}

void DrawingGameState::Finish() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (Common::Core::API::APIInterface::GetUser().dev && hand0 != nullptr) {
    const HandSlots& cards = hand0->GetCards();
    std::array<bool, 5> held{};
    // An empty slot counts as not held. The flags are read before FinishDrawing, so they show the
    // holds before the dealer closes the draw.
    for (size_t slot = 0; slot < cards.size(); ++slot) held[slot] = cards[slot] && cards[slot]->IsHeld();
    RoundServices::Get().OnDrawn(cards, held);
  }
  if (dealer != nullptr) dealer->FinishDrawing();
}

void DrawingGameState::SkipNextDrawnCard() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SkipNextDrawnCard();
}

}  // namespace Poker
