/*
 * Prices results at the hand's bet including bonus and shows them. PayAtBetWithBonus is the shared
 * source: WendrakHand uses it for prospective wins, and the view uses it for the winnings it
 * displays. The view then sends a result to the bonus pay rows or the face-card guides through
 * MarkResult.
 */
#include "poker/games/wendrak/WendrakHand.h"

#include <array>
#include <string_view>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/wendrak/WendrakBonusFeature.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/noxabel/NoxabelHandGuides.h"
#include "poker/games/noxabel/NoxabelHandInterface.h"

namespace Poker::Wendrak {

namespace {
using R = HandResultType;

// The game's banner texts by result value: 0 to 37 are the round engine's categories, 80 to 84 its own.
constexpr std::array<std::string_view, 5> kOwnLabels = {"Five Aces", "Baby Royal Flush", "Five 2s, 3s, 4s",
                                                        "Five 5 thru K", "Baby Royal No Deuces"};
}  // namespace

int WendrakHand::PayAtBetWithBonus(HandResultType result, int hand) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the stake is 0, and the pay is still asked for at that stake.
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
  // A bet of 0 reads "0" whatever the betting system returns, so no bonus shows on a hand without
  // a bet. Without a betting system the plain bet is shown.
  const int withBonus = bets != nullptr ? bets->GetCurrentBetIncludingBonus(GetHandIndex()) : bet;
  betIndicatorText->text = bet == 0 ? std::string("0") : std::to_string(withBonus);
}

void WendrakHandInterface::ShowProspectiveEvaluation(int) {
  // The winnings passed in are ignored; the pay is worked out again from the hand's current
  // result, which counts as Nothing when the object has no Hand.
  BaseShowProspectiveEvaluation(WendrakHand::PayAtBetWithBonus(CurrentResult(), GetHandIndex()));
}

void WendrakHandInterface::MarkResult(HandResultType result) {
  if (WendrakBonusFeature::IsEvalBonusWin(result)) {
    if (Noxabel::NoxabelBonusCatsInterface* rows = Noxabel::NoxabelBonusCatsInterface::Instance()) rows->ShowBonusWin(result);
  } else if (result != R::Nothing) {
    if (Noxabel::NoxabelHandGuideInterface* guides = Noxabel::NoxabelHandGuideInterface::GetInstance()) guides->FlashResult(result);
  }
}

void WendrakHandInterface::BaseShowStandardEvaluation(HandResultType result) {
  if (!handIndicatorLabel) return;
  // Only a bonus win updates Winnings and the win indicator here; for other results both keep
  // their earlier values.
  if (WendrakBonusFeature::IsEvalBonusWin(result)) {
    Winnings = WendrakHand::PayAtBetWithBonus(result, GetHandIndex());
    SetWinningIndicator(Winnings);
  }
  MarkResult(result);
  handIndicatorLabel->text = SetHandIndicatorLabel(result);
  ShowHandIndicator();
}

void WendrakHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  // Stored before the early return, so a losing hand also replaces the Winnings left by an earlier
  // result.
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
  // Set on each showing, because a bonus win may have left the button disabled. It reads the
  // hand's own result, so that must be current before the banner is shown.
  button->interactable = !WendrakBonusFeature::IsEvalBonusWin(CurrentResult());
}

std::string WendrakHandInterface::SetHandIndicatorLabel(HandResultType result) {
  const int value = static_cast<int>(result);
  if (value >= 0 && value <= 37) return Noxabel::NoxabelHandInterface::EngineLabel(result);
  // Value 82 gives index 2, "Five 2s, 3s, 4s". Values from 38 to 79, and those outside both
  // ranges, get an empty label.
  if (value >= 80 && value <= 84) return std::string(kOwnLabels[static_cast<size_t>(value - 80)]);
  return {};
}

}  // namespace Poker::Wendrak
