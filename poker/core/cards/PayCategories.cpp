/*
 * Answers three questions about a hand category from one constant table: which evaluator code it
 * has, whether a draw can still improve it and what text it shows. The category's numeric value is
 * its position in that table, so a public method needs one lookup per attribute and supplies its
 * own fallback when no row is found. Nothing is kept between calls; the only side effect is the
 * flag that GetPCat raises in its caller's variable.
 */
#include "poker/core/cards/PayCategories.h"

#include <array>

#include "poker/core/cards/EnumText.h"

namespace Poker {

namespace {

// A row does not name its category, so two swapped rows would trade attributes with no compile
// error, and rows missing at the end would be filled with code 0 and empty texts.
struct CategoryInfo {
  int code;
  // Belongs to the category and not to the code: code 2 stands in one row with false and in a
  // later one with true.
  bool unbeatable;
  std::string_view name;
  // Copies name when a row gives three items, which works because name is declared, and so
  // initialized, first. The row with code 22 gives four and reads Royal Flush in a joker family.
  std::string_view jokerName = name;  // the name in a Joker Poker family, where it differs
};

// One entry per category, in value order.
constexpr std::array<CategoryInfo, kHandResultTypeCount> kCategories = {{
    {0, true, "Royal Flush"},
    {21, true, "Royal Flush No Deuces", "Royal Flush No Wild"},
    {27, false, "4 Deuces plus Ace"},
    {19, false, "4 Deuces"},
    {22, false, "Royal Flush W/Deuces", "Royal Flush"},
    {23, false, "5 Aces"},
    {24, false, "5 3S,4S,5S"},
    {25, false, "5 6S thru KS"},
    {32, false, "5 of a Kind w/ 1 Deuce"},
    {20, false, "5 of a Kind"},
    {1, false, "Straight Flush"},
    {33, false, "4 Aces + BJ"},
    {34, false, "4 2S,3S,4S + BJ"},
    {35, false, "4 of a Kind + BJ"},
    {36, false, "4 Aces or 4 Jacks"},
    {2, false, "4 Aces W/Any 2,3,4"},
    {3, false, "4 2S, 3S, 4S W/Ace,2,3,4"},
    {4, false, "4 Aces"},
    {5, false, "4 2S, 3S, 4S"},
    {6, false, "4 5S thru KS"},
    {14, false, "4 JS,QS,KS"},
    {15, false, "4 2S thru 10S"},
    {31, false, "4 of a Kind Natural"},
    {26, false, "4 of a Kind Brondel"},
    {16, false, "4 2S, 3S, 4S Brondel"},
    {18, false, "4 5S thru KS Brondel"},
    {13, false, "4 of a Kind"},
    {7, false, "Full House"},
    {8, false, "Flush"},
    {9, false, "Straight"},
    {10, false, "3 of a Kind"},
    {11, false, "2 Pair"},
    {30, false, "Pair Aces"},
    {28, false, "QB"},
    {17, false, "Jacks or Better\nor 2 Pair"},
    {12, false, "Jacks or Better"},
    {29, false, "Pair 5 thru T"},
    {37, false, "5 Deuces"},
    {38, true, "Six Card Royal Flush"},
    {39, true, "6 Card Natural Royal Flush"},
    {48, false, "6 Card Royal Flush w/Deuces"},
    {45, false, "Six Card Straight Flush"},
    {46, false, "Four Deuces with a Pair"},
    {40, false, "4 of a Kind with a Pair"},
    {47, false, "Six of a Kind"},
    {41, false, "Two 3 of a Kinds"},
    {42, false, "Six Card Flush"},
    {43, false, "Six Card Straight"},
    {44, false, "3 Pair"},
    {53, false, "Red Royal Flush"},
    {51, false, "Red Straight Flush"},
    {49, false, "Red Flush"},
    {54, false, "Black Royal Flush"},
    {52, false, "Black Straight Flush"},
    {50, false, "Black Flush"},
    {55, false, "Kings or Better"},
    {56, false, "Aces or Better"},
    {0, false, ""},
    {0, false, "Four 5s thru Ks + 1 Ace"},
    {0, false, "Four 5s thru Ks + 1 King"},
    {0, false, "Four 5s thru Ks + 1 Queen"},
    {0, false, "Four 5s thru Ks + 1 Jack"},
    {0, false, "Four 234s + JQK"},
    {0, false, "Four Aces + JQK"},
    {0, false, "Full House w/ 3 Aces"},
    {0, false, "Full House w/ 3 Kings"},
    {0, false, "Full House w/ 3 Queens"},
    {0, false, "Full House w/ 3 Jacks"},
    {0, false, "Four of a kind w/ Ace"},
    {0, false, "Four of a kind w/ King"},
    {0, false, "Four of a kind w/ Queen"},
    {0, false, "Four of a kind w/ Jack"},
    {0, false, "Five Aces"},
    {0, false, "Five Kings"},
    {0, false, "Five Queens"},
    {0, false, "Five Jacks"},
    {0, false, "Four Deuces with Ace"},
    {0, false, "Four Deuces with King"},
    {0, false, "Four Deuces with Queen"},
    {0, false, "Four Deuces with Jack"},
    {79, false, "Five Aces"},
    {80, false, "Baby Royal (9-K Suited)"},
    {81, false, "Five 2s, 3s, 4s"},
    {82, false, "Five 5 thru K"},
    {84, false, "Baby Royal No Deuces"},
    {0, false, "Four 234s + JQKA"},
    {2, true, "4 Aces W/Any 2,3,4"},
    {0, false, "Royal Flush"},
    {86, false, "Four 8s"},
    {87, false, "Full House w/ Three 8s"},
    {88, false, "Three 8s"},
    {89, false, "Five 8s"},
    {90, false, "4 5s thru 10s"},
    {91, false, "Five Aces With One Deuce"},
    {92, false, "Five 3's,4's,5's With 1 Deuce"},
    {93, false, "Five 6's-K's With One Deuce"},
    {94, false, "Four 3's,4's,5's"},
    {95, false, "Four 6's thru K's"},
    {96, false, "5 2's, 3's, 4's"},
    {97, false, "5 5's thru K's"},
    {98, false, "5 J's, Q's, K's"},
    {99, false, "5 5's thru 10's"},
}};

const CategoryInfo* Find(HandResultType category) { return EntryAt(kCategories, static_cast<int>(category)); }

}  // namespace

int PayCategories::Code(HandResultType category) {
  const CategoryInfo* info = Find(category);
  // The fallback equals the code of the Royal Flush row, so the result alone cannot tell an
  // unknown category from a royal flush.
  return info ? info->code : 0;
}

bool PayCategories::IsUnbeatable(HandResultType category) {
  const CategoryInfo* info = Find(category);
  return info && info->unbeatable;
}

int PayCategories::GetPCat(HandResultType category, bool& unbeatable) {
  // The flag is only ever raised: with one variable reused uncleared, a Royal Flush followed by a
  // Flush would give code 8 and still report unbeatable.
  if (IsUnbeatable(category)) unbeatable = true;
  return Code(category);
}

// The views point at string literals and stay valid for the whole run. Texts are not unique (Five
// Aces stands in two rows, with codes 0 and 79), so they cannot serve as a key back to the
// category.
std::string_view PayCategories::GetHandName(HandResultType category, bool jokerFamily) {
  const CategoryInfo* info = Find(category);
  if (!info) return "Null";
  return jokerFamily ? info->jokerName : info->name;
}

}  // namespace Poker
