/*
 * Keeps one developer-chosen multiplier and answers requests for it. Permission is checked both
 * when a press stores the value and when ForcedMultiplier reads it, so a value stored earlier
 * reads as 0 once play is tracked. The highlight follows the value: it moves to the pressed button
 * when one is stored and goes off when it is dropped.
 */
#include "poker/games/astravel/AstravelPickScreen.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Astravel {

AstravelPickScreen* AstravelPickScreen::Instance() {
  // dynamic_cast of a null pointer gives null, so a scene without a pick screen and one with
  // another class of pick screen answer alike.
  return dynamic_cast<AstravelPickScreen*>(PickScreenInterfaceBehaviour::GetInstance());
}

bool AstravelPickScreen::ForcingAllowed() {
  return Common::Core::GaffChecker::CanGaff() && !RoundServices::Get().IsTrackingPlay();
}

int AstravelPickScreen::ForcedMultiplier() {
  AstravelPickScreen* pick = Instance();
  // Reading does not use the value up; it stays until DropMultiplier zeroes it.
  if (pick == nullptr || pick->PickedMultiplier <= 0 || !ForcingAllowed()) return 0;
  return pick->PickedMultiplier;
}

void AstravelPickScreen::MultiplierChosen(int multiplier, Engine::Vector2 position) {
  if (!ForcingAllowed()) {
    Engine::Log::Info("AstravelPickScreen: forcing is not allowed in this play");
    return;
  }
  PickedMultiplier = multiplier;
  RoundServices::Get().PlayButtonClick();
  if (Engine::GameObject* marker = multiHighlight.Get()) {
    Engine::RectTransform::On(*marker).SetAnchoredPosition(position);
    marker->SetActive(true);
  }
}

void AstravelPickScreen::DropMultiplier() {
  PickedMultiplier = 0;
  if (Engine::GameObject* marker = multiHighlight.Get()) marker->SetActive(false);
}

void AstravelPickScreen::Reset(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Reset(ignored);
  DropMultiplier();
}

void AstravelPickScreen::ClearButtonClicked(bool playSound) {
  UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked(playSound);
  DropMultiplier();
}

void AstravelPickScreen::SetJoker() {
  if (!joker) return;
  const Paytable* active = GameStateManagerBehaviour::GetActivePaytable();
  // Without an active paytable the joker is hidden.
  joker->gameObject()->SetActive(active != nullptr &&
                                 active->GetGameType(Paytable::PaytableType::Standard) == GameType::JokerPoker);
}

}  // namespace Poker::Astravel
