/*
 * Shows a hand's name and win, with the multiplier spelled out when it counts. On the deal,
 * ShowStandardEvaluation and ShowProspectiveEvaluation either show at once or, at the full bet
 * with the bonus, only store result and pretendWinnings; the listener's
 * ResumeProspectiveEvaluation broadcast then puts both on screen. ShowFinalEvaluation collects the
 * pay and writes it, while ShowWinnings takes amounts that already contain the multiplier.
 */
#include "poker/games/tazzeri/TazzeriHandInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/tazzeri/TazzeriListener.h"

namespace Poker::Tazzeri {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

// The pay is the amount before multiplication: 25 with m = 3 gives "25 x 3 = 75", or just "25"
// when multiplied is false.
std::string TazzeriHandInterface::WinText(int pay, int m, bool multiplied) {
  return multiplied ? Engine::Str(pay, " x ", m, " = ", pay * m) : std::to_string(pay);
}

void TazzeriHandInterface::ListenResume(bool add) {
  WirePublic<P::ResumeProspectiveEvaluation>(add, {this, [this](const bool& b) { ResumeProspectiveEvaluation(b); }});
}

void TazzeriHandInterface::Listen(bool add) {
  // The resume listener comes first and goes last, round the engine's own.
  if (add) ListenResume(true);
  StandardSplitHandInterfaceBehaviour::Listen(add);
  if (!add) ListenResume(false);
}

void TazzeriHandInterface::Start() {
  resumeProspectiveEval = false;
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->gameObject()->SetActive(false);
  StandardSplitHandInterfaceBehaviour::Start();
}

// Alpha stays 1, so the cards of a disabled hand turn grey rather than see-through; a card button
// without an Image is passed over.
void TazzeriHandInterface::SetCardTint(float grey) {
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    if (!button) continue;
    if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->color = Engine::Color(grey, grey, grey, 1);
  }
}

void TazzeriHandInterface::Enable() {
  StandardSplitHandInterfaceBehaviour::Enable();
  SetCardTint(1);
}

void TazzeriHandInterface::Disable() {
  StandardSplitHandInterfaceBehaviour::Disable();
  SetCardTint(kDisabledGrey);
}

// Only hand 0 is compared, and both sides include the bonus. Without a betting system or with a
// zero bonus the answer is false, so evaluations show at once.
bool TazzeriHandInterface::AtFullBetWithBonus() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->GetBonusBetPerHand() > 0 && bets->GetCurrentBetIncludingBonus(0) == bets->GetMaximumBetPerHand(true);
}

bool TazzeriHandInterface::MultipliersPermitted() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bPermitPerHandMultipliers;
}

int TazzeriHandInterface::Multiplier() {
  DealingSystem* dealer = Manager != nullptr ? Manager : DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

// The broadcast goes out even without an indicator object; TazzeriListener answers it by freezing
// its multiplier sprites.
void TazzeriHandInterface::HideHandIndicator() {
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->gameObject()->SetActive(false);
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

void TazzeriHandInterface::ShowName(HandResultType r) {
  if (Engine::Text* label = handIndicatorLabel.Get()) label->text = SetHandIndicatorLabel(r);
  ShowHandIndicator();
}

void TazzeriHandInterface::doStandardEval() {
  if (winIndicatorLabel) ShowName(result);
}

void TazzeriHandInterface::ShowStandardEvaluation(HandResultType r) {
  // Stored before the check because the held path reads it later, through doStandardEval.
  result = r;
  if (!AtFullBetWithBonus()) doStandardEval();
}

void TazzeriHandInterface::ShowProspectiveEvaluation(int amount) {
  if (!AtFullBetWithBonus()) {
    StandardSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(amount);
    return;
  }
  pretendWinnings = amount;
  resumeProspectiveEval = true;
}

void TazzeriHandInterface::ResumeProspectiveEvaluation(bool) {
  Engine::Log::Info("Resume Propective Evals");
  if (!resumeProspectiveEval) return;
  // The hold is used up before the state check, so one that finds the round already moved on
  // cannot surface at a later broadcast.
  resumeProspectiveEval = false;
  if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDraw) return;
  doStandardEval();
  if (!winIndicatorLabel) return;
  ShowHandIndicator();
  const int m = Multiplier();
  const TazzeriListener* listener = TazzeriListener::GetInstance();
  // The long form needs permission, open multipliers and m above 1 together. A stored 20 with m =
  // 4 then reads "20 x 4 = 80"; if one condition fails it reads "20".
  const bool multiplied = MultipliersPermitted() && listener != nullptr && listener->multipliersActive && m > 1;
  winIndicatorLabel->text = WinText(pretendWinnings, m, multiplied);
}

void TazzeriHandInterface::ShowFinalEvaluation(HandResultType r) {
  result = r;
  doStandardEval();
  ShowHandIndicator();
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  // The returned value is treated as the pay before the multiplier, since WinText multiplies it
  // for display. Without a betting system the bet passed is 0.
  Winnings = GameStateManagerBehaviour::CollectWinnings(r, bet, GetHandIndex(), true, true);
  if (Winnings > 0 && winIndicatorLabel) {
    const int m = Multiplier();
    winIndicatorLabel->text = WinText(Winnings, m, MultipliersPermitted() && m > 1);
  }
}

void TazzeriHandInterface::ShowWinnings(HandResultType r, int amount) {
  const int m = Multiplier();
  Engine::Log::Info("Show Winnings ", m, " ", Winnings, " ", amount);
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(r, GetHandIndex()));
  ShowName(r);
  // Here the amount already includes the multiplier, so it is divided back out: 75 at m = 3 gives
  // a pay of 25 and reads "25 x 3 = 75". The sum shown equals the amount only when that is a
  // multiple of m. Below 1 the label keeps the text it had.
  if (amount >= 1 && winIndicatorLabel) winIndicatorLabel->text = m > 1 ? WinText(amount / m, m, true) : std::to_string(amount);
}

void TazzeriHandInterface::ShowTopAwardWhilstMultisActive(HandResultType r) {
  ShowName(r);
  // Blanked after ShowName, so no amount stays beside the name while the royal is still unpaid.
  if (Engine::Text* label = winIndicatorLabel.Get()) label->text = "";
}

}  // namespace Poker::Tazzeri
