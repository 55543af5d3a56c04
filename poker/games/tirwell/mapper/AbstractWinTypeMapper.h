#pragma once
// AbstractWinTypeMapper: the base of the joker mappers. A mapper turns the face-down jokers of a five-card hand into
// real cards so that the hand makes a category the evaluator has already chosen; it never searches for the best
// hand. The plain base changes nothing (the mapper of Nothing).
//
// Contract of Map (hand, category):
// - The jokers are the last positions: b base cards at 0 .. b - 1, then 5 - b jokers. Only joker positions are
//   written; a natural Two is never replaced (in the deuces family it counts as a wild where a rule says so).
// - Free suits are looked up in the order Clubs, Spades, Hearts, Diamonds.
// - Where a subclass's rules cannot serve the hand (a royal whose base cards hold no royal card, a kind for which
//   no value qualifies, a straight whose only base card is an Ace), every joker still gets a valid card that
//   repeats none of the hand (Settle), and the mapper says so in the log and in UsedFallback().
//
// One instance of each mapper is made per hand and reused every round; Map starts from SetInitialVars each time.
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Tirwell::Mapper {

using MapperHand = std::array<Card, 5>;

class AbstractWinTypeMapper {
 public:
  // Whether natural Twos are wild (the deuces family); empty: the game's betting system decides
  // (bUseWildcards of the active paytable's game type).
  using DeucesRule = std::function<bool()>;

  explicit AbstractWinTypeMapper(DeucesRule deuces = {});
  virtual ~AbstractWinTypeMapper() = default;

  // ---- virtual operations, in slot order
  virtual void Map(MapperHand& hand, HandResultType evalName);
  virtual void SetInitialVars(const MapperHand& hand);

  // ---- shared operations
  static int NumberOfMagicsInHand(const MapperHand& hand);
  int GetNumberOfWilds(const MapperHand& hand) const;
  bool IsWild(const Card& card) const;
  bool IsWild(int code) const;
  bool IsDeucesFamily() const;
  static int GetRank(int code) { return code % 13; }
  static int GetSuitIndex(int code) { return code / 13; }
  static std::array<int, 5> ConvertToEvalHand(const MapperHand& cards);
  static MapperHand ConvertToHand(const std::array<int, 5>& codes);
  // By value with the Two lowest, then Three .. King, Ace, and the jokers highest.
  static MapperHand SortByRank(const MapperHand& cards);
  // By rank (code mod 13), codes above 51 (jokers) last.
  static std::array<int, 5> SortByRank(const std::array<int, 5>& codes);
  // The index of the highest rank among the non-joker codes (the first on ties); 0 for fewer than two entries.
  static int GetHighRankIndex(const std::array<int, 5>& codes);
  static void PrintHand(const std::array<int, 5>& codes, std::string_view message);

  // The last Map had to leave its rules for at least one joker.
  bool UsedFallback() const { return usedFallback_; }

 protected:
  // The free suit in lookup order (Clubs, Spades, Hearts, Diamonds), or nullptr when all four are taken.
  const Card::Suit* FreeSuit() const;
  void MarkSuit(Card::Suit suit);
  static int CountOf(const MapperHand& hand, Card::Value value);

  // Ends every Map: a joker position still holding a joker, or a card that an earlier card of the hand already
  // is, becomes the first card that the hand does not hold (Twos last in the deuces family, where they are wild);
  // `who` names the mapper in the log line.
  void Settle(MapperHand& hand, std::string_view who);

  int numberOfMagics = 0;
  int numberOfBaseCards = 5;
  int totalWilds = 0;
  std::array<std::pair<Card::Suit, bool>, 4> usedSuits;
  std::array<int, 13> rankArray{};
  Card::Value kindRank = Card::Value::None;

 private:
  DeucesRule deuces_;
  bool usedFallback_ = false;
};

}  // namespace Poker::Tirwell::Mapper
