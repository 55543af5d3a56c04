/*
 * Steps a joker count at the player's press, passes it to TirwellManager and relays each deal
 * request, filling in a picked card where one applies. The screen's own magicCards drives the
 * button, while PreDealCard reads the manager's count.
 */
#include "poker/games/tirwell/TirwellPickScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/Messenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/tirwell/TirwellManager.h"

namespace Poker::Tirwell {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void TirwellPickScreen::Start() {
  UpdatedPickScreenInterfaceBehaviour::Start();
  if (magicButton) magicButton->onClick.AddListener([this] { MagicButtonClicked(); });
  ShowCount(0);
}

void TirwellPickScreen::OnEnable() {
  UpdatedPickScreenInterfaceBehaviour::OnEnable();
  ListenOwn(true);
}

void TirwellPickScreen::OnDisable() {
  ListenOwn(false);
  UpdatedPickScreenInterfaceBehaviour::OnDisable();
}

void TirwellPickScreen::ListenOwn(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& bonus) { OnBonusBetChange(bonus); }});
}

void TirwellPickScreen::ShowCount(int picture) {
  // A count without a picture leaves the image as it is, but the label below is still written.
  if (magicButton && picture >= 0 && picture < static_cast<int>(spriteMagic.size())) {
    if (Engine::Image* image = magicButton->image()) image->SetSprite(spriteMagic[static_cast<size_t>(picture)]);
  }
  if (magicLabel) magicLabel->text = "JOKERS " + std::to_string(picture);
}

void TirwellPickScreen::Open(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Open(ignored);
  magicCards = 0;
  TirwellManager::SetMagicCards(0);
}

void TirwellPickScreen::MagicButtonClicked() {
  Engine::Log::Info("Magic Button Selected");
  // At least 1, so the remainder below never divides by zero when no pictures are set.
  const int pictures = std::max(1, static_cast<int>(spriteMagic.size()));
  magicCards = (magicCards + 1) % pictures;
  ShowCount(magicCards);
  TirwellManager::SetMagicCards(magicCards);
}

void TirwellPickScreen::ClearButtonClicked(bool playSound) {
  UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked(playSound);
  ShowCount(0);
}

void TirwellPickScreen::PreDealCard(const DealCardRequest& request) {
  // Has to come before the count is read: with the bonus off firstJoker becomes 5 and picks may
  // fill every position.
  if (!isBonusActive) TirwellManager::SetMagicCards(0);
  // The request is const, so a pick goes into a copy; a card without a usable pick is relayed
  // unchanged.
  DealCardRequest relayed = request;
  const int firstJoker = 5 - TirwellManager::NumberOfMagicCards();
  if (PicksReachDeal() && bCardsPicked && request.Card >= 0 && request.Card < firstJoker &&
      request.Card < iNumCardsPicked && request.Card < static_cast<int>(SpecificCards.size())) {
    relayed.SetSpecificCard(SpecificCards[static_cast<size_t>(request.Card)]);
  }
  Common::Core::MessengerMessage<M::DealCard>::Broadcast(relayed);
}

}  // namespace Poker::Tirwell
