/*
 * Answers whether a hand of five or six card codes meets one evaluation code, with wild cards
 * taken from the list passed along. evaluate turns the wild list into a bit mask, Prepare sorts
 * the hand into a face view and a suit view, and EvaluateFive or EvaluateSix maps the code to a
 * form such as four of a kind or straight, which reads those views. A form picks its rule by the
 * number of wild cards, so it needs just the natural cards that the wild ones leave open. The
 * views, the mask and the side-check record are members, so a call overwrites what the call before
 * it left, and the forms may run only after Prepare has succeeded.
 */
#include "poker/core/cards/PCatPollandy.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Poker {

// Sections: rank sets and tables; sorting the views; natural matchers; the five-card forms (four, three, pairs,
// full house, five, flush, straight); preparing the views and the entry; the side check; the five-card codes; the
// six-card forms and codes.

namespace {

using CardVal = PCatPollandy::CardVal;
using RankSet = uint16_t;
constexpr int kWild = PCatPollandy::WILD_CARD;
// It is -2 because -1 is already in use as the face value of an empty slot. InSet refuses both.
constexpr int kFail = -2;  // a form that does not hold reports this value
// Bit 13 lies just above the rank bits 0 (deuce) to 12 (ace), so a set can list the all-wild value
// next to ordinary ranks.
constexpr RankSet kAllWildBit = 1u << 13;

constexpr RankSet Ranks(std::initializer_list<int> ranks) {
  RankSet set = 0;
  for (int r : ranks) set = static_cast<RankSet>(set | (1u << r));
  return set;
}
constexpr RankSet RankRange(int lowest, int highest) {
  RankSet set = 0;
  for (int r = lowest; r <= highest; ++r) set = static_cast<RankSet>(set | (1u << r));
  return set;
}
// Takes whatever a form reports: a rank, kWild, kFail or the -1 of an absent pair. The range test
// comes before the shift, because shifting by a negative count is undefined.
constexpr bool InSet(RankSet set, int value) {
  if (value == kWild) return (set & kAllWildBit) != 0;
  return value >= 0 && value <= 12 && ((set >> value) & 1u) != 0;
}

using P = PCatPollandy;
constexpr RankSet kAces = Ranks({P::C_A});
constexpr RankSet k234 = RankRange(P::C_2, P::C_4);
constexpr RankSet k345 = RankRange(P::C_3, P::C_5);
constexpr RankSet k5ToK = RankRange(P::C_5, P::C_K);
constexpr RankSet k6ToK = RankRange(P::C_6, P::C_K);
constexpr RankSet k5To10 = RankRange(P::C_5, P::C_T);
constexpr RankSet k2To10 = RankRange(P::C_2, P::C_T);
constexpr RankSet k2ToK = RankRange(P::C_2, P::C_K);
constexpr RankSet kJQK = RankRange(P::C_J, P::C_K);
constexpr RankSet kJQKA = RankRange(P::C_J, P::C_A);
constexpr RankSet kQKA = RankRange(P::C_Q, P::C_A);
constexpr RankSet kKA = RankRange(P::C_K, P::C_A);
constexpr RankSet kAllRanks = RankRange(P::C_2, P::C_A);
// Holds no rank, so as a list for FourKindOf it refuses a four with a natural rank and passes just
// the one reported as kWild, which takes four or five wild cards.
constexpr RankSet kAllWild = kAllWildBit;
constexpr RankSet Without(RankSet set, int rank) { return static_cast<RankSet>(set & ~(1u << rank)); }

// Codes that fail at once unless all five positions hold a card.
constexpr std::array<bool, P::CodeCount> kNeedsFiveCards = [] {
  // A code left out of this list can be met with slots still empty: three eights and two empty
  // slots give the face view -1, -1, 6, 6, 6, and PCAT_3K holds.
  std::array<bool, P::CodeCount> needs{};
  for (int code : {
      P::PCAT_RF, P::PCAT_SF, P::PCAT_4KAKick, P::PCAT_4K234Kick, P::PCAT_FH, P::PCAT_4K234Brondel,
      P::PCAT_4K5thruKBrondel, P::PCAT_5K, P::PCAT_RF_NOWILD, P::PCAT_RF_WILD, P::PCAT_5KA, P::PCAT_5K3thru5,
      P::PCAT_5K6thruK, P::PCAT_4KBrondel, P::PCAT_42PlusA, P::PCAT_FiveDeuces, P::PCAT_Ombrisk_RedFlush,
      P::PCAT_Ombrisk_BlackFlush, P::PCAT_Ombrisk_RedStraightFlush, P::PCAT_Ombrisk_BlackStraightFlush,
      P::PCAT_Ombrisk_RedRoyalFlush, P::PCAT_Ombrisk_BlackRoyalFlush, P::PCAT_Noxabel_FourK5thruK_A,
      P::PCAT_Noxabel_FourK5thruK_K, P::PCAT_Noxabel_FourK5thruK_Q, P::PCAT_Noxabel_FourK5thruK_J,
      P::PCAT_Noxabel_Four234wJQK, P::PCAT_Noxabel_FourAwJQK, P::PCAT_Noxabel_FullHouse_3A,
      P::PCAT_Noxabel_FullHouse_3K, P::PCAT_Noxabel_FullHouse_3Q, P::PCAT_Noxabel_FullHouse_3J,
      P::PCAT_Noxabel_FourK_A, P::PCAT_Noxabel_FourK_K, P::PCAT_Noxabel_FourK_Q, P::PCAT_Noxabel_FourK_J,
      P::PCAT_Noxabel_FiveK_A, P::PCAT_Noxabel_FiveK_K, P::PCAT_Noxabel_FiveK_Q, P::PCAT_Noxabel_FiveK_J,
      P::PCAT_Wendrak_FiveAces, P::PCAT_Wendrak_BabyRoyalFlush, P::PCAT_Wendrak_Five234s, P::PCAT_Wendrak_Five5thruKs,
      P::PCAT_Wendrak_BabyRoyalFlushNoDeuces, P::PCAT_Noxabel_Four234wJQKA, P::PCAT_FullHouseWithThreeEights,
      P::PCAT_FiveEights, P::PCAT_4k3Thru5, P::PCAT_4k6ThruK, P::PCAT_5k2Thru4, P::PCAT_5k5ThruK, P::PCAT_5kJQK,
      P::PCAT_5k5Thru10})
    needs[code] = true;
  return needs;
}();

// Filled at compile time for the codes 0..52, the joker included. Prepare indexes it only after
// KindOf has refused the invalid codes and the empty slots have been branched off, so the index
// stays in range.
constexpr std::array<int, 53> kRankOf = [] {
  std::array<int, 53> r{};
  for (int code = 0; code < 53; ++code) r[code] = P::getRank(code);
  return r;
}();
constexpr std::array<int, 53> kSuitOf = [] {
  std::array<int, 53> s{};
  for (int code = 0; code < 53; ++code) s[code] = P::getSuit(code);
  return s;
}();

// An empty slot is a legal part of a hand and gets a place in the views; an invalid code makes
// Prepare fail, and evaluate then answers false whatever the evaluation code.
enum class CodeKind { Card, Empty, Invalid };
CodeKind KindOf(int code) {
  if (code >= 0 && code <= P::JOKER) return CodeKind::Card;
  return P::isEmptySlot(code) ? CodeKind::Empty : CodeKind::Invalid;
}

// The views sort ascending by value. Equal values always come with equal wild flags (wild values are unique, bar
// a joker standing twice), so any correct sort gives the one sorted view; sorting networks keep it free of
// branches. The value and the flag travel packed in one integer.
constexpr int Pack(int value, bool wild) { return value * 2 + (wild ? 1 : 0); }

inline void CompareSwap(int& a, int& b) {
  int lo = a < b ? a : b;
  // b is written before a, since its comparison still needs the old value of a.
  b = a < b ? b : a;
  a = lo;
}
// Written out so that the compiler keeps the values in registers.
inline void SortNetwork(std::array<int, 5>& p) {
  // Nine exchanges are the fewest that sort five values, so none can be dropped, and moving one
  // past another that shares a position can leave some hands unsorted.
  CompareSwap(p[0], p[1]);
  CompareSwap(p[3], p[4]);
  CompareSwap(p[2], p[4]);
  CompareSwap(p[2], p[3]);
  CompareSwap(p[1], p[4]);
  CompareSwap(p[0], p[3]);
  CompareSwap(p[0], p[2]);
  CompareSwap(p[1], p[3]);
  CompareSwap(p[1], p[2]);
}
inline void SortNetwork(std::array<int, 6>& p) {
  // The same for six values, where twelve exchanges are the minimum.
  CompareSwap(p[1], p[2]);
  CompareSwap(p[4], p[5]);
  CompareSwap(p[0], p[2]);
  CompareSwap(p[3], p[5]);
  CompareSwap(p[0], p[1]);
  CompareSwap(p[3], p[4]);
  CompareSwap(p[2], p[5]);
  CompareSwap(p[0], p[3]);
  CompareSwap(p[1], p[4]);
  CompareSwap(p[2], p[4]);
  CompareSwap(p[1], p[3]);
  CompareSwap(p[2], p[3]);
}

template <size_t N>
inline void SortInto(std::array<int, N> p, std::array<CardVal, N>& out) {
  SortNetwork(p);
  // Undoes Pack. The right shift keeps the sign, so an empty slot packed as -2 comes back as -1,
  // and an ace packed as 24 as 12. The lowest bit is the wild flag.
  for (size_t i = 0; i < N; ++i) out[i] = {p[i] >> 1, (p[i] & 1) != 0};
}

// --- Natural matchers on a sorted five-card view ---------------------------------------------------------------

bool Same(const std::array<CardVal, 5>& v, int from, int to) {
  // Empty slots share the value -1 and would otherwise count as a match of their own.
  if (v[from].value == -1) return false;
  for (int i = from + 1; i <= to; ++i)
    if (v[i].value != v[from].value) return false;
  return true;
}

// In a sorted view four equal values can start only at position 0 or 1, so two tests suffice.
// Flush calls this on the suit view as well, where the result is a suit.
int Natural4Kind(const std::array<CardVal, 5>& v) {
  if (Same(v, 0, 3)) return v[0].value;
  if (Same(v, 1, 4)) return v[1].value;
  return kFail;
}

int Natural3Kind(const std::array<CardVal, 5>& v) {
  for (int from = 0; from <= 2; ++from)
    if (Same(v, from, from + 2)) return v[from].value;
  return kFail;
}

// Neighbours from the top; a found pair skips both its positions; at most two pairs. A three of a kind is one
// pair, a full house and a four of a kind are two.
int NaturalPairs(const std::array<CardVal, 5>& v, int& first, int& second) {
  first = second = -1;
  int pairs = 0;
  // Ranks 3, 3, 7, 7, 7 show the walk: positions 3 and 4 match and give first = 7, position 1 does
  // not match 2, then 0 and 1 match and give second = 3. As the view ascends, first is not below
  // second.
  for (int i = 3; i >= 0 && pairs < 2;) {
    if (v[i].value != -1 && v[i].value == v[i + 1].value) {
      (pairs == 0 ? first : second) = v[i].value;
      ++pairs;
      i -= 2;
    } else {
      --i;
    }
  }
  return pairs;
}

using Hand5 = PCatPollandy::Hand5;

// Naturals sit at the bottom of the sorted views.
int HighestNatural(const Hand5& h) { return h.face[h.naturals - 1].value; }
int SecondHighestNatural(const Hand5& h) { return h.face[h.naturals - 2].value; }
bool NaturalHas(const Hand5& h, int rank) {
  for (int i = 0; i < h.naturals; ++i)
    if (h.face[i].value == rank) return true;
  return false;
}

// Four of a kind, value form. The target only matters with three wild cards.
int FourKindValue(const Hand5& h, int target = -1) {
  // One wild card needs three natural cards alike and two need a pair. With three, either natural
  // card makes the four, so the higher one is reported unless a target is named.
  switch (h.wilds) {
    case 0: return Natural4Kind(h.face);
    case 1: return Natural3Kind(h.face);
    case 2: {
      int first, second;
      return NaturalPairs(h.face, first, second) >= 1 ? first : kFail;
    }
    case 3:
      if (target == -1) return HighestNatural(h);
      // The 0 for a missing target is also C_2, so the result has to be compared with a target
      // other than C_2. The callers that pass a target pass C_8 and compare with C_8;
      // ThreeKindValue follows the same rule.
      return NaturalHas(h, target) ? target : 0;
    default: return kWild;
  }
}

// Four of a kind of one of the ranks (with four or five wild cards: any list), and when a kicker list is given,
// some card of another rank than the four (a wild card with its own rank, the joker with 52) is a kicker.
bool FourKindOf(const Hand5& h, RankSet ranks, const RankSet* kickers = nullptr) {
  int v = FourKindValue(h);
  if (v == kFail) return false;
  // kWild passes a list that has any bit set, because four wild cards can stand for any rank in
  // it.
  bool listed = v == kWild ? ranks != 0 : InSet(ranks, v);
  if (!listed) return false;
  if (!kickers) return true;
  for (int i = 0; i < 5; ++i) {
    // The kicker is read from the codes as dealt, not from the view, so a wild card that completes
    // the four can also be its kicker. Three aces, a wild deuce and a nine meet PCAT_4KAKick: the
    // four has rank 12, and the deuce's own rank 0 is in k234.
    int rank = PCatPollandy::getRank(h.codes[i]);
    if (rank != v && InSet(*kickers, rank)) return true;
  }
  return false;
}
// Passes the address of its own by-value parameter, which lives until the inner call has returned.
bool FourKindOf(const Hand5& h, RankSet ranks, RankSet kickers) { return FourKindOf(h, ranks, &kickers); }

int ThreeKindValue(const Hand5& h, int target = -1) {
  switch (h.wilds) {
    case 0: return Natural3Kind(h.face);
    case 1: {
      int first, second;
      if (NaturalPairs(h.face, first, second) == 0) return kFail;
      // second is -1 when there is one pair, so the larger value is the higher pair in either
      // case.
      return first > second ? first : second;
    }
    case 2:
      if (target == -1) return HighestNatural(h);
      return NaturalHas(h, target) ? target : 0;
    // With three or more wild cards the three needs no natural card. Code that compares the result
    // with a rank, such as PCAT_ThreeEights, therefore does not match.
    default: return kWild;
  }
}

// The ranks stay -1 where no pair was found. Both can be the same rank, as when four of a kind
// counts as two pairs.
struct PairCount {
  int count = 0;
  int first = -1;
  int second = -1;
};

PairCount CountPairs(const Hand5& h) {
  PairCount p;
  switch (h.wilds) {
    case 0: p.count = NaturalPairs(h.face, p.first, p.second); break;
    case 1: {
      int natural = NaturalPairs(h.face, p.first, p.second);
      // Without a natural pair the one wild card pairs the highest natural card, which gives the
      // best rank for codes such as jacks or better.
      if (natural == 0) {
        p.count = 1;
        p.first = HighestNatural(h);
      } else if (natural == 1) {
        p.count = 2;
        p.second = HighestNatural(h);
        // The highest natural card may belong to the pair already found. K, K, 9, 4 and a wild
        // card give first = 11, so the search goes down to the nine and sets second = 7. With
        // three kings it keeps second = 11: the wild card makes a fourth king, which counts as two
        // pairs.
        if (p.second == p.first && Natural3Kind(h.face) == kFail) {
          p.second = -1;
          for (int i = h.naturals - 1; i >= 0; --i)
            if (h.face[i].value != p.first) {
              p.second = h.face[i].value;
              break;
            }
        }
      } else {
        p.count = 2;
      }
      break;
    }
    case 2:
    case 3:
      // Two wild cards are enough to pair the two highest natural cards, so the count is 2
      // whatever the naturals are.
      p.count = 2;
      p.first = HighestNatural(h);
      p.second = SecondHighestNatural(h);
      break;
    default: p = {2, kWild, kWild}; break;
  }
  return p;
}

bool PairIn(const Hand5& h, RankSet ranks) {
  // Either pair may be the listed one. Four or more wild cards report kWild for both, which none
  // of the lists passed here holds.
  PairCount p = CountPairs(h);
  return p.count >= 1 && (InSet(ranks, p.first) || InSet(ranks, p.second));
}

// Full house: reports the rank of its three (and of its pair). The target decides which pair counts as the three
// when one wild card joins two pairs, and when two wild cards join a pair.
bool FullHouse(const Hand5& h, int target, int& three, int& pair) {
  three = pair = -1;
  switch (h.wilds) {
    case 0: {
      int v = Natural3Kind(h.face);
      int first, second;
      if (v == kFail || NaturalPairs(h.face, first, second) != 2) return false;
      // Four of a kind also gives two pairs, but both have the rank of the three, so neither
      // branch finds a different pair and the hand is refused.
      if (v != first) pair = first;
      else if (v != second) pair = second;
      else return false;
      three = v;
      return true;
    }
    case 1: {
      int v = Natural3Kind(h.face);
      // The wild card pairs the odd natural card. If all four naturals are alike there is no odd
      // one: pair stays -1 and the form still holds.
      if (v != kFail) {
        three = v;
        for (int i = 0; i < h.naturals; ++i)
          if (h.face[i].value != v) pair = h.face[i].value;
        return true;
      }
      int first, second;
      if (NaturalPairs(h.face, first, second) != 2) return false;
      // Two kings, two eights and a wild card can be kings full or eights full. Target C_8 gives
      // three = 6 and pair = 11; without a matching target the higher rank becomes the three.
      if (target == first || target == second) {
        three = target;
        pair = target == first ? second : first;
      } else {
        three = first > second ? first : second;
        pair = first > second ? second : first;
      }
      return true;
    }
    case 2: {
      int first, second;
      if (NaturalPairs(h.face, first, second) < 1) return false;
      pair = first;
      const auto& f = h.face;
      // Starts with the natural pair as the pair and the single card, raised by both wild cards,
      // as the three. Three naturals alike leave no single card, hence the -1.
      if (f[0].value == f[1].value && f[1].value == f[2].value) three = -1;
      else three = f[0].value == f[1].value ? f[2].value : f[0].value;
      // Swapping gives one wild card to each rank instead. Without a target the higher rank ends
      // up as the three: 9, 9, 4 start as pair = 7, three = 2 and are swapped, while K, 9, 9 keep
      // the king as the three. With a target, the swap happens just when the natural pair is the
      // target.
      if (target == -1 ? pair > three : target == pair) std::swap(three, pair);
      return true;
    }
    case 3:
      // The view ascends, so position 1 holds the higher of the two natural cards. It takes two
      // wild cards and the lower one takes the third; the target plays no part.
      three = h.face[1].value;
      pair = h.face[0].value;
      return true;
    case 4:
      three = h.face[0].value;
      pair = kWild;
      return true;
    default:
      three = pair = kWild;
      return true;
  }
}

int FiveKindValue(const Hand5& h) {
  // The natural cards must all be alike, so each further wild card shortens the run needed by one.
  switch (h.wilds) {
    case 0: return Same(h.face, 0, 4) ? h.face[0].value : kFail;
    case 1: return Natural4Kind(h.face);
    case 2: return Natural3Kind(h.face);
    case 3: {
      int first, second;
      return NaturalPairs(h.face, first, second) >= 1 ? first : kFail;
    }
    case 4: return h.face[0].value;
    default: return kWild;
  }
}

bool FiveKindIn(const Hand5& h, RankSet ranks) {
  int v = FiveKindValue(h);
  // Five wild cards report kWild, which none of the rank lists passed here contains.
  // PCAT_FiveDeuces tests for that value directly.
  return v != kFail && InSet(ranks, v);
}

bool Flush(const Hand5& h) {
  // Reads the suit view, where wild cards have values outside the suits 0..3 (an unlisted joker
  // has 4), so a run of equal values consists of non-wild cards.
  switch (h.wilds) {
    case 0: return Same(h.suit, 0, 4);
    case 1: return Natural4Kind(h.suit) != kFail;
    case 2: return Natural3Kind(h.suit) != kFail;
    case 3: return h.suit[0].value == h.suit[1].value;
    default: return true;
  }
}

// Straight of N cards: reports the lowest and the highest natural (not the completed straight); an ace-low
// straight (the second-highest natural at most a five, on six cards a six) reports the ace as low and the
// second-highest natural as high.
template <size_t N>
bool Straight(const PCatPollandy::HandViews<N>& h, int& low, int& high) {
  constexpr int n = static_cast<int>(N);
  low = high = -1;
  if (h.wilds >= n) {
    low = high = kWild;
    return true;
  }
  // A single natural card fits some straight whatever its rank, and it stands as both ends.
  if (h.wilds == n - 1) {
    low = high = h.face[0].value;
    return true;
  }
  // Two natural cards of one rank rule a straight out, and the spread test below relies on this.
  // Sorted order makes comparing neighbours enough.
  for (int i = 0; i + 1 < h.naturals; ++i)
    if (h.face[i].value == h.face[i + 1].value) return false;
  int lo = h.face[0].value;
  int hi = h.face[h.naturals - 1].value;
  // With distinct ranks and a spread below n, the wild cards fill whatever gaps remain. 5, 6, 9
  // and two wild cards have ranks 3, 4, 7 and spread 4, so low = 3 and high = 7.
  if (hi - lo < n) {
    low = lo;
    high = hi;
    return true;
  }
  int second = h.face[h.naturals - 2].value;
  // An ace that is too far above the rest may stand below the deuce. A, 2, 4 and two wild cards
  // sort as 0, 2, 12; the second-highest is 2, at most 3, so low = 12 and high = 2.
  if (hi == PCatPollandy::C_A && second <= n - 2) {
    low = PCatPollandy::C_A;
    high = second;
    return true;
  }
  return false;
}

bool StraightWithin(const Hand5& h, int lowAbove, int highAbove) {
  int low, high;
  // Both ends must be tested: an ace-low straight reports low = 12, which passes the lower bound
  // alone, and is refused by its high end.
  return Straight(h, low, high) && low > lowAbove && high > highAbove;
}
bool StraightExactly(const Hand5& h, int lowest, int highest) {
  int low, high;
  // The bounds are natural cards, so for BabyRoyal the nine and the king must be there themselves,
  // and wild cards can stand just for the ranks between them.
  return Straight(h, low, high) && low == lowest && high == highest;
}
bool AnyStraight(const Hand5& h) {
  int low, high;
  return Straight(h, low, high);
}

bool Royal(const Hand5& h) { return Flush(h) && StraightWithin(h, PCatPollandy::C_9, PCatPollandy::C_9); }
bool BabyRoyal(const Hand5& h) {
  return Flush(h) && StraightExactly(h, PCatPollandy::C_9, PCatPollandy::C_K);
}

bool FullHouseThree(const Hand5& h, int target, RankSet threes) {
  int three, pair;
  return FullHouse(h, target, three, pair) && InSet(threes, three);
}

bool SameColor(const Hand5& h, bool red) {
  // Goes by the codes as dealt, so a wild card counts with its own colour. The codes that use this
  // require five cards present, so position 0 holds one.
  return PCatPollandy::areCardsSameColor(h.codes) && PCatPollandy::isCardRed(h.codes[0]) == red;
}

// Counts positions, not distinct codes: a wanted code that stands twice in the hand adds two.
int CountCodes(const int* codes, int n, std::initializer_list<int> wanted) {
  int count = 0;
  for (int i = 0; i < n; ++i)
    for (int w : wanted)
      if (codes[i] == w) ++count;
  return count;
}

// Four to a natural royal: some suit holds exactly four of its five royal codes (ten to ace); a wild card counts
// only as its own card.
bool FourToNaturalRoyal(const int* codes) {
  for (int suit = 0; suit < 4; ++suit) {
    int held = 0;
    for (int rank = PCatPollandy::C_T; rank <= PCatPollandy::C_A; ++rank) {
      int code = suit * 13 + rank;
      for (int i = 0; i < 5; ++i)
        if (codes[i] == code) {
          // Leaving the loop at the first match counts a code once even if it stands in two
          // positions.
          ++held;
          break;
        }
    }
    // Exactly four: a complete royal holds five and does not meet this code.
    if (held == 4) return true;
  }
  return false;
}

}  // namespace

// --- Entry ------------------------------------------------------------------------------------------------------

void PCatPollandy::SetWildcards(std::span<const int> wc) {
  // The cast turns negative entries into huge values, so the -1 of an empty list sets no bit. A
  // mask also makes the order and repetition of the list irrelevant when Prepare compares it.
  uint64_t mask = 0;
  for (int code : wc)
    if (static_cast<unsigned>(code) <= static_cast<unsigned>(JOKER)) mask |= uint64_t{1} << code;
  wildcards = mask;
}

template <size_t N>
bool PCatPollandy::Prepare(std::span<const int> c, HandViews<N>& h) {
  // Asking about one hand row by row sorts it once: the views are reused while the size, the wild
  // mask and the codes in their positions are unchanged.
  if (preparedCount_ == static_cast<int>(N) && preparedWilds_ == wildcards &&
      std::equal(c.begin(), c.begin() + N, h.codes.begin()))
    return true;
  // All codes are checked before h is touched. Failing halfway through the fill would leave new
  // codes beside old sorted views, and a later call could take them for a prepared hand.
  for (size_t i = 0; i < N; ++i)
    if (KindOf(c[i]) == CodeKind::Invalid) return false;
  std::array<int, N> face, suit;
  h.wilds = 0;
  h.allPresent = true;
  h.anyListedWild = false;
  for (size_t i = 0; i < N; ++i) {
    int code = c[i];
    h.codes[i] = code;
    int position = static_cast<int>(i);
    if (isEmptySlot(code)) {
      h.allPresent = false;
      face[i] = Pack(-1, false);
      suit[i] = Pack(0, false);
    } else if (isWildCard(code)) {
      // Adding the position gives listed wild cards different values, so the natural matchers do
      // not take two of them for a pair. This branch comes before the joker's, so a listed joker
      // is handled here and sets anyListedWild.
      face[i] = suit[i] = Pack(WILD_CARD + position, true);
      h.anyListedWild = true;
      ++h.wilds;
    } else if (N == 5 && isJoker(code)) {
      face[i] = Pack(JOKER, true);  // always wild on five cards
      suit[i] = Pack(4, true);
      ++h.wilds;
    } else {
      face[i] = Pack(kRankOf[code], false);  // on six cards an unlisted joker is a plain card of rank 52
      suit[i] = Pack(kSuitOf[code], false);
    }
  }
  // Means everything that is not wild: empty slots are included and sort to the bottom with their
  // -1.
  h.naturals = static_cast<int>(N) - h.wilds;
  SortInto(face, h.face);
  SortInto(suit, h.suit);
  // One count serves both views, so preparing six cards makes the next five-card call rebuild its
  // view, and the other way round.
  preparedCount_ = static_cast<int>(N);
  preparedWilds_ = wildcards;
  return true;
}

bool PCatPollandy::evaluate(std::span<const int> c, std::span<const int> wc, int evaltype) {
  if (c.size() < 5) throw std::invalid_argument("PCatPollandy::evaluate needs five or six card codes");
  // Has to come before Prepare, which compares the new mask with the one the views were built for.
  SetWildcards(wc);
  // Cleared for every code, so it is true only after a side check completed by its side cards. The
  // two side positions are not cleared here and have meaning only while it is true.
  isBrondel = false;
  if (evaltype < 0 || evaltype >= CodeCount) return false;
  // A span longer than six is handled like one of five: its first five codes are evaluated.
  if (c.size() == 6) return Prepare(c, six_) && EvaluateSix(evaltype);
  return Prepare(c, five_) && EvaluateFive(evaltype);
}

// Looks for the card itself, anywhere in the hand; it need not belong to the four, and a wild card
// standing for a jack does not count.
bool PCatPollandy::HasBlackJack(std::span<const int> codes) {
  for (int code : codes)
    if (code == JACK_SPADES || code == JACK_CLUBS) return true;
  return false;
}

bool PCatPollandy::HasFourJacks(std::span<const int> codes) {
  return CountCodes(codes.data(), static_cast<int>(codes.size()),
                    {JACK_SPADES, JACK_CLUBS, JACK_HEARTS, JACK_DIAMONDS}) >= 4;
}

bool PCatPollandy::areCardsSameColor(std::span<const int> codes) {
  // This also keeps an empty span away from codes[0].
  if (codes.size() < 2) return true;
  bool red = isCardRed(codes[0]);
  for (int code : codes)
    if (isCardRed(code) != red) return false;
  return true;
}

// --- Side check ---------------------------------------------------------------------------------------------------

// A four of a kind of the code's ranks holds with an empty side record; otherwise a three of a kind in the code's
// range holds when two side cards complete it.
bool PCatPollandy::SideCheck(RankSet fourRanks, bool anyFour, int lowest, int highest) {
  const Hand5& h = five_;
  isBrondel = false;
  card1Brondel = card2Brondel = -1;
  // The four is tried first, so a hand that has one leaves the side record empty even if its side
  // cards would also add up.
  bool four = anyFour ? FourKindValue(h) != kFail : FourKindOf(h, fourRanks);
  if (four) return true;
  // The range limits the three apart from the fours: PCAT_4K5thruKBrondel accepts fours up to
  // kings, but a three only from fives to tens.
  int v = ThreeKindValue(h);
  if (v == kFail || v < lowest || v > highest) return false;
  return SideCompletion();
}

// The side cards (every card of another rank than the three, wild ones with their own rank) add up, in position
// order, to the three's face value: an ace counts 1, the joker 54, any other card its number (jack 11 .. king 13).
// Jacks and higher are never completed.
bool PCatPollandy::SideCompletion() {
  const Hand5& h = five_;
  int v = ThreeKindValue(h);
  if (v == kFail || v > C_T) return false;
  int sum = 0;
  int first = -1;
  for (int i = 0; i < 5; ++i) {
    int rank = getRank(h.codes[i]);
    if (rank == v) continue;
    // Three eights with an ace and a seven add 1 + 7 = 8, which equals v + 2 for rank 6, and
    // complete the four.
    sum += rank == C_A ? 1 : rank + 2;
    if (first == -1) {
      first = i;
      continue;
    }
    // Tested after the second and each later side card. With two eights and a wild deuce, the
    // order deuce, six, king reaches 2 + 6 = 8 and stops, while king, deuce, six runs 13, 15, 21
    // and misses, so the same cards can answer differently.
    if (sum == v + 2) {
      isBrondel = true;
      card1Brondel = first;
      card2Brondel = i;
      return true;
    }
  }
  return false;
}

// --- Five-card codes ------------------------------------------------------------------------------------------------

bool PCatPollandy::EvaluateFive(int evaltype) {
  const Hand5& h = five_;
  // evaluate has already checked that the code is inside the array.
  if (kNeedsFiveCards[evaltype] && !h.allPresent) return false;
  const int* codes = h.codes.data();
  std::span<const int> hand(h.codes);
  switch (evaltype) {
    case PCAT_RF: return Royal(h);
    case PCAT_SF: return Flush(h) && AnyStraight(h);
    case PCAT_4KAKick: return FourKindOf(h, kAces, k234);
    case PCAT_4K234Kick: return FourKindOf(h, k234, Ranks({C_2, C_3, C_4, C_A}));
    case PCAT_4KAces: return FourKindOf(h, kAces);
    case PCAT_4K234: return FourKindOf(h, k234);
    case PCAT_4K5thruK: return FourKindOf(h, k5ToK);
    case PCAT_FH: {
      int three, pair;
      return FullHouse(h, -1, three, pair);
    }
    case PCAT_FL: return Flush(h);
    case PCAT_ST: return AnyStraight(h);
    case PCAT_3K: return ThreeKindValue(h) != kFail;
    case PCAT_2P: return CountPairs(h).count == 2;
    case PCAT_JB: return PairIn(h, kJQKA);
    case PCAT_4K: return FourKindValue(h) != kFail;
    case PCAT_4KJQK: return FourKindOf(h, kJQK);
    case PCAT_4K2thruT: return FourKindOf(h, k2To10);
    case PCAT_4K234Brondel: return SideCheck(k234, false, C_2, C_4);
    case PCAT_JBOR2P: return CountPairs(h).count == 2 || PairIn(h, kJQKA);
    case PCAT_4K5thruKBrondel: return SideCheck(k5ToK, false, C_5, C_T);
    // Means four or five wild cards, since FourKindValue reports kWild for no other count.
    case PCAT_4W: return FourKindValue(h) == kWild;
    case PCAT_5K: return FiveKindValue(h) != kFail;
    // A wild card counts as wild even when it stands in its own place in the royal, so its
    // presence alone fails this code.
    case PCAT_RF_NOWILD: return Royal(h) && h.wilds == 0;
    // Natural royals meet this too, so a pay table tells the two apart only if the row without
    // wild cards stands first.
    case PCAT_RF_WILD: return Royal(h);
    case PCAT_5KA: return FiveKindIn(h, kAces);
    case PCAT_5K3thru5: return FiveKindIn(h, k345);
    case PCAT_5K6thruK: return FiveKindIn(h, k6ToK);
    // Any four of a kind passes, so the empty rank set is not looked at.
    case PCAT_4KBrondel: return SideCheck(0, true, C_2, C_T);
    // Exactly four wild cards and a natural ace: with five wild cards the second test gets kWild,
    // which is not in kAces.
    case PCAT_42PlusA: return FourKindValue(h) == kWild && FiveKindIn(h, kAces);
    case PCAT_QB: return PairIn(h, kQKA);
    case PCAT_Pair5thruT: return PairIn(h, k5To10);
    case PCAT_PairA: return PairIn(h, kAces);
    case PCAT_4K_Aces_BJ: return HasBlackJack(hand) && FourKindOf(h, kAces);
    case PCAT_4K_234_BJ: return HasBlackJack(hand) && FourKindOf(h, k234);
    // Four natural jacks are kept out here; PCAT_4K_Aces_Or_4K_Jacks accepts them.
    case PCAT_4K_BJ: return HasBlackJack(hand) && !HasFourJacks(hand) && FourKindValue(h) != kFail;
    case PCAT_4K_Aces_Or_4K_Jacks:
      return CountCodes(codes, 5, {ACE_SPADES, ACE_CLUBS, ACE_HEARTS, ACE_DIAMONDS}) >= 4 || HasFourJacks(hand);
    case PCAT_FiveDeuces: return FiveKindValue(h) == kWild;
    // One colour is enough, so hearts and diamonds may mix.
    case PCAT_Ombrisk_RedFlush: return SameColor(h, true);
    case PCAT_Ombrisk_BlackFlush: return SameColor(h, false);
    case PCAT_Ombrisk_RedStraightFlush: return SameColor(h, true) && AnyStraight(h);
    case PCAT_Ombrisk_BlackStraightFlush: return SameColor(h, false) && AnyStraight(h);
    case PCAT_Ombrisk_RedRoyalFlush: return SameColor(h, true) && StraightWithin(h, C_9, C_9);
    case PCAT_Ombrisk_BlackRoyalFlush: return SameColor(h, false) && StraightWithin(h, C_9, C_9);
    case PCAT_KB: return PairIn(h, kKA);
    case PCAT_AB: return PairIn(h, kAces);
    case PCAT_Noxabel_FourK5thruK_A: return FourKindOf(h, k5ToK, Ranks({C_A}));
    case PCAT_Noxabel_FourK5thruK_K: return FourKindOf(h, k5ToK, Ranks({C_K}));
    case PCAT_Noxabel_FourK5thruK_Q: return FourKindOf(h, k5ToK, Ranks({C_Q}));
    case PCAT_Noxabel_FourK5thruK_J: return FourKindOf(h, k5ToK, Ranks({C_J}));
    case PCAT_Noxabel_Four234wJQK: return FourKindOf(h, k234, kJQK);
    case PCAT_Noxabel_FourAwJQK: return FourKindOf(h, kAces, kJQK);
    case PCAT_Noxabel_FullHouse_3A: return FullHouseThree(h, -1, Ranks({C_A}));
    case PCAT_Noxabel_FullHouse_3K: return FullHouseThree(h, -1, Ranks({C_K}));
    case PCAT_Noxabel_FullHouse_3Q: return FullHouseThree(h, -1, Ranks({C_Q}));
    case PCAT_Noxabel_FullHouse_3J: return FullHouseThree(h, -1, Ranks({C_J}));
    case PCAT_Noxabel_FourK_A: return FourKindOf(h, k2ToK, Ranks({C_A}));
    case PCAT_Noxabel_FourK_K: return FourKindOf(h, Without(kAllRanks, C_K), Ranks({C_K}));
    case PCAT_Noxabel_FourK_Q: return FourKindOf(h, Without(kAllRanks, C_Q), Ranks({C_Q}));
    case PCAT_Noxabel_FourK_J: return FourKindOf(h, Without(kAllRanks, C_J), Ranks({C_J}));
    case PCAT_Noxabel_FourW_A: return FourKindOf(h, kAllWild, Ranks({C_A}));
    case PCAT_Noxabel_FourW_K: return FourKindOf(h, kAllWild, Ranks({C_K}));
    case PCAT_Noxabel_FourW_Q: return FourKindOf(h, kAllWild, Ranks({C_Q}));
    case PCAT_Noxabel_FourW_J: return FourKindOf(h, kAllWild, Ranks({C_J}));
    case PCAT_Noxabel_FiveK_A: return FiveKindIn(h, kAces);
    case PCAT_Noxabel_FiveK_K: return FiveKindIn(h, Ranks({C_K}));
    case PCAT_Noxabel_FiveK_Q: return FiveKindIn(h, Ranks({C_Q}));
    case PCAT_Noxabel_FiveK_J: return FiveKindIn(h, Ranks({C_J}));
    case PCAT_Wendrak_FiveAces: return FiveKindIn(h, kAces);
    case PCAT_Wendrak_BabyRoyalFlush: return BabyRoyal(h);
    case PCAT_Wendrak_Five234s: return FiveKindIn(h, k234);
    case PCAT_Wendrak_Five5thruKs: return FiveKindIn(h, k5ToK);
    case PCAT_FourToNaturalRoyalFlush: return FourToNaturalRoyal(codes);
    case PCAT_Wendrak_BabyRoyalFlushNoDeuces: return BabyRoyal(h) && h.wilds == 0;
    case PCAT_Noxabel_Four234wJQKA: return FourKindOf(h, k234, kJQKA);
    // The target matters with three wild cards: beside a king and an eight, the plain form would
    // report the king. Four wild cards report kWild and do not match.
    case PCAT_FourEights: return FourKindValue(h, C_8) == C_8;
    // The target lets eights and kings joined by one wild card count as eights full.
    case PCAT_FullHouseWithThreeEights: return FullHouseThree(h, C_8, Ranks({C_8}));
    case PCAT_ThreeEights: return ThreeKindValue(h, C_8) == C_8;
    case PCAT_FiveEights: return FiveKindIn(h, Ranks({C_8}));
    case PCAT_4K5thru10: return FourKindOf(h, k5To10);
    case PCAT_4k3Thru5: return FourKindOf(h, k345);
    case PCAT_4k6ThruK: return FourKindOf(h, k6ToK);
    case PCAT_5k2Thru4: return FiveKindIn(h, k234);
    case PCAT_5k5ThruK: return FiveKindIn(h, k5ToK);
    case PCAT_5kJQK: return FiveKindIn(h, kJQK);
    case PCAT_5k5Thru10: return FiveKindIn(h, k5To10);
    default: return false;  // composite codes and the six-card codes
  }
}

// --- Six-card views and forms ----------------------------------------------------------------------------------

namespace {

using Hand6 = PCatPollandy::Hand6;
using Pairs = PCatPollandy::resultByPairs;

bool SixFlush(const Hand6& h) {
  if (!h.allPresent) return false;
  if (h.wilds >= 5) return true;
  // The naturals fill the front of the suit view, so comparing them with the first leaves the wild
  // cards out.
  for (int i = 1; i < h.naturals; ++i)
    if (h.suit[i].value != h.suit[0].value) return false;
  return true;
}

bool SixRoyal(const Hand6& h) {
  int low, high;
  // The natural cards must be nines or higher, as six cards up to the ace start at the nine.
  // Testing the high end refuses an ace-low straight, whose low is the ace.
  return SixFlush(h) && Straight(h, low, high) && low > PCatPollandy::C_8 && high > PCatPollandy::C_8;
}

// Pairs from the top of the sorted view: two neighbours pair when equal or both wild; a pair is taken out.
Pairs ByPairs(const Hand6& h) {
  int values[3] = {-1, -1, -1};
  int wildPairs = 0;
  int pairs = 0;
  for (int i = 4; i >= 0;) {
    const CardVal& lower = h.face[i];
    const CardVal& upper = h.face[i + 1];
    // Wild cards have different values by position, so their flags are compared as well.
    if (lower.value == upper.value || (lower.isWild && upper.isWild)) {
      values[pairs++] = upper.value;
      if (lower.isWild && upper.isWild) ++wildPairs;
      i -= 2;
    } else {
      --i;
    }
  }
  switch (pairs) {
    case 0: return Pairs::nothing;
    case 1: return Pairs::pair;
    case 2: return values[0] == values[1] ? Pairs::fourOfAKind : Pairs::twoPairs;
    default: {
      // Two pairs of equal rank make the four, and the third is its pair: K, K, K, K, 5, 5 give
      // 11, 11, 3. Two wild pairs count as a four too, though their values differ, hence the test
      // on wildPairs.
      bool allDiffer = values[0] != values[1] && values[1] != values[2] && values[0] != values[2];
      if (!allDiffer) return Pairs::fourOfAKindWithAPair;
      return wildPairs >= 2 ? Pairs::fourOfAKindWithAPair : Pairs::threePairs;
    }
  }
}

bool SameOrAllWild(const Hand6& h, int from) {
  const auto& f = h.face;
  bool same = f[from].value == f[from + 1].value && f[from + 1].value == f[from + 2].value;
  return same || (f[from].isWild && f[from + 1].isWild && f[from + 2].isWild);
}

bool NaturalDoubleThree(const Hand6& h) {
  const auto& f = h.face;
  // The last comparison refuses six cards of one rank.
  return h.wilds == 0 && f[0].value == f[1].value && f[1].value == f[2].value && f[3].value == f[4].value &&
         f[4].value == f[5].value && f[0].value != f[3].value;
}

bool SixKind(const Hand6& h) {
  // The caller has to check that all cards are present, because six empty slots are also six equal
  // values.
  bool allSame = true;
  for (int i = 1; i < 6; ++i)
    if (h.face[i].value != h.face[0].value) allSame = false;
  if (allSame) return true;
  switch (h.wilds) {
    // The two wild cards form one pair, so the result means that the other two pairs share a rank:
    // four natural cards alike.
    case 2: return ByPairs(h) == Pairs::fourOfAKindWithAPair;
    // The wild cards fill the top three positions, which leaves the three naturals below to be
    // alike.
    case 3: return SameOrAllWild(h, 0) && SameOrAllWild(h, 3);
    case 5:
    case 6: return true;
    default: return false;
  }
}

}  // namespace

// --- Six-card codes ----------------------------------------------------------------------------------------------

bool PCatPollandy::EvaluateSix(int evaltype) {
  const Hand6& h = six_;
  int low, high;
  switch (evaltype) {
    case PCAT_6C_RoyalFlush:
    case PCAT_6C_RoyalFlush_Wild: return SixRoyal(h);
    // Asks for listed wild cards rather than the wild count, the same thing on six cards, where an
    // unlisted joker is a plain card.
    case PCAT_6C_RoyalFlush_NoWild: return SixRoyal(h) && !h.anyListedWild;
    case PCAT_6C_FourOfAKind_wPair: return ByPairs(h) == Pairs::fourOfAKindWithAPair;
    case PCAT_6C_TwoThreeOfAKinds: return NaturalDoubleThree(h);
    case PCAT_6C_Flush: return SixFlush(h);
    case PCAT_6C_Straight: return Straight(h, low, high);
    case PCAT_6C_ThreePairs: return ByPairs(h) == Pairs::threePairs;
    case PCAT_6C_StraightFlush: return h.allPresent && SixFlush(h) && Straight(h, low, high);
    // Four wild cards sort to the top and form two wild pairs, so ByPairs gives this result
    // exactly when the two remaining cards pair as well.
    case PCAT_6C_FourW_wPair: return h.allPresent && h.wilds == 4 && ByPairs(h) == Pairs::fourOfAKindWithAPair;
    case PCAT_6C_SixOfAKind: return h.allPresent && SixKind(h);
    default: return false;
  }
}

}  // namespace Poker
