/*
 * Adds a draw mode to the pick screen, in which picked cards go to drawn slots instead of the
 * deal. isDealMode decides the path: PreDealCard hands the request to the base class in deal mode,
 * while OnDrawCard writes the picks into draw requests in draw mode. DrawPickOffered governs both
 * the button and the forcing itself.
 */
#include "poker/games/delvoni/DelvoniPickScreen.h"

#include "backend/APIInterface.h"
#include "foundation/Messenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Delvoni {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
}  // namespace

// Null when the active pick screen is of another kind.
DelvoniPickScreen* DelvoniPickScreen::Current() { return dynamic_cast<DelvoniPickScreen*>(GetInstance()); }

void DelvoniPickScreen::Awake() {
  UpdatedPickScreenInterfaceBehaviour::Awake();
  UpdateDealDrawButton();
  if (CoreButtonState* state = dealDrawButton.Get()) {
    if (Engine::Button* button = state->GetButton()) button->onClick.AddListener([this] { OnDealDrawPressed(); });
  }
}

bool DelvoniPickScreen::DrawPickOffered() const {
  if (forceDrawPick) return true;
  const Common::Core::API::UserDetailsResponse user = Common::Core::API::APIInterface::GetUser();
  return user.IsOrvix() || user.dev;
}

void DelvoniPickScreen::Open(float ignored) {
  // Each opening starts in deal mode, so an account that isn't offered the button can't be left in
  // draw mode.
  isDealMode = true;
  UpdateDealDrawButton();
  if (CoreButtonState* state = dealDrawButton.Get()) state->gameObject()->SetActive(DrawPickOffered());
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
}

void DelvoniPickScreen::UpdateDealDrawButton() {
  if (CoreButtonState* state = dealDrawButton.Get()) state->SetState(isDealMode ? 0 : 1);
}

void DelvoniPickScreen::OnDealDrawPressed() {
  isDealMode = !isDealMode;
  UpdateDealDrawButton();
  ClearButtonClicked(true);
}

void DelvoniPickScreen::PreDealCard(const DealCardRequest& request) {
  if (isDealMode) {
    UpdatedPickScreenInterfaceBehaviour::PreDealCard(request);
    return;
  }
  // In draw mode the deal request goes out unchanged by the picks.
  MessengerMessage<M::DealCard>::Broadcast(request);
}

void DelvoniPickScreen::OnDrawCard(DealCardRequest& request) {
  if (isDealMode || !bCardsPicked || request.Card != 0) return;
  // Pick n belongs to hand n: with three cards picked, hands 0 to 2 are forced and hand 3 draws
  // normally.
  if (request.Hand < 0 || request.Hand >= iNumCardsPicked || request.Hand >= static_cast<int>(SpecificCards.size())) return;
  // A forced draw is a test tool: it never reaches a tracked round, nor an account or place that may not force.
  if (!DrawPickOffered() || !Common::Core::GaffChecker::CanGaff() || RoundServices::Get().IsTrackingPlay()) return;
  // The request is taken by reference, so the caller sees the forced card.
  request.SetSpecificCard(SpecificCards[static_cast<size_t>(request.Hand)]);
}

}  // namespace Poker::Delvoni
