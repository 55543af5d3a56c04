/*
 * Shows a bonus hand's result in a way chosen by the bonus game's current hand count: a name in
 * small rounds, a mark in big ones. It also switches the held markers and lets a view be started
 * early.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusHandInterface.h"

#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"

namespace Poker::FendrixDeluxe {

int FendrixDeluxeBonusHandInterface::RoundHands() {
  const FendrixDeluxeBonusGame* game = FendrixDeluxeBonusGame::Instance();
  // No game counts as 0 hands, which falls on the small-round side.
  return game != nullptr ? game->BonusHandsCount : 0;
}

// The first child is the mark only in the 50- and 100-hand panels; in smaller ones it is a card,
// so check the hand count before switching it.
Engine::GameObject* FendrixDeluxeBonusHandInterface::Mark() const {
  const auto& children = gameObject()->children();
  return children.empty() ? nullptr : children.front().get();
}

void FendrixDeluxeBonusHandInterface::Start() {
  if (started_) return;
  started_ = true;
  StandardSplitHandInterfaceBehaviour::Start();
}

void FendrixDeluxeBonusHandInterface::Prepare() { Start(); }

void FendrixDeluxeBonusHandInterface::SetHeld(int slot, bool held) {
  // Only a panel's first hand is built with held markers; for the others the list is empty and the
  // call does nothing.
  if (slot < 0 || static_cast<size_t>(slot) >= heldIndicators.size()) return;
  if (Engine::GameObject* mark = heldIndicators[static_cast<size_t>(slot)].Get()) mark->SetActive(held);
}

void FendrixDeluxeBonusHandInterface::HideHandIndicator() {
  StandardSplitHandInterfaceBehaviour::HideHandIndicator();
  if (RoundHands() > kManyHands) {
    if (Engine::GameObject* mark = Mark()) mark->SetActive(false);
  }
}

void FendrixDeluxeBonusHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  const int hands = RoundHands();
  if (hands <= kManyHands) {
    if (Engine::Text* label = handIndicatorLabel.Get()) label->text = SetHandIndicatorLabel(result);
    ShowHandIndicator();
    return;
  }
  const bool marked = (hands == 100 && result == HandResultType::FullHouse) || (hands == 50 && result == HandResultType::Flush);
  if (Engine::GameObject* mark = Mark(); mark != nullptr && marked) mark->SetActive(true);
}

}  // namespace Poker::FendrixDeluxe
