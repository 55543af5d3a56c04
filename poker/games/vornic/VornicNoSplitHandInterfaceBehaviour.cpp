/*
 * Shows a hand's result through one current button and two labels, which the Show methods fill and
 * HideHandIndicator clears. The methods given a result broadcast it before they touch the button,
 * so an answer through SetCurrentHandIndicator decides which button is then lit.
 * ShowProspectiveEvaluation broadcasts nothing and lights whichever button is current. Amounts
 * arrive either plain or already multiplied, and each method builds its text so that the last
 * number is the multiplied total.
 */
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"

namespace Poker::Vornic {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}
}  // namespace

std::string VornicNoSplitHandInterfaceBehaviour::MultiplierForm(int a, int b, int c) {
  return std::to_string(a) + " x " + std::to_string(b) + " = " + std::to_string(c);
}

void VornicNoSplitHandInterfaceBehaviour::Start() {
  for (const Engine::Ref<Engine::Button>& button : handIndicatorButtons) {
    if (Engine::Button* b = button.Get()) {
      b->gameObject()->SetActive(false);
      b->interactable = false;
    }
  }
  // Number 1 is current until a result selects another; with no buttons the reference stays empty
  // and the Show methods skip it.
  currentHandIndicatorButton = handIndicatorButtons.empty() ? Engine::Ref<Engine::Button>() : handIndicatorButtons[0];
  StartBase();
}

// The fallback of 1 is neutral: callers write the three-part form, and divide, only when the
// multiplier is above 1.
int VornicNoSplitHandInterfaceBehaviour::PermittedMultiplier() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (bets == nullptr || dealer == nullptr || !bets->bPermitPerHandMultipliers) return 1;
  return dealer->GetHandMultiplier(GetHandIndex());
}

void VornicNoSplitHandInterfaceBehaviour::SetCurrentHandIndicator(int number) {
  // Numbers count from 1. One outside the list is ignored and leaves the current button as it was,
  // lit or not.
  if (number < 1 || number > static_cast<int>(handIndicatorButtons.size())) return;
  const Engine::Ref<Engine::Button>& next = handIndicatorButtons[static_cast<size_t>(number - 1)];
  // One result lights one button: the one it replaces goes out.
  if (Engine::Button* previous = currentHandIndicatorButton.Get(); previous != nullptr && previous != next.Get()) {
    previous->gameObject()->SetActive(false);
  }
  // The new button is only remembered here; the Show methods light it. If it is the same one as
  // before, it was not switched off above.
  currentHandIndicatorButton = next;
}

void VornicNoSplitHandInterfaceBehaviour::SelectIndicatorFor(HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
}

void VornicNoSplitHandInterfaceBehaviour::ShowWinLabelAndButton() {
  winIndicatorLabel->gameObject()->SetActive(true);
  Show(currentHandIndicatorButton, true);
}

void VornicNoSplitHandInterfaceBehaviour::HideHandIndicator() {
  if (winIndicatorLabel) {
    winIndicatorLabel->gameObject()->SetActive(false);
    if (handIndicatorLabel) handIndicatorLabel->gameObject()->SetActive(false);
    if (Engine::Button* button = currentHandIndicatorButton.Get()) {
      button->gameObject()->SetActive(false);
      button->interactable = false;
    }
  }
  // Sent outside the label test, so a view without a win label still announces that its result is
  // gone.
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

// Lights the button and names the hand but leaves the win label alone, as no amount is known here.
void VornicNoSplitHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  SelectIndicatorFor(result);
  if (!winIndicatorLabel) return;
  Show(currentHandIndicatorButton, true);
  if (handIndicatorLabel) {
    handIndicatorLabel->gameObject()->SetActive(true);
    handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
}

void VornicNoSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(int amount) {
  if (!winIndicatorLabel) return;
  ShowWinLabelAndButton();
  const int m = PermittedMultiplier();
  // The amount is plain here: 10 with a multiplier of 3 reads "3 x 10 = 30", and with 1 just "10".
  winIndicatorLabel->text = m > 1 ? MultiplierForm(m, amount, m * amount) : std::to_string(amount);
}

void VornicNoSplitHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  SelectIndicatorFor(result);
  if (winIndicatorLabel) ShowWinLabelAndButton();
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  // The plain pay: the hand itself multiplies what it is paid.
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  // The test stands after the collecting, so a view without a label still collects and keeps its
  // Winnings. A losing hand leaves the label's text unchanged. Winnings holds the plain pay; the
  // multiplied total goes into the text only.
  if (Winnings <= 0 || !winIndicatorLabel) return;
  const int m = PermittedMultiplier();
  if (bets != nullptr && bets->bPermitPerHandMultipliers && Engine::Application::isDebugBuild()) {
    Engine::Log::Info("Hand ", GetHandIndex(), " multiplier is ", m);
  }
  winIndicatorLabel->text = m > 1 ? MultiplierForm(m, Winnings, m * Winnings) : std::to_string(Winnings);
}

void VornicNoSplitHandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  SelectIndicatorFor(result);
  if (!winIndicatorLabel) return;
  ShowWinLabelAndButton();
  if (handIndicatorLabel) {
    handIndicatorLabel->gameObject()->SetActive(true);
    handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
  // Without a win the button and the hand's name still show, and the win text stays as it was.
  if (amount <= 0) return;
  // The amount comes multiplied already.
  const int m = PermittedMultiplier();
  // Dividing recovers the plain pay: 30 with a multiplier of 3 gives 10 and reads "3 x 10 = 30".
  // This needs the dealer to still hold the multiplier the amount was made with; with 4 instead,
  // the integer division would give 7 and the line would not add up.
  winIndicatorLabel->text = m > 1 ? MultiplierForm(m, amount / m, amount) : std::to_string(amount);
}

}  // namespace Poker::Vornic
