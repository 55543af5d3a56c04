#pragma once
// Card: one playing card as a 4-byte value. A pack, a hand and the views each hold copies; every search matches
// cards by value and suit, never by identity, so a copy stands for its card everywhere.
//
// Evaluation code, what the evaluators, strategy tables and variants work with:
//   rank part  two 0, three 1, ... ten 8, jack 9, queen 10, king 11, ace 12 (ace high, unlike Value); None 0
//   suit part  spades 0, clubs 13, hearts 26, diamonds 39
//   code       rank part + suit part, 0..51; the joker is 52 whatever its suit
// So 0..12 are the spades two to ace, 13..25 the clubs, 26..38 the hearts, 39..51 the diamonds; the wild lists
// use the same codes (deuces 0, 13, 26, 39; joker 52).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "foundation/MessageArgument.h"

namespace Poker {

class Card {
 public:
  // The rank, ace first.
  enum class Value : uint8_t {
    Ace = 0,
    Two = 1,
    Three = 2,
    Four = 3,
    Five = 4,
    Six = 5,
    Seven = 6,
    Eight = 7,
    Nine = 8,
    Ten = 9,
    Jack = 10,
    Queen = 11,
    King = 12,
    Joker = 13,
    None = 14,
  };
  enum class Suit : uint8_t { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

  // The first codes of the clubs, hearts and diamonds blocks.
  static constexpr int ClubBound = 13;
  static constexpr int HeartBound = 26;
  static constexpr int DiamondBound = 39;
  static constexpr int JokerCode = 52;
  // Rank part to value.
  static constexpr std::array<Value, 13> RankLookup = {
      Value::Two,  Value::Three, Value::Four, Value::Five,  Value::Six,  Value::Seven, Value::Eight,
      Value::Nine, Value::Ten,   Value::Jack, Value::Queen, Value::King, Value::Ace};

  // The ace of clubs, not held, free to go back into a pack.
  constexpr Card() = default;
  constexpr Card(Value V, Suit S) : MyValue(V), MySuit(S) {}
  // The inverse of ToEval. Any code outside 0..52 logs the warning "Invalid Card EvalValue = <code>" and leaves
  // the ace of clubs.
  constexpr explicit Card(int EvalValue);

  // The evaluation code; with valueOnly the rank part alone (the joker gives 52 either way).
  constexpr int ToEval(bool valueOnly = false) const;
  // Orders this card against a rank: the joker highest, then the ace, then king down to two. Positive when this
  // card ranks higher: 1 when this card is the joker (also against a joker), -1 when Val is the joker, otherwise
  // the difference of the ranks with the ace above the king (0 for equal ranks).
  constexpr int Compare(Value Val) const;
  // Ten, jack, queen, king or ace; never the joker or None.
  constexpr bool IsRoyal() const { return MyValue != Value::Joker && RankPart(MyValue) >= 8; }
  // Same value and suit, whatever the flags say.
  constexpr bool Matches(const Card& other) const { return MyValue == other.MyValue && MySuit == other.MySuit; }

  bool IsHeld() const { return bHeld; }
  void Hold() { bHeld = true; }
  void Unhold() { bHeld = false; }
  Value GetValue() const { return MyValue; }
  Suit GetSuit() const { return MySuit; }

  // "<value> of <suit>" with the enumerator names: "Ten of Hearts", "Joker of Spades".
  std::string ToString() const;
  static std::string ToString(Value value);
  static std::string ToString(Suit suit);

  Value MyValue = Value::Ace;
  Suit MySuit = Suit::Clubs;  // the joker carries Spades
  bool bHeld = false;         // held by the player for the draw
  bool Replace = true;        // may go back into a pack; false only on a stand-in made by Pack::FindMatchingCard

 private:
  static void WarnInvalidCode(int code);
  static constexpr int RankPart(Value value) {
    const int v = static_cast<int>(value);
    if (v == 0) return 12;       // the ace
    return v <= 12 ? v - 1 : 0;  // two..king; None (and anything else) counts as 0
  }
  static constexpr int SuitPart(Suit suit) {
    switch (suit) {
      case Suit::Clubs: return ClubBound;
      case Suit::Hearts: return HeartBound;
      case Suit::Diamonds: return DiamondBound;
      default: return 0;  // spades, and any other number
    }
  }
};

constexpr Card::Card(int EvalValue) {
  if (EvalValue == JokerCode) {
    MyValue = Value::Joker;
    MySuit = Suit::Spades;
  } else if (EvalValue >= 0 && EvalValue < JokerCode) {
    constexpr Suit kBlocks[] = {Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds};
    MySuit = kBlocks[EvalValue / 13];
    MyValue = RankLookup[static_cast<size_t>(EvalValue % 13)];
  } else {
    WarnInvalidCode(EvalValue);
  }
}

constexpr int Card::ToEval(bool valueOnly) const {
  if (MyValue == Value::Joker) return JokerCode;
  return valueOnly ? RankPart(MyValue) : RankPart(MyValue) + SuitPart(MySuit);
}

constexpr int Card::Compare(Value Val) const {
  if (MyValue == Value::Joker) return 1;
  if (Val == Value::Joker) return -1;
  const int mine = static_cast<int>(MyValue);
  const int other = static_cast<int>(Val);
  if (MyValue != Value::Ace && Val != Value::Ace) return mine - other;
  return other - mine;
}

}  // namespace Poker

namespace Poker {
// The five card slots of a hand, slot 0 on the left; a slot is empty until the first deal.
using HandSlots = std::array<std::optional<Card>, 5>;
}  // namespace Poker

namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::Card> {
  using type = Poker::Card;
};
template <>
struct MessageArgumentType<MessageArgument::CardArray> {
  using type = std::vector<Poker::Card>;
};
}  // namespace Common::Core
