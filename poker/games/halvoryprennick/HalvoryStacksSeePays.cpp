/*
 * Runs the pay window: it steps the shown bet, marks the matching column and fills in the rules
 * text. BetUp and BetDown pick the next level and leave the display to StepTo. A new paytable
 * rebuilds the columns and recomputes the feature averages from the weight tables, which
 * GameInfoText then puts into words.
 */
#include "poker/games/halvoryprennick/HalvoryStacksSeePays.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryStacksWeights.h"

namespace Poker::HalvoryPrennick {

namespace {

// Halves to even, at `decimals` places.
double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // The tie rule comes from nearbyint under the default rounding mode: at 0 places 2.5 becomes 2
  // and 3.5 becomes 4.
  return std::nearbyint(value * scale) / scale;
}

// The shortest usual decimal form: 10, 4.64.
std::string Number(double value) {
  // 32 characters are enough, since the shortest form of a double takes at most 24.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

void HalvoryStacksSeePays::Awake() {
  SeePaysTable::Awake();
  if (Engine::GameObject* marker = bonusBetActiveObject.Get()) marker->SetActive(false);
}

void HalvoryStacksSeePays::StepTo(int bet) {
  Bet = bet;
  if (bet == kBonusLevel) {
    if (Engine::GameObject* marker = bonusBetActiveObject.Get()) marker->SetActive(true);
    ShowBet();
    return;
  }
  if (Engine::GameObject* marker = bonusBetActiveObject.Get()) marker->SetActive(false);
  Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, Bet == i + 1);
  ShowBet();
}

// The levels form a ring: 4, 5, 10, 1 going up, and BetDown walks the same ring backwards.
void HalvoryStacksSeePays::BetUp() {
  if (Bet == kBonusLevel) {
    StepTo(1);
  } else if (Bet >= 5) {
    StepTo(kBonusLevel);
  } else {
    StepTo(Bet + 1);
  }
}

void HalvoryStacksSeePays::BetDown() {
  if (Bet == kBonusLevel) {
    StepTo(5);
  } else if (Bet <= 1) {
    StepTo(kBonusLevel);
  } else {
    StepTo(Bet - 1);
  }
}

void HalvoryStacksSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // The window opens on the bet in play rather than on the level last viewed; without a betting
  // system it opens on 1.
  Bet = bets != nullptr ? bets->GetCurrentBet(0) : 1;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, Bet == i + 1);
  ShowBet();
}

void HalvoryStacksSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  BuildNames(paytable);
  BuildPayCells(tableParent.Get(), [](int pay) { return std::to_string(pay); });
  hasCreatedNames = true;
  // The dealer's hand count is read at this moment, so the text describes the count in force when
  // the paytable is set.
  SetGameInfoText(GetGameInfoValues(paytable));
}

HalvoryStacksSeePays::GameInfoValues HalvoryStacksSeePays::GetGameInfoValues(Paytable*) const {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Without a dealer the count is 0, which has no tables, so the values stay at zero.
  return GameInfoValuesFor(dealer != nullptr ? dealer->HandCount() : 0);
}

// Worked for 3 base hands: the weights total 969, of which 875 are the 1x entry, leaving 94
// featured. 969 / 94 is 10.3, shown as 1 in 10 games; the featured weights times their multipliers
// sum to 436, and 436 / 94 rounds to 4.64. The seven equally weighted hand counts 3 to 9 average
// 6, with a maximum of 9.
HalvoryStacksSeePays::GameInfoValues HalvoryStacksSeePays::GameInfoValuesFor(int baseHands) {
  GameInfoValues values;
  const auto multipliers = HalvoryStacksMultiplierWeights::GetMultiplierTable(baseHands);
  const auto counts = HalvoryStacksBonusHandWeights::GetBonusHandTable(baseHands);
  if (multipliers.empty() || counts.empty()) return values;
  double total = 0, plain = 0;
  for (const auto& entry : multipliers) {
    total += entry.Weight;
    if (entry.Multiplier == 1) plain += entry.Weight;
  }
  const double featured = total - plain;
  // With no featured weight the divisions below would be by zero, so both multiplier values keep
  // their 0.
  if (featured > 0) {
    values.gamesPerFeature = RoundHalfEven(total / featured, 0);
    double average = 0;
    for (const auto& entry : multipliers) {
      if (entry.Multiplier != 1) average += entry.Weight / featured * entry.Multiplier;
    }
    values.averageMultiplier = RoundHalfEven(average, 2);
  }
  double weight = 0, hands = 0, most = 0;
  for (const auto& entry : counts) {
    most = std::max(most, static_cast<double>(entry.Hands));
    // Entries that award no hands are left out of the weight, so the average covers just the
    // awards that add hands.
    if (entry.Hands > 0) weight += entry.Weight;
  }
  for (const auto& entry : counts) {
    if (entry.Hands > 0 && weight > 0) hands += entry.Weight / weight * entry.Hands;
  }
  values.averageExtraHands = RoundHalfEven(hands, 0);
  values.maximumExtraHands = most;
  return values;
}

// The bet amounts and the "2x to 10x" range are fixed text; a change to the multiplier table's
// range has to be repeated here.
std::string HalvoryStacksSeePays::GameInfoText(const GameInfoValues& values) {
  return "Bet 5 credits per hand on all hands plus an additional 5 credits per hand on all hands to\n"
         "qualify for the Halvory Prennick Feature.\n\nThe feature appears on the initial deal an average of 1 in " +
         Number(values.gamesPerFeature) + " games, awards an average multiplier\nof " +
         Number(values.averageMultiplier) + " and an average of " + Number(values.averageExtraHands) +
         " extra hands, and multiples the win from 2x to 10x.\nA maximum of " + Number(values.maximumExtraHands) +
         " extra hands may be awarded in a single game.\n\nWhen the feature is activated, value on the game screen "
         "have been multiplied by the\nawarded multiplier.";
}

void HalvoryStacksSeePays::SetGameInfoText(const GameInfoValues& values) {
  if (Engine::Text* text = gameInfo.Get()) text->text = GameInfoText(values);
}

}  // namespace Poker::HalvoryPrennick
