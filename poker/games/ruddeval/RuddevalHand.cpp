/*
 * Adds to the shared hand its typed view, the press that toggles a hold, and small queries on
 * cards and bonus hands.
 */
#include "poker/games/ruddeval/RuddevalHand.h"

#include "engine/core/GameObject.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"
#include "poker/games/ruddeval/RuddevalHandInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalStickyHand.h"

namespace Poker::Ruddeval {

RuddevalHandInterfaceBehaviour* RuddevalHand::Interface() {
  return dynamic_cast<RuddevalHandInterfaceBehaviour*>(GetInterface());
}

// The slot must be a valid index into Cards, as it is used before any test; a slot without a card
// ignores the press.
void RuddevalHand::Click(int slot) {
  std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
  if (!card) return;
  HandInterfaceBehaviour* view = GetInterface();
  if (view != nullptr) view->HideHandIndicator();
  if (RuddevalStickyHand* sticky = RuddevalStickyHand::Instance()) sticky->HideWarning();
  // The view toggles its own mark and returns the new state, which the card then follows so the
  // two agree. Without a view, the card's own flag is flipped.
  const bool held = view != nullptr ? view->ToggleHold(slot, *card) : !card->IsHeld();
  if (held) {
    card->Hold();
  } else {
    card->Unhold();
  }
  if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) screen->CardClicked();
}

// Counts held and unheld cards alike.
int RuddevalHand::CountCards(Card::Value rank) const {
  int count = 0;
  for (const std::optional<Card>& card : Cards) {
    if (card && card->GetValue() == rank) ++count;
  }
  return count;
}

bool RuddevalHand::CheckBonusAvailable() const {
  const RuddevalBonusHandManager* manager = RuddevalBonusHandManager::Instance();
  return manager != nullptr && !manager->bonusHands.empty();
}

void RuddevalBonusHand::SetHandScale(float scale) {
  // Without a container the scale falls on the hand's own object.
  Engine::GameObject* target = cardContainer ? cardContainer.Get() : gameObject();
  target->transform.localScale = {scale, scale, scale};
}

}  // namespace Poker::Ruddeval
