#pragma once
// The names of the procedural card pictures. Every later game asks for cards by these names:
//
//   card_<rank><suit>        a full-size face: rank A 2 3 4 5 6 7 8 9 10 J Q K, suit C D H S
//                            ("card_AS" ace of spades, "card_10H" ten of hearts, "card_QD" queen of diamonds)
//   card_joker               the joker
//   <face>_wild              the wild variant of any face: gold frame and a WILD ribbon ("card_2C_wild",
//                            "card_joker_wild")
//   mini_<rank><suit>        a mini card (rank and suit only, for small hands and history strips), also
//   mini_joker, mini_..._wild  with the wild suffix
//   card_back, mini_back     the back (blue); card_back_red, card_back_green, card_back_black, card_back_blue
//   card_blank               an empty face (white card, no index)
//   card_glow                the soft yellow glow laid under a held card
//
// Native sizes: full cards 150x210, mini cards 50x70 (the 5:7 of a playing card). The renderer paints them at
// the size they are drawn, so scaling never blurs the index.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace Engine {

enum class CardSuit { Clubs, Diamonds, Hearts, Spades };

struct CardSpriteName {
  enum class Kind { Face, Joker, Back, Blank, Glow };

  Kind kind = Kind::Face;
  int rank = 1;              // 1 ace .. 10, 11 jack, 12 queen, 13 king (faces only)
  CardSuit suit = CardSuit::Spades;
  bool wild = false;
  bool mini = false;
  std::string backColor;     // backs: "blue", "red", "green" or "black"

  static constexpr Vector2 kCardSize{150, 210};
  static constexpr Vector2 kMiniSize{50, 70};

  // rank 1..13 (ace low) and suit; nothing outside that range.
  static std::optional<CardSpriteName> Face(int rank, CardSuit suit, bool wild = false, bool mini = false);
  static std::optional<CardSpriteName> Parse(std::string_view name);

  std::string Name() const;
  Vector2 NativeSize() const { return mini ? kMiniSize : kCardSize; }
  bool red() const { return suit == CardSuit::Hearts || suit == CardSuit::Diamonds; }
  // "A", "2" .. "10", "J", "Q", "K".
  static std::string_view RankText(int rank);
  static char SuitLetter(CardSuit suit);
};

}  // namespace Engine
