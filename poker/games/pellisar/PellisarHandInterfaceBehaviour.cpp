/*
 * Shows a hand's wins and holds the deal's displays back until the multiplier is known. Each held
 * display stores its value, raises a flag and broadcasts a delay request; the matching resume
 * handler clears the flag and shows the stored value. The draw's displays are not held: they write
 * their text at once and queue a ShowWins routine that hides the indicator when the reveal's
 * animation is over.
 */
#include "poker/games/pellisar/PellisarHandInterfaceBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/pellisar/PellisarMultiplierManager.h"

namespace Poker::Pellisar {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

bool AnimFinished() { return PellisarMultiplierManager::animFinished(); }
}  // namespace

// A pay of 25 with multiplier 4 reads "25 x 4 = 100". w must be the pay before multiplying, since
// the product is formed here.
std::string PellisarHandInterfaceBehaviour::MultipliedText(int w, int m) {
  return m > 1 ? Engine::Str(w, " x ", m, " = ", w * m) : std::to_string(w);
}

void PellisarHandInterfaceBehaviour::Listen(bool add) {
  StandardSplitHandInterfaceBehaviour::Listen(add);
  WirePublic<P::ResumeProspectiveEvaluation>(add, {this, [this](const bool& b) { ResumeProspectiveEvaluation(b); }});
  WirePublic<P::ResumeStandardEvaluation>(add, {this, [this](const bool& b) { ResumeStandardEvaluation(b); }});
}

int PellisarHandInterfaceBehaviour::Multiplier() {
  DealingSystem* dealer = Manager != nullptr ? Manager : DealingSystem::GetInstance();
  // Without a dealer the answer is 1, which makes the texts fall back to the plain amount.
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

void PellisarHandInterfaceBehaviour::ShowIndicatorObject(bool shown) {
  if (!shown && winIndicatorLabel) Engine::Log::Warning("Hide Win Indicator ");
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->gameObject()->SetActive(shown);
}

void PellisarHandInterfaceBehaviour::StopShowWins() {
  // The list also holds handles of routines that have already ended, because it is emptied only
  // here.
  for (Engine::RoutineHandle handle : showWins_) StopRoutine(handle);
  showWins_.clear();
}

void PellisarHandInterfaceBehaviour::StartShowWins(int w) {
  // Kept so that ResumeStandardEvaluation can cancel the pending ones.
  if (Engine::RoutineHandle handle = StartRoutine(ShowWins(w))) showWins_.push_back(handle);
}

// ---- the held-back deal displays -------------------------------------------------------------------------------

void PellisarHandInterfaceBehaviour::ShowProspectiveEvaluation(int w) {
  // Value and flag are stored before the broadcast: with no reveal running, the manager sends the
  // resume straight from its handler for this message, and the resume does nothing unless the flag
  // is up.
  pWinnings = w;
  bProspectiveDelayed = true;
  PublicMessengerMessage<P::DelayProspectiveEvaluation>::Broadcast(true);
}

void PellisarHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  Res = result;
  bStandardDelayed = true;
  PublicMessengerMessage<P::DelayStandardEvaluation>::Broadcast(true);
}

void PellisarHandInterfaceBehaviour::ResumeProspectiveEvaluation(bool) {
  // The resume goes to every hand's view, but only hand 0 shows a prospective win. Clearing the
  // flag keeps a second resume from showing it twice.
  if (GetHandIndex() != 0 || !bProspectiveDelayed) return;
  bProspectiveDelayed = false;
  if (pWinnings < 1) return;
  const int m = Multiplier();
  Engine::Log::Warning("Show Prospective Winnings ", pWinnings, " Multi ", m);
  if (m <= 1) {
    StandardSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(pWinnings);
  } else {
    // The base display knows only a plain amount, so a multiplied win takes its own routine, which
    // can also wait for the animation.
    StartRoutine(ShowProspectiveWinnings(pWinnings));
  }
}

Engine::Routine PellisarHandInterfaceBehaviour::ShowProspectiveWinnings(int w) {
  Engine::Log::Info("HAND ", GetHandIndex(), " ShowProspectiveWins: ", w, " RESULT = ", SetHandIndicatorLabel(Res));
  if (winIndicatorLabel) ShowIndicatorObject(false);
  // The multiplier is read again after this wait, so the text carries the value in force when it
  // appears and not the one seen at the start.
  co_await Engine::Until(&AnimFinished);
  if (w > 0 && winIndicatorLabel) winIndicatorLabel->text = MultipliedText(w, Multiplier());
  ShowIndicatorObject(true);
  Engine::Log::Warning("Showing Prospective Winnings");
}

void PellisarHandInterfaceBehaviour::ResumeStandardEvaluation(bool) {
  Engine::Log::Warning("Cancelling all pending shows");
  // Done before the flag is tested, so pending ShowWins routines are cancelled even when this hand
  // holds nothing back. One left running would hide the indicator that is shown next.
  StopShowWins();
  if (!bStandardDelayed) return;
  bStandardDelayed = false;
  if (Res != HandResultType::Nothing) StandardSplitHandInterfaceBehaviour::ShowStandardEvaluation(Res);
}

void PellisarHandInterfaceBehaviour::BaseShowProspectiveEvaluation(int w) {
  if (Engine::Text* label = winIndicatorLabel.Get()) {
    label->text = std::to_string(w);
    label->gameObject()->SetActive(true);
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  // A hand with a deal bet gets the deal indicator; a hand without one, or a scene without that
  // object, falls back to the ordinary hand indicator.
  if (dealHandIndicatorObject && bets != nullptr && bets->GetCurrentDealBet(GetHandIndex()) > 0) {
    dealHandIndicatorObject->gameObject()->SetActive(true);
  } else {
    ShowHandIndicator();
  }
}

// ---- the draw's displays ---------------------------------------------------------------------------------------

void PellisarHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  // Hidden while the texts change and shown again at the end, so the old label does not stay up
  // beside the new amount.
  if (winIndicatorLabel) ShowIndicatorObject(false);
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  const int w = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  Winnings = w;
  if (w > 0) {
    const int m = Multiplier();
    // All three conditions must hold for the product text. With per-hand multipliers not
    // permitted, the plain pay is shown even if the dealer reports a multiplier.
    const bool multiplied = bets != nullptr && bets->bPermitPerHandMultipliers && m >= 2;
    if (winIndicatorLabel) winIndicatorLabel->text = multiplied ? MultipliedText(w, m) : std::to_string(w);
    Engine::Log::Warning("Show Wins queued: ShowFinalEvaluation");
    StartShowWins(w);
  }
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  ShowIndicatorObject(true);
}

void PellisarHandInterfaceBehaviour::ShowWinnings(HandResultType result, int w) {
  Engine::Log::Warning("ShowWinnings:", w);
  ShowIndicatorObject(false);
  if (Engine::Button* deal = dealHandIndicatorObject.Get()) deal->gameObject()->SetActive(false);
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  if (w > 0) {
    // w already holds the multiplier.
    const int m = Multiplier();
    // The pay before multiplying is got back by division: 100 with multiplier 4 reads "25 x 4 =
    // 100". MultipliedText would multiply a second time and read 400.
    if (winIndicatorLabel) winIndicatorLabel->text = m > 1 ? Engine::Str(w / m, " x ", m, " = ", w) : std::to_string(w);
    Engine::Log::Warning("Show Wins queued: ShowWinnings");
    StartShowWins(w);
  }
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->interactable = bGold;
  ShowIndicatorObject(true);
}

// Checks before it waits, so with the animation already finished the indicator is hidden without a
// pause. Otherwise it looks again every kShowWinsPollSeconds.
Engine::Routine PellisarHandInterfaceBehaviour::ShowWins(int w) {
  while (!AnimFinished()) co_await Engine::Seconds(kShowWinsPollSeconds);
  Engine::Log::Warning("Show Winnings ", w);
  if (winIndicatorLabel) ShowIndicatorObject(false);
}

}  // namespace Poker::Pellisar
