/*
 * Turns the grade list of a dealt hand, one grade per hold pattern, into flags that say which
 * cards to keep. The grades are looked up first, then the indices with the wanted grade are picked
 * out, and each index is unpacked into five flags. A hand of the wrong length yields an empty
 * list, which the later steps read as no hold.
 */
#include "poker/trainer/engine/PokerStoplight.h"

#include "engine/core/Log.h"
#include "poker/trainer/engine/StoplightBinding.h"

namespace Common::Stoplight {

namespace {

// The grades of a five-card hand, or nothing (logged) for a hand of another length.
std::span<const int> Grades(std::span<const int> cards, Poker::GameFamily family) {
  if (cards.size() != 5) {
    Engine::Log::Error("PokerStoplight: a hand of five cards is needed, not ", cards.size());
    return {};
  }
  return StoplightBinding::CheckHand(family, cards[0], cards[1], cards[2], cards[3], cards[4]);
}

}  // namespace

void PokerStoplight::GetHoldPatterns(std::span<const int> cards, Poker::GameFamily paytableFamily,
                                     std::vector<HoldFlags>& greenHolds, std::vector<HoldFlags>& yellowHolds) {
  std::vector<int> green, yellow;
  OrganiseHolds(Grades(cards, paytableFamily), green, yellow);
  for (int index : green) greenHolds.push_back(CalculateHold(index));
  for (int index : yellow) yellowHolds.push_back(CalculateHold(index));
}

void PokerStoplight::OrganiseHolds(std::span<const int> bestHolds, std::vector<int>& greenIndices,
                                   std::vector<int>& yellowIndices) {
  // Only indices 0 to 31 fit in five flags, so a longer list is cut off there.
  for (size_t i = 0; i < bestHolds.size() && i < 32; ++i) {
    if (bestHolds[i] == 1) greenIndices.push_back(static_cast<int>(i));
    if (bestHolds[i] == 2) yellowIndices.push_back(static_cast<int>(i));
  }
}

// Takes the bits off from the top, so index must be 0 to 31. For 22, 16 sets flag 0 and leaves 6,
// 4 sets flag 2 and leaves 2, which sets flag 3: the first, third and fourth cards are held.
HoldFlags PokerStoplight::CalculateHold(int index) {
  HoldFlags flags{};
  if (index > 15) flags[0] = true, index -= 16;
  if (index > 7) flags[1] = true, index -= 8;
  if (index > 3) flags[2] = true, index -= 4;
  if (index > 1) flags[3] = true, index -= 2;
  if (index > 0) flags[4] = true;
  return flags;
}

// A result of 0 is ambiguous: pattern 0 (hold nothing) may be graded best, or no pattern may be.
int PokerStoplight::GetBestHold(std::span<const int> bestHolds) {
  for (size_t i = 0; i < bestHolds.size(); ++i)
    if (bestHolds[i] == 1) return static_cast<int>(i);
  return 0;
}

HoldFlags PokerStoplight::GetBestHoldPattern(std::span<const int> cards, Poker::GameFamily paytableFamily) {
  const std::span<const int> grades = Grades(cards, paytableFamily);
  // Five zeros (no table) or nothing grade no pattern best, which would read as pattern 0; no flag either way.
  return CalculateHold(GetBestHold(grades));
}

// The order must stay as dealt, because a card's position decides its bit in the pattern index.
std::vector<int> PokerStoplight::GetCardInts(std::span<const Poker::Card> cards) {
  std::vector<int> codes;
  codes.reserve(cards.size());
  for (const Poker::Card& card : cards) codes.push_back(card.ToEval());
  return codes;
}

}  // namespace Common::Stoplight
