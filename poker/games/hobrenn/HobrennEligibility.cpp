/*
 * Works out which of the six rack categories light up for a hold, as one row of booleans for each
 * pattern of held cards. NaturalVerdicts and DeucesVerdicts choose a table by the number of held
 * cards; the table sorts the hold by equal ranks, suit and span, and consults the discards where a
 * needed card may be gone. The wild tables count the deuces first and judge the other cards on
 * their own. No state is kept between calls. Each row is positional, so its order must match
 * kNaturalCategories or kDeucesCategories.
 */
#include "poker/games/hobrenn/HobrennEligibility.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace Poker::Hobrenn {

namespace {

using V = Card::Value;

int Rank(const Card& card) { return card.ToEval(true); }  // Two 0 ... King 11, Ace 12
bool IsAce(const Card& card) { return card.GetValue() == V::Ace; }
bool IsDeuce(const Card& card) { return card.GetValue() == V::Two; }
constexpr int kFive = 3, kTen = 8;

// An empty list gives 0 here and 12 in Low, which would make Span -12; the callers pass at least
// one card.
int High(const std::vector<Card>& cards) {
  int high = 0;
  for (const Card& c : cards) high = std::max(high, Rank(c));
  return high;
}
int Low(const std::vector<Card>& cards) {
  int low = 12;
  for (const Card& c : cards) low = std::min(low, Rank(c));
  return low;
}
// Five cards in sequence span 4, so different ranks spanning 4 or less still fit one straight:
// Five and Nine are ranks 3 and 7. The ace is 12 here, so Ace and Three span 11 and need the
// separate low-ace test.
int Span(const std::vector<Card>& cards) { return High(cards) - Low(cards); }
bool HasAce(const std::vector<Card>& cards) {
  return std::any_of(cards.begin(), cards.end(), IsAce);
}
// On an empty list all_of never runs the test, so front() is read only when there is a card.
bool OneSuit(const std::vector<Card>& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](const Card& c) { return c.GetSuit() == cards.front().GetSuit(); });
}
bool AllRoyal(const std::vector<Card>& cards) { return std::all_of(cards.begin(), cards.end(), isFaceCardOrTen); }
// Ten to King: royal cards without the ace.
bool AllTenToKing(const std::vector<Card>& cards) {
  return std::all_of(cards.begin(), cards.end(), [](const Card& c) { return isFaceCardOrTen(c) && !IsAce(c); });
}
// The highest card is an Ace and every other is Five or lower.
bool AceLow(const std::vector<Card>& cards) {
  if (High(cards) != 12) return false;
  int aces = 0;
  for (const Card& c : cards) {
    if (IsAce(c)) {
      // A straight has room for one ace, so a pair of aces is no low run. Ace-Three-Five passes,
      // Ace-Three-Six fails because a Six is rank 4.
      if (++aces > 1) return false;
    } else if (Rank(c) > kFive) {
      return false;
    }
  }
  return true;
}
// The ace counts high, or low under a Five.
bool StraightRun(const std::vector<Card>& cards) { return (!HasAce(cards) && Span(cards) <= 4) || AceLow(cards); }
// Two suited cards: span 4 or less, or an Ace over Five or lower; never two royal cards under an ace.
bool TwoCardStraightFlush(const std::vector<Card>& cards) {
  // A suited Ace and King can meet only in a royal, which has a verdict of its own. Nine and King
  // pass below with a span of 4; Nine and Ace span 5 and fail both tests.
  if (AllRoyal(cards) && HasAce(cards)) return false;
  return Span(cards) <= 4 || AceLow(cards);
}
// Three (or four) suited naturals: all royal lights only without an ace; otherwise a run.
bool RunStraightFlush(const std::vector<Card>& cards) {
  // Jack-Queen-Ace is left to the royal verdict, while Ten-Jack-King can still become a straight
  // flush with a Nine and a Queen.
  if (AllRoyal(cards)) return !HasAce(cards);
  return StraightRun(cards);
}

// Value counts, highest count first.
std::vector<int> Groups(const std::vector<Card>& cards) {
  std::map<V, int> counts;
  for (const Card& c : cards) ++counts[c.GetValue()];
  std::vector<int> groups;
  for (const auto& [value, count] : counts) groups.push_back(count);
  std::sort(groups.rbegin(), groups.rend());
  return groups;
}
// The value of the first group of at least `count` cards.
V GroupValue(const std::vector<Card>& cards, int count) {
  // The map is ordered by Card::Value, so if several values qualify the earliest is returned, and
  // None if no group is large enough.
  std::map<V, int> counts;
  for (const Card& c : cards) ++counts[c.GetValue()];
  for (const auto& [value, n] : counts)
    if (n >= count) return value;
  return V::None;
}

Verdicts Natural2(const std::vector<Card>& held, const std::vector<Card>& discarded) {
  const Card& a = held[0];
  const Card& b = held[1];
  const int aceDiscards = wasThisCardDiscarded(discarded, V::Ace);
  // A pair rules out the straight and the flush. Four of a kind needs both missing cards, so a
  // single discard of that value darkens it; aces report in the last column instead of the fifth.
  if (a.GetValue() == b.GetValue()) {
    if (IsAce(a)) return {true, false, false, true, false, aceDiscards == 0};
    return {true, false, false, true, wasThisCardDiscarded(discarded, a.GetValue()) == 0, false};
  }
  const bool straight = Span(held) <= 4 || (High(held) == 12 && Low(held) <= kFive);
  const bool flush = a.GetSuit() == b.GetSuit();
  // At most three cards are discarded beside two held, so this fails only when all three match one
  // held card: Seven-King with three Sevens gone cannot pair the Seven.
  const bool fullHouse =
      wasThisCardDiscarded(discarded, a.GetValue()) < 3 && wasThisCardDiscarded(discarded, b.GetValue()) < 3;
  // The ace is judged by the last column alone, so the fifth looks only at the other card.
  if (IsAce(a) || IsAce(b)) {
    const Card& other = IsAce(a) ? b : a;
    return {true, straight, flush, fullHouse, wasThisCardDiscarded(discarded, other.GetValue()) == 0, aceDiscards == 0};
  }
  // All three draws must match one of the held cards, so it is enough that either value has no
  // discards.
  const bool four = wasThisCardDiscarded(discarded, a.GetValue()) == 0 || wasThisCardDiscarded(discarded, b.GetValue()) == 0;
  return {true, straight, flush, fullHouse, four, false};
}

Verdicts Natural3(const std::vector<Card>& held, const std::vector<Card>& discarded) {
  const int aceDiscards = wasThisCardDiscarded(discarded, V::Ace);
  const std::vector<int> groups = Groups(held);
  int aces = 0;
  for (const Card& c : held) aces += IsAce(c) ? 1 : 0;
  // Three of a kind is dark because the hold already guarantees it; the two draws can still add a
  // pair or the fourth card.
  if (groups[0] == 3) {
    if (aces == 3) return {false, false, false, true, false, aceDiscards == 0};
    return {false, false, false, true, wasThisCardDiscarded(discarded, held[0].GetValue()) == 0, false};
  }
  // Must come before the general pair case, which would light the full house and judge the aces as
  // an ordinary four of a kind.
  if (aces == 2) return {true, false, false, false, false, aceDiscards == 0};
  if (groups[0] == 2) {
    return {true, false, false, true, wasThisCardDiscarded(discarded, GroupValue(held, 2)) == 0, false};
  }
  // Three different ranks: a run without an ace, an ace under low cards, or an ace with nothing
  // below a Ten. Nine-King-Ace fails since the Nine is rank 7, below kTen.
  const bool straight = (High(held) != 12 && Span(held) <= 4) || AceLow(held) ||
                        (High(held) == 12 && Low(held) >= kTen);
  return {true, straight, OneSuit(held), false, false, false};
}

Verdicts Natural4(const std::vector<Card>& held) {
  const bool flush = OneSuit(held);
  const std::vector<int> groups = Groups(held);
  // The fifth card cannot change a held four of a kind, so the whole row is dark.
  if (groups[0] == 4) return {false, false, false, false, false, false};
  if (groups[0] == 3) {
    if (GroupValue(held, 3) == V::Ace) return {false, false, flush, true, false, true};
    return {false, false, flush, true, true, false};
  }
  if (groups[0] == 2 && groups[1] == 2) return {false, false, flush, true, false, false};
  // One draw turns a pair into three of a kind at best. A pair always brings other groups in four
  // cards, so the groups[1] test before this is in range.
  if (groups[0] == 2) return {true, false, flush, false, false, false};
  // With one draw and no pair only the straight and flush remain. An ace-high hold passes by span,
  // Jack to Ace being 9 to 12, a low one through AceLow.
  return {false, Span(held) <= 4 || AceLow(held), flush, false, false, false};
}

Verdicts Deuces2(const std::vector<Card>& held, const std::vector<Card>& discarded) {
  // FourW needs every deuce, so a single discarded one rules it out however many are held.
  const bool noDeuceOut = wasThisCardDiscarded(discarded, V::Two) == 0;
  const int deuces = static_cast<int>(std::count_if(held.begin(), held.end(), IsDeuce));
  if (deuces == 2) return {false, true, true, true, true, noDeuceOut};
  if (deuces == 1) {
    const Card& n = IsDeuce(held[0]) ? held[1] : held[0];
    return {true, true, true, true, isFaceCardOrTen(n), noDeuceOut};
  }
  // Two equal cards cannot share a straight flush or a royal, but with three draws they can still
  // grow to five of a kind.
  if (held[0].GetValue() == held[1].GetValue()) return {true, true, false, true, false, false};
  if (!OneSuit(held)) return {true, true, false, false, false, false};
  return {true, true, TwoCardStraightFlush(held), false, AllRoyal(held), false};
}

Verdicts Deuces3(const std::vector<Card>& held, const std::vector<Card>& discarded) {
  const bool noDeuceOut = wasThisCardDiscarded(discarded, V::Two) == 0;
  std::vector<Card> naturals;
  for (const Card& c : held)
    if (!IsDeuce(c)) naturals.push_back(c);
  const int deuces = 3 - static_cast<int>(naturals.size());
  // Three deuces and two more cards already make at least four of a kind, so the first two columns
  // are dark.
  if (deuces == 3) return {false, false, true, true, true, noDeuceOut};
  if (deuces == 2) return {false, true, true, true, isFaceCardOrTen(naturals[0]), noDeuceOut};
  if (deuces == 1) {
    Engine::Log::Warning("1 Deuce Held");
    if (naturals[0].GetValue() == naturals[1].GetValue()) return {true, true, false, true, false, false};
    if (!OneSuit(naturals)) return {true, true, false, false, false, false};
    // Suited cards from Ten to King, such as Jack and King, fit both a King-high straight flush
    // and a royal, so both light up.
    if (AllTenToKing(naturals)) return {true, true, true, false, true, false};
    if (AllRoyal(naturals)) return {true, true, false, false, true, false};  // an Ace and a Ten to King
    Engine::Log::Warning("Checking for high-low");
    // The deuce is not among the naturals, so a low partner of the ace is a Three, Four or Five.
    const bool aceLow = High(naturals) == 12 && Low(naturals) <= kFive;
    const bool span = Span(naturals) <= 4;
    if (aceLow) Engine::Log::Warning("straight flush on Ace");
    if (span) Engine::Log::Warning("Straight Flush on value");
    return {true, true, span || aceLow, false, false, false};
  }
  const std::vector<int> groups = Groups(naturals);
  // Three different ranks cannot reach a full house or four of a kind with two draws, even if both
  // are deuces, so both wait for a pair.
  const bool shared = groups[0] >= 2;
  bool straightFlush = false, royal = false;
  if (OneSuit(naturals)) {
    if (AllRoyal(naturals)) {
      royal = true;
      straightFlush = !HasAce(naturals);
    } else {
      straightFlush = StraightRun(naturals);
    }
  }
  return {shared, shared, straightFlush, groups[0] == 3, royal, false};
}

Verdicts Deuces4(const std::vector<Card>& held, const std::vector<Card>& discarded) {
  std::vector<Card> naturals;
  for (const Card& c : held)
    if (!IsDeuce(c)) naturals.push_back(c);
  const int deuces = 4 - static_cast<int>(naturals.size());
  // Four held cards leave at most one discard, so the first entry is the whole list; the pointer
  // is null when nothing was discarded, and dIs then answers false.
  const Card* d = discarded.empty() ? nullptr : &discarded.front();
  const auto dIs = [&](V value) { return d != nullptr && d->GetValue() == value; };
  if (deuces == 4) return {false, false, false, false, false, false};
  if (deuces == 3) {
    const Card& n = naturals[0];
    return {false, false, !IsAce(n), true, isFaceCardOrTen(n), !dIs(V::Two)};
  }
  if (deuces == 2) {
    if (naturals[0].GetValue() == naturals[1].GetValue()) {
      return {false, false, false, !dIs(naturals[0].GetValue()), false, false};
    }
    if (!OneSuit(naturals)) return {false, true, false, false, false, false};
    return {false, true, TwoCardStraightFlush(naturals), false, AllRoyal(naturals), false};
  }
  if (deuces == 1) {
    const std::vector<int> groups = Groups(naturals);
    if (groups[0] == 3) return {false, false, false, !dIs(naturals[0].GetValue()), false, false};
    // Three different suited naturals beside the deuce: Five-Seven-Eight spans 3 and lights the
    // straight flush, Jack-King-Ace only the royal.
    if (groups[0] == 1 && OneSuit(naturals)) {
      return {false, false, RunStraightFlush(naturals), false, AllRoyal(naturals), false};
    }
    return {false, false, false, false, false, false};
  }
  bool straightFlush = false, royal = false;
  if (OneSuit(naturals)) {
    // Ten-Jack-Queen-King can be finished either way, by a Nine or by an Ace; with an ace already
    // held only the royal remains.
    if (AllTenToKing(naturals)) {
      straightFlush = royal = true;
    } else if (AllRoyal(naturals)) {
      royal = true;
    } else {
      straightFlush = StraightRun(naturals);
    }
  }
  const std::vector<int> groups = Groups(naturals);
  bool fullHouse = false, four = false, five = false;
  if (groups[0] == 4) {
    fullHouse = five = true;
  } else if (groups[0] == 3) {
    fullHouse = four = five = true;
  } else if (groups[0] == 2 && groups[1] == 2) {
    // A lone pair falls through with everything dark: one more card makes at best three of a kind,
    // which has no place in the wild categories.
    fullHouse = true;
  }
  return {fullHouse, four, straightFlush, five, royal, false};
}

}  // namespace

// Zero means no copy of the value was thrown away, which is what the four-of-a-kind verdicts ask;
// an empty list gives zero.
int wasThisCardDiscarded(const std::vector<Card>& discarded, Card::Value value) {
  return static_cast<int>(
      std::count_if(discarded.begin(), discarded.end(), [&](const Card& c) { return c.GetValue() == value; }));
}

bool isFaceCardOrTen(const Card& card) { return card.IsRoyal(); }

Verdicts NaturalVerdicts(const std::vector<Card>& held, const std::vector<Card>& discarded) {
  switch (held.size()) {
    case 0:
    case 1:
      // With four or five draws almost anything is possible; only the four aces fail, as soon as
      // one ace is discarded.
      return {true, true, true, true, true, wasThisCardDiscarded(discarded, V::Ace) == 0};
    case 2:
      return Natural2(held, discarded);
    case 3:
      return Natural3(held, discarded);
    case 4:
      return Natural4(held);
    default:
      // An empty initializer sets all six verdicts to false.
      return {};
  }
}

Verdicts DeucesVerdicts(const std::vector<Card>& held, const std::vector<Card>& discarded) {
  const int deucesOut = wasThisCardDiscarded(discarded, V::Two);
  switch (held.size()) {
    case 0:
      // Five of a kind and the wild royal need at least one deuce, so they go dark only when all
      // four are discarded, while FourW goes dark with the first.
      return {true, true, true, deucesOut < 4, deucesOut < 4, deucesOut == 0};
    case 1: {
      Engine::Log::Warning("Held 1 Deuce");
      bool royal = false;
      // A card from Three to Nine has no place in a royal, so holding one leaves the royal dark.
      if (IsDeuce(held[0]) || isFaceCardOrTen(held[0])) {
        royal = deucesOut < 4;
        Engine::Log::Warning("Checking for deuces ", royal ? "True" : "False");
      }
      return {true, true, true, true, royal, deucesOut == 0};
    }
    case 2:
      return Deuces2(held, discarded);
    case 3:
      return Deuces3(held, discarded);
    case 4:
      return Deuces4(held, discarded);
    default:
      return {};
  }
}

}  // namespace Poker::Hobrenn
