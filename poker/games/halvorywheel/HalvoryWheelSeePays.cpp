/*
 * Turns the feature's weight tables into a sentence of odds and averages, and steps the window's
 * bet through 1 to 5 and then 10. When a paytable is set, the pay cells are rebuilt and the text
 * is worked out again from the dealer's hand count and the wheel table found on the paytable's
 * object. Both bet directions end in StepTo, the one place here that sets Bet.
 */
#include "poker/games/halvorywheel/HalvoryWheelSeePays.h"

#include <charconv>
#include <cmath>

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvorywheel/HalvoryWheelTableIndex.h"
#include "poker/games/halvorywheel/HalvoryWheelWeights.h"

namespace Poker::HalvoryWheel {

namespace {
// Two decimals, a tie going to the even neighbour (the default rounding mode).
double Round2(double value) { return std::nearbyint(value * 100) / 100; }
}  // namespace

std::string HalvoryWheelSeePays::Shortest(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

HalvoryWheelSeePays::GameInfoValues HalvoryWheelSeePays::GetGameInfoValues(int hands, int wheelTable) {
  GameInfoValues values;
  const auto* multipliers = HalvoryWheelMultiplierWeights::GetMultiplierTable(hands);
  const auto* prizes = HalvoryWheelWeights::GetWheelWeights(wheelTable);
  if (multipliers == nullptr || prizes == nullptr) return values;
  // w is the total weight, a the weight of entries with multiplier 1, b the weight of wheel
  // entries. With w = 200, a = 180 and b = 5, multiplierFrequency is 200 / 20 = 10 and
  // wheelFrequency is 200 / 5 = 40.
  double w = 0, a = 0, b = 0;
  for (const HalvoryWeightedValue& entry : *multipliers) {
    w += entry.Weight;
    if (entry.Multiplier == 1) a += entry.Weight;
    if (entry.IsWheel) b += entry.Weight;
  }
  double average = 0;
  for (const HalvoryWeightedValue& entry : *multipliers) {
    // Dividing by w - a averages over awarded multipliers only: weights 15 at 2 and 5 at 4 give
    // 0.75 * 2 + 0.25 * 4 = 2.5.
    if (entry.Multiplier != 1) average += entry.Weight / (w - a) * entry.Multiplier;
  }
  double wheelTotal = 0, wheelAverage = 0;
  for (const HalvoryWheelWheelWeights& entry : *prizes) wheelTotal += entry.Weight;
  for (const HalvoryWheelWheelWeights& entry : *prizes) wheelAverage += entry.Weight / wheelTotal * entry.Win;
  values.multiplierFrequency = Round2(w / (w - a));
  values.averageMultiplier = Round2(average);
  values.wheelFrequency = std::nearbyint(w / b);
  values.averageWheelWin = Round2(wheelAverage);
  return values;
}

std::string HalvoryWheelSeePays::GameInfoText(const GameInfoValues& v) {
  return "Bet 5 credits per hand on all hands plus an additional 5 credits per hand to qualify for the Halvory "
         "Feature. The Feature may award a multiplier or a Wheel spin on the initial deal. A multiplier is awarded "
         "an average of 1 in " +
         Shortest(v.multiplierFrequency) + " games with an average multiplier of " + Shortest(v.averageMultiplier) +
         ", and multiplies the win from 2X to 10X. A Wheel spin is awarded an average of 1 in " +
         Shortest(v.wheelFrequency) + " games with an average Wheel win of " + Shortest(v.averageWheelWin) +
         " credits. When a multiplier has been awarded, values on the game screen have been multiplied by the "
         "Halvory Feature multiplier.";
}

void HalvoryWheelSeePays::Awake() {
  SeePaysTable::Awake();
  if (Engine::GameObject* marker = bonusBetActiveObject.Get()) marker->SetActive(false);
}

// Inside the class kBonusBet is 10, which hides the namespace constant of the same name, 5. Up
// runs 4, 5, 10, 1; down runs 2, 1, 10, 5.
void HalvoryWheelSeePays::BetUp() { StepTo(Bet == kBonusBet ? 1 : Bet == 5 ? kBonusBet : Bet + 1); }

void HalvoryWheelSeePays::BetDown() { StepTo(Bet == kBonusBet ? 5 : Bet == 1 ? kBonusBet : Bet - 1); }

void HalvoryWheelSeePays::StepTo(int bet) {
  Bet = bet;
  // Leaves before the marks loop, which would find no column equal to 10 and clear the red one of
  // the last bet.
  if (bet == kBonusBet) {
    if (Engine::GameObject* marker = bonusBetActiveObject.Get()) marker->SetActive(true);
    ShowBet();
    return;
  }
  if (Engine::GameObject* marker = bonusBetActiveObject.Get()) marker->SetActive(false);
  RoundServices::Get().PlayButtonClick();
  for (int column = 1; column <= MarkCount(); ++column) ShowMark(column - 1, column == bet);
  ShowBet();
}

void HalvoryWheelSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  BuildNames(paytable);
  BuildPayCells(tableParent ? tableParent.Get() : window.Get(), [](int pay) { return std::to_string(pay); });
  hasCreatedNames = true;
  SetGameInfoText(paytable);
}

void HalvoryWheelSeePays::SetGameInfoText(Paytable* paytable) {
  Engine::Text* text = gameInfo.Get();
  if (text == nullptr) return;
  const DealingSystem* dealer = DealingSystem::GetInstance();
  const auto* index = paytable->gameObject()->GetComponent<HalvoryWheelTableIndex>();
  // A missing dealer counts as 0 hands and a missing index as wheel table 0; if either has no
  // weights, the text shows zeros.
  text->text = GameInfoText(GetGameInfoValues(dealer != nullptr ? dealer->HandCount() : 0, index != nullptr ? index->wheelTable : 0));
}

}  // namespace Poker::HalvoryWheel
