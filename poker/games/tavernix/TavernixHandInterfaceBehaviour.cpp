/*
 * Draws what TavernixHand and the betting code tell it and stores no rung of its own. A multiplier
 * becomes a picture index through ImageIndex, and that index picks the same entry in the lit and
 * dim lists, so both must be filled in rung order. Unset scene references are skipped.
 */
#include "poker/games/tavernix/TavernixHandInterfaceBehaviour.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/games/tavernix/TavernixSideCats.h"

namespace Poker::Tavernix {

namespace {

void ShowImage(const Engine::Ref<Engine::Image>& image, bool enabled) {
  if (Engine::Image* target = image.Get()) target->gameObject()->SetActive(enabled);
}

}  // namespace

int TavernixHandInterfaceBehaviour::ImageIndex(int multiplier) {
  switch (multiplier) {
    case 2: return 0;
    case 4: return 1;
    case 6: return 2;
    case 12: return 3;
    default: return -1;
  }
}

void TavernixHandInterfaceBehaviour::SetActiveMultipliers(int multiplier) {
  const int k = ImageIndex(multiplier);
  // Any value off the ladder, such as 1, clears it instead of lighting a wrong rung.
  if (k < 0) {
    ResetMultipliers();
    return;
  }
  // At x4, k is 1: dim pictures 0, 2 and 3 show, and lit picture 1 takes the place of the hidden
  // dim one.
  for (size_t i = 0; i < inactiveMultipliers.size(); ++i) ShowImage(inactiveMultipliers[i], static_cast<int>(i) != k);
  for (size_t i = 0; i < activeMultipliers.size(); ++i) ShowImage(activeMultipliers[i], static_cast<int>(i) == k);
  // With four pictures x12 gives 3 + 1 >= 4 and starts the flourish; x6 gives 3 and stops it.
  SetMultiplierAnimationActive(k + 1 >= static_cast<int>(activeMultipliers.size()));
}

void TavernixHandInterfaceBehaviour::ResetMultipliers() {
  // The dim pictures go too, so a hand without a rung shows neither list.
  for (const auto* list : {&activeMultipliers, &inactiveMultipliers}) {
    for (const Engine::Ref<Engine::Image>& image : *list) ShowImage(image, false);
  }
  SetMultiplierAnimationActive(false);
}

void TavernixHandInterfaceBehaviour::SetMultipliersActive(bool active) {
  const float alpha = active ? 1.0f : kDimAlpha;
  for (const auto* list : {&activeMultipliers, &inactiveMultipliers}) {
    for (const Engine::Ref<Engine::Image>& ref : *list) {
      // Only the alpha changes; which pictures are shown stays as the rung left it.
      if (Engine::Image* image = ref.Get()) image->color.a = alpha;
    }
  }
}

void TavernixHandInterfaceBehaviour::SetMultiplierAnimationActive(bool shown) {
  if (Engine::GameObject* flourish = maxMultiplierAnimation.Get()) flourish->SetActive(shown);
}

void TavernixHandInterfaceBehaviour::ShowProspectiveEvaluation(int amount, int multiplier) {
  if (Engine::Text* label = winIndicatorLabel.Get()) {
    label->text = multiplier < 2 ? std::to_string(amount) : std::to_string(multiplier) + " x " + std::to_string(amount);
    label->gameObject()->SetActive(true);
  }
}

void TavernixHandInterfaceBehaviour::Enable() {
  ResetMultipliers();
  if (Engine::Image* box = betIndicator.Get()) box->color = kBetColour;
  if (Engine::Text* text = betIndicatorText.Get()) {
    BettingSystem* bets = BettingSystem::GetInstance();
    // The bonus coins count here: 5 coins with a bonus of 5 read "10".
    text->text = std::to_string(bets != nullptr ? bets->GetCurrentBetIncludingBonus(GetHandIndex()) : 0);
  }
  BaseEnable();
}

void TavernixHandInterfaceBehaviour::Disable() {
  if (Engine::Image* box = betIndicator.Get()) box->color = kNoBetColour;
  if (Engine::Text* text = betIndicatorText.Get()) text->text = "0";
  BaseDisable();
}

void TavernixHandInterfaceBehaviour::SetCurrentBet(int bet) {
  AllHandsBetSet(bet);
  BaseSetCurrentBet(bet);
  if (Engine::Text* text = betIndicatorText.Get()) text->text = std::to_string(bet);
}

std::string TavernixHandInterfaceBehaviour::SetHandIndicatorLabel(HandResultType result) {
  if (Engine::Image* background = winIndicatorBG.Get()) {
    if (const TavernixSideCatController* colours = TavernixSideCatController::Instance()) {
      // A result without a win colour keeps the colour the background had before.
      if (auto colour = colours->GetWinColour(result)) background->color = *colour;
    }
  }
  return VornicNoSplitHandInterfaceBehaviour::SetHandIndicatorLabel(result);
}

}  // namespace Poker::Tavernix
