#include "poker/games/delvonihigh/DelvoniHighGameStateController.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/games/delvonihigh/DelvoniHighBonusUI.h"
#include "poker/games/delvonihigh/DelvoniHighCardScroll.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"

namespace Poker::DelvoniHigh {

bool DelvoniHighGameStateController::IsBonusBetActive() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive(0);
}

bool DelvoniHighGameStateController::BonusHandsActive() {
  const DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  return IsBonusBetActive() && dealer != nullptr && dealer->DrawToBonusHands;
}

bool DelvoniHighGameStateController::InterceptGameState(GameStateType nextState) {
  DelvoniHighCardScroll* scroll = DelvoniHighCardScroll::Instance();
  DelvoniHighDealer* dealer = DelvoniHighDealer::Instance();
  DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance();
  switch (nextState) {
    case GameStateType::WaitingForDeal:
      // The player may look through last round's stack until the next deal.
      if (BonusHandsActive() && scroll != nullptr) scroll->AllowUserScrolling();
      return false;
    case GameStateType::Dealing:
      if (scroll == nullptr || scroll->IsBottom()) {
        if (panel != nullptr) panel->DealBegins();
        return false;
      }
      // A press on the scroll button now would stop this move and its release with it, and the deal would never
      // come: the button rests until the view is back.
      scroll->StopUserScrolling();
      scroll->UpdateTargetHand(0, [this] {
        if (DelvoniHighCardScroll* back = DelvoniHighCardScroll::Instance()) back->AllowUserScrolling();
        if (DelvoniHighBonusUI* shown = DelvoniHighBonusUI::Instance()) shown->DealBegins();
        Continue();
      });
      return true;
    case GameStateType::WaitingForDraw:
      if (IsBonusBetActive() && dealer != nullptr) dealer->CheckDealtCards();
      return false;
    case GameStateType::Drawing:
      if (BonusHandsActive() && scroll != nullptr) scroll->StopUserScrolling();
      return false;
    case GameStateType::CollectWinnings:
      if (!BonusHandsActive() || dealer == nullptr) return false;
      dealer->BonusDrawComplete();
      return true;
    default: return false;
  }
}

}  // namespace Poker::DelvoniHigh
