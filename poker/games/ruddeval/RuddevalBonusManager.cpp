/*
 * Grades the first hand and turns the grade into a number of bonus hands. A paytable change fills
 * the table of hands per grade; CheckBonusWon stores the grade in currentWinType, and
 * OnBonusAwarded looks that grade up and has the hand manager build the hands. The order matters,
 * since OnBonusAwarded does not look at the cards itself. ResetBonus removes the hands and clears
 * the grade.
 */
#include "poker/games/ruddeval/RuddevalBonusManager.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ruddeval/RuddevalAnimationController.h"
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"
#include "poker/games/ruddeval/RuddevalScreenScroll.h"

namespace Poker::Ruddeval {

namespace {
using V = Card::Value;
using BonusType = RuddevalBonusManager::BonusType;

struct Row {
  GameType type;
  int cells[3][2];  // 3, 5 and 10 base hands: Major, Minor
};
// Reading example: Jacks with 5 base hands uses the middle pair, 11 hands for Major and 6 for
// Minor.
constexpr Row kRows[] = {
    {GameType::Jacks, {{9, 4}, {11, 6}, {16, 10}}},
    {GameType::BonusDeluxe, {{5, 3}, {8, 4}, {12, 6}}},
    {GameType::Bonus, {{7, 4}, {9, 6}, {15, 9}}},
    {GameType::DoubleBonus, {{6, 3}, {9, 4}, {13, 6}}},
    {GameType::DoubleDoubleBonus, {{5, 3}, {8, 4}, {10, 6}}},
    {GameType::TripleDoubleBonus, {{4, 3}, {6, 4}, {9, 6}}},
    {GameType::Deuces, {{8, 3}, {8, 5}, {12, 7}}},
    {GameType::DeucesWildBonus, {{6, 3}, {8, 4}, {12, 6}}},
};

// Any other hand count gives -1, which callers must test before using it as an index.
int Column(int hands) { return hands == 3 ? 0 : hands == 5 ? 1 : hands == 10 ? 2 : -1; }

// Counts how many cards each rank has. Empty slots and jokers are skipped, and the thirteen places
// rely on every value below Joker lying between 0 and 12.
std::array<int, 13> Counts(const RuddevalBonusManager::Cards& cards) {
  std::array<int, 13> counts{};
  for (const std::optional<Card>& card : cards) {
    if (card && card->GetValue() < V::Joker) ++counts[static_cast<size_t>(card->GetValue())];
  }
  return counts;
}

// The match is exact, so four of a rank does not also pass as three or two.
bool Has(const std::array<int, 13>& counts, int exactly) {
  for (int c : counts) {
    if (c == exactly) return true;
  }
  return false;
}

int Most(const std::array<int, 13>& counts) {
  int most = 0;
  for (int c : counts) most = std::max(most, c);
  return most;
}
}  // namespace

RuddevalBonusManager* RuddevalBonusManager::Instance() { return Engine::InstanceSlot<RuddevalBonusManager>::Get(); }

std::map<BonusType, int> RuddevalBonusManager::BonusHandsFor(GameType type, int hands, GameFamily family) {
  std::map<BonusType, int> map;
  const int column = Column(hands);
  for (const Row& row : kRows) {
    if (row.type != type || column < 0) continue;
    int major = row.cells[column][0];
    // One family departs from the table: at 3 base hands its Major is worth 5 instead of 4, while
    // Minor stays at 3.
    if (type == GameType::TripleDoubleBonus && column == 0 && family == GameFamily::F7SF0) major = 5;
    map[BonusType::Minor] = row.cells[column][1];
    map[BonusType::Major] = major;
  }
  map[BonusType::None] = 0;
  return map;
}

RuddevalBonusManager::Trigger RuddevalBonusManager::CheckCards(const Cards& cards, bool deuces) {
  std::array<int, 13> counts = Counts(cards);
  Trigger t;
  auto set = [&t](BonusType type, int text) {
    t.type = type;
    t.infoBoxState = 1;
    t.infoText = text;
  };
  if (!deuces) {
    // Three of a kind is tested before the pairs, so kings full of threes or threes full of kings
    // is Major. Four of a kind matches neither test, because the counts are compared exactly. A
    // pair of tens earns nothing, and jacks beside another pair still earn Minor.
    if (Has(counts, 3)) {
      set(BonusType::Major, 2);
    } else if (counts[size_t(V::Ace)] == 2 || counts[size_t(V::Jack)] == 2 || counts[size_t(V::Queen)] == 2 ||
               counts[size_t(V::King)] == 2) {
      set(BonusType::Minor, 1);
    }
    return t;
  }
  const int d = counts[size_t(V::Two)];
  // The deuces are taken out so that the tests below see only the other ranks; otherwise two
  // deuces would count as a pair of their own.
  counts[size_t(V::Two)] = 0;
  switch (d) {
    // Three deuces with any other rank already make four, so the remaining cards need no look.
    case 3: set(BonusType::Major, 5); break;
    // Two deuces with 9, 9, K reach four and are Major; with 9, 5, K they reach three and are
    // Minor.
    case 2: set(Most(counts) >= 2 ? BonusType::Major : BonusType::Minor, 4); break;
    case 1:
      // The one-deuce look stands even when the rest earns nothing; the roll-up's end resets it.
      t.infoBoxState = 1;
      t.infoText = 3;
      // The deuce adds one: three alike make four for Major, a pair makes three for Minor.
      if (Most(counts) >= 3) {
        t.type = BonusType::Major;
      } else if (Has(counts, 2)) {
        t.type = BonusType::Minor;
      }
      break;
    case 0:
      if (Has(counts, 4)) {
        set(BonusType::Major, 2);
      } else if (Has(counts, 3)) {
        set(BonusType::Minor, 1);
      }
      break;
    // Four deuces leave the trigger at its defaults, so there is no grade and the info box is not
    // touched.
    default: break;
  }
  return t;
}

// A null paytable keeps the previous game type and family, but the hand count is still refreshed.
// All three have to be set before the table is rebuilt, because the rebuild reads them.
void RuddevalBonusManager::OnPaytableSet(Paytable* paytable) {
  if (paytable != nullptr) {
    activeGameType = paytable->GetGameType(Paytable::PaytableType::Standard);
    activeFamily = paytable->family;
  }
  if (DealingSystem* dealer = DealingSystem::GetInstance()) handCount = dealer->HandCount();
  SetBonusHandsPerWinTypeDictionary();
  if (RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance()) scroll->SetScrollButtonState(false);
}

void RuddevalBonusManager::SetBonusHandsPerWinTypeDictionary() {
  bonusHandsPerWinTypeDictionary = BonusHandsFor(activeGameType, handCount, activeFamily);
}

int RuddevalBonusManager::HandsFor(BonusType type) const {
  auto it = bonusHandsPerWinTypeDictionary.find(type);
  return it == bonusHandsPerWinTypeDictionary.end() ? 0 : it->second;
}

bool RuddevalBonusManager::CheckBonusWon() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand0 == nullptr) return false;
  Cards cards;
  for (int slot = 0; slot < 5; ++slot) cards[size_t(slot)] = hand0->GetCard(slot);
  const Trigger t = CheckCards(cards, IsDeucesGame(activeGameType));
  // The grade is stored even when it is None, so a win from an earlier check cannot carry over.
  currentWinType = t.type;
  // The look is separate from the win: a lone deuce with no pair changes the info box although
  // this method returns false.
  if (t.infoBoxState >= 0) {
    infoBoxState = t.infoBoxState;
    infoText = t.infoText;
    if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) look->SetBonusInfoBoxState(infoBoxState, infoText);
  }
  return t.type != BonusType::None;
}

void RuddevalBonusManager::OnBonusAwarded(HandResultType winType) {
  // The result type only tells nothing from something; the size of the award comes from the stored
  // grade. With Jacks, 5 base hands and Major, that is 11 hands.
  if (winType == HandResultType::Nothing) {
    bonusHandsAwarded = 0;
    return;
  }
  bonusHandsAwarded = HandsFor(currentWinType);
  if (RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance()) scroll->SetScrollButtonState(true);
  if (bonusHandsAwarded > 0) {
    if (RuddevalBonusHandManager* manager = RuddevalBonusHandManager::Instance()) {
      // SetUpBonusHands does not record the count itself, so it is stored here.
      manager->handsAwarded = bonusHandsAwarded;
      manager->SetUpBonusHands(bonusHandsAwarded);
    }
  }
}

void RuddevalBonusManager::ResetBonus() {
  if (RuddevalBonusHandManager* manager = RuddevalBonusHandManager::Instance()) manager->ResetBonusHands();
  // With the grade cleared, the award lookup gives 0 until CheckBonusWon finds a new win. The
  // count in bonusHandsAwarded stays until the next OnBonusAwarded.
  currentWinType = BonusType::None;
}

void RuddevalBonusManager::Awake() { Engine::InstanceSlot<RuddevalBonusManager>::Set(this); }
void RuddevalBonusManager::OnDestroy() { Engine::InstanceSlot<RuddevalBonusManager>::Release(this); }

void RuddevalBonusManager::OnEnable() {
  paytableHandle_ = GameStateManagerBehaviour::OnPaytableChange.Add([this](Paytable* p) { OnPaytableSet(p); });
  // The event reports later changes only, so a paytable that is already active is applied here at
  // once.
  if (Paytable* current = GameStateManagerBehaviour::GetActivePaytable()) OnPaytableSet(current);
}

// The listener holds a pointer to this object, so it is removed by its handle on disabling and
// cannot be called afterwards.
void RuddevalBonusManager::OnDisable() { GameStateManagerBehaviour::OnPaytableChange.Remove(paytableHandle_); }

}  // namespace Poker::Ruddeval
