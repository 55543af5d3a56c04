/*
 * Supplies the steps and state the concrete mappers build on: counting jokers and wild Twos,
 * sorting, tracking taken suits, and a last pass that puts a real card where a joker is left. A
 * subclass's Map starts with SetInitialVars, whose numberOfBaseCards tells where the jokers begin,
 * writes its cards, and ends with Settle, which needs that count. Suits pass through usedSuits:
 * MarkSuit takes one, FreeSuit names the next untaken.
 */
#include "poker/games/tirwell/mapper/AbstractWinTypeMapper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Tirwell::Mapper {

namespace {

// Differs from the suit blocks of the card codes, which start with Spades, so an index into this
// array is not a GetSuitIndex result.
constexpr std::array<Card::Suit, 4> kSuitOrder = {Card::Suit::Clubs, Card::Suit::Spades, Card::Suit::Hearts,
                                                  Card::Suit::Diamonds};

bool IsJoker(const Card& card) { return card.GetValue() == Card::Value::Joker; }

// Two lowest, Ace above the King, the joker above everything.
int SortKey(const Card& card) {
  if (IsJoker(card)) return 100;
  return card.ToEval(true);
}

}  // namespace

AbstractWinTypeMapper::AbstractWinTypeMapper(DeucesRule deuces) : deuces_(std::move(deuces)) {
  for (size_t i = 0; i < kSuitOrder.size(); ++i) usedSuits[i] = {kSuitOrder[i], false};
}

// ---- virtual operations

void AbstractWinTypeMapper::Map(MapperHand& hand, HandResultType evalName) { (void)hand, (void)evalName; }

void AbstractWinTypeMapper::SetInitialVars(const MapperHand& hand) {
  numberOfMagics = NumberOfMagicsInHand(hand);
  numberOfBaseCards = 5 - numberOfMagics;
  for (auto& entry : usedSuits) entry.second = false;
  rankArray.fill(0);
  kindRank = Card::Value::None;
  // Needs numberOfMagics set above. A natural Two and two jokers give 3 in the deuces family, 2
  // elsewhere.
  totalWilds = GetNumberOfWilds(hand) + numberOfMagics;
  usedFallback_ = false;
}

// ---- shared operations

int AbstractWinTypeMapper::NumberOfMagicsInHand(const MapperHand& hand) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), IsJoker));
}

int AbstractWinTypeMapper::GetNumberOfWilds(const MapperHand& hand) const {
  if (!IsDeucesFamily()) return 0;
  return CountOf(hand, Card::Value::Two);
}

bool AbstractWinTypeMapper::IsWild(const Card& card) const {
  return IsDeucesFamily() && card.GetValue() == Card::Value::Two;
}

bool AbstractWinTypeMapper::IsWild(int code) const {
  // Each suit block of 13 codes starts with its Two, so 0, 13, 26 and 39 qualify. The upper bound
  // keeps out joker codes, whose remainder could also be 0.
  return IsDeucesFamily() && code >= 0 && code < Card::JokerCode && code % 13 == 0;
}

bool AbstractWinTypeMapper::IsDeucesFamily() const {
  // A rule given to the constructor wins over the betting system. The answer is asked for at each
  // call and not cached; with neither source, Twos are ordinary cards.
  if (deuces_) return deuces_();
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->doesUseWildcards();
}

std::array<int, 5> AbstractWinTypeMapper::ConvertToEvalHand(const MapperHand& cards) {
  std::array<int, 5> codes{};
  for (size_t i = 0; i < cards.size(); ++i) codes[i] = cards[i].ToEval();
  return codes;
}

MapperHand AbstractWinTypeMapper::ConvertToHand(const std::array<int, 5>& codes) {
  MapperHand cards;
  for (size_t i = 0; i < codes.size(); ++i) cards[i] = Card(codes[i]);
  return cards;
}

MapperHand AbstractWinTypeMapper::SortByRank(const MapperHand& cards) {
  MapperHand sorted = cards;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Card& a, const Card& b) { return SortKey(a) < SortKey(b); });
  return sorted;
}

std::array<int, 5> AbstractWinTypeMapper::SortByRank(const std::array<int, 5>& codes) {
  std::array<int, 5> sorted = codes;
  // A joker needs its own key: code 52, for one, has remainder 0 and would sort among the Twos.
  // 100 exceeds the highest rank, 12.
  auto key = [](int code) { return code > 51 ? 100 : code % 13; };
  std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return key(a) < key(b); });
  return sorted;
}

int AbstractWinTypeMapper::GetHighRankIndex(const std::array<int, 5>& codes) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(codes.size()); ++i) {
    if (codes[static_cast<size_t>(i)] > 51) continue;
    if (codes[static_cast<size_t>(best)] > 51 || codes[static_cast<size_t>(i)] % 13 > codes[static_cast<size_t>(best)] % 13) best = i;
  }
  return best;
}

void AbstractWinTypeMapper::PrintHand(const std::array<int, 5>& codes, std::string_view message) {
  Engine::Log::Warning(message);
  for (int code : codes) Engine::Log::Warning(Card(code).ToString());
}

// ---- helpers

const Card::Suit* AbstractWinTypeMapper::FreeSuit() const {
  // Only looks: until the caller marks the suit, the next call returns the same one.
  for (const auto& entry : usedSuits) {
    if (!entry.second) return &entry.first;
  }
  return nullptr;
}

void AbstractWinTypeMapper::MarkSuit(Card::Suit suit) {
  for (auto& entry : usedSuits) {
    if (entry.first == suit) entry.second = true;
  }
}

int AbstractWinTypeMapper::CountOf(const MapperHand& hand, Card::Value value) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), [value](const Card& c) { return c.GetValue() == value; }));
}

// Works upward from the first joker position, so of two equal cards the later one changes, and
// each replacement counts as held for the next position. With codes 1, 2 and 20 before two
// unfilled jokers, the deuces family skips 0 as wild and gives 3, then 4; elsewhere the result is
// 0, then 3.
void AbstractWinTypeMapper::Settle(MapperHand& hand, std::string_view who) {
  auto held = [&hand](int code, size_t before) {
    for (size_t i = 0; i < before; ++i) {
      if (hand[i].ToEval() == code) return true;
    }
    return false;
  };
  for (size_t position = static_cast<size_t>(numberOfBaseCards); position < hand.size(); ++position) {
    const int code = hand[position].ToEval();
    const bool repeats = !IsJoker(hand[position]) && held(code, position);
    if (!IsJoker(hand[position]) && !repeats) continue;
    // The first card the hand does not hold: naturals before the wild Twos of the deuces family.
    int chosen = -1;
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
      for (int candidate = 0; candidate < Card::JokerCode; ++candidate) {
        // Pass 0 skips the wild Twos, pass 1 everything else. The other four cards block at most
        // four candidates, so chosen does not stay -1.
        if ((pass == 0) == IsWild(candidate)) continue;
        bool taken = false;
        for (size_t i = 0; i < hand.size(); ++i) {
          if (i != position && hand[i].ToEval() == candidate) taken = true;
        }
        if (!taken) {
          chosen = candidate;
          break;
        }
      }
    }
    Engine::Log::Warning(who, ": no card of its rules for position ", position, "; it becomes ", Card(chosen).ToString());
    hand[position] = Card(chosen);
    usedFallback_ = true;
  }
}

}  // namespace Poker::Tirwell::Mapper
