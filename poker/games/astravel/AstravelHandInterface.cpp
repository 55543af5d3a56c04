/*
 * Turns a hand's result into its labels, reading the multiplier from the dealing system each time
 * a win is shown. The public evaluation calls either run at once or start a routine that calls
 * them again once dealing has ended, and the Base versions then write the text. A final win goes
 * through SetWinningIndicator, which chooses between the ordinary and the bonus indicator. Amounts
 * passed along this path are wins before multiplication, since WinText does the multiplying.
 */
#include "poker/games/astravel/AstravelHandInterface.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Routine.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/astravel/AstravelAudio.h"

namespace Poker::Astravel {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

bool StillDealing() { return Manager::GetState() == GameStateType::Dealing; }

void Show(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
}  // namespace

// A win of 25 with multiplier 4 gives "25 X 4 = 100"; with multiplier 1 it gives just "25".
std::string AstravelHandInterface::WinText(int win, int multiplier) {
  if (multiplier <= 1) return std::to_string(win);
  return std::to_string(win) + " X " + std::to_string(multiplier) + " = " + std::to_string(win * multiplier);
}

void AstravelHandInterface::Start() {
  StandardSplitHandInterfaceBehaviour::Start();
  // White at zero alpha: the glow tweens only fade, so the highlight has to start out transparent.
  if (Engine::Image* highlight = bonusCardHighlight.Get()) highlight->color = Engine::Color(1, 1, 1, 0);
}

// The bare Manager is the inherited member, while Manager:: elsewhere names the alias above,
// because lookup before :: skips non-types. With no dealer at all the win counts once.
int AstravelHandInterface::Multiplier() {
  DealingSystem* dealer = Manager != nullptr ? Manager : DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

bool AstravelHandInterface::Dealing() const { return StillDealing(); }

void AstravelHandInterface::HideHandIndicator() {
  if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
  Show(bonusHandIndicator.Get(), false);
  if (handIndicatorLabel) handIndicatorLabel->text.clear();
  if (winIndicatorLabel) winIndicatorLabel->text.clear();
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

std::string AstravelHandInterface::SetHandIndicatorLabel(HandResultType result) {
  const Paytable* active = Manager::GetActivePaytable();
  if (active != nullptr && active->GetGameType(Paytable::PaytableType::Standard) == GameType::JokerPoker) {
    if (result == HandResultType::RoyalFlush_NoWild) return "Royal Flush no Wild";
    if (result == HandResultType::RoyalFlush_Wild) return "Royal Flush";
  }
  return StandardSplitHandInterfaceBehaviour::SetHandIndicatorLabel(result);
}

// The result is held by value in the routine. The public method is called again and rechecks the
// state, so a deal running by then makes it wait once more.
Engine::Routine AstravelHandInterface::ShowStandardAfterDeal(HandResultType result) {
  co_await Engine::While(&StillDealing);
  ShowStandardEvaluation(result);
}

Engine::Routine AstravelHandInterface::ShowProspectiveAfterDeal(int amount) {
  co_await Engine::While(&StillDealing);
  ShowProspectiveEvaluation(amount);
}

void AstravelHandInterface::ShowStandardEvaluation(HandResultType result) {
  if (Dealing()) {
    StartRoutine(ShowStandardAfterDeal(result));
    return;
  }
  BaseShowStandardEvaluation(result);
}

void AstravelHandInterface::ShowProspectiveEvaluation(int amount) {
  if (Dealing()) {
    StartRoutine(ShowProspectiveAfterDeal(amount));
    return;
  }
  // Set after the dealing check, so a postponed offer uses bGold as it stands when the offer is
  // shown.
  if (handIndicatorObject) handIndicatorObject->interactable = bGold;
  BaseShowProspectiveEvaluation(amount);
}

void AstravelHandInterface::BaseShowProspectiveEvaluation(int amount) {
  // The base goes first so that the text written below is the one left on the label.
  StandardSplitHandInterfaceBehaviour::BaseShowProspectiveEvaluation(amount);
  // The offer spells out the hand's token: "win X multiplier = total".
  if (winIndicatorLabel) winIndicatorLabel->text = WinText(amount, Multiplier());
}

void AstravelHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  // The bet is 0 when there is no betting system. A result that pays nothing leaves the indicators
  // as they were.
  Winnings = Manager::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings > 0) SetWinningIndicator(Winnings);
}

void AstravelHandInterface::SetWinningIndicator(int amount) {
  // Read once, so that text and indicator agree: 20 at multiplier 5 reads "20 X 5 = 100" and swaps
  // the hand indicator for the bonus one, while multiplier 1 does the reverse.
  const int m = Multiplier();
  if (winIndicatorLabel) winIndicatorLabel->text = WinText(amount, m);
  Show(bonusHandIndicator.Get(), m > 1);
  if (m > 1) {
    if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
    if (AstravelAudio* audio = AstravelAudio::Instance()) audio->PlayMultiWin();
  } else {
    ShowHandIndicator();
  }
}

void AstravelHandInterface::SetGold(bool gold) {
  StandardSplitHandInterfaceBehaviour::SetGold(gold);
  // The gold chip stays lit whatever the bet: the bonus coins do not change which pay column a hand reads.
  if (goldBetIndicator) goldBetIndicator->SetEnabled(true);
}

void AstravelHandInterface::GlowBonusCardHighlights() {
  Engine::Image* highlight = bonusCardHighlight.Get();
  if (highlight == nullptr) return;
  // The fades run one after the other, 0.3 s up and 0.3 s down, ending transparent again.
  auto glow = Engine::Tweens::NewSequence();
  glow.Append(Engine::Tweens::Fade(highlight, 1, kGlowSeconds));
  glow.Append(Engine::Tweens::Fade(highlight, 0, kGlowSeconds));
}

}  // namespace Poker::Astravel
