/*
 * Adapts split betting to the bonus round: while the dealer's state is other than irrelevent,
 * every hand reports hand 0's bet and bet clicks are ignored. Outside a round, clicks go to the
 * base class and then stop the blinking summary of the last one.
 */
#include "poker/games/morkesh/Morkesh_BettingSystem.h"

#include "engine/ui/Button.h"
#include "poker/games/morkesh/Morkesh_BlinkyInfoScreen.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"

namespace Poker::Morkesh {

namespace {

// Does nothing when the dealer or its summary screen is absent.
void StopSummary() {
  Morkesh_DealingSystem* dealer = Morkesh_DealingSystem::Instance();
  if (Morkesh_BlinkyInfoScreen* blinky = dealer != nullptr ? dealer->blinkyInfoScreen.Get() : nullptr) blinky->stopBlinking();
}

void Show(const Engine::Ref<Engine::Button>& button, bool visible) {
  if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(visible);
}

}  // namespace

Morkesh_BettingSystem* Morkesh_BettingSystem::Instance() {
  return dynamic_cast<Morkesh_BettingSystem*>(BettingSystem::GetInstance());
}

bool Morkesh_BettingSystem::InBonusRound() {
  const Morkesh_DealingSystem* dealer = Morkesh_DealingSystem::Instance();
  // Without a dealer no round can be running, so betting stays open.
  return dealer != nullptr && dealer->getMorkeshState() != Morkesh_DealingSystem::irrelevent;
}

int Morkesh_BettingSystem::GetCurrentBet(int hand) {
  if (InBonusRound()) return BetAt(0);
  return SplitBetBettingSystem::GetCurrentBet(hand);
}

int Morkesh_BettingSystem::GetCurrentBetIncludingBonus(int hand) {
  // During a round this gives the same figure as GetCurrentBet.
  if (InBonusRound()) return BetAt(0);
  return SplitBetBettingSystem::GetCurrentBetIncludingBonus(hand);
}

void Morkesh_BettingSystem::BetOneClicked() {
  if (InBonusRound()) return;
  SplitBetBettingSystem::BetOneClicked();
  StopSummary();
}

void Morkesh_BettingSystem::BetAllHandsClicked() {
  if (InBonusRound()) return;
  SplitBetBettingSystem::BetAllHandsClicked();
  StopSummary();
}

void Morkesh_BettingSystem::BetMaxClicked() {
  if (InBonusRound()) return;
  SplitBetBettingSystem::BetMaxClicked();
  StopSummary();
}

void Morkesh_BettingSystem::BetOneVisible(bool visible) { Show(betOneButton, visible); }
void Morkesh_BettingSystem::BetMaxVisible(bool visible) { Show(betMaxButton, visible); }
void Morkesh_BettingSystem::BetAllVisible(bool visible) { Show(betAllHandButton, visible); }

void Morkesh_BettingSystemInterface::ActivateAllBetButtons(float ignored) {
  // Calls made during a round are dropped, so the buttons stay as they are.
  if (!Morkesh_BettingSystem::InBonusRound()) SplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(ignored);
}

void Morkesh_BettingSystemInterface::morkesh_ActivateAllBetButtons() {
  // The qualified call goes past the override above and its check, so the buttons can be activated
  // even while a round is on.
  SplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(0);
}

}  // namespace Poker::Morkesh
