/*
 * Gates the Draw press on the bonus hold, then leaves it to the dealer whether the draw goes
 * ahead. Deal arms a one-time check and Draw spends it on the first refused hold.
 */
#include "poker/games/delvonihigh/DelvoniHighPlayScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/delvonihigh/DelvoniHighHand.h"

namespace Poker::DelvoniHigh {

void DelvoniHighPlayScreen::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  WirePublic<Common::Core::PublicMessengerMessageType::BonusBetChanges>(
      add, {this, [this](const bool& on) { BonusBetChanged(on); }});
}

void DelvoniHighPlayScreen::Deal() {
  checkBonusValidityOnFirstDraw = true;
  PlayScreenInterfaceBehaviour::Deal();
}

void DelvoniHighPlayScreen::Draw() {
  // Tested first, so a press in any other state cannot use up the warning.
  if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDraw) return;
  DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  if (dealer == nullptr) return PlayScreenInterfaceBehaviour::Draw();
  const DelvoniHighHand* hand0 = dealer->GetHandAll(0);
  // A valid hold leaves the flag set; only a refused one clears it, so the second press skips this
  // branch whatever is held.
  if (checkBonusValidityOnFirstDraw && dealer->BonusAvailableThisRound && hand0 != nullptr && !hand0->IsBonusHandValid()) {
    dealer->InvalidBonusHold();
    checkBonusValidityOnFirstDraw = false;
    return;
  }
  // When ContinueDraw returns false, the press ends here without a draw.
  if (dealer->ContinueDraw()) ReallyDraw(0);
}

void DelvoniHighPlayScreen::BonusBetChanged(bool bonus) {
  if (Engine::GameObject* box = bonusBox_BetUp.Get()) box->SetActive(!bonus);
  if (Engine::GameObject* box = bonusBox_Active.Get()) box->SetActive(bonus);
}

void DelvoniHighPlayScreen::EnableDraw() {
  if (Engine::Button* button = buttonDraw.Get()) button->interactable = true;
}

void DelvoniHighPlayScreen::DisableDraw() {
  if (Engine::Button* button = buttonDraw.Get()) button->interactable = false;
}

}  // namespace Poker::DelvoniHigh
