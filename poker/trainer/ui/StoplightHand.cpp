#include "poker/trainer/ui/StoplightHand.h"

#include "engine/core/Log.h"

namespace Common::Stoplight {

namespace {
constexpr Engine::Color kHeld = {1, 1, 1, 1};
constexpr Engine::Color kNotHeld = {0.5f, 0.5f, 0.5f, 1};
}  // namespace

void StoplightHand::Start() {
  if (!cards.empty())
    if (Engine::Image* first = cards.front().Get()) cardBack = first->sprite;
}

void StoplightHand::SetHand(std::span<const Poker::Card> dealtCards) {
  if (dealtCards.size() != cards.size())
    Engine::Log::Error("Supplied dealt cards are incorrect length: ", dealtCards.size());
}

void StoplightHand::SetHoldPattern(std::span<const bool> holds) {
  if (holds.size() != cards.size()) {
    Engine::Log::Error("Supplied hold array is incorrect length: ", holds.size());
    return;
  }
  for (size_t i = 0; i < cards.size(); ++i)
    if (Engine::Image* image = cards[i].Get()) image->color = holds[i] ? kHeld : kNotHeld;
}

void StoplightHand::ResetHand() {
  // A deal can reset the view before it first wakes (the training window shows it only at the maximum bet, after
  // the deal has begun): take the back from the first card before painting over it, or the five go blank.
  if (!cardBack && !cards.empty())
    if (Engine::Image* first = cards.front().Get()) cardBack = first->sprite;
  for (const auto& card : cards)
    if (Engine::Image* image = card.Get()) {
      image->sprite = cardBack;
      image->color = kHeld;
    }
}

}  // namespace Common::Stoplight
