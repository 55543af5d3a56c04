/*
 * Feeds a tester's picked cards into the next deal and hides the surrounding controls while the
 * pick screen is open. SetProspectiveHand builds the five-card list, and PreDealCard later swaps
 * each dealt position's card for the one at the same index in that list. Reset goes back to five
 * default cards.
 */
#include "poker/games/yorrel/YorrelPickHandInterface.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/Pack.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Yorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void YorrelPickHandInterface::Reset(float) {
  bCardsPicked = false;
  iNumCardsPicked = 0;
  iCardIndex = 0;
  SpecificCards.assign(kHandCards, Card());
  PublicMessengerMessage<P::CardsGaffed>::Broadcast(false);
}

void YorrelPickHandInterface::PreDealCard(const DealCardRequest& request) {
  // A position outside the list, or picks that are not to reach the deal, takes the base class's
  // normal path.
  if (!PicksReachDeal() || request.Card < 0 || request.Card >= static_cast<int>(SpecificCards.size())) {
    PickScreenInterfaceBehaviour::PreDealCard(request);
    return;
  }
  DealCardRequest relayed = request;
  relayed.SetSpecificCard(SpecificCards[static_cast<size_t>(request.Card)]);
  MessengerMessage<M::DealCard>::Broadcast(relayed);
}

void YorrelPickHandInterface::Open(float ignored) {
  PublicMessengerMessage<P::CardsGaffed>::Broadcast(false);
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  PublicMessengerMessage<P::SollarinHide>::Broadcast(0.0f);
}

void YorrelPickHandInterface::Close(float f) {
  // The first close ends the start-up state and sends no show message; later closes send the one
  // that pairs with the hide in Open.
  if (startup) {
    startup = false;
  } else {
    PublicMessengerMessage<P::SollarinShow>::Broadcast(0.0f);
  }
  UpdatedPickScreenInterfaceBehaviour::Close(f);
}

// Takes at most count, the number of picks, or five cards, whichever is least. With count 2 and
// two picks, three more come from the shuffled pack.
void YorrelPickHandInterface::SetProspectiveHand(int count) {
  Engine::Log::Info("Set Prospective hand");
  SpecificCards.clear();
  DealingSystem* dealer = DealingSystem::GetInstance();
  std::shared_ptr<Pack> fresh = dealer != nullptr ? dealer->CreatePack() : std::make_shared<Pack>();
  for (int i = 0; i < count && i < static_cast<int>(pickedCards.size()) && i < kHandCards; ++i) {
    const Card picked = GetPickedCard(pickedCards[static_cast<size_t>(i)].Get());
    SpecificCards.push_back(picked);
    fresh->FindMatchingCard(picked, false);
  }
  if (static_cast<int>(SpecificCards.size()) < kHandCards) {
    fresh->Shuffle();
    while (static_cast<int>(SpecificCards.size()) < kHandCards && !fresh->Cards.empty()) SpecificCards.push_back(fresh->Deal());
  }
}

}  // namespace Poker::Yorrel
