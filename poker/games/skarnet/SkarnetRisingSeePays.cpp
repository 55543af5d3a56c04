#include "poker/games/skarnet/SkarnetRisingSeePays.h"

#include <cmath>
#include <cstdio>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/skarnet/SkarnetCustomPaytable.h"

namespace Poker::Skarnet {

namespace {
void Click() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

std::string SkarnetRisingSeePays::FormatRate(double rate) {
  // Two decimals, rounded half away from zero as the invariant culture's custom format does.
  const double hundredths = std::round(rate * 100.0);
  const auto whole = static_cast<long long>(hundredths) / 100;
  const auto cents = static_cast<int>(static_cast<long long>(hundredths) % 100);
  std::string text = std::to_string(whole);
  if (cents == 0) return text;
  char digits[4];
  std::snprintf(digits, sizeof digits, "%02d", cents);
  std::string decimals = digits;
  if (decimals.back() == '0') decimals.pop_back();
  return text + "." + decimals;
}

std::string SkarnetRisingSeePays::RateText(const std::vector<int32_t>& weights) {
  long long s = 0;
  long long t = 0;
  for (size_t k = 0; k < weights.size(); ++k) {
    s += weights[k];
    if (k >= 1) t += weights[k];
  }
  if (t < 1) return {};
  return "When eligible, the Skarnet feature is initiated an average of 1 in " +
         FormatRate(static_cast<double>(s) / static_cast<double>(t)) + " games.";
}

void SkarnetRisingSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  BuildNames(paytable);
  BuildPayCells(window.Get(), [](int pay) { return pay < 1 ? std::string("--") : std::to_string(pay); });
  hasCreatedNames = true;
  const auto* own = dynamic_cast<const SkarnetCustomPaytable*>(paytable);
  const std::string rate = own != nullptr ? RateText(own->wildWeights) : std::string();
  if (Engine::Text* label = winRateText.Get(); label != nullptr && !rate.empty()) label->text = rate;
}

void SkarnetRisingSeePays::ShowFeature(bool shown) {
  if (Engine::GameObject* picture = imageMultiplierFeature.Get()) picture->SetActive(shown);
}

void SkarnetRisingSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
  if (Bet < 2) Bet = 1;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, Bet == kBonusBet ? i == MarkCount() - 1 : i == Bet - 1);
  if (Bet > MarkCount()) {
    ShowFeature(true);
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, false);
  } else {
    ShowFeature(false);
    ShowButton(buttonBetDown, Bet != 1);
    ShowButton(buttonBetUp, true);
  }
  ShowBet();
}

void SkarnetRisingSeePays::BetUp() {
  if (Bet > MarkCount()) return;
  if (Bet == MarkCount()) {
    ShowFeature(true);
    Bet = kBonusBet;
    ShowButton(buttonBetUp, false);
  } else {
    Click();
    ShowMark(Bet - 1, false);
    ShowMark(Bet, true);
    ++Bet;
    if (Bet > 1) ShowButton(buttonBetDown, true);
  }
  ShowBet();
}

void SkarnetRisingSeePays::BetDown() {
  if (Bet == 1) return;
  if (Bet > MarkCount()) {
    ShowFeature(false);
    Bet = MarkCount();
    ShowButton(buttonBetUp, true);
  } else {
    Click();
    ShowMark(Bet - 1, false);
    ShowMark(Bet - 2, true);
    --Bet;
    if (Bet == 1) ShowButton(buttonBetDown, false);
    ShowButton(buttonBetUp, true);
  }
  ShowBet();
}

}  // namespace Poker::Skarnet
