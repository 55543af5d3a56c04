/*
 * Checks the poker hand evaluator against tables of hands, wild lists and category codes, each
 * with the answer expected. Hands are written as text such as "TS JS 2H KS AS" and turned into
 * integer codes by Codes, with JK for the joker and -- for an empty slot. Most tests pass their
 * rows to one shared helper that compares only the true or false result. The side-check tests call
 * the evaluator directly, because it also keeps a flag and two card positions that must be read
 * after a call and before the next one. The remaining tests cover codes answered by combining two
 * evaluations, raw integer input that is no valid hand, and the static card helpers.
 */
#include "poker/core/cards/PCatPollandy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/cards/CompositeCodes.h"
#include "tests/poker/core/HandCodes.h"

namespace {

using Poker::CompositeCodes;
using Poker::PCatPollandy;
using P = Poker::PCatPollandy;
using HandCodes::Codes;
using HandCodes::kDeuces;
using HandCodes::kJoker;
using HandCodes::kNoWilds;

// One expected answer. The wild list is held by address, so it must be non-null and outlive the
// row; the address also serves to name the list in a failure message.
struct Case {
  const char* hand;
  const std::vector<int>* wilds;
  int code;
  bool holds;
};

// Runs the rows in order on a single evaluator, so a row's result must not depend on the rows
// before it. EXPECT_EQ does not stop the test, so one run reports every failing row.
void ExpectCases(const std::vector<Case>& cases) {
  PCatPollandy eval;
  for (const Case& c : cases) {
    // The label compares addresses, not contents: a copy of kDeuces would evaluate the same but
    // print no label. Rows with kNoWilds print none either.
    EXPECT_EQ(eval.evaluate(Codes(c.hand), *c.wilds, c.code), c.holds)
        << c.hand << " code " << c.code << (c.wilds == &kDeuces ? " deuces wild" : c.wilds == &kJoker ? " joker" : "");
  }
}

// PCAT_RF_WILD accepts a royal with or without a wild card, while PCAT_RF_NOWILD turns down the
// hand once a wild card fills a gap, as 2H does for the queen of spades. Four deuces with KS make
// a royal because the king lies between ten and ace; with 5S no royal can include the natural
// card.
TEST(PCatPollandy, RoyalFlushesNaturalAndWild) {
  ExpectCases({
      {"TS JS QS KS AS", &kNoWilds, P::PCAT_RF, true},
      {"TS JS QS KS AS", &kNoWilds, P::PCAT_SF, true},
      {"TS JS QS KS AS", &kNoWilds, P::PCAT_RF_NOWILD, true},
      {"TS JS QS KS AS", &kNoWilds, P::PCAT_RF_WILD, true},
      {"TS JS 2H KS AS", &kDeuces, P::PCAT_RF, true},
      {"TS JS 2H KS AS", &kDeuces, P::PCAT_SF, true},
      {"TS JS 2H KS AS", &kDeuces, P::PCAT_RF_WILD, true},
      {"TS JS 2H KS AS", &kDeuces, P::PCAT_RF_NOWILD, false},
      {"TS JS QS JK AS", &kJoker, P::PCAT_RF_WILD, true},
      {"TS JS QS JK AS", &kJoker, P::PCAT_RF_NOWILD, false},
      // On five cards the joker is wild even when the list does not name it.
      {"TS JS QS JK AS", &kNoWilds, P::PCAT_RF, true},
      {"TS JS QS JK AS", &kNoWilds, P::PCAT_RF_NOWILD, false},
      // A nine makes it a straight flush; an ace-low straight flush is no royal.
      {"9S TS JS QS 2D", &kDeuces, P::PCAT_RF, false},
      {"9S TS JS QS 2D", &kDeuces, P::PCAT_SF, true},
      {"2S 2C 2H 2D KS", &kDeuces, P::PCAT_RF, true},
      {"2S 2C 2H 2D 5S", &kDeuces, P::PCAT_RF, false},
      // Five cards are needed: an empty slot fails at once.
      {"TS JS QS KS --", &kNoWilds, P::PCAT_RF, false},
      {"TS JS QS KS --", &kNoWilds, P::PCAT_FourToNaturalRoyalFlush, true},
  });
}

// A straight flush also counts as a straight. Wild cards fill gaps within a span of five ranks:
// A-3-5 with two deuces becomes A-2-3-4-5, but A-5-6 spans six ranks with the ace low and ten with
// it high. Likewise 5-6-8-9 needs only a seven, while 5-6-8-10 already spans six ranks. A pair
// among the naturals, as in 5-6-7-8-8, rules a straight out.
TEST(PCatPollandy, StraightsIncludingTheWheel) {
  ExpectCases({
      {"AS 2S 3S 4S 5S", &kNoWilds, P::PCAT_SF, true},
      {"AS 2S 3S 4S 5S", &kNoWilds, P::PCAT_ST, true},
      {"AS 2S 3S 4S 5S", &kNoWilds, P::PCAT_RF, false},
      {"AS 2C 3H 4D JK", &kJoker, P::PCAT_ST, true},
      {"AS 3C 5H 2D 2S", &kDeuces, P::PCAT_ST, true},
      {"AS 6C 5H 2D 2S", &kDeuces, P::PCAT_ST, false},
      {"TS JC QH KD AS", &kNoWilds, P::PCAT_ST, true},
      {"JS QC KH AD 2S", &kNoWilds, P::PCAT_ST, false},  // no wrap-around
      {"5S 6C 7H 8D 8S", &kNoWilds, P::PCAT_ST, false},
      {"5S 6C 2H 8D 9S", &kDeuces, P::PCAT_ST, true},
      {"5S 6C 2H 8D TS", &kDeuces, P::PCAT_ST, false},
  });
}

// PCAT_4W and the FourW codes ask for four wild cards, not merely four of a kind: three deuces
// with 7-7 fail, and so do three jacks with one deuce. The joker counts towards PCAT_FiveDeuces
// even though kDeuces is the list passed. For the kicker codes both parts must fit: 7-7-7-7-2 has
// an accepted kicker but the wrong four, and A-A-A-A-5 has the right four but the wrong kicker.
TEST(PCatPollandy, FourWildCardsAndWildKickers) {
  ExpectCases({
      // Four deuces meet every list-form four of a kind without kickers, whatever the fifth card.
      {"2S 2C 2H 2D 7S", &kDeuces, P::PCAT_4KAces, true},
      {"2S 2C 2H 2D 7S", &kDeuces, P::PCAT_4K234, true},
      {"2S 2C 2H 2D 7S", &kDeuces, P::PCAT_4K5thruK, true},
      {"2S 2C 2H 2D 7S", &kDeuces, P::PCAT_4W, true},
      {"2S 2C 2H 2D 7S", &kDeuces, P::PCAT_42PlusA, false},
      {"2S 2C 2H 2D AS", &kDeuces, P::PCAT_42PlusA, true},
      {"2S 2C 2H 2D AS", &kDeuces, P::PCAT_5KA, true},
      {"2S 2C 2H 2D AS", &kDeuces, P::PCAT_FiveDeuces, false},
      {"2S 2C 2H 2D JK", &kDeuces, P::PCAT_FiveDeuces, true},
      {"2S 2C 2H 7D 7S", &kDeuces, P::PCAT_4W, false},
      // The kicker of a four of a kind is read from the card's own rank, wild or not.
      {"7S 7C 7H 7D 2S", &kDeuces, P::PCAT_4KAKick, false},
      {"AS AC AH AD 2S", &kDeuces, P::PCAT_4KAKick, true},
      {"AS AC AH 2D 3S", &kDeuces, P::PCAT_4KAKick, true},
      {"AS AC AH AD 3S", &kNoWilds, P::PCAT_4KAKick, true},
      {"AS AC AH AD 5S", &kNoWilds, P::PCAT_4KAKick, false},
      {"3S 3C 3H 3D AS", &kNoWilds, P::PCAT_4K234Kick, true},
      {"3S 3C 3H 3D 2S", &kNoWilds, P::PCAT_4K234Kick, true},
      {"3S 3C 3H 3D 5S", &kNoWilds, P::PCAT_4K234Kick, false},
      {"8S 8C 8H 8D AS", &kNoWilds, P::PCAT_Noxabel_FourK5thruK_A, true},
      {"8S 8C 8H 8D KS", &kNoWilds, P::PCAT_Noxabel_FourK5thruK_A, false},
      {"KS KC KH KD QS", &kNoWilds, P::PCAT_Noxabel_FourK_K, false},
      {"QS QC QH QD KS", &kNoWilds, P::PCAT_Noxabel_FourK_K, true},
      {"2S 2C 2H 2D JS", &kDeuces, P::PCAT_Noxabel_FourW_J, true},
      {"2S 2C 2H 2D TS", &kDeuces, P::PCAT_Noxabel_FourW_J, false},
      {"JS JC JH 2D TS", &kDeuces, P::PCAT_Noxabel_FourW_J, false},
  });
}

// Categories overlap, so one hand may satisfy several codes: 5-5-5-2-2 with deuces wild meets the
// five of a kind ranges 3 to 5, 5 to K and 5 to 10, but not 2 to 4, because the rank comes from
// the natural fives. Four of a kind counts as two pairs yet not as a full house. Three of a kind
// tolerates empty slots, whereas a full house needs all five cards. With K-K-A-A-2 the wild card
// may join the aces, giving three aces.
TEST(PCatPollandy, KindsAndPairsWithWildCards) {
  ExpectCases({
      // A two-pair hand, and the stronger hands that contain two pairs; a three of a kind is one pair.
      {"5S 5C 9H 9D KS", &kNoWilds, P::PCAT_2P, true},
      {"5S 5C 5H 9D 9S", &kNoWilds, P::PCAT_2P, true},
      {"5S 5C 5H 5D 9S", &kNoWilds, P::PCAT_2P, true},
      {"5S 5C 5H 8D 9S", &kNoWilds, P::PCAT_2P, false},
      {"JS JC 4H 8D 9S", &kNoWilds, P::PCAT_JB, true},
      {"TS TC 4H 8D 9S", &kNoWilds, P::PCAT_JB, false},
      // A wild card pairs with the highest natural.
      {"2S KC 4H 8D 9S", &kDeuces, P::PCAT_JB, true},
      {"2S KC 4H 8D 9S", &kDeuces, P::PCAT_KB, true},
      {"2S QC 4H 8D 9S", &kDeuces, P::PCAT_KB, false},
      {"2S 7C 4H 8D 9S", &kDeuces, P::PCAT_JB, false},
      {"2S 7C 4H 8D 9S", &kDeuces, P::PCAT_2P, false},
      {"2S 7C 7H 8D 9S", &kDeuces, P::PCAT_2P, true},
      {"QS QC 4H 8D 9S", &kNoWilds, P::PCAT_QB, true},
      {"AS AC 4H 8D 9S", &kNoWilds, P::PCAT_PairA, true},
      {"KS KC 4H 8D 9S", &kNoWilds, P::PCAT_AB, false},
      {"7S 7C 4H 8D 9S", &kNoWilds, P::PCAT_Pair5thruT, true},
      {"7S 8C 4H 8D 9S", &kNoWilds, P::PCAT_JBOR2P, false},
      {"7S 7C 4H 4D 9S", &kNoWilds, P::PCAT_JBOR2P, true},
      {"5S 5C 5H -- --", &kNoWilds, P::PCAT_3K, true},
      {"5S 5C 2H 8D 9S", &kDeuces, P::PCAT_3K, true},
      {"5S 6C 2H 8D 9S", &kDeuces, P::PCAT_3K, false},
      {"5S 5C 5H 9D 9S", &kNoWilds, P::PCAT_FH, true},
      {"5S 5C 9H 9D 2S", &kDeuces, P::PCAT_FH, true},
      {"5S 5C 9H 8D 2S", &kDeuces, P::PCAT_FH, false},
      {"5S 5C 5H 5D 9S", &kNoWilds, P::PCAT_FH, false},
      {"5S 5C 5H 9D --", &kNoWilds, P::PCAT_FH, false},
      {"AS AC AH KD KS", &kNoWilds, P::PCAT_Noxabel_FullHouse_3A, true},
      {"AS AC AH KD KS", &kNoWilds, P::PCAT_Noxabel_FullHouse_3K, false},
      {"KS KC AH AD 2S", &kDeuces, P::PCAT_Noxabel_FullHouse_3A, true},
      {"5S 5C 5H 5D 2S", &kDeuces, P::PCAT_5K, true},
      {"5S 5C 5H 2D 2S", &kDeuces, P::PCAT_5K3thru5, true},
      {"5S 5C 5H 2D 2S", &kDeuces, P::PCAT_5k2Thru4, false},
      {"5S 5C 5H 2D 2S", &kDeuces, P::PCAT_5k5ThruK, true},
      {"5S 5C 5H 2D 2S", &kDeuces, P::PCAT_5k5Thru10, true},
      {"QS QC 2H 2D 2S", &kDeuces, P::PCAT_5kJQK, true},
      {"QS KC 2H 2D 2S", &kDeuces, P::PCAT_5K, false},
      {"AS AC AH AD JK", &kNoWilds, P::PCAT_5K, true},
  });
}

// The fifth card must be a jack of spades or clubs for the BJ codes, so the jack of hearts fails
// beside four aces. Four jacks with a five do not meet PCAT_4K_BJ, although two of those jacks are
// black.
TEST(PCatPollandy, BlackJackAndFourJackCodesCountCards) {
  ExpectCases({
      {"AS AC AH AD JS", &kNoWilds, P::PCAT_4K_Aces_BJ, true},
      {"AS AC AH AD JH", &kNoWilds, P::PCAT_4K_Aces_BJ, false},
      {"3S 3C 3H 3D JC", &kNoWilds, P::PCAT_4K_234_BJ, true},
      {"5S 5C 5H 5D JC", &kNoWilds, P::PCAT_4K_BJ, true},
      {"JS JC JH JD 5C", &kNoWilds, P::PCAT_4K_BJ, false},
      {"AS AC AH AD KS", &kNoWilds, P::PCAT_4K_Aces_Or_4K_Jacks, true},
      {"JS JC JH JD 3S", &kNoWilds, P::PCAT_4K_Aces_Or_4K_Jacks, true},
      // Only the codes count: three aces and a wild deuce are not four aces here.
      {"AS AC AH 2D KS", &kDeuces, P::PCAT_4K_Aces_Or_4K_Jacks, false},
      {"AS AC AH 2D KS", &kDeuces, P::PCAT_4KAces, true},
  });
}

// A colour flush may mix the two suits of its colour, so hearts with diamonds pass
// PCAT_Ombrisk_RedFlush while failing PCAT_FL. A wild 2S can complete the ranks ten to ace, but
// its black colour still spoils a red royal.
TEST(PCatPollandy, ColourCategories) {
  ExpectCases({
      {"2H 5D 9H JD KH", &kNoWilds, P::PCAT_Ombrisk_RedFlush, true},
      {"2H 5D 9H JD KH", &kNoWilds, P::PCAT_Ombrisk_BlackFlush, false},
      {"2H 5D 9H JD KH", &kNoWilds, P::PCAT_FL, false},
      {"2S 5C 9S JC KS", &kNoWilds, P::PCAT_Ombrisk_BlackFlush, true},
      {"2S 5C 9H JC KS", &kNoWilds, P::PCAT_Ombrisk_BlackFlush, false},
      {"5H 6D 7H 8D 9H", &kNoWilds, P::PCAT_Ombrisk_RedStraightFlush, true},
      {"5H 6D 7H 8D 9H", &kNoWilds, P::PCAT_Ombrisk_BlackStraightFlush, false},
      {"TH JD QH KD AH", &kNoWilds, P::PCAT_Ombrisk_RedRoyalFlush, true},
      {"TS JC QS KC AS", &kNoWilds, P::PCAT_Ombrisk_BlackRoyalFlush, true},
      {"9S JC QS KC AS", &kNoWilds, P::PCAT_Ombrisk_BlackRoyalFlush, false},
      // The joker is red; a wild card keeps its own colour.
      {"TH JD QH KD JK", &kJoker, P::PCAT_Ombrisk_RedRoyalFlush, true},
      {"TH JD QH KD 2S", &kDeuces, P::PCAT_Ombrisk_RedRoyalFlush, false},
  });
}

// The full house code looks at the rank of the three, so K-K-K-8-8 fails and 8-8-8-K-K passes.
// With a single deuce, 8-8-K-K-2 is accepted as three eights even though the wild card could also
// join the kings. Four natural eights need a wild card, not a nine, to become five.
TEST(PCatPollandy, EightsCategories) {
  ExpectCases({
      // Three wild cards with an eight among the naturals make four eights; the full house takes the higher rank.
      {"2S 2C 2H 8D KS", &kDeuces, P::PCAT_FourEights, true},
      {"2S 2C 2H 8D KS", &kDeuces, P::PCAT_FullHouseWithThreeEights, false},
      {"2S 2C 2H 5D KS", &kDeuces, P::PCAT_FourEights, false},
      {"8S 8C 8H 8D 3S", &kNoWilds, P::PCAT_FourEights, true},
      {"9S 9C 9H 9D 3S", &kNoWilds, P::PCAT_FourEights, false},
      {"8S 8C 8H KD KS", &kNoWilds, P::PCAT_FullHouseWithThreeEights, true},
      {"KS KC KH 8D 8S", &kNoWilds, P::PCAT_FullHouseWithThreeEights, false},
      {"8S 8C KH KD 2S", &kDeuces, P::PCAT_FullHouseWithThreeEights, true},
      {"8S 8C 8H KD 4S", &kNoWilds, P::PCAT_ThreeEights, true},
      {"8S 8C 2H KD 4S", &kDeuces, P::PCAT_ThreeEights, true},
      {"8S 8C 8H 8D 2S", &kDeuces, P::PCAT_FiveEights, true},
      {"8S 8C 8H 8D 9S", &kNoWilds, P::PCAT_FiveEights, false},
  });
}

// The royal draw ignores the odd card, whatever it would add: 9-T-J-Q-K of diamonds passes on its
// four cards from ten to king. In T-J-Q-2-A of spades the deuce does not fill in for the king, so
// the count stays at four. A complete royal has five and fails, and T-J-Q of spades with K-A of
// hearts reaches only three in one suit.
TEST(PCatPollandy, CodesGivenMeaningHere) {
  ExpectCases({
      // 15: four of a kind of twos to tens.
      {"5S 5C 5H 5D KS", &kNoWilds, P::PCAT_4K2thruT, true},
      {"TS TC TH TD KS", &kNoWilds, P::PCAT_4K2thruT, true},
      {"JS JC JH JD 2S", &kNoWilds, P::PCAT_4K2thruT, false},
      {"AS AC AH AD KS", &kNoWilds, P::PCAT_4K2thruT, false},
      {"7S 7C 7H 2D KS", &kDeuces, P::PCAT_4K2thruT, true},
      // 83: exactly four of one suit's royal cards; a wild card counts only as itself.
      {"TS JS QS KS 3D", &kNoWilds, P::PCAT_FourToNaturalRoyalFlush, true},
      {"TS JS QS 2S AS", &kDeuces, P::PCAT_FourToNaturalRoyalFlush, true},
      {"TS JS QS KS AS", &kNoWilds, P::PCAT_FourToNaturalRoyalFlush, false},
      {"TS JS QS KH AH", &kNoWilds, P::PCAT_FourToNaturalRoyalFlush, false},
      {"9D TD JD QD KD", &kNoWilds, P::PCAT_FourToNaturalRoyalFlush, true},
  });
}

// The hand is a suited nine to king. In 9-2-J-Q-K the deuce stands for the ten, which passes the
// general code but not the one without deuces. T-J-Q-K with a deuce is expected to fail although a
// nine would complete the run, so a change to how gaps are filled must not let it through.
TEST(PCatPollandy, BabyRoyalsReadTheNaturals) {
  ExpectCases({
      {"9S TS JS QS KS", &kNoWilds, P::PCAT_Wendrak_BabyRoyalFlush, true},
      {"9S TS JS QS KS", &kNoWilds, P::PCAT_Wendrak_BabyRoyalFlushNoDeuces, true},
      {"9S 2C JS QS KS", &kDeuces, P::PCAT_Wendrak_BabyRoyalFlush, true},
      {"9S 2C JS QS KS", &kDeuces, P::PCAT_Wendrak_BabyRoyalFlushNoDeuces, false},
      {"TS JS QS KS 2C", &kDeuces, P::PCAT_Wendrak_BabyRoyalFlush, false},
  });
}

// These hands would fit the codes by meaning, yet evaluate must answer false, since the combined
// codes are resolved by CompositeCodes::Evaluate. A six-card code on a five-card hand, and numbers
// such as 100 and -1, also give false rather than an exception.
TEST(PCatPollandy, CodesWithoutATestOfTheirOwnAnswerFalse) {
  ExpectCases({
      {"5S 5C 5H 5D 9S", &kNoWilds, P::PCAT_FourK_Natural, false},
      {"5S 5C 5H 5D 2S", &kDeuces, P::PCAT_FiveK_1Deuce, false},
      {"AS AC AH AD 2S", &kDeuces, P::PCAT_FiveOfAKind_Aces_1Deuce, false},
      {"TS JS QS KS AS", &kNoWilds, P::PCAT_6C_RoyalFlush, false},
      {"TS JS QS KS AS", &kNoWilds, 100, false},
      {"TS JS QS KS AS", &kNoWilds, -1, false},
  });
}

// The same codes that evaluate alone turns down are answered here by CompositeCodes, which is
// handed the evaluator and runs it itself.
TEST(PCatPollandy, CompositeCodesTakeTwoTests) {
  PCatPollandy eval;
  // The helper takes the wild list by reference and passes the caller's list on unchanged, so each
  // expectation shows the list the composite test starts from.
  auto holds = [&](const char* hand, const std::vector<int>& wilds, int code) {
    return CompositeCodes::Evaluate(eval, Codes(hand), wilds, code);
  };
  EXPECT_TRUE(holds("5S 5C 5H 5D 9S", kDeuces, P::PCAT_FourK_Natural));
  // Only three natural fives are present. The deuce makes four of a kind, but that is not enough
  // for the natural code.
  EXPECT_FALSE(holds("5S 5C 5H 2D 9S", kDeuces, P::PCAT_FourK_Natural));
  EXPECT_TRUE(holds("5S 5C 5H 5D 2S", kDeuces, P::PCAT_FiveK_1Deuce));
  // Both hands in this pair are five fives, but here two deuces take part and only three fives are
  // natural, so the code for exactly one deuce fails.
  EXPECT_FALSE(holds("5S 5C 5H 2D 2S", kDeuces, P::PCAT_FiveK_1Deuce));
  EXPECT_TRUE(holds("AS AC AH AD 2S", kDeuces, P::PCAT_FiveOfAKind_Aces_1Deuce));
  // Five of a kind with one deuce is present, but of kings; the rank restriction has to hold as
  // well.
  EXPECT_FALSE(holds("KS KC KH KD 2S", kDeuces, P::PCAT_FiveOfAKind_Aces_1Deuce));
  EXPECT_TRUE(holds("4S 4C 4H 4D 2S", kDeuces, P::PCAT_FiveOfAKind_3Thru5_1Deuce));
  EXPECT_TRUE(holds("KS KC KH KD 2S", kDeuces, P::PCAT_FiveOfAKind_6ThruK_1Deuce));
  // The joker stays wild in the second test, so four of a kind with it still counts as natural here.
  EXPECT_TRUE(holds("5S 5C 5H JK 9S", kJoker, P::PCAT_FourK_Natural));
  // PCAT_4K is an ordinary code, so this checks that Evaluate also answers codes that need no
  // second test and that callers need not sort them first.
  EXPECT_TRUE(holds("5S 5C 5H 5D 9S", kNoWilds, P::PCAT_4K));
  EXPECT_TRUE(CompositeCodes::IsComposite(P::PCAT_FiveOfAKind_6ThruK_1Deuce));
  EXPECT_FALSE(CompositeCodes::IsComposite(P::PCAT_5K));
}

// A three of a kind counts as four when the other two cards add up to its face value: with 7-7-7
// the cards 3 and 4 sum to 7, while 3 and 5 make 8 and fail. Jacks are excluded even when the sum
// would fit, as 5 + 6 = 11 shows. The two ranged codes apply the same rule only to their own
// ranks, so three nines fail the 2-3-4 code and pass the 5 to K one.
TEST(PCatPollandy, SideCheckRecordsTheCompletingCards) {
  // The two card fields are zero-based positions in the hand as passed, not card codes; -1 means
  // that no completing card was recorded. The flag is true only when side cards were needed, so a
  // hand can hold with the flag false.
  struct SideCase {
    const char* hand;
    int code;
    bool holds;
    bool brondel;
    int card1, card2;
  };
  const std::vector<SideCase> cases{
      {"7S 7C 7H 3D 4S", P::PCAT_4KBrondel, true, true, 3, 4},
      {"7S AC 7H 6D 7D", P::PCAT_4KBrondel, true, true, 1, 3},  // an ace counts 1
      {"JS JC JH 5D 6S", P::PCAT_4KBrondel, false, false, -1, -1},  // jacks are never completed
      {"7S 7C 7H 3D 5S", P::PCAT_4KBrondel, false, false, -1, -1},
      {"7S 7C 7H 7D 5S", P::PCAT_4KBrondel, true, false, -1, -1},  // a four of a kind needs no side cards
      {"3S 3C 3H AS 2D", P::PCAT_4K234Brondel, true, true, 3, 4},
      {"9S 9C 9H 4D 5S", P::PCAT_4K234Brondel, false, false, -1, -1},
      {"9S 9C 9H 4D 5S", P::PCAT_4K5thruKBrondel, true, true, 3, 4},
      {"KS KC KH KD 5S", P::PCAT_4K5thruKBrondel, true, false, -1, -1},
      {"3S 3C 3H AS 2D", P::PCAT_4K5thruKBrondel, false, false, -1, -1},
  };
  for (const SideCase& c : cases) {
    // A new evaluator per row keeps recorded positions from one hand out of the next, since some
    // tests leave them in place.
    PCatPollandy eval;
    EXPECT_EQ(eval.evaluate(Codes(c.hand), kNoWilds, c.code), c.holds) << c.hand;
    // The getters describe the most recent evaluate call, so they must follow it.
    EXPECT_EQ(eval.getIsBrondel(), c.brondel) << c.hand;
    EXPECT_EQ(eval.getBrondelcard1(), c.card1) << c.hand;
    EXPECT_EQ(eval.getBrondelcard2(), c.card2) << c.hand;
  }
}

// One evaluator is reused on purpose here, and the order of the three calls matters: a completion
// is recorded, an unrelated test runs, then a side check fails.
TEST(PCatPollandy, SideCheckPositionsOutliveOtherTests) {
  PCatPollandy eval;
  // This must stop the test on failure, because the later expectations of positions 3 and 4 have
  // meaning only if this call recorded them.
  ASSERT_TRUE(eval.evaluate(Codes("7S 7C 7H 3D 4S"), kNoWilds, P::PCAT_4KBrondel));
  // Any other test clears the flag but leaves the positions of the last side check.
  EXPECT_TRUE(eval.evaluate(Codes("5S 5C 9H 9D KS"), kNoWilds, P::PCAT_2P));
  // Callers must check the flag before using the positions, which still hold 3 and 4 from the
  // earlier hand.
  EXPECT_FALSE(eval.getIsBrondel());
  EXPECT_EQ(eval.getBrondelcard1(), 3);
  EXPECT_EQ(eval.getBrondelcard2(), 4);
  // A side check that finds no completion clears them.
  EXPECT_FALSE(eval.evaluate(Codes("5S 5C 9H 9D KS"), kNoWilds, P::PCAT_4KBrondel));
  EXPECT_EQ(eval.getBrondelcard1(), -1);
  EXPECT_EQ(eval.getBrondelcard2(), -1);
}

// The side cards are summed one at a time and the check succeeds as soon as the sum equals the
// face value. Hand order therefore matters: in 6-K-6-4-2 the running sums are 13, 17 and 19,
// although 4 and 2 alone would give 6.
TEST(PCatPollandy, WildSideCardsAddInPositionOrder) {
  PCatPollandy eval;
  // 6-6 and a wild deuce make three sixes (face value 6); the side cards 2 (wild, counting 2), 3 and A add up to
  // 6 only after all three of them, in position order.
  EXPECT_TRUE(eval.evaluate(Codes("6S 2C 6H 3D AS"), kDeuces, P::PCAT_4KBrondel));
  EXPECT_TRUE(eval.getIsBrondel());
  // The two positions mark the first and last side card of the sum. Three cards were added here,
  // at positions 1, 3 and 4, so the one at 3 is not reported.
  EXPECT_EQ(eval.getBrondelcard1(), 1);
  EXPECT_EQ(eval.getBrondelcard2(), 4);
  // 2 + 4 = 6 already after the second side card.
  EXPECT_TRUE(eval.evaluate(Codes("6S 2C 6H 4D KS"), kDeuces, P::PCAT_4KBrondel));
  // The sum is complete at position 3, so the king at position 4 is never needed.
  EXPECT_EQ(eval.getBrondelcard2(), 3);
  // K first: 13 overshoots and the sum never comes back to 6.
  EXPECT_FALSE(eval.evaluate(Codes("6S KC 6H 4D 2S"), kDeuces, P::PCAT_4KBrondel));
}

// A six-card royal runs from nine to ace, so eight to king is a straight flush only. As on five
// cards, the ace may be low in a straight, and an empty slot defeats a flush. Two threes of a kind
// do not count as three pairs, but four deuces with 5-5 count as four of a kind with a pair. Six
// of a kind needs a single natural rank: A-A-A with three deuces passes, A-A-K does not.
TEST(PCatPollandy, SixCardHands) {
  ExpectCases({
      {"2S 2C 2H 2D 5S 5C", &kDeuces, P::PCAT_6C_FourOfAKind_wPair, true},
      {"2S 2C 2H 2D 5S 5C", &kDeuces, P::PCAT_6C_FourW_wPair, true},
      {"2S 2C 2H 2D 5S 5C", &kDeuces, P::PCAT_6C_SixOfAKind, false},
      {"AS AC AH AD 2S 2C", &kDeuces, P::PCAT_6C_SixOfAKind, true},
      {"AS AC AH 2D 2S 2C", &kDeuces, P::PCAT_6C_SixOfAKind, true},
      {"AS AC KH 2D 2S 2C", &kDeuces, P::PCAT_6C_SixOfAKind, false},
      {"9S TS JS QS KS AS", &kNoWilds, P::PCAT_6C_RoyalFlush, true},
      {"9S TS JS QS KS AS", &kNoWilds, P::PCAT_6C_RoyalFlush_NoWild, true},
      {"9S TS JS QS KS AS", &kNoWilds, P::PCAT_6C_StraightFlush, true},
      {"9S TS 2S QS KS AS", &kDeuces, P::PCAT_6C_RoyalFlush_Wild, true},
      {"9S TS 2S QS KS AS", &kDeuces, P::PCAT_6C_RoyalFlush_NoWild, false},
      {"8S 9S TS JS QS KS", &kNoWilds, P::PCAT_6C_RoyalFlush, false},
      {"8S 9S TS JS QS KS", &kNoWilds, P::PCAT_6C_StraightFlush, true},
      {"AS 2C 3H 4D 5S 6C", &kNoWilds, P::PCAT_6C_Straight, true},
      {"3S 4C 5H 6D 7S 9C", &kNoWilds, P::PCAT_6C_Straight, false},
      {"3S 4S 9S JS QS AS", &kNoWilds, P::PCAT_6C_Flush, true},
      {"3S 4S 9S JS QS --", &kNoWilds, P::PCAT_6C_Flush, false},
      {"5S 5C 5H 9D 9S 9C", &kNoWilds, P::PCAT_6C_TwoThreeOfAKinds, true},
      {"5S 5C 5H 9D 9S 9C", &kNoWilds, P::PCAT_6C_ThreePairs, false},
      {"5S 5C 9H 9D KS KC", &kNoWilds, P::PCAT_6C_ThreePairs, true},
      {"5S 5C 5H 5D KS KC", &kNoWilds, P::PCAT_6C_FourOfAKind_wPair, true},
      // The joker is wild on six cards only when listed.
      {"AS AC AH AD JK 3C", &kNoWilds, P::PCAT_6C_FourOfAKind_wPair, false},
      {"AS AC AH AD JK 3C", &kJoker, P::PCAT_6C_FourOfAKind_wPair, false},
      {"AS AC AH AD JK JK", &kJoker, P::PCAT_6C_SixOfAKind, true},
      // Five-card codes answer false on six cards.
      {"9S TS JS QS KS AS", &kNoWilds, P::PCAT_RF, false},
      {"5S 5C 9H 9D KS KC", &kNoWilds, P::PCAT_2P, false},
  });
}

// The evaluator does not demand distinct codes. Four copies of AS are four aces, and two TS still
// add two cards to the flush count, but they supply only one rank, so T-T-J-Q-K is no straight.
TEST(PCatPollandy, DuplicateCodesCountEachPosition) {
  ExpectCases({
      {"AS AS AS AS KD", &kNoWilds, P::PCAT_4KAces, true},
      {"AS AS KD KD KD", &kNoWilds, P::PCAT_FH, true},
      {"AS AS AS AS AS", &kNoWilds, P::PCAT_5K, true},
      {"2S 2S 2S 2S 2S", &kDeuces, P::PCAT_FiveDeuces, true},
      {"TS TS JS QS KS", &kNoWilds, P::PCAT_FL, true},
      {"TS TS JS QS KS", &kNoWilds, P::PCAT_ST, false},
  });
}

// The raw codes 0, 13, 26 and 39 share one rank, so these hands would hold the tested category if
// the odd code did not interfere. Fewer than five codes throw, while more than six are cut to
// five: in the last hand the codes 5 and 6 are ignored.
TEST(PCatPollandy, HandsThatAreNotCards) {
  PCatPollandy eval;
  // A code that is no card, no joker and no empty slot qualifies for nothing.
  EXPECT_FALSE(eval.evaluate(std::vector<int>{53, 13, 26, 39, 1}, kNoWilds, P::PCAT_3K));
  // Here -2 leaves the remainder -2 when divided by 13, so it is not taken as an empty slot and
  // spoils four matching cards. By contrast -14 leaves -1, since C++ remainders take the sign of
  // the dividend, and the four of a kind stands.
  EXPECT_FALSE(eval.evaluate(std::vector<int>{-2, 0, 13, 26, 39}, kNoWilds, P::PCAT_4K));
  // Other negative codes with a remainder of -1 are empty slots.
  EXPECT_TRUE(eval.evaluate(std::vector<int>{-14, 0, 13, 26, 39}, kNoWilds, P::PCAT_4K));
  EXPECT_THROW(eval.evaluate(std::vector<int>{0, 13, 26, 39}, kNoWilds, P::PCAT_4K), std::invalid_argument);
  // Past six codes only the first five are read.
  EXPECT_TRUE(eval.evaluate(std::vector<int>{0, 13, 26, 39, 1, 5, 6}, kNoWilds, P::PCAT_4K));
}

// The helpers are static and need no evaluator. They read the codes alone, so no wild list plays a
// part.
TEST(PCatPollandy, CardHelpers) {
  EXPECT_TRUE(P::HasBlackJack(Codes("2S JC 4H")));
  EXPECT_FALSE(P::HasBlackJack(Codes("JH JD 4H")));
  EXPECT_TRUE(P::HasFourJacks(Codes("JS JC JH JD 4H")));
  // Three jacks and a four are not enough, as all four jack codes have to be present.
  EXPECT_FALSE(P::HasFourJacks(Codes("JS JC JH 4H")));
  EXPECT_TRUE(P::areCardsSameColor(Codes("2H")));
  // The joker counts as red here, in line with the colour categories.
  EXPECT_TRUE(P::areCardsSameColor(Codes("2H 3D JK")));
  EXPECT_FALSE(P::areCardsSameColor(Codes("2H 3S")));
  // The joker's rank is its own code. A plain remainder, 52 % 13 = 0, would give it the same rank
  // as card 0.
  EXPECT_EQ(P::getRank(52), 52);
  EXPECT_EQ(P::getSuit(52), 4);
  EXPECT_EQ(P::getRank(-1), -1);
  // An empty slot has rank -1 but suit 0, because -1 / 13 truncates to 0. Code that looks for
  // empty slots must test the rank, as the suit does not tell them apart.
  EXPECT_EQ(P::getSuit(-1), 0);
  // These two tie the named card constants to the rank and suit constants, so renumbering one set
  // without the other fails here.
  EXPECT_EQ(P::getRank(P::ACE_DIAMONDS), P::C_A);
  EXPECT_EQ(P::getSuit(P::JACK_HEARTS), P::C_HEART);
}

}  // namespace
