/*
 * Runs the bet reminder and the two-press draw of the play screen. The reminder follows the bonus
 * bet message and is hidden by a deal. The round's state decides what a press of Draw means: the
 * first press moves the round to Drawing, and a press in that state hurries the dealer.
 */
#include "poker/games/grevasse/GrevassePlayScreen.h"

#include <string>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/grevasse/GrevasseDealingSystem.h"

namespace Poker::Grevasse {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

GrevassePlayScreen* GrevassePlayScreen::Instance() {
  // Gives nullptr when there is no play screen or the current one is of another type.
  return dynamic_cast<GrevassePlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void GrevassePlayScreen::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& active) { OnBonusBetChange(active); }});
}

void GrevassePlayScreen::OnStart() {
  PlayScreenInterfaceBehaviour::OnStart();
  Invoke("DelayedStart", [this] { DelayedStart(); }, kDelayedStartSeconds);
}

void GrevassePlayScreen::DelayedStart() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (!betNagText || bets == nullptr) return;
  // If the full bet is 9 a hand and there are three hands, the text reads "Bet 27 Credits".
  betNagText->text = "Bet " + std::to_string(bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable()) + " Credits";
}

void GrevassePlayScreen::OnBonusBetChange(bool active) {
  if (betNag) betNag->SetActive(!active);
}

void GrevassePlayScreen::ShowBetNag() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the bonus counts as off, so the reminder shows.
  if (betNag && (bets == nullptr || !bets->IsBonusBetActive())) betNag->SetActive(true);
}

void GrevassePlayScreen::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  if (betNag) betNag->SetActive(false);
}

void GrevassePlayScreen::Draw() {
  GrevasseDealingSystem* dealer = GrevasseDealingSystem::Instance();
  if (dealer == nullptr) return;
  const GameStateType state = Manager::GetState();
  // The dealer is asked only while the round waits for the draw. If it refuses, the state stays
  // and this press does nothing more.
  if (state == GameStateType::WaitingForDraw && dealer->ContinueDraw()) {
    ReallyDraw(0);
  } else if (state == GameStateType::Drawing) {
    dealer->JamDraw();
  }
}

void GrevassePlayScreen::ReallyDraw(float) {
  RoundServices::Get().PlayButtonClick();
  // Draw stays usable while the cards come: its second press finishes the draw.
  Manager::SetState(GameStateType::Drawing);
}

}  // namespace Poker::Grevasse
