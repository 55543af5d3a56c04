#pragma once
// DealCardRequest: one card step of the deal or the draw, carried by PreDealCard, DealCard, DrawCard and
// AnnounceNextDrawnCard: the hand index, the slot 0..4 (Card), and optionally a specific card to deal instead of
// the pack's top card (picks, forced outcomes). bInstant: the hand places the card without its deal sound.
#include <string>

#include "foundation/MessageArgument.h"
#include "poker/core/cards/Card.h"

namespace Poker {

class DealCardRequest {
 public:
  DealCardRequest() = default;
  DealCardRequest(int hand, int card) : Hand(hand), Card(card) {}
  DealCardRequest(int hand, int card, bool instant) : Hand(hand), Card(card), bInstant(instant) {}

  void SetSpecificCard(const Poker::Card& card) {
    SpecificCard = card;
    bSpecific = true;
  }
  // The text form is empty on purpose: requests are logged by their fields where it matters.
  std::string ToString() const { return {}; }

  int Hand = 0;
  int Card = 0;
  Poker::Card SpecificCard;
  bool bSpecific = false;
  bool bInstant = false;
};

}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::DealCardRequest> {
  using type = Poker::DealCardRequest;
};
}  // namespace Common::Core
