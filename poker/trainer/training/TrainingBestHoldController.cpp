/*
 * Takes the card back from the first image on waking and gives the images their faces with each
 * hand.
 */
#include "poker/trainer/training/TrainingBestHoldController.h"

#include "engine/core/GameObject.h"

namespace Common::Mother::Universal::Game::Training {

void TrainingBestHoldController::Awake() {
  if (!cards.empty()) {
    if (Engine::Image* first = cards.front().Get()) cardBack = first->sprite;
  }
  miniCards = gameObject()->GetComponent<Poker::CardSpriteBinding>();
}

void TrainingBestHoldController::SetHand(std::span<const Poker::Card> dealtCards) {
  StoplightHand::SetHand(dealtCards);
  // The base class has already taken the hand here. Without this check a shorter hand would be
  // read past its end.
  if (dealtCards.size() != cards.size() || miniCards == nullptr) return;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (Engine::Image* image = cards[i].Get()) image->sprite = miniCards->GetCardSprite(dealtCards[i], false);
  }
}

}  // namespace Common::Mother::Universal::Game::Training
