#pragma once
// PCatPollandy: the predicate engine behind every poker evaluation. One question: does this hand of five (or six)
// card evaluation codes, with this list of wild codes, qualify for this evaluation code (0..99)? It knows nothing
// of paytables; the evaluation manager asks it row by row in paytable order and the first row that holds is paid.
// A test for a higher category does not exclude lower ones (a four of a kind also passes the two-pair test).
//
// Card evaluation codes: 0..51 a card, rank = code % 13 (0 two .. 12 ace), suit = code / 13 (spades, clubs,
// hearts, diamonds); 52 the joker; a negative code whose remainder by 13 is -1 (NULL_CARD in practice) an empty
// slot, which is never wild. Any other code is not a card: a hand holding one qualifies for nothing.
//
// Wild cards: a code is wild when it is in the wild list (a list holding only -1 makes no card wild). On five
// cards the joker is always wild, listed or not; on six cards only when it is listed.
//
// Contract of evaluate:
// - It allocates nothing and logs nothing; a call costs a few dozen nanoseconds.
// - It never fails on wild-card counts: every count has a defined outcome. Codes it does not handle give false,
//   among them the composite codes 31, 32 and 91..93, which take two tests (see CompositeCodes) and the six-card
//   codes 38..48 on five cards.
// - The hand must hold five or six codes (six takes the six-card branch; five or more than six reads positions
//   0..4); fewer is a programming error and throws std::invalid_argument.
// - Side check record: every call clears isBrondel; the two side-card positions are cleared only when one of the
//   side-check codes (16, 18, 26) runs, so they may still show an earlier check while isBrondel is false.
// - One evaluator per caller, main thread: a call changes the wild list and the side-check record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Poker {

class PCatPollandy {
 public:
  // Suit and rank indices of an evaluation code.
  static constexpr int C_SPADE = 0, C_CLUB = 1, C_HEART = 2, C_DIAM = 3;
  static constexpr int C_2 = 0, C_3 = 1, C_4 = 2, C_5 = 3, C_6 = 4, C_7 = 5, C_8 = 6, C_9 = 7;
  static constexpr int C_T = 8, C_J = 9, C_Q = 10, C_K = 11, C_A = 12;
  static constexpr int JACK_SPADES = 9, JACK_CLUBS = 22, JACK_HEARTS = 35, JACK_DIAMONDS = 48;
  static constexpr int ACE_SPADES = 12, ACE_CLUBS = 25, ACE_HEARTS = 38, ACE_DIAMONDS = 51;
  static constexpr int NULL_CARD = -1;
  // The value that a rank or suit made of wild cards only reports.
  static constexpr int WILD_CARD = 123;
  static constexpr int JOKER = 52;

  // The evaluation codes.
  static constexpr int PCAT_RF = 0;
  static constexpr int PCAT_SF = 1;
  static constexpr int PCAT_4KAKick = 2;
  static constexpr int PCAT_4K234Kick = 3;
  static constexpr int PCAT_4KAces = 4;
  static constexpr int PCAT_4K234 = 5;
  static constexpr int PCAT_4K5thruK = 6;
  static constexpr int PCAT_FH = 7;
  static constexpr int PCAT_FL = 8;
  static constexpr int PCAT_ST = 9;
  static constexpr int PCAT_3K = 10;
  static constexpr int PCAT_2P = 11;
  static constexpr int PCAT_JB = 12;
  static constexpr int PCAT_4K = 13;
  static constexpr int PCAT_4KJQK = 14;
  static constexpr int PCAT_4K2thruT = 15;
  static constexpr int PCAT_4K234Brondel = 16;
  static constexpr int PCAT_JBOR2P = 17;
  static constexpr int PCAT_4K5thruKBrondel = 18;
  static constexpr int PCAT_4W = 19;
  static constexpr int PCAT_5K = 20;
  static constexpr int PCAT_RF_NOWILD = 21;
  static constexpr int PCAT_RF_WILD = 22;
  static constexpr int PCAT_5KA = 23;
  static constexpr int PCAT_5K3thru5 = 24;
  static constexpr int PCAT_5K6thruK = 25;
  static constexpr int PCAT_4KBrondel = 26;
  static constexpr int PCAT_42PlusA = 27;
  static constexpr int PCAT_QB = 28;
  static constexpr int PCAT_Pair5thruT = 29;
  static constexpr int PCAT_PairA = 30;
  static constexpr int PCAT_FourK_Natural = 31;
  static constexpr int PCAT_FiveK_1Deuce = 32;
  static constexpr int PCAT_4K_Aces_BJ = 33;
  static constexpr int PCAT_4K_234_BJ = 34;
  static constexpr int PCAT_4K_BJ = 35;
  static constexpr int PCAT_4K_Aces_Or_4K_Jacks = 36;
  static constexpr int PCAT_FiveDeuces = 37;
  static constexpr int PCAT_6C_RoyalFlush = 38;
  static constexpr int PCAT_6C_RoyalFlush_NoWild = 39;
  static constexpr int PCAT_6C_FourOfAKind_wPair = 40;
  static constexpr int PCAT_6C_TwoThreeOfAKinds = 41;
  static constexpr int PCAT_6C_Flush = 42;
  static constexpr int PCAT_6C_Straight = 43;
  static constexpr int PCAT_6C_ThreePairs = 44;
  static constexpr int PCAT_6C_StraightFlush = 45;
  static constexpr int PCAT_6C_FourW_wPair = 46;
  static constexpr int PCAT_6C_SixOfAKind = 47;
  static constexpr int PCAT_6C_RoyalFlush_Wild = 48;
  static constexpr int PCAT_Ombrisk_RedFlush = 49;
  static constexpr int PCAT_Ombrisk_BlackFlush = 50;
  static constexpr int PCAT_Ombrisk_RedStraightFlush = 51;
  static constexpr int PCAT_Ombrisk_BlackStraightFlush = 52;
  static constexpr int PCAT_Ombrisk_RedRoyalFlush = 53;
  static constexpr int PCAT_Ombrisk_BlackRoyalFlush = 54;
  static constexpr int PCAT_KB = 55;
  static constexpr int PCAT_AB = 56;
  static constexpr int PCAT_Noxabel_FourK5thruK_A = 57;
  static constexpr int PCAT_Noxabel_FourK5thruK_K = 58;
  static constexpr int PCAT_Noxabel_FourK5thruK_Q = 59;
  static constexpr int PCAT_Noxabel_FourK5thruK_J = 60;
  static constexpr int PCAT_Noxabel_Four234wJQK = 61;
  static constexpr int PCAT_Noxabel_FourAwJQK = 62;
  static constexpr int PCAT_Noxabel_FullHouse_3A = 63;
  static constexpr int PCAT_Noxabel_FullHouse_3K = 64;
  static constexpr int PCAT_Noxabel_FullHouse_3Q = 65;
  static constexpr int PCAT_Noxabel_FullHouse_3J = 66;
  static constexpr int PCAT_Noxabel_FourK_A = 67;
  static constexpr int PCAT_Noxabel_FourK_K = 68;
  static constexpr int PCAT_Noxabel_FourK_Q = 69;
  static constexpr int PCAT_Noxabel_FourK_J = 70;
  static constexpr int PCAT_Noxabel_FourW_A = 71;
  static constexpr int PCAT_Noxabel_FourW_K = 72;
  static constexpr int PCAT_Noxabel_FourW_Q = 73;
  static constexpr int PCAT_Noxabel_FourW_J = 74;
  static constexpr int PCAT_Noxabel_FiveK_A = 75;
  static constexpr int PCAT_Noxabel_FiveK_K = 76;
  static constexpr int PCAT_Noxabel_FiveK_Q = 77;
  static constexpr int PCAT_Noxabel_FiveK_J = 78;
  static constexpr int PCAT_Wendrak_FiveAces = 79;
  static constexpr int PCAT_Wendrak_BabyRoyalFlush = 80;
  static constexpr int PCAT_Wendrak_Five234s = 81;
  static constexpr int PCAT_Wendrak_Five5thruKs = 82;
  static constexpr int PCAT_FourToNaturalRoyalFlush = 83;
  static constexpr int PCAT_Wendrak_BabyRoyalFlushNoDeuces = 84;
  static constexpr int PCAT_Noxabel_Four234wJQKA = 85;
  static constexpr int PCAT_FourEights = 86;
  static constexpr int PCAT_FullHouseWithThreeEights = 87;
  static constexpr int PCAT_ThreeEights = 88;
  static constexpr int PCAT_FiveEights = 89;
  static constexpr int PCAT_4K5thru10 = 90;
  static constexpr int PCAT_FiveOfAKind_Aces_1Deuce = 91;
  static constexpr int PCAT_FiveOfAKind_3Thru5_1Deuce = 92;
  static constexpr int PCAT_FiveOfAKind_6ThruK_1Deuce = 93;
  static constexpr int PCAT_4k3Thru5 = 94;
  static constexpr int PCAT_4k6ThruK = 95;
  static constexpr int PCAT_5k2Thru4 = 96;
  static constexpr int PCAT_5k5ThruK = 97;
  static constexpr int PCAT_5kJQK = 98;
  static constexpr int PCAT_5k5Thru10 = 99;
  static constexpr int CodeCount = 100;

  // The result of the six-card pairing step.
  enum class resultByPairs { pair = 0, twoPairs = 1, threePairs = 2, fourOfAKind = 3, fourOfAKindWithAPair = 4,
                             nothing = 5 };

  // The per-position working record of a test: a rank or a suit, or 123 plus the position for a wild card (so
  // that two wild cards never look equal), and whether the card is wild.
  struct CardVal {
    int value = 0;
    bool isWild = false;
  };

  // The working views of a hand: the face view (ranks) and the suit view, sorted ascending, so the naturals come
  // first, then the joker (52, five cards only), then the listed wild cards (123 + position).
  template <size_t N>
  struct HandViews {
    std::array<int, N> codes{};  // as given, in position order
    std::array<CardVal, N> face{};
    std::array<CardVal, N> suit{};
    int wilds = 0;
    int naturals = 0;
    bool allPresent = true;      // no empty slot
    bool anyListedWild = false;  // some code is in the wild list
  };
  using Hand5 = HandViews<5>;
  using Hand6 = HandViews<6>;

  PCatPollandy() = default;

  bool evaluate(std::span<const int> c, std::span<const int> wc, int evaltype);

  bool getIsBrondel() const { return isBrondel; }
  int getBrondelcard1() const { return card1Brondel; }
  int getBrondelcard2() const { return card2Brondel; }

  // Some code is the jack of spades or of clubs.
  static bool HasBlackJack(std::span<const int> codes);
  // At least four codes are jacks (a code standing twice counts twice).
  static bool HasFourJacks(std::span<const int> codes);
  // Fewer than two codes, or all of one colour; a wild card counts with its own colour, the joker is red.
  static bool areCardsSameColor(std::span<const int> codes);

  static constexpr int getRank(int code) { return code == JOKER ? JOKER : code % 13; }
  static constexpr int getSuit(int code) { return isEmptySlot(code) ? 0 : code / 13; }
  static constexpr bool isCardRed(int code) { return getSuit(code) >= C_HEART; }
  static constexpr bool isJoker(int code) { return code == JOKER; }
  static constexpr bool isEmptySlot(int code) { return code < 0 && code % 13 == -1; }
  bool isWildCard(int code) const { return code >= 0 && code <= JOKER && ((wildcards >> code) & 1u) != 0; }

 private:
  // A set of ranks 0..12, with bit 13 standing for the all-wild value 123.
  using RankSet = uint16_t;

  void SetWildcards(std::span<const int> wc);
  // The views are built once per hand and wild list: the evaluation manager asks one hand row after row. False
  // when some code is not a card, an empty slot or the joker.
  template <size_t N>
  bool Prepare(std::span<const int> c, HandViews<N>& h);
  bool EvaluateFive(int evaltype);
  bool EvaluateSix(int evaltype);
  bool SideCheck(RankSet fourRanks, bool anyFour, int lowest, int highest);
  bool SideCompletion();

  // The codes that count as wild in the current evaluation, one bit per card code 0..52.
  uint64_t wildcards = 0;
  bool isBrondel = false;
  int card1Brondel = -1;
  int card2Brondel = -1;

  // The prepared views and what they were prepared for (0 cards: nothing yet).
  Hand5 five_;
  Hand6 six_;
  int preparedCount_ = 0;
  uint64_t preparedWilds_ = 0;
};

}  // namespace Poker
