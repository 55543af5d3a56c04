/*
 * Decides whether a press on Draw goes through while a bonus is running. DoesStickyHandDraw is the
 * entry: it compares the main hand's holds with the remembered ones, tests them with Qualifies,
 * and either warns and refuses or clears up and lets the draw happen. heldCardValues and
 * currentAmountOfWarnings carry the state from one press to the next. The bonus manager supplies
 * the round and game type, and the animation controller shows the warning; the code copes with
 * either being absent.
 */
#include "poker/games/ruddeval/RuddevalStickyHand.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/ruddeval/RuddevalAnimationController.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"

namespace Poker::Ruddeval {

namespace {
using V = Card::Value;

struct Counts {
  std::array<int, 13> dealt{}, held{};
};

// Tallies the cards by rank, once for all dealt cards and once for the held ones, so a held count
// never exceeds the dealt count of the same rank.
Counts CountOf(const RuddevalStickyHand::Cards& cards) {
  Counts c;
  for (const std::optional<Card>& card : cards) {
    // Empty slots are skipped, and so are values from Joker upward, which have no place in the 13
    // rank counters.
    if (!card || card->GetValue() >= V::Joker) continue;
    const size_t rank = static_cast<size_t>(card->GetValue());
    ++c.dealt[rank];
    if (card->IsHeld()) ++c.held[rank];
  }
  return c;
}

// The match is exact: four of a rank does not count as three.
bool Any(const std::array<int, 13>& counts, int exactly) {
  for (int n : counts) {
    if (n == exactly) return true;
  }
  return false;
}
}  // namespace

RuddevalStickyHand* RuddevalStickyHand::Instance() { return Engine::InstanceSlot<RuddevalStickyHand>::Get(); }

bool RuddevalStickyHand::Qualifies(const Cards& cards, bool deuces) {
  const Counts c = CountOf(cards);
  int held = 0;
  for (const std::optional<Card>& card : cards) held += card && card->IsHeld() ? 1 : 0;
  if (held == 5) return false;
  if (!deuces) {
    // Five cards can hold only one rank three times, so both tests must mean the same rank. With K
    // K K 4 9 dealt and two kings held this fails, and so does the pair rule below, because no
    // rank was dealt exactly twice.
    if (Any(c.dealt, 3) && Any(c.held, 3)) return true;
    const auto heldHigh = [&c](V rank) { return c.held[static_cast<size_t>(rank)] == 2; };
    return Any(c.dealt, 2) && (heldHigh(V::Ace) || heldHigh(V::Jack) || heldHigh(V::Queen) || heldHigh(V::King));
  }
  const int dealtDeuces = c.dealt[static_cast<size_t>(V::Two)], heldDeuces = c.held[static_cast<size_t>(V::Two)];
  Engine::Log::Info("Dealt Deuces: " + std::to_string(dealtDeuces) + "Held Deuces: " + std::to_string(heldDeuces));
  // Any dealt deuce settles the answer here: with two dealt and one held the hand fails, whatever
  // else is held.
  if (dealtDeuces > 0) return heldDeuces == dealtDeuces;
  if (Any(c.dealt, 4) && Any(c.held, 4)) return true;
  return Any(c.dealt, 3) && Any(c.held, 3);
}

// Without a main hand all five slots stay empty, and such a set does not qualify under either
// rule.
RuddevalStickyHand::Cards RuddevalStickyHand::MainCards() const {
  Cards cards;
  if (const Hand* hand = mainHand.Get()) {
    for (int slot = 0; slot < 5; ++slot) cards[static_cast<size_t>(slot)] = hand->GetCard(slot);
  }
  return cards;
}

bool RuddevalStickyHand::IsBonusActive() const {
  const RuddevalBonusManager* bonus = RuddevalBonusManager::Instance();
  return bonus != nullptr && bonus->currentWinType != RuddevalBonusManager::BonusType::None;
}

// Stores the result in IsStickyHandsActive as well as returning it, so the flag shows the holds as
// of the last call.
bool RuddevalStickyHand::IsStickyHandValid(GameType type) {
  IsStickyHandsActive = Qualifies(MainCards(), RuddevalBonusManager::IsDeucesGame(type));
  return IsStickyHandsActive;
}

bool RuddevalStickyHand::IsStickyHandActive() {
  const RuddevalBonusManager* bonus = RuddevalBonusManager::Instance();
  return IsStickyHandValid(bonus != nullptr ? bonus->activeGameType : GameType::Jacks);
}

// With unchanged, unqualified holds the count goes 0 to 1 on the first press and 1 to 2 on the
// second, both refused; the third finds 2 and draws.
bool RuddevalStickyHand::DoesStickyHandDraw() {
  if (!IsBonusActive()) return true;
  if (DidHoldPatternChange()) {
    // The new holds must be remembered along with the restart. Otherwise the next press would see
    // the same change again, reset the count, and never reach the third press.
    currentAmountOfWarnings = 0;
    SetHeldCards();
  }
  if (!IsStickyHandActive() && currentAmountOfWarnings < 2) {
    ShowWarning();
    return false;
  }
  // A draw clears both the count and the remembered holds, so the next guarded press starts from
  // nothing held and no warnings.
  HideWarning();
  ResetHeldCards();
  return true;
}

// Compares only which slots are held, not the card values; an empty slot counts as not held.
bool RuddevalStickyHand::DidHoldPatternChange() const {
  const Cards cards = MainCards();
  for (size_t slot = 0; slot < 5; ++slot) {
    const bool held = cards[slot] && cards[slot]->IsHeld();
    if ((heldCardValues[slot] != V::None) != held) return true;
  }
  return false;
}

void RuddevalStickyHand::SetHeldCards() {
  const Cards cards = MainCards();
  for (size_t slot = 0; slot < 5; ++slot) {
    heldCardValues[slot] = cards[slot] && cards[slot]->IsHeld() ? cards[slot]->GetValue() : V::None;
  }
}

void RuddevalStickyHand::ResetHeldCards() { heldCardValues.fill(V::None); }

// The count rises even when the manager, the animation controller or the banner is absent, so the
// limit on refusals still works.
void RuddevalStickyHand::ShowWarning() {
  if (RuddevalBonusManager* bonus = RuddevalBonusManager::Instance()) bonus->infoBoxState = 2;
  if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) {
    look->SetBonusInfoBoxState(2, -1);
    look->PlayWarningLightningAnimation();
  }
  if (Engine::GameObject* banner = warningBanner.Get()) banner->SetActive(true);
  ++currentAmountOfWarnings;
}

void RuddevalStickyHand::HideWarning() {
  if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) look->StopWarningAnimation();
  if (Engine::GameObject* banner = warningBanner.Get()) banner->SetActive(false);
  currentAmountOfWarnings = 0;
}

void RuddevalStickyHand::Awake() { Engine::InstanceSlot<RuddevalStickyHand>::Set(this); }
void RuddevalStickyHand::OnDestroy() { Engine::InstanceSlot<RuddevalStickyHand>::Release(this); }

}  // namespace Poker::Ruddeval
