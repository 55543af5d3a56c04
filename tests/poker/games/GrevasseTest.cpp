// Grevasse Poker, the card-turn game: the hand IDs and card indexes of the override tables and their reading, the
// choice of the turn, Flip and Unflip through the packs, a draw pressed during a turn, a turned royal, the split
// bet's Bet One ladder, the guides' highlight run and flash, the single-hand pays table and bar, the pays window
// and the sound tables; flip rounds played by clicks in both layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/io/Addressables.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/grevasse/GrevasseAudio.h"
#include "poker/games/grevasse/GrevasseBetSystem.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseHand.h"
#include "poker/games/grevasse/GrevasseHandGuide.h"
#include "poker/games/grevasse/GrevasseHandGuideInterface.h"
#include "poker/games/grevasse/GrevasseHandInterface.h"
#include "poker/games/grevasse/GrevasseOverrideTable.h"
#include "poker/games/grevasse/GrevasseOverrides.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "poker/games/grevasse/GrevasseSeePays.h"
#include "poker/games/grevasse/GrevasseSingleHandSeePays.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Grevasse;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;

// Codes run in blocks of thirteen, spades, clubs, hearts, diamonds, and from the two up to the ace
// inside a block. The ace of spades is 12, the two of clubs 13, the five of hearts 26 + 3 = 29.
// Worked numbers further down rely on this order.
int Code(V value, S suit) { return Card(value, suit).ToEval(); }

// A hand's full bet with the bonus coins that arm the turn, and the table's.
constexpr int kFullBet = kMaximumBet + kBonusBet;
// The stake of the whole table, which is what the cash checks subtract for one full-bet round.
constexpr int kTableBet = kHands * kFullBet;
// Parentheses matter here: they make kHands copies of kBonusBet, while braces would make a list of
// two numbers.
const std::vector<int> kBonusOnEveryHand(kHands, kBonusBet);

// ---- override hand IDs -----------------------------------------------------------------------------------------

TEST(GrevasseHandIdTest, TheCardMapAndTheRankOfFiveIndexesInAnyCardOrder) {
  const auto& map = GrevasseBonusFeature::SpecialCardMap;
  // The pairs sit at the edges of the suits, where a slip in the map would show. The indexes put
  // the ace first and take the suits in another order than the codes: the ace of clubs, code 25,
  // is index 0, and the king of spades, code 11, is index 51.
  for (const auto& [code, index] : std::vector<std::pair<int, int>>{
           {0, 40}, {11, 51}, {12, 39}, {13, 1}, {25, 0}, {26, 27}, {38, 26}, {39, 14}, {51, 13}}) {
    EXPECT_EQ(map[static_cast<size_t>(code)], index) << code;
  }
  // 52 different indexes mean that no two cards share one. With a shared index, two different
  // hands could get the same ID and read each other's entry.
  EXPECT_EQ(std::set<int>(map.begin(), map.end()).size(), 52u);
  EXPECT_EQ(GrevasseBonusFeature::GetHandID({0, 1, 2, 3, 4}), 0);
  EXPECT_EQ(GrevasseBonusFeature::GetHandID({0, 1, 2, 3, 5}), 1);
  // Hands are ranked in dictionary order. With 0, 1, 2, 3 in front, the last card runs from 4 to
  // 51, which is 48 hands with IDs 0 to 47, so the next hand, 0 1 2 4 5, is 48.
  EXPECT_EQ(GrevasseBonusFeature::GetHandID({0, 1, 2, 4, 5}), 48);
  // The highest ID: there are 2,598,960 five-card hands, and counting starts at 0.
  EXPECT_EQ(GrevasseBonusFeature::GetHandID({47, 48, 49, 50, 51}), 2'598'959);
  // Indexes 0..4 are the ace, two, three, four and five of clubs: any deal order finds hand 0.
  std::array<int, 5> codes = {Code(V::Five, S::Clubs), Code(V::Ace, S::Clubs), Code(V::Three, S::Clubs),
                              Code(V::Two, S::Clubs), Code(V::Four, S::Clubs)};
  // next_permutation only goes forward from where it starts and returns false when it wraps, so
  // the codes must be in ascending order first for the loop to reach all 120 orders.
  std::sort(codes.begin(), codes.end());
  do {
    ASSERT_EQ(GrevasseBonusFeature::HandIdOfCodes(codes), 0);
  } while (std::next_permutation(codes.begin(), codes.end()));
  // Not five ascending indexes: logged, and never a key.
  EXPECT_EQ(GrevasseBonusFeature::GetHandID({3, 3, 4, 5, 6}), -1);
  EXPECT_EQ(GrevasseBonusFeature::GetHandID({5, 4, 6, 7, 8}), -1);
  // 51 is the last card index, so 52 is refused even though the five indexes do ascend.
  EXPECT_EQ(GrevasseBonusFeature::GetHandID({0, 1, 2, 3, 52}), -1);
}

TEST(GrevasseHandIdTest, TheIndexCountsInEvaluationCodeOrder) {
  // 2C AS 5H 9D KH: sorted by code AS (12), 2C (13), 5H (29), KH (37), 9D (46).
  const std::array<int, 5> codes = {Code(V::Two, S::Clubs), Code(V::Ace, S::Spades), Code(V::Five, S::Hearts),
                                    Code(V::Nine, S::Diamonds), Code(V::King, S::Hearts)};
  // Slot by position: the lowest code, the ace of spades, was dealt to slot 1, so position 0 gives
  // 1. The nine of diamonds has the highest code and sits in slot 3, so position 4 gives 3. An
  // override entry's index is such a position and not a slot.
  const std::vector<int> slots = {1, 0, 2, 4, 3};
  for (int position = 0; position < 5; ++position) EXPECT_EQ(GrevasseBonusFeature::GetUnsortedIndex(codes, position), slots[static_cast<size_t>(position)]);
  // Five cards have positions 0 to 4; any caller has to expect -1 for a position past them.
  EXPECT_EQ(GrevasseBonusFeature::GetUnsortedIndex(codes, 5), -1);
}

// A positive difference turns the card down and a negative one up: the seven with 1 becomes a six,
// with -1 an eight. The ace lies directly above the king, so the two turn into each other. Note
// that the delta of an override entry has the opposite sign.
TEST(GrevasseTurnTest, ATurnChangesTheValueOnlyAndWrapsAtTheAceAndTheKing) {
  struct Case {
    Card card;
    int difference;
    Card turned;
  };
  for (const Case& c : {Case{{V::King, S::Hearts}, -1, {V::Ace, S::Hearts}}, Case{{V::Ace, S::Spades}, 1, {V::King, S::Spades}},
                        Case{{V::Seven, S::Clubs}, 1, {V::Six, S::Clubs}}, Case{{V::Seven, S::Clubs}, -1, {V::Eight, S::Clubs}}}) {
    EXPECT_TRUE(GrevasseBonusFeature::Turned(c.card, c.difference).Matches(c.turned)) << c.card.ToString();
  }
}

// ---- override tables -------------------------------------------------------------------------------------------

TEST(GrevasseOverrideTableTest, EntriesAreReadIntoTheLookupAndWhatIsNoEntryIsSkipped) {
  // Three keys survive: 7, 9 and the repeated 12. The three skipped ones are a key that is no
  // number, the key 2598960, which is one past the last hand ID, and a value that is a number
  // instead of an object. An unknown member such as extra does not cost entry 9 its other fields.
  const auto table = GrevasseOverrideTable::Parse(
      R"({"12": {"flipFound": true, "index": 3.9, "delta": -1}, "7": {"flipFound": false, "index": 2},
          "x1": {"flipFound": true}, "2598960": {"flipFound": true}, "5": 3, "12": {"flipFound": false},
          "9": {"flipFound": true, "extra": {"deep": [1, 2]}, "index": 1, "delta": 1}})");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Size(), 3u);
  EXPECT_EQ(table->Skipped(), 3);
  const auto* seven = table->Find(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_FALSE(seven->flipFound);
  EXPECT_FALSE(table->Find(12)->flipFound);  // the last of duplicates holds
  const auto* nine = table->Find(9);
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->index, 1);
  EXPECT_EQ(nine->delta, 1);
  // Find gives null both for a hand without an entry and for the -1 that an invalid hand yields,
  // so its result has to be checked before use.
  EXPECT_EQ(table->Find(8), nullptr);
  EXPECT_EQ(table->Find(-1), nullptr);
  // Fractions are cut toward zero and not rounded: 3.9 gives 3, and -1.5 gives -1 rather than -2.
  const auto truncated = GrevasseOverrideTable::Parse(R"({"3": {"flipFound": true, "index": 3.9, "delta": -1.5}})");
  EXPECT_EQ(truncated->Find(3)->index, 3);
  EXPECT_EQ(truncated->Find(3)->delta, -1);
  // Broken text gives no table at all, unlike a bad entry, which is only skipped. The cases are
  // empty text, a top level that is no object, an object cut short and text left over after the
  // object.
  for (const char* bad : {"", "[]", "3", "{\"1\": ", "{\"1\": {}} x"}) {
    EXPECT_FALSE(GrevasseOverrideTable::Parse(bad)) << bad;
  }
  // The explicit length of 5 carries the zero byte and the braces behind it into the parser. Built
  // from the literal alone, the view would end at the zero byte and hold just the first pair of
  // braces.
  EXPECT_FALSE(GrevasseOverrideTable::Parse(std::string_view("{}\0{}", 5)));
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table : public RoundTest::SceneGame {
 public:
  // The root name differs between the two layouts, and Path puts it in front, so the same button
  // helpers serve both. The cash checks count on the default of 10000 credits.
  explicit Table(int credits = 10000, bool single = false)
      : SceneGame(single ? kGrevasseSingleHand : kGrevasseRoot, single ? BuildGrevasseSingleHand : BuildGrevasseRoot, credits),
        root_(single ? "Cabinet" : "Table") {
    // This has to come after the base constructor, because Bets() reaches the betting system
    // through its instance.
    Bets().SetAnyBetButtonPressed(false);
  }

  // These accessors dereference the instances without a null check, so call them only while a
  // Table with its scene exists.
  static GrevasseBetSystem& Bets() { return *dynamic_cast<GrevasseBetSystem*>(Poker::BettingSystem::GetInstance()); }
  static GrevasseBonusFeature& Feature() { return *GrevasseBonusFeature::Instance(); }
  static Poker::DealingSystem& Dealer() { return *Poker::DealingSystem::GetInstance(); }
  static GrevasseHand& HandAt(int h) { return *dynamic_cast<GrevasseHand*>(Dealer().GetHand(h)); }
  static GrevasseHandInterface& View0() { return *dynamic_cast<GrevasseHandInterface*>(HandAt(0).GetInterface()); }
  // The tests set the cards before the press that deals, since a deal already under way has its
  // cards.
  static void Force(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static Card CardAt(int h, int slot) { return *HandAt(h).GetCard(slot); }

  std::string Path(const std::string& rest) const { return root_ + "/" + rest; }
  bool Press(const char* button) { return engine.Click(Path(std::string("Bar/") + button)); }
  bool PressFlip(const char* button) { return engine.Click(Path(std::string("Flip/Active/") + button)); }
  // A full bet (Bet Max deals by itself, with the card turn armed) on the forced cards, up to the wait for the draw.
  bool DealFull(const std::vector<Card>& cards) {
    Force(cards);
    // A failed press ends the expression, so no steps are spent waiting. On success the turn may
    // still be running, which is why tests call Settle before they press Flip or Unflip.
    return Press("BetMax") && StepUntil(GameStateType::WaitingForDraw);
  }
  bool Settle() {
    // The limit of 600 steps turns a run that never ends into a failed assertion instead of a
    // hanging test.
    return engine.StepUntil([] { return !Feature().Flipping(); }, 600);
  }

 private:
  std::string root_;
};

// Puts a table of the caller's on the active paytable in place of the shipped one; true once it has loaded.
bool UseTable(Table& table, const std::string& text) {
  // The loader captures the text by copy, so it can still build the asset after the caller's
  // string is gone.
  Engine::Addressables::RegisterAsset<Engine::TextAsset>("test/grevasse.json", [text] {
    return std::make_shared<Engine::TextAsset>(Engine::TextAsset{"test/grevasse.json", Engine::ToBytes(text)});
  });
  auto* overrides = Manager::GetActivePaytable()->gameObject()->GetComponent<GrevasseOverrides>();
  if (overrides == nullptr) return false;
  overrides->overrideRef = "test/grevasse.json";
  overrides->LoadPaytableOverride();
  // The table is looked at only after two steps, which gives the load time to complete.
  table.engine.Step(2);
  return overrides->OverrideTable() != nullptr;
}

// The key comes from HandIdOfCodes, so the cards may be listed in any order. The entry is pasted
// in as it is, and its index must count in code order. The vector needs at least five cards.
std::string EntryFor(const std::vector<Card>& cards, const std::string& entry) {
  std::array<int, 5> codes{};
  for (size_t i = 0; i < 5; ++i) codes[i] = cards[i].ToEval();
  return "{\"" + std::to_string(GrevasseBonusFeature::HandIdOfCodes(codes)) + "\": " + entry + "}";
}

// A pair of kings as dealt. The ace of spades turned down gives the king of spades and so three
// kings; no other single turn improves the category.
const std::vector<Card> kKingsAndAceOfSpades = {{V::King, S::Hearts}, {V::King, S::Clubs}, {V::Ace, S::Spades},
                                                {V::Seven, S::Diamonds}, {V::Three, S::Clubs}};

TEST(GrevasseFlipTest, OnlyTheAceOfSpadesTurnsDownIntoTheThirdKingAndEveryHandTakesIt) {
  Table table;
  ASSERT_TRUE(table.DealFull(kKingsAndAceOfSpades));
  GrevasseBonusFeature& feature = Table::Feature();
  // One candidate only: slot 2, with a difference of 1, which means down.
  ASSERT_EQ(feature.potentialFlipHands.size(), 1u);
  EXPECT_EQ(feature.potentialFlipHands[0].flipCard, 2);
  EXPECT_EQ(feature.potentialFlipHands[0].flipCardDiff, 1);
  EXPECT_EQ(feature.normalEval, R::JacksOrBetter);
  EXPECT_EQ(feature.flipEval, R::ThreeOfAKind);
  EXPECT_TRUE(feature.LastRoundFlipped());
  EXPECT_TRUE(feature.FlipFeatureActive());
  // The turn reaches the copies too, so each hand has to hold the king of spades in slot 2 before
  // the draw.
  for (int h = 0; h < kHands; ++h) EXPECT_TRUE(Table::CardAt(h, 2).Matches({V::King, S::Spades})) << h;
  // The pictures here carry the evaluation codes as names: 11 is the king of spades and 12 the ace
  // of spades.
  EXPECT_EQ(table.engine.SpriteOf("Table/Flip/Active/Turned"), "11");
  EXPECT_EQ(table.engine.SpriteOf("Table/Flip/Active/Original"), "12");
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/CardFold"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/CardGlow"));
}

// Each case needs two equally good turns, or none that counts, so the result shows which rule
// decided. In the last hand the jack could turn into the queen of spades and pair the queens; that
// would pay where the dealt hand does not, and still nothing may be offered.
TEST(GrevasseFlipTest, EqualPaysGoToTheLaterCandidateAndTheDealtCategoryIsNeverOffered) {
  struct Case {
    const char* what;
    std::vector<Card> cards;
    bool offered;
    int slot;
    Card turned;
  };
  const std::vector<Case> cases = {
      // 6 up and 8 down both make three sevens: the higher slot wins.
      {"higher slot", {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Six, S::Diamonds}, {V::Eight, S::Clubs}, {V::Two, S::Hearts}},
       true, 3, {V::Seven, S::Clubs}},
      // The eight down and up both fill the house: the turn up wins.
      {"turn up", {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Eight, S::Diamonds}},
       true, 4, {V::Nine, S::Diamonds}},
      // Every turn of the king leaves two pair: nothing better, nothing offered.
      {"dealt category", {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::King, S::Diamonds}},
       false, 0, {}},
      // Four hearts and a spade never turn into a flush; a high pair is never offered.
      {"suit kept", {{V::Two, S::Hearts}, {V::Six, S::Hearts}, {V::Nine, S::Hearts}, {V::Queen, S::Hearts}, {V::Jack, S::Spades}},
       false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new table for each case, so no bet, offer or turned card carries over from the case
    // before.
    Table table;
    ASSERT_TRUE(table.DealFull(c.cards));
    EXPECT_EQ(Table::Feature().LastRoundFlipped(), c.offered);
    if (c.offered) {
      EXPECT_EQ(Table::Feature().flipCardIndex, c.slot);
      EXPECT_TRUE(Table::CardAt(0, c.slot).Matches(c.turned));
    } else {
      EXPECT_FALSE(Table::Feature().Flipping());
      // Without an offer the dealt card must still be in place; slot 4 is looked at because it
      // holds the card that could most plausibly have turned.
      EXPECT_TRUE(Table::CardAt(0, 4).Matches(c.cards[4]));
    }
  }
}

TEST(GrevasseFlipTest, WithoutTheBonusNothingIsExamined) {
  Table table;
  Table::Force(kKingsAndAceOfSpades);
  // Three presses put one coin on each hand and four more raise all of them to 5. An eighth press
  // would add the bonus coins and arm the turn.
  for (int press = 0; press < 7; ++press) ASSERT_TRUE(table.Press("BetOne"));  // 5 a hand, no bonus coins
  ASSERT_TRUE(table.Press("Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Table::Feature().LastRoundFlipped());
  EXPECT_TRUE(Table::CardAt(0, 2).Matches({V::Ace, S::Spades}));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Flip/BetNag"));  // gone with the deal
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Flip/BetNag"));
}

TEST(GrevasseFlipTest, EachPackKeepsItsFiftyTwoCardsThroughTurnsAndOnePictureIsMadeARound) {
  Table table;
  ASSERT_TRUE(table.DealFull(kKingsAndAceOfSpades));
  // The address is kept so that the loop can tell whether later turns use the same picture or make
  // a new one.
  Engine::Image* turned = Table::View0().flippedCardSprite.Get();
  ASSERT_NE(turned, nullptr);
  const auto packsWhole = [] {
    for (int h = 0; h < kHands; ++h) {
      std::set<int> codes;
      for (const Card& card : Table::HandAt(h).GetPack()->Cards) codes.insert(card.ToEval());
      for (int slot = 0; slot < 5; ++slot) codes.insert(Table::CardAt(h, slot).ToEval());
      // Both checks are needed. A turn must swap the two cards between hand and pack: if the king
      // of spades came out and the ace did not go back, the set would hold 51 codes. The set
      // swallows duplicates, so the count of 47 is what catches a card put back twice.
      if (codes.size() != 52 || Table::HandAt(h).GetPack()->Cards.size() != 47) return false;
    }
    return true;
  };
  // The deal leaves the card turned, so the first press must be Unflip. The three presses end on
  // the ace of spades.
  for (const char* button : {"UnflipButton", "FlipButton", "UnflipButton"}) {
    SCOPED_TRACE(button);
    // Without this wait the press would fall into the run of the previous turn and be refused.
    ASSERT_TRUE(table.Settle());
    ASSERT_TRUE(table.PressFlip(button));
    EXPECT_TRUE(packsWhole());
    EXPECT_EQ(Table::View0().flippedCardSprite.Get(), turned);
  }
  EXPECT_TRUE(Table::CardAt(0, 2).Matches({V::Ace, S::Spades}));
  // A turn during the run is refused.
  ASSERT_TRUE(table.PressFlip("FlipButton"));
  // The click itself lands and PressFlip returns true; the refusal shows only in the card, which
  // stays the ace.
  EXPECT_TRUE(Table::CardAt(0, 2).Matches({V::Ace, S::Spades}));
  // On the copies the turned card shows only where hand 0 holds it.
  ASSERT_TRUE(table.Settle());
  // Clicking the card holds it on hand 0, and that is what lets the copy in hand 1 show its
  // picture after the turn.
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(table.PressFlip("FlipButton"));
  EXPECT_TRUE(table.engine.IsDrawn(Table::HandAt(1).GetInterface()->GetCardSprite(2)->gameObject()->Path()));
}

TEST(GrevasseFlipTest, TurningBackToNoPayHidesTheResultAndTheNextTurnShowsNoWin) {
  Table table;
  // Nothing dealt; the nine of hearts down makes the straight.
  ASSERT_TRUE(table.DealFull({{V::Four, S::Spades}, {V::Five, S::Hearts}, {V::Six, S::Diamonds}, {V::Seven, S::Clubs},
                              {V::Nine, S::Hearts}}));
  ASSERT_TRUE(table.Settle());
  // The nine turns into the eight of hearts, which completes four to eight.
  EXPECT_EQ(Table::Feature().flipEval, R::Straight);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Name"), "Straight");
  ASSERT_TRUE(table.PressFlip("UnflipButton"));
  // The hand as dealt pays nothing, so there is no result for the banner to name once the card is
  // back.
  EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));
  EXPECT_TRUE(Table::View0().handIndicatorHidden);
  ASSERT_TRUE(table.Settle());
  ASSERT_TRUE(table.PressFlip("FlipButton"));
  // Looked at right after the press, with no Settle between, so a banner brought back too early
  // would be caught.
  EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));
}

TEST(GrevasseFlipTest, ADrawDuringTheTurnWaitsForItsEndAndASecondDrawFinishesAtOnce) {
  Table table;
  ASSERT_TRUE(table.DealFull(kKingsAndAceOfSpades));
  ASSERT_TRUE(Table::Feature().Flipping());
  ASSERT_TRUE(table.Press("Draw"));
  // The press is remembered instead of lost: the flag makes the end of the turn start the draw,
  // and until then the state must not be Drawing.
  EXPECT_TRUE(Table::Feature().continueGameStateOnFinishFlip);
  EXPECT_NE(Manager::GetState(), GameStateType::Drawing);
  ASSERT_TRUE(table.StepUntil(GameStateType::Drawing, 120));
  EXPECT_FALSE(Table::Feature().Flipping());
  EXPECT_FALSE(table.engine.IsDrawn("Table/Flip/Active/FlipButton"));
  ASSERT_TRUE(table.Press("Draw"));  // the second press
  // No step lies between the press and this check, so the drawing has to be finished within the
  // press itself.
  EXPECT_NE(Manager::GetState(), GameStateType::Drawing);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // Only the turned card's picture stays, and it is in its slot.
  EXPECT_FALSE(Table::View0().unflippedCardSprite);
}

TEST(GrevasseFlipTest, ATurnedRoyalIsPaidOnceOnEveryHandAndTheNextDealResetsTheTurn) {
  Table table(1000);
  // A flush as dealt; the nine of spades turned up gives the ten and with it the royal.
  const std::vector<Card> nearRoyal = {{V::Ace, S::Spades}, {V::King, S::Spades}, {V::Queen, S::Spades},
                                       {V::Jack, S::Spades}, {V::Nine, S::Spades}};
  Table::Force(nearRoyal);
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Feature().LastRoundFlipped(); }, 600));
  EXPECT_EQ(Table::Feature().flipEval, R::RoyalFlush);
  // A turned royal does not stop for the player: the state passes by the wait for the draw, Draw
  // cannot be pressed, and the round runs on to the next deal.
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDraw);
  EXPECT_FALSE(table.engine.IsInteractable("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  const int pay = Manager::CollectWinnings(R::RoyalFlush, kFullBet, 0, true, true);
  // With a pay of 0 the sums below would hold even if nothing had been paid.
  ASSERT_GT(pay, 0);
  table.engine.Step(200);
  // One bet out and one pay per hand in. A royal paid at the turn and again at the end of the
  // round would show up here as too much cash.
  EXPECT_EQ(Manager::GetCash(), 1000 - kTableBet + 3 * pay);
  for (int h = 0; h < kHands; ++h) EXPECT_EQ(Table::HandAt(h).GetWinnings(), pay) << h;
  ASSERT_TRUE(Table::Feature().FlipFeatureActive());  // the offered look until the next wait
  Table::Force(kKingsAndAceOfSpades);
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // Only the second bet has gone since; the new deal must not pay the old royal again.
  EXPECT_EQ(Manager::GetCash(), 1000 - kTableBet + 3 * pay - kTableBet);
}

// The delta in an entry counts upward, so -1 turns the eight down into a seven, opposite to the
// feature's own difference. An entry with flipFound false is a decision too: it suppresses the
// turn that the search would find. An entry that cannot be carried out is logged and the search
// takes over.
TEST(GrevasseFlipTest, AnOverrideDecidesTheHandAndWhatIsNoEntryLeavesTheSearch) {
  struct Case {
    const char* what;
    std::vector<Card> cards;
    std::string entry;  // the hand's value in the table
    bool offered;
    int slot;            // the slot that shows the turned card
    Card turned;
    const char* logged;  // why the entry counts as none; "" for none
  };
  // Position 0 is the seven of spades, and turning it up would make the eight of spades, which
  // this hand already holds. The search then finds nothing better than the pair of kings, so no
  // turn is offered.
  const std::vector<Card> sevens = {{V::Seven, S::Spades}, {V::Eight, S::Spades}, {V::King, S::Hearts}, {V::King, S::Clubs},
                                    {V::Two, S::Diamonds}};
  // The kings hand sorted by code: AS 12, 3C 14, KC 24, KH 37, 7D 44; the sevens hand: 7S 5, 8S 6, KC, KH, 2D 39.
  const std::vector<Case> cases = {
      {"no flip", kKingsAndAceOfSpades, R"({"flipFound": false})", false, 2, {V::Ace, S::Spades}, ""},
      // Two pair and the eight: the search turns it up into nines full, the table down into sevens full.
      {"table's turn", {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Nine, S::Spades}, {V::Nine, S::Hearts}, {V::Eight, S::Diamonds}},
       R"({"flipFound": true, "index": 4, "delta": -1})", true, 4, {V::Seven, S::Diamonds}, ""},
      {"out of range", kKingsAndAceOfSpades, R"({"flipFound": true, "index": 7, "delta": 1})", true, 2, {V::King, S::Spades},
       "out of range"},
      {"onto the hand", sevens, R"({"flipFound": true, "index": 0, "delta": 1})", false, 0, {V::Seven, S::Spades},
       "turns onto a card of the hand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table table;
    // The table has to be in place before the deal, because the choice of the turn is made during
    // it.
    ASSERT_TRUE(UseTable(table, EntryFor(c.cards, c.entry)));
    ASSERT_TRUE(table.DealFull(c.cards));
    EXPECT_EQ(Table::Feature().LastRoundFlipped(), c.offered);
    EXPECT_TRUE(Table::CardAt(0, c.slot).Matches(c.turned));
    // An empty text means only that the log is not examined for this case.
    if (*c.logged != '\0') {
      EXPECT_TRUE(table.engine.log().Contains(c.logged));
    }
  }
}

// ---- the bet ---------------------------------------------------------------------------------------------------

TEST(GrevasseBetTest, BetOneFillsTheHandsThenRaisesThemAndTheBonusPressDeals) {
  Table table;
  // Hands are filled from left to right with one coin each, and only then do all rise together, so
  // seven presses lead to 5, 5, 5.
  const std::vector<std::vector<int>> ladder = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  for (const std::vector<int>& bets : ladder) {
    ASSERT_TRUE(table.Press("BetOne"));
    EXPECT_EQ(Table::Bets().Bets, bets);
    // None of these seven presses may start a deal; only the eighth does.
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().BonusBets, kBonusOnEveryHand);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  EXPECT_EQ(Manager::GetCash(), 10000 - kTableBet);
  EXPECT_FALSE(table.engine.IsDrawn("Table/BetNag"));
}

TEST(GrevasseBetTest, AFullBetThatDoesNotDealStartsAgainAndLeavesTheTurnUnarmed) {
  Table table;
  // With the automatic deal off, the eighth press still places the bonus coins but leaves
  // bBonusBetActive false. Having the coins on the table is therefore not the same as having the
  // turn armed.
  Table::Bets().betOneAutoDeals = false;
  for (int press = 0; press < 8; ++press) ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().BonusBets, kBonusOnEveryHand);
  EXPECT_FALSE(Table::Bets().bBonusBetActive);
  // From the full bet there is nothing higher to go to, so the bets fall back to one coin a hand
  // and the bonus coins are taken off.
  Table::Bets().BetAllHands();
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
}

TEST(GrevassePlayScreenTest, TheReminderNamesTheFullBetOfEveryHand) {
  Table table;
  table.engine.Step(12);
  EXPECT_EQ(table.engine.TextOf("Table/Flip/BetNag/Text"), "Bet " + std::to_string(kTableBet) + " Credits");
}

// ---- the guides ------------------------------------------------------------------------------------------------

std::vector<int> Lit() {
  // Indexes are gathered in ascending order, so comparing the whole list also proves that no other
  // guide is lit.
  std::vector<int> lit;
  GrevasseHandGuideInterface* guides = GrevasseHandGuideInterface::Instance();
  for (int i = 0; i < guides->GuideCount(); ++i) {
    if (guides->GuideAt(i)->Highlighted()) lit.push_back(i);
  }
  return lit;
}

TEST(GrevasseGuideTest, TheRunClimbsAGuideAStepAndTurningBackToNoPayLeavesNoneLit) {
  Table table;
  // Guides from the lowest pay: 0 jacks or better, 1 two pair, 2 three of a kind.
  GrevasseHandGuideInterface& guides = *GrevasseHandGuideInterface::Instance();
  ASSERT_EQ(guides.GuideAt(2)->Hand, R::ThreeOfAKind);
  // Emptied first so that the tick count covers this run alone.
  Engine::AudioLog::Clear();
  guides.ScrollHandGuideHighlights(R::Nothing, R::ThreeOfAKind);  // no guide for no pay: the run starts at 0
  table.engine.Step(1);
  EXPECT_EQ(Lit(), (std::vector<int>{0}));
  // The first guide holds for 0.2 s and the next for 0.1 s. The changes fall at about 0.2 s and
  // 0.3 s, and the looks at about 0.15, 0.25 and 0.35 s keep clear of them.
  table.engine.Advance(0.15);
  EXPECT_EQ(Lit(), (std::vector<int>{0}));  // 0.2 s on the first guide
  table.engine.Advance(0.1);
  EXPECT_EQ(Lit(), (std::vector<int>{1}));
  table.engine.Advance(0.1);
  EXPECT_EQ(Lit(), (std::vector<int>{2}));
  // The two steps, 0 to 1 and 1 to 2, make one tick each. The counts of both clips are added
  // because either may be the one played.
  EXPECT_EQ(Engine::AudioLog::PlayCount("grevasse_tick_0") + Engine::AudioLog::PlayCount("grevasse_tick_1"), 2);
  // Back: the lit start is left at once, guide 1 for 0.1 s, guide 0 for 0.1 s, then none.
  guides.ScrollHandGuideHighlights(R::ThreeOfAKind, R::Nothing);
  table.engine.Step(1);
  EXPECT_EQ(Lit(), (std::vector<int>{1}));
  table.engine.Advance(0.12);
  EXPECT_EQ(Lit(), (std::vector<int>{0}));
  table.engine.Advance(0.12);
  EXPECT_TRUE(Lit().empty());
}

TEST(GrevasseGuideTest, PaidCategoriesFlashUntilTheBonusChanges) {
  Table table;
  GrevasseHandGuideInterface& guides = *GrevasseHandGuideInterface::Instance();
  GrevasseHandGuide& trips = *guides.GuideAt(2);
  // Read before the flash starts, while the label still has its resting color.
  const Engine::Color normal = trips.normalTextColor;
  guides.SetEvalWin(R::ThreeOfAKind);
  EXPECT_EQ(trips.equalLabel->color, trips.winTextColor);
  // The flash changes color about every half second: win color at the start, normal at 0.55 s, win
  // color again at 1.05 s.
  table.engine.Advance(0.55);
  EXPECT_EQ(trips.equalLabel->color, normal);
  table.engine.Advance(0.5);
  EXPECT_EQ(trips.equalLabel->color, trips.winTextColor);
  EXPECT_FALSE(guides.GuideAt(1)->isWinFlashing);
  // The guides learn of the change by message, without a direct call. Besides stopping, the flash
  // must put back the normal color, or a label caught in its win phase would stay that way.
  Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::BonusBetChanges>::Broadcast(true);
  EXPECT_FALSE(trips.isWinFlashing);
  EXPECT_EQ(trips.equalLabel->color, normal);
}

// ---- the single-hand layout ------------------------------------------------------------------------------------

TEST(GrevasseSingleHandTest, TheStakeColumnsFollowTheBetAndTheBonusColumnIsMarkedAtTheFullBet) {
  Table table(10000, true);
  GrevasseSingleHandSeePays& pays = *GrevasseSingleHandSeePays::Instance();
  const auto marked = [&pays] {
    std::vector<bool> shown;
    for (const auto& mark : pays.redColumns) shown.push_back(mark->activeSelf());
    return shown;
  };
  // Row 8 is jacks or better: 1 a coin, so its cells read the stakes.
  const auto stakes = [&pays] { return std::to_string(8) + ":" + pays.allPayColumns[24]->text + "," + pays.allPayColumns[25]->text; };
  struct Case {
    int bet;  // hand 0's bet with the bonus coins
    std::vector<bool> marks;
    std::string cells;
  };
  // The two stake columns slide with the bet so that it stands in the second one: 4 shows 3 and 4.
  // A bet of 1 has no lower neighbor and is marked in the first. At the full bet they stay on 4
  // and 5 and the mark moves to the third column.
  for (const Case& c : {Case{1, {true, false, false}, "8:1,2"}, Case{2, {false, true, false}, "8:1,2"},
                        Case{4, {false, true, false}, "8:3,4"}, Case{kFullBet, {false, false, true}, "8:4,5"}}) {
    SCOPED_TRACE(c.bet);
    Table::Bets().ZeroBet();
    // The case's number is split here: what exceeds the maximum bet goes into the bonus bet, which
    // is kept in its own list.
    Table::Bets().Bets[0] = std::min(c.bet, kMaximumBet);
    Table::Bets().BonusBets[0] = c.bet > kMaximumBet ? kBonusBet : 0;
    pays.UpdateBet(true);
    EXPECT_EQ(marked(), c.marks);
    EXPECT_EQ(stakes(), c.cells);
  }
  EXPECT_EQ(pays.allPayColumns[26]->text, std::to_string(Manager::GetActivePaytable()->CalculateWinnings(R::JacksOrBetter, kFullBet, Poker::Paytable::PaytableType::Standard)));
  EXPECT_EQ(pays.dotString.size(), 80u);
}

TEST(GrevasseSingleHandTest, TheBarClimbsFromBelowTheTableAndRunsOffItOnTheWayBack) {
  Table table(10000, true);
  GrevasseSingleHandSeePays& pays = *GrevasseSingleHandSeePays::Instance();
  // The rows run from the highest pay down, opposite to the guides, so climbing means falling row
  // numbers.
  const int trips = 6;  // JoB rows: RF SF 4K FH FL ST 3K 2P JB
  ASSERT_EQ(pays.PayList[trips], R::ThreeOfAKind);
  Engine::AudioLog::Clear();
  pays.ScrollFlipHighlights(R::Nothing, R::ThreeOfAKind);
  table.engine.Step(1);
  EXPECT_EQ(pays.BarRow(), -1);  // below the table
  std::vector<int> rows;
  // The condition also records: it notes a row only when it differs from the last one noted and
  // leaves out -1, so several steps on one row count once. The run is over when the blinking
  // starts.
  table.engine.StepUntil([&] {
    if (pays.BarRow() >= 0 && (rows.empty() || rows.back() != pays.BarRow())) rows.push_back(pays.BarRow());
    return pays.keepBlinking;
  }, 200);
  EXPECT_EQ(rows, (std::vector<int>{8, 7, 6}));
  // A tick for each row the bar leaves for the next.
  EXPECT_EQ(Engine::AudioLog::PlayCount("grevasse_tick_8"), 1);
  // Row 6 is where the bar comes to rest, so it is left for no other row and makes no tick of its
  // own.
  EXPECT_EQ(Engine::AudioLog::PlayCount("grevasse_tick_7"), 1);
  table.engine.Advance(0.1);
  EXPECT_EQ(pays.createdEvalNames[trips]->color, Engine::Color::white());  // the row blinks
  pays.ScrollFlipHighlights(R::ThreeOfAKind, R::Nothing);
  table.engine.Step(1);
  EXPECT_EQ(pays.BarRow(), 7);  // the resting row is left at once
  // On the way back the bar still has rows 7 and 8 to pass before it leaves the table, where
  // BarRow is -1 again.
  table.engine.Advance(0.35);
  EXPECT_EQ(pays.BarRow(), -1);
  EXPECT_EQ(pays.createdEvalNames[trips]->color, pays.rowTextColor);
}

TEST(GrevasseSingleHandTest, AFlipRoundIsPlayedByClicks) {
  Table table(10000, true);
  Table::Force(kKingsAndAceOfSpades);
  // With a single hand there are no others to fill, so five presses reach 5 and the sixth adds the
  // bonus coins.
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(table.Press("BetOne"));
  ASSERT_TRUE(table.Press("BetOne"));  // the bonus coins: deals
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(Table::Feature().LastRoundFlipped());
  ASSERT_TRUE(table.Settle());
  EXPECT_EQ(GrevasseSingleHandSeePays::Instance()->BarRow(), 6);
  ASSERT_TRUE(table.PressFlip("UnflipButton"));
  ASSERT_TRUE(table.Settle());
  // There is no Settle after this turn, so the holds and the draw are clicked without waiting for
  // its run, and the round must still finish with the turned card.
  ASSERT_TRUE(table.PressFlip("FlipButton"));
  // The three kings are held, so the draw replaces slots 3 and 4 only, and slot 2 can be checked
  // at the end.
  for (int slot : {0, 1, 2}) ASSERT_TRUE(table.engine.Click("Cabinet/Hand/Card" + std::to_string(slot)));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_TRUE(Table::CardAt(0, 2).Matches({V::King, S::Spades}));
}

// ---- the pays window and the sounds ----------------------------------------------------------------------------

TEST(GrevasseSeePaysTest, TheWindowOpensOnTheBetWithTheBonusCoins) {
  Table table;
  auto& pays = *dynamic_cast<GrevasseSeePays*>(table.engine.Find("Table/SeePays")->GetComponent<Poker::SeePaysTable>());
  struct Case {
    int bet, bonus;
    int mark;  // -1: none
    std::string label;
  };
  // Marks 0 to 3 belong to the four stake columns and mark 4 to the bonus column. With nothing bet
  // the index is -1, which equals no column, so the loop expects every mark to be off.
  for (const Case& c : {Case{5, 0, 3, "Bet 5"}, Case{5, kBonusBet, 4, "(BASE + BONUS) BET " + std::to_string(kFullBet)},
                        Case{0, 0, -1, "Bet 0"}, Case{2, 0, 1, "Bet 2"}}) {
    SCOPED_TRACE(c.label);
    Table::Bets().Bets[0] = c.bet;
    Table::Bets().BonusBets[0] = c.bonus;
    // The window takes the bet when it opens, so each case sets the bets first and closes the
    // window afterwards.
    pays.Open(0);
    for (int i = 0; i < static_cast<int>(pays.redColumns.size()); ++i) EXPECT_EQ(pays.redColumns[static_cast<size_t>(i)]->activeSelf(), i == c.mark) << i;
    EXPECT_EQ(pays.betLabel->text, c.label);
    pays.Close(false);
  }
  // At 5 the fourth column shows the stake-5 pays.
  Table::Bets().Bets[0] = 5;
  Table::Bets().BonusBets[0] = 0;
  pays.Open(0);
  // Four stake columns to a row: row 8, fourth column, is cell 35. Jacks or better pays 1 a coin,
  // so it reads 5.
  EXPECT_EQ(pays.frontPayColumns[8 * 4 + 3]->text, "5");
  // The columns cover 2 to 5 here, so the first heading reads 2 and the fourth 5.
  EXPECT_EQ(pays.columnHeadings[0]->text, "2");  // the headings scroll with the columns
  EXPECT_EQ(pays.columnHeadings[3]->text, "5");
  pays.Close(false);
}

TEST(GrevasseAudioTest, TurnClipsGoByCategoryClassAndWinClipsByCategory) {
  for (const auto& [category, clip] : std::vector<std::pair<R, int>>{
           {R::ThreeOfAKind, 0}, {R::TwoPair, 0}, {R::JacksOrBetter, 0}, {R::FullHouse, 1}, {R::Flush, 1},
           {R::Straight, 1}, {R::FourOfAKind, 2}, {R::StraightFlush, 2}, {R::RoyalFlush, 2}}) {
    EXPECT_EQ(GrevasseAudio::FlipClipOf(category), clip) << ToString(category);
  }
  // Two answers mean no entry: -1 for a hand that pays nothing, and an empty optional for a result
  // the table does not know. They must stay distinct, since the second is logged as an error.
  for (const auto& [result, entry] : std::vector<std::pair<R, std::optional<int>>>{
           {R::RoyalFlush, 0}, {R::FiveK, 1}, {R::FourOfAKind_AceKicker, 2}, {R::StraightFlush, 4},
           {R::FourOfAKind_5ThruK, 6}, {R::FourOfAKind, 7}, {R::FullHouse, 8}, {R::Flush, 9}, {R::Straight, 10},
           {R::ThreeOfAKind, 11}, {R::TwoPair, 12}, {R::JacksOrBetter, 13}, {R::Nothing, -1}, {R::SixCards_Flush, std::nullopt}}) {
    EXPECT_EQ(GrevasseAudio::WinEntryOf(result), entry) << ToString(result);
  }
  Table table;
  Engine::AudioLog::Clear();
  GrevasseAudio::Instance()->PlayEvalWinSound(R::SixCards_Flush);
  // An unknown result still makes a sound: the first win clip is played and the result's name goes
  // to the log.
  EXPECT_EQ(Engine::AudioLog::PlayCount("grevasse_win_0"), 1);
  EXPECT_TRUE(table.engine.log().Contains("@@ EVAL NOT SET: SixCards_Flush"));
}

// ---- a flip round by clicks ------------------------------------------------------------------------------------

TEST(GrevasseRoundTest, BetOneToTheFullBetThenUnflipFlipAndDrawByClicks) {
  Table table;
  // A small table of our own: the two pair turn down into sevens full (the search would make nines full).
  const std::vector<Card> twoPair = {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Nine, S::Spades},
                                     {V::Nine, S::Hearts}, {V::Eight, S::Diamonds}};
  // The eight of diamonds has the highest code of the five, 45, so its position is 4, the same as
  // its slot. Ending on sevens full instead of nines full proves that the table decided and not
  // the search.
  ASSERT_TRUE(UseTable(table, EntryFor(twoPair, R"({"flipFound": true, "index": 4, "delta": -1})")));
  Table::Force(twoPair);
  for (int press = 0; press < 7; ++press) ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  ASSERT_TRUE(table.Press("BetOne"));  // the bonus coins: the last press deals
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.Settle());
  EXPECT_TRUE(Table::CardAt(0, 4).Matches({V::Seven, S::Diamonds}));
  EXPECT_EQ(Lit(), (std::vector<int>{5}));  // jacks, two pair, trips, straight, flush, full house
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Name"), "Full House");
  ASSERT_TRUE(table.PressFlip("UnflipButton"));
  ASSERT_TRUE(table.Settle());
  // The turn is taken back and made again so that the round is drawn and paid with the turned card
  // in the hand.
  ASSERT_TRUE(table.PressFlip("FlipButton"));
  ASSERT_TRUE(table.Settle());
  // With all five held the draw changes nothing, so every hand ends as the same full house and the
  // final cash can be worked out exactly.
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(200);
  const int house = Manager::CollectWinnings(R::FullHouse, kFullBet, 0, true, true);
  for (int h = 0; h < kHands; ++h) EXPECT_TRUE(Table::CardAt(h, 4).Matches({V::Seven, S::Diamonds})) << h;
  EXPECT_EQ(Manager::GetCash(), 10000 - kTableBet + 3 * house);
}

TEST(GrevasseRoundTest, WithoutAHighlightInTheSceneATurnEndsAtOnceAndTheDrawGoesOn) {
  Table table;
  Engine::Destroy(table.engine.Find("Table/Guides"));
  // The destroyed object is given a step to go away before its instance is checked.
  table.engine.Step(1);
  ASSERT_EQ(GrevasseHandGuideInterface::Instance(), nullptr);
  ASSERT_TRUE(table.DealFull(kKingsAndAceOfSpades));
  ASSERT_TRUE(Table::Feature().LastRoundFlipped());
  // The guides' run is what keeps a turn going. Without it there is nothing to wait for, so the
  // turn is already over when the wait for the draw begins.
  EXPECT_FALSE(Table::Feature().Flipping());
  ASSERT_TRUE(table.Press("Draw"));
  // If the draw still waited for the end of a run that never started, the round would not reach
  // the next deal and the step limit would fail the test.
  EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 600));
}

}  // namespace
