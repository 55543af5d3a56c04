/*
 * Translates between card picture names and their parsed fields. Parse eats the name from both
 * ends: the size prefix, then the fixed names, then the wild suffix and the suit letter, until
 * only the rank is left. Name puts the same pieces together again from the front. Text that fits
 * no pattern yields an empty optional.
 */
#include "engine/ui/CardSpriteName.h"

#include <array>

namespace Engine {

namespace {
constexpr std::array<std::string_view, 13> kRanks = {"A", "2", "3", "4", "5", "6", "7",
                                                     "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 4> kBackColors = {"blue", "red", "green", "black"};

// The view is shortened only on a match, so a caller can try another prefix on the untouched text
// after a failure.
bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}
bool ConsumeSuffix(std::string_view& s, std::string_view suffix) {
  if (!s.ends_with(suffix)) return false;
  s.remove_suffix(suffix.size());
  return true;
}
}  // namespace

// The views point at string literals, so they stay valid for the whole run; a rank outside 1 to 13
// gives an empty one.
std::string_view CardSpriteName::RankText(int rank) {
  return rank >= 1 && rank <= 13 ? kRanks[static_cast<size_t>(rank - 1)] : std::string_view{};
}

char CardSpriteName::SuitLetter(CardSuit suit) {
  switch (suit) {
    case CardSuit::Clubs: return 'C';
    case CardSuit::Diamonds: return 'D';
    case CardSuit::Hearts: return 'H';
    case CardSuit::Spades: return 'S';
  }
  return 'S';
}

std::optional<CardSpriteName> CardSpriteName::Face(int rank, CardSuit suit, bool wild, bool mini) {
  if (rank < 1 || rank > 13) return std::nullopt;
  CardSpriteName n;
  n.rank = rank;
  n.suit = suit;
  n.wild = wild;
  n.mini = mini;
  return n;
}

std::optional<CardSpriteName> CardSpriteName::Parse(std::string_view name) {
  CardSpriteName n;
  if (ConsumePrefix(name, "mini_")) n.mini = true;
  else if (!ConsumePrefix(name, "card_")) return std::nullopt;

  // Backs are settled before the wild suffix is stripped, so "card_back_wild" fails as an unknown
  // colour.
  if (name == "back" || name.starts_with("back_")) {
    n.kind = Kind::Back;
    n.backColor = "blue";
    if (ConsumePrefix(name, "back_")) {
      bool known = false;
      for (auto color : kBackColors) known = known || color == name;
      if (!known) return std::nullopt;
      n.backColor = std::string(name);
    }
    return n;
  }
  if (!n.mini && (name == "blank" || name == "glow")) {
    n.kind = name == "blank" ? Kind::Blank : Kind::Glow;
    return n;
  }
  // The suffix must go before the suit is read, since the suit has to be the last character:
  // "2C_wild" becomes "2C".
  n.wild = ConsumeSuffix(name, "_wild");
  if (name == "joker") {
    n.kind = Kind::Joker;
    return n;
  }
  // A face needs at least one rank character and a suit; this also keeps back() off an empty view,
  // as "card_" would leave.
  if (name.size() < 2) return std::nullopt;
  const char suit = name.back();
  name.remove_suffix(1);
  switch (suit) {
    case 'C': n.suit = CardSuit::Clubs; break;
    case 'D': n.suit = CardSuit::Diamonds; break;
    case 'H': n.suit = CardSuit::Hearts; break;
    case 'S': n.suit = CardSuit::Spades; break;
    default: return std::nullopt;
  }
  // The index is one below the rank: "10H" has lost its H, "10" matches at index 9, and the rank
  // is 10.
  for (size_t i = 0; i < kRanks.size(); ++i) {
    if (kRanks[i] == name) {
      n.rank = static_cast<int>(i) + 1;
      return n;
    }
  }
  return std::nullopt;
}

std::string CardSpriteName::Name() const {
  std::string out = mini ? "mini_" : "card_";
  switch (kind) {
    // Blue has two accepted spellings but one written form: "card_back_blue" parses and comes back
    // as "card_back".
    case Kind::Back: return out + (backColor.empty() || backColor == "blue" ? "back" : "back_" + backColor);
    case Kind::Blank: return out + "blank";
    case Kind::Glow: return out + "glow";
    case Kind::Joker: out += "joker"; break;
    case Kind::Face:
      out += RankText(rank);
      out += SuitLetter(suit);
      break;
  }
  if (wild) out += "_wild";
  return out;
}

}  // namespace Engine
