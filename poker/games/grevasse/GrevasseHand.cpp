/*
 * Tries candidate turns without touching the hand's cards, and carries out a chosen turn for real.
 * A trial broadcasts five codes, one of them replaced, and the answer comes back through
 * ReceivePotentialEvaluation, which passes the candidate to the bonus feature. FlipCard swaps the
 * card through the pack first and then brings the pictures into line.
 */
#include "poker/games/grevasse/GrevasseHand.h"

#include <algorithm>
#include <array>

#include "foundation/Messenger.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseHandInterface.h"

namespace Poker::Grevasse {

using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;

void GrevasseHand::EvaluatePotentialHand(GrevasseBonusHand& candidate, bool editor) {
  if (!Cards[4]) return;
  std::array<int, 5> codes{};
  for (size_t slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = Cards[slot];
    if (!card) return;
    const bool turns = static_cast<int>(slot) == candidate.flipCard;
    codes[slot] = turns ? GrevasseBonusFeature::Turned(*card, editor ? -candidate.flipCardDiff : candidate.flipCardDiff).ToEval()
                        : card->ToEval();
  }
  std::array<int, 5> sorted = codes;
  std::sort(sorted.begin(), sorted.end());
  // With values 6 and 5 of one suit in the hand, turning the 6 down would give a second 5; such a
  // candidate is not evaluated or listed.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return;  // the new card is in the hand
  // The reply finds its candidate through this pointer, so the answer must come within the
  // broadcast; a later one is dropped.
  currentBonusHand = &candidate;
  CurrentHand.SetHand(codes, NullWildcards, [this](HandResultType result) { ReceivePotentialEvaluation(result); }, HandIndex);
  MessengerMessage<M::EvaluateThisHand>::Broadcast(CurrentHand);
  currentBonusHand = nullptr;
}

void GrevasseHand::ReceivePotentialEvaluation(HandResultType result) {
  if (currentBonusHand == nullptr) return;
  currentBonusHand->eval = result;
  if (GrevasseBonusFeature* feature = GrevasseBonusFeature::Instance()) feature->AddPotentialHand(*currentBonusHand);
}

void GrevasseHand::FlipCard(int slot, const Card& target, bool turning, bool hidden) {
  if (slot < 0 || slot > 4) return;
  std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
  // Read before the slot is given back, because the card that carries the flag is about to be
  // replaced.
  const bool held = card && card->IsHeld();
  auto* view = dynamic_cast<GrevasseHandInterface*>(GetInterface());
  bool newPicture = HandIndex != 0;
  // An empty unflippedCardSprite marks hand 0's first turn: the dealt picture is kept and a second
  // one made. Later turns only switch between the two.
  if (HandIndex == 0 && view != nullptr && !view->unflippedCardSprite) {
    view->unflippedCardSprite = view->GetCardSprite(slot);
    newPicture = true;
  }
  // Hand 0 keeps the dealt card's picture under the turned one; the copies let theirs go.
  if (card) ReturnSlot(slot, HandIndex != 0);
  card = MyPack->FindMatchingCard(target, false);
  if (held) card->Hold();
  if (view == nullptr) return;
  if (newPicture) {
    view->SetCardSprite(slot, *card);
    view->MatchCardPositionAndScale(slot);
    if (HandIndex == 0) view->flippedCardSprite = view->GetCardSprite(slot);
  }
  if (HandIndex == 0) {
    if (turning) {
      view->ShowFlipCard(slot);
    } else {
      view->ShowUnflipCard(slot);
    }
  }
  if (hidden) {
    view->HideCardSprite(slot);
  } else {
    view->ShowCardSprite(slot);
  }
}

}  // namespace Poker::Grevasse
