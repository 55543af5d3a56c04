#include "poker/games/wendrak/WendrakHand.h"

#include <array>
#include <string_view>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/wendrak/WendrakBonusFeature.h"
#include "poker/games/wendrak/WendrakBonusPaycat.h"

namespace Poker::Wendrak {

namespace {
using R = HandResultType;

// The game's banner texts by result value: 0 to 37 are the round engine's categories, 80 to 84 its own.
constexpr std::array<std::string_view, 38> kLabels = {
    "Royal Flush",        "Royal Flush no Deuces", "4 Deuces Plus Ace",      "4 Deuces",
    "Royal Flush w/ Deuces", "5 Aces",             "5 3s to 5s",             "5 6s to Ks",
    "5K w/ 1 Deuce",      "5 of a Kind",           "Straight Flush",         "4 Aces + BlackJack",
    "4 2s,3s,4s + BlackJack", "4 of a Kind + BlackJack", "4 Aces or 4 Jacks", "4 Aces w/ any 2,3,4",
    "4 2s,3s,4s w/Ace 2,3,4", "4 Aces",            "4 2s,3s,4s",             "4 5s thru Ks",
    "4 Js,Qs,Ks",         "4 2s thru 10s",         "4K w/ no Deuces",        "4 of a kind",
    "4 2s,3s,4s",         "4 5s thru Ks",          "4 of a Kind",            "Full House",
    "Flush",              "Straight",              "3 of a Kind",            "2 Pair",
    "Pair of Aces",       "Queens or Better",      "Jacks / 2 Pair",         "Jacks or Better",
    "Pair of 5s Thru 10s", "5 Deuces"};
constexpr std::array<std::string_view, 5> kOwnLabels = {"Five Aces", "Baby Royal Flush", "Five 2s, 3s, 4s",
                                                        "Five 5 thru K", "Baby Royal No Deuces"};
}  // namespace

int WendrakHand::PayAtBetWithBonus(HandResultType result, int hand) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int stake = bets != nullptr ? bets->GetCurrentBetIncludingBonus(hand) : 0;
  return GameStateManagerBehaviour::CollectWinnings(result, stake, hand, true, false);
}

int WendrakHand::ProspectiveWin(HandResultType result) const {
  if (IsRoyalFlush(result)) return Hand::ProspectiveWin(result);
  return PayAtBetWithBonus(result, HandIndex);
}

// ---- the view ----------------------------------------------------------------------------------------------------

HandResultType WendrakHandInterface::CurrentResult() {
  Hand* hand = gameObject()->GetComponent<Hand>();
  return hand != nullptr ? hand->GetResult() : R::Nothing;
}

void WendrakHandInterface::SetCurrentBet(int bet) {
  StandardNoSplitHandInterfaceBehaviour::SetCurrentBet(bet);
  if (!betIndicatorText) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  const int withBonus = bets != nullptr ? bets->GetCurrentBetIncludingBonus(GetHandIndex()) : bet;
  betIndicatorText->text = bet == 0 ? std::string("0") : std::to_string(withBonus);
}

void WendrakHandInterface::ShowProspectiveEvaluation(int) {
  BaseShowProspectiveEvaluation(WendrakHand::PayAtBetWithBonus(CurrentResult(), GetHandIndex()));
}

void WendrakHandInterface::MarkResult(HandResultType result) {
  if (WendrakBonusFeature::IsEvalBonusWin(result)) WendrakBonusPaycat::ShowBonusWin(result);
}

void WendrakHandInterface::BaseShowStandardEvaluation(HandResultType result) {
  if (!handIndicatorLabel) return;
  if (WendrakBonusFeature::IsEvalBonusWin(result)) {
    Winnings = WendrakHand::PayAtBetWithBonus(result, GetHandIndex());
    SetWinningIndicator(Winnings);
    MarkResult(result);
  }
  handIndicatorLabel->text = SetHandIndicatorLabel(result);
  ShowHandIndicator();
}

void WendrakHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  Winnings = WendrakHand::PayAtBetWithBonus(result, GetHandIndex());
  if (result == R::Nothing) {
    HideHandIndicator();
    return;
  }
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  SetWinningIndicator(Winnings);
  MarkResult(result);
}

void WendrakHandInterface::ShowHandIndicator() {
  Engine::Button* button = handIndicatorObject.Get();
  if (button == nullptr) return;
  button->gameObject()->SetActive(true);
  button->interactable = !WendrakBonusFeature::IsEvalBonusWin(CurrentResult());
}

std::string WendrakHandInterface::SetHandIndicatorLabel(HandResultType result) {
  const int value = static_cast<int>(result);
  if (value >= 0 && value < static_cast<int>(kLabels.size())) return std::string(kLabels[static_cast<size_t>(value)]);
  if (value >= 80 && value <= 84) return std::string(kOwnLabels[static_cast<size_t>(value - 80)]);
  return {};
}

}  // namespace Poker::Wendrak
