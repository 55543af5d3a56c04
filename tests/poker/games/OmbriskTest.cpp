// Ombrisk Poker, the colour-category game: the colour rows' order and pays at the full bet with bonus, the bet
// ladder, the sound slots and the win source that holds the deal and the roll-up, the guides' values and
// flashing, the hand view's pictures, the play screen's reminder and the pay window; a colour win played by clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"
#include "poker/games/ombrisk/OmbriskBettingSystem.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuide.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuideManager.h"
#include "poker/games/ombrisk/OmbriskEvalManager.h"
#include "poker/games/ombrisk/OmbriskHandGuideBehaviour.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"
#include "poker/games/ombrisk/OmbriskHandInterface.h"
#include "poker/games/ombrisk/OmbriskPlayScreenInterface.h"
#include "poker/games/ombrisk/OmbriskScenes.h"
#include "poker/games/ombrisk/OmbriskSeePaysTable.h"
#include "poker/games/table/PokerTable.h"
#include "poker/trainer/returns/GameStake.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Ombrisk;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using V = Card::Value;
using S = Card::Suit;

// Each accessor goes through a GetInstance singleton and not through the table object, so a case
// that needs a second table first closes the scope of the one before. The helpers drive the game
// as a player would, by clicking scene paths.
class Table : public RoundTest::SceneGame {
 public:
  // A case may pass its own builder to play on a changed scene, as the one-hand case does; the
  // root's name stays the same.
  explicit Table(int credits = 10000, Engine::SceneBuilder build = BuildOmbriskRoot)
      : SceneGame(kOmbriskRoot, std::move(build), credits) {
    // The cases are written for 8/6 with its colour bonus (F0SF2 with F200SF3). The game opens on the table that
    // states the most, and its three measured figures lie within a point of each other.
    if (Engine::GameObject* eightSix = engine.Find("Table/Paytables/F0SF2")) {
      eightSix->GetComponent<Poker::Paytable>()->SetAsActivePaytable();
      // A frame passes after the change of table, so the cases start with it already in force.
      engine.Step(1);
    }
    // As after a round: the next bet press is the round's first.
    Bets().SetAnyBetButtonPressed(false);
    // Cleared last, so that sounds made while the scene was set up stay out of the play counts
    // that the cases check.
    Engine::AudioLog::Clear();
  }

  static OmbriskBettingSystem& Bets() { return *OmbriskBettingSystem::GetInstance(); }
  static OmbriskAudioManager& Audio() { return *OmbriskAudioManager::GetInstance(); }
  static OmbriskPlayScreenInterface& Screen() { return *OmbriskPlayScreenInterface::GetInstance(); }
  static OmbriskBonusHandGuideManager& BonusGuides() { return *OmbriskBonusHandGuideManager::GetInstance(); }
  static OmbriskHandGuidesInterfaceBehaviour& Guides() { return *OmbriskHandGuidesInterfaceBehaviour::GetInstance(); }
  static Poker::Hand& HandAt(int i) { return *Poker::DealingSystem::GetInstance()->GetHand(i); }
  static OmbriskHandInterface& View(int i) { return *dynamic_cast<OmbriskHandInterface*>(HandAt(i).GetInterface()); }
  static void Force(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // The same query serves two waits: the deal does not end, and the roll-up does not start, while
  // it is true.
  static bool WinSourcePlaying() { return Audio().preRollupSoundsPlaying(); }

  bool Press(const char* button) { return engine.Click(Engine::Str("Table/Bar/", button)); }
  // The path is built from the category's own text, so the scene object must carry exactly the
  // name that ToString gives.
  OmbriskBonusHandGuide& BonusGuide(R category) {
    return *engine.Find(Engine::Str("Table/Guides/Bonus/", Poker::ToString(category), "/Value"))->GetComponent<OmbriskBonusHandGuide>();
  }
  // The guides are searched by category. A missing guide throws, since a reference cannot be
  // empty, and the test framework reports the exception as a failure of the case.
  OmbriskHandGuideBehaviour& Guide(R category) {
    for (const auto& guide : Guides().HandGuides)
      if (guide->Hand == category) return *dynamic_cast<OmbriskHandGuideBehaviour*>(guide.Get());
    throw std::runtime_error("no guide");
  }
  // Bet Max on the forced cards: it deals by itself.
  void DealAtBetMax(const std::vector<Card>& cards) {
    // The cards are set before the press because Bet Max starts the deal itself; set afterwards
    // they would come too late for this round.
    Force(cards);
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // failure is recorded, but the calling case runs on.
    ASSERT_TRUE(Press("BetMax"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
  }
  void HoldAll() {
    // Only hand 0 is clicked. The holds count for the other hands too, which is why later cases
    // expect three equal wins from one held hand.
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  }
};

std::vector<Card> Cards(std::initializer_list<std::pair<V, S>> cards) {
  std::vector<Card> out;
  for (const auto& [value, suit] : cards) out.emplace_back(value, suit);
  return out;
}

// Five red cards in two suits: a straight flush when colour decides, only a straight when suits
// decide. One set of cards therefore shows which of the two evaluations ran.
const std::vector<Card> kRedStraightFlush =
    Cards({{V::Seven, S::Hearts}, {V::Eight, S::Diamonds}, {V::Nine, S::Hearts}, {V::Ten, S::Diamonds}, {V::Jack, S::Hearts}});
// Fives and nines with a king, all red but in two suits. It is a red flush under the colour rows
// and two pair under the ordinary ones, so the two evaluations give different results.
const std::vector<Card> kRedFlushTwoPair =
    Cards({{V::Five, S::Hearts}, {V::Five, S::Diamonds}, {V::Nine, S::Hearts}, {V::Nine, S::Diamonds}, {V::King, S::Hearts}});

// ---- the colour rows: order and pays ---------------------------------------------------------------------------

TEST(OmbriskEvalTest, TheColourRowsStandBehindTheirOrdinaryCategoryBlackBeforeRed) {
  Table table;
  std::vector<R> order;
  for (const auto& row : table.engine.Find("Table/Game")->GetComponent<OmbriskEvalManager>()->BonusEvaluationTable)
    order.push_back(row.Result);
  // The order decides hands that fit two rows. Five clubs are also five black cards, so Flush has
  // to come before the black flush for the hand to keep its 30 and not drop to 20.
  EXPECT_EQ(order, (std::vector{R::RoyalFlush, R::Ombrisk_BlackRoyalFlush, R::Ombrisk_RedRoyalFlush, R::StraightFlush,
                                R::Ombrisk_BlackStraightFlush, R::Ombrisk_RedStraightFlush, R::FourOfAKind, R::FullHouse,
                                R::Flush, R::Ombrisk_BlackFlush, R::Ombrisk_RedFlush, R::Straight, R::ThreeOfAKind,
                                R::TwoPair, R::JacksOrBetter}));
}

TEST(OmbriskEvalTest, AListLackingAColourOrAnchorRowPlacesTheRestAndNamesWhatItLeftOut) {
  // This copies the list, so the erasing below leaves the shared paytable as it was for the other
  // cases.
  std::vector<Poker::PaytableValue> rows = *Poker::PaytableValues::GetPaytable(Poker::GameFamily::F200SF1);
  // Two kinds of gap are made: RedFlush loses its own row, while the two straight flush colours
  // keep theirs but lose the ordinary row they would stand behind.
  std::erase_if(rows, [](const auto& row) { return row.eval == R::Ombrisk_RedFlush || row.eval == R::StraightFlush; });
  const auto arranged = Common::Stoplight::GameStake::ArrangeColourRows(rows, false);
  std::vector<R> order;
  for (const auto& row : arranged.rows) order.push_back(row.eval);
  EXPECT_EQ(order, (std::vector{R::RoyalFlush, R::Ombrisk_BlackRoyalFlush, R::Ombrisk_RedRoyalFlush, R::FourOfAKind,
                                R::FullHouse, R::Flush, R::Ombrisk_BlackFlush, R::Straight, R::ThreeOfAKind, R::TwoPair,
                                R::JacksOrBetter}));
  // The reasons differ by gap: a colour without its anchor is named with the missing anchor, a
  // colour without its own row as "no such row". Each entry is one row left out of the result
  // above.
  EXPECT_EQ(arranged.skipped, (std::vector<std::string>{"Ombrisk_BlackStraightFlush: no StraightFlush row",
                                                         "Ombrisk_RedStraightFlush: no StraightFlush row",
                                                         "Ombrisk_RedFlush: no such row"}));
  // The two calls treat a gap differently: ArrangeColourRows still returns the rows it can place,
  // while ColourOrder gives an empty optional and no partial order.
  EXPECT_FALSE(Common::Stoplight::GameStake::ColourOrder(rows, false).has_value());
}

TEST(OmbriskEvalTest, HandsAtTheFullBetWithBonusTakeTheColourPaysAndWithoutItTheOrdinaryOnes) {
  struct Case {
    const char* name;
    std::vector<Card> cards;
    R withBonus;
    // The whole pay of one hand at ten coins, five of bet and five of bonus, not a pay per coin.
    int payWithBonus;
    R atOne;  // the same cards at a bet of 1
  };
  // The one-suit hands are the control: they also fit a colour row, yet must keep the ordinary
  // result with the bonus on. The mixed-suit hands are the ones whose result changes with the bet.
  const std::vector<Case> cases = {
      {"mixed red straight flush", kRedStraightFlush, R::Ombrisk_RedStraightFlush, 300, R::Straight},
      {"one-suit straight flush",
       Cards({{V::Seven, S::Hearts}, {V::Eight, S::Hearts}, {V::Nine, S::Hearts}, {V::Ten, S::Hearts}, {V::Jack, S::Hearts}}),
       R::StraightFlush, 250, R::StraightFlush},
      {"mixed black royal",
       Cards({{V::Ten, S::Spades}, {V::Jack, S::Clubs}, {V::Queen, S::Spades}, {V::King, S::Clubs}, {V::Ace, S::Spades}}),
       R::Ombrisk_BlackRoyalFlush, 2000, R::Straight},
      {"red two pair is a red flush", kRedFlushTwoPair, R::Ombrisk_RedFlush, 20, R::TwoPair},
      {"one-suit flush",
       Cards({{V::Two, S::Clubs}, {V::Five, S::Clubs}, {V::Nine, S::Clubs}, {V::Jack, S::Clubs}, {V::King, S::Clubs}}),
       R::Flush, 30, R::Flush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Each half has its own block, so the first table is destroyed before the second is built
      // and no bet carries over.
      Table table;
      table.DealAtBetMax(c.cards);
      EXPECT_EQ(Table::HandAt(0).Result, c.withBonus);
      EXPECT_EQ(Manager::CollectWinnings(c.withBonus, 10, 0, true, true), c.payWithBonus);
    }
    {
      Table table;
      Table::Force(c.cards);
      // Deal without a bet press plays a bet of 1 with no bonus, so the colour rows take no part.
      ASSERT_TRUE(table.Press("Deal"));
      ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
      EXPECT_EQ(Table::HandAt(0).Result, c.atOne);
    }
  }
  // The natural royal ends the round on the deal and pays its own 4000 at the full bet.
  Table table;
  Table::Force(Cards({{V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}}));
  ASSERT_TRUE(table.Press("BetMax"));
  // The wait is for the result and not for WaitingForDraw, a state this round does not stop in
  // because there is no draw; DealAtBetMax would therefore not do here.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::HandAt(0).Result == R::RoyalFlush; }, 3000));
  EXPECT_EQ(Manager::CollectWinnings(R::RoyalFlush, 10, 0, true, true), 4000);
}

TEST(OmbriskEvalTest, AColourResultOutsideTheBetMaxStateIsNothingAndSoundsTheLoseClip) {
  Table table;
  // A full round at Bet Max comes first, only to leave the bonus bets placed for the next deal.
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The bonus bets stay on while the state says otherwise: the colour rows are walked, their result refused.
  Table::Bets().isCurrentlyBetMax = false;
  Engine::AudioLog::Clear();
  Table::Force(kRedFlushTwoPair);
  // Deal repeats the standing bet and leaves the cleared flag alone; Bet Max would turn the flag
  // on again.
  ASSERT_TRUE(table.Press("Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // The cards do hold two pair, but a refused colour result is not evaluated a second time against
  // the ordinary rows, so the hand ends as Nothing.
  EXPECT_EQ(Table::HandAt(0).Result, R::Nothing);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ombrisk_lose"), 1);
}

// ---- the bet model ---------------------------------------------------------------------------------------------

TEST(OmbriskBetTest, BetOneClimbsToFiveOnEveryHandThenAddsTheBonusThenWrapsToOne) {
  Table table;
  // At one coin the bet spreads hand by hand; after that all three hands rise together. The table
  // opens with one coin on the first hand, so the first press already gives 1, 1, 0.
  const std::vector<std::vector<int>> ladder = {{1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  // The index is the coins per hand less one and ignores how many hands are covered: 1, 1, 0 and
  // 1, 1, 1 are both step 0, and 5, 5, 5 is step 4.
  const std::vector<int> steps = {0, 0, 1, 2, 3, 4};
  for (size_t press = 0; press < ladder.size(); ++press) {
    ASSERT_TRUE(table.Press("BetOne"));
    EXPECT_EQ(Table::Bets().Bets, ladder[press]) << press;
    EXPECT_EQ(Table::Bets().betIndex, steps[press]) << press;
    // The log is not cleared between presses, so a repeated step adds up. After the second press
    // step 0 has occurred twice and its clip must count 2; after the third, step 1 has occurred
    // once.
    const auto sameStep = std::count(steps.begin(), steps.begin() + static_cast<long>(press) + 1, steps[press]);
    EXPECT_EQ(Engine::AudioLog::PlayCount(Engine::Str("ombrisk_bet_", steps[press] + 1)), sameStep) << press;
    // Five coins on every hand is still not the full bet; the flag waits for the bonus.
    EXPECT_FALSE(Table::Bets().isCurrentlyBetMax);
  }
  // The seventh press leaves the bets at five and adds the bonus. Other cases reach the full bet
  // without dealing by the same seven presses.
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Bets().isCurrentlyBetMax);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);  // Bet One never deals
  ASSERT_TRUE(table.Press("BetOne"));
  // The wrap returns to a single covered hand, unlike Bet All Hands, which goes back to one coin
  // on all three.
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(Table::Bets().isCurrentlyBetMax);
}

TEST(OmbriskBetTest, BetAllHandsAddsTheBonusAtTheMaximumAndThenReturnsEveryHandToOne) {
  Table table;
  ASSERT_TRUE(table.Press("BetAllHands"));  // the round's first press starts from nothing
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
  // Four more presses take every hand from 1 to 5; the bonus needs a further press of its own.
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5}));
  ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Bets().isCurrentlyBetMax);
  ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(Table::Bets().isCurrentlyBetMax);
}

TEST(OmbriskBetTest, BetMaxShortOfTheFullBetPlacesNothingDealsNothingAndLeavesTheBonusOff) {
  // Three hands at five coins plus five of bonus make 3 * 10 = 30, so 20 credits cover the Bet One
  // press but not Bet Max.
  Table table(20);  // the full bet is 30
  ASSERT_TRUE(table.Press("BetOne"));
  // The bar greys Bet Max out when the credits are short; the model refuses the press on its own as well.
  EXPECT_FALSE(table.engine.Find("Table/Bar/BetMax")->GetComponent<Engine::Button>()->interactable);
  // Called directly because a click on the greyed button would not reach the model, and it is the
  // model's own check that is wanted here.
  Table::Bets().BetMaxClicked();
  // These are the bets the Bet One press left. The refused press must not raise them part of the
  // way with the credits that remain.
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(Table::Bets().isCurrentlyBetMax);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_TRUE(table.engine.Find("Table/BetMaxNag")->activeSelf());
  EXPECT_EQ(Engine::AudioLog::PlayCount(Table::Audio().BetMaxSound.name), 1);  // the press still sounds
}

// ---- the sounds ------------------------------------------------------------------------------------------------

TEST(OmbriskSoundTest, EachResultPlaysItsSlotOnTheWinSourceAndTheVolumeReachesIt) {
  Table table;
  OmbriskAudioManager& audio = Table::Audio();
  struct Case {
    R result;
    const char* clip;
    bool loseOnNoWin;
  };
  // RoyalFlush_NoWild comes twice because the flag decides its clip: win_5 with the flag off, the
  // lose clip with it on. The two colour royals share slot 14.
  for (const Case& c : {Case{R::RoyalFlush, "ombrisk_win_0", false}, Case{R::Ombrisk_RedRoyalFlush, "ombrisk_win_14", false},
                        Case{R::Ombrisk_BlackRoyalFlush, "ombrisk_win_14", false},
                        Case{R::Ombrisk_BlackStraightFlush, "ombrisk_win_15", false},
                        Case{R::Ombrisk_RedFlush, "ombrisk_win_16", false}, Case{R::FullHouse, "ombrisk_win_8", false},
                        Case{R::RoyalFlush_NoWild, "ombrisk_win_5", false}, Case{R::RoyalFlush_NoWild, "ombrisk_lose", true}}) {
    SCOPED_TRACE(c.clip);
    Engine::AudioLog::Clear();
    audio.playLoseSoundOnNoWin = c.loseOnNoWin;
    audio.PlayWinSoundFromResult(c.result);
    EXPECT_EQ(Engine::AudioLog::PlayCount(c.clip), 1);
    EXPECT_EQ(audio.winSource->clip.name, c.clip);
    // This holds for the lose clip as well, since it plays on the same source. Whatever sounds
    // there counts for the waits before the roll-up.
    EXPECT_TRUE(audio.preRollupSoundsPlaying());
  }
  audio.SetActualVolume(0);
  EXPECT_FLOAT_EQ(audio.winSource->volume, 0);
  // The argument is not the source's volume itself: 2 gives 0.6, and both sources must get the
  // same value.
  audio.SetActualVolume(2);
  EXPECT_FLOAT_EQ(audio.winSource->volume, 0.6f);
  EXPECT_FLOAT_EQ(audio.Source->volume, 0.6f);
}

TEST(OmbriskSoundTest, ADealtWinnersClipHoldsTheEndOfTheDeal) {
  Table table;
  Table::Force(kRedFlushTwoPair);
  // DealAtBetMax is not used, because it runs on until the draw state and would step past the clip
  // that is to be watched.
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::WinSourcePlaying(); }, 3000));
  EXPECT_EQ(Table::Audio().winSource->clip.name, "ombrisk_win_16");
  int held = 0;
  while (Table::WinSourcePlaying()) {
    // Checked on every frame of the clip, so a deal that ends early fails at the frame where it
    // happens.
    EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);
    table.engine.Step(1);
    ++held;
  }
  EXPECT_GT(held, 40);  // most of the 0.9 s clip
  // The short limit shows that the clip was what held the deal: once it stops, the draw state
  // follows within 30 frames.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw, 30));
}

TEST(OmbriskSoundTest, TheRollUpWaitsForTheLastWinClip) {
  Table table;
  // A clip with a name of its own tells the dealt-winner sound from the red flush's clip, which
  // would otherwise play on the same source.
  Table::Audio().DealWinSound = Engine::AudioClip{"test_dealt_winner", 1.0f};
  table.DealAtBetMax(kRedFlushTwoPair);
  table.engine.Step(60);  // the deal's own clip is over
  table.HoldAll();
  ASSERT_TRUE(table.Press("Draw"));
  // Hand 0 drew holding a dealt win: the dealt-winner clip, on the win source.
  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings, 600));
  ASSERT_TRUE(Table::WinSourcePlaying());
  EXPECT_EQ(Table::Audio().winSource->clip.name, "test_dealt_winner");
  const int credits = Manager::GetCash();
  // Neither the roll-up nor the credits may move while the clip sounds, so both are checked on
  // each frame.
  while (Table::WinSourcePlaying()) {
    EXPECT_FALSE(Table::Screen().RollingUp);
    EXPECT_EQ(Manager::GetCash(), credits);
    table.engine.Step(1);
  }
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Screen().RollingUp; }, 10));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // Each of the three hands keeps the red flush and pays 20, so 60 credits arrive in all.
  EXPECT_EQ(Manager::GetCash(), credits + 3 * 20);
}

// ---- the guides ------------------------------------------------------------------------------------------------

TEST(OmbriskGuideTest, TheBonusGuidesReadBetUpUntilTheBonusIsPlacedThenItsPays) {
  Table table;
  const R colours[] = {R::Ombrisk_BlackRoyalFlush, R::Ombrisk_RedRoyalFlush, R::Ombrisk_BlackStraightFlush,
                       R::Ombrisk_RedStraightFlush, R::Ombrisk_BlackFlush, R::Ombrisk_RedFlush};
  for (R colour : colours) EXPECT_EQ(table.BonusGuide(colour).valueText->text, "Bet Up") << Poker::ToString(colour);
  for (int press = 0; press < 7; ++press) ASSERT_TRUE(table.Press("BetOne"));  // up to 5 + 5
  ASSERT_TRUE(Table::Bets().isCurrentlyBetMax);
  // In the order of the colours array above, which the loop relies on. Black and red of the same
  // category pay alike.
  const char* pays[] = {"2000", "2000", "300", "300", "20", "20"};
  for (size_t i = 0; i < std::size(colours); ++i) EXPECT_EQ(table.BonusGuide(colours[i]).valueText->text, pays[i]);
  // At the full bet the straight flush, full house and flush guides read the bonus list, the rest the standard.
  table.engine.Step(1);
  EXPECT_EQ(table.Guide(R::StraightFlush).equalLabel->text, "250");
  EXPECT_EQ(table.Guide(R::FullHouse).equalLabel->text, "40");  // 8/6
  EXPECT_EQ(table.Guide(R::Flush).equalLabel->text, "30");
  EXPECT_EQ(table.Guide(R::RoyalFlush).equalLabel->text, "4000");
}

TEST(OmbriskGuideTest, ADealtColourWinFlashesItsBonusGuideUntilTheDrawAndTheOrdinaryGuidesFlashAfterTheRollUp) {
  Table table;
  table.DealAtBetMax(kRedFlushTwoPair);
  OmbriskBonusHandGuide& redFlush = table.BonusGuide(R::Ombrisk_RedFlush);
  EXPECT_TRUE(redFlush.isFlashing);
  EXPECT_FALSE(table.BonusGuide(R::Ombrisk_BlackFlush).isFlashing);
  table.engine.Advance(0.55);
  EXPECT_FALSE(redFlush.highlight->activeSelf());  // toggled twice: on at once, off after 0.5 s
  // The time is now 1.05 s and the third toggle came at 1.0 s, so the highlight is on again. The
  // extra 0.05 s keeps each check clear of the moment of the toggle.
  table.engine.Advance(0.5);
  EXPECT_TRUE(redFlush.highlight->activeSelf());
  EXPECT_FALSE(table.Guide(R::TwoPair).isFlashing);  // ordinary guides wait for the roll-up

  table.HoldAll();
  ASSERT_TRUE(table.Press("Draw"));
  table.engine.Step(1);
  EXPECT_FALSE(redFlush.isFlashing);  // the draw began
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_TRUE(redFlush.isFlashing);  // the final colour win, at the roll-up's end
  EXPECT_FALSE(table.Guide(R::TwoPair).isFlashing);  // the deal's mark was cleared; the hand is a red flush

  // The first bet press of the next round ends the flashing; no deal is needed.
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_FALSE(redFlush.isFlashing);
}

TEST(OmbriskGuideTest, AnOrdinaryWinFlashesOnlyAfterTheRollUpAndStopsAtADealAndAPaytableChange) {
  Table table;
  Table::Force(kRedFlushTwoPair);
  ASSERT_TRUE(table.Press("Deal"));  // at a bet of 1: two pair
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  OmbriskHandGuideBehaviour& twoPair = table.Guide(R::TwoPair);
  EXPECT_FALSE(twoPair.isFlashing);
  table.HoldAll();
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_TRUE(twoPair.isFlashing);
  EXPECT_TRUE(Table::Guides().IsMarked(R::TwoPair));

  ASSERT_TRUE(table.Press("Deal"));
  table.engine.Step(1);
  EXPECT_FALSE(twoPair.isFlashing);
  // The mark has to go together with the flashing, or the old win would flash again after the next
  // roll-up.
  EXPECT_FALSE(Table::Guides().IsMarked(R::TwoPair));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // The round is played out so that the flashing started by hand below does not meet a deal or
  // roll-up still running.
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));

  // The first call marks the result and the second starts what is marked, as after a roll-up, so
  // no flush has to be dealt.
  Table::Guides().FlashResult(R::Flush);
  Table::Guides().StartFlashing();
  ASSERT_TRUE(table.Guide(R::Flush).isFlashing);
  // It must differ from the F0SF2 table chosen by the fixture; otherwise nothing would change and
  // the flashing would not be put to the test.
  Poker::Paytable* other = table.engine.Find("Table/Paytables/F0SF3")->GetComponent<Poker::Paytable>();
  other->SetAsActivePaytable();
  table.engine.Step(2);
  EXPECT_FALSE(table.Guide(R::Flush).isFlashing);
}

// ---- the hand view and the play screen -------------------------------------------------------------------------

TEST(OmbriskViewTest, AColourResultShowsItsPictureWithAnEmptyLabelAndAnOrdinaryResultPutsTheBannerBack) {
  Table table;
  OmbriskHandInterface& view = Table::View(0);
  // The banner's name is taken before any result is shown, to have something to compare with when
  // it comes back.
  const std::string normal = view.handIndicatorImage->sprite.name;
  table.DealAtBetMax(kRedFlushTwoPair);
  EXPECT_EQ(view.handIndicatorImage->sprite.name, view.redFlushIndicatorSprite.name);
  EXPECT_NE(view.handIndicatorImage->sprite.name, normal);
  // The words move to a label belonging to the picture. If the ordinary label kept its text, both
  // would show at once.
  EXPECT_EQ(view.handIndicatorLabel->text, "");
  EXPECT_EQ(view.colourPictureLabel->text, "Red Flush");
  // The view is called directly, so the change from a colour result to an ordinary one happens
  // without a second round.
  view.BaseShowStandardEvaluation(R::TwoPair);
  EXPECT_EQ(view.handIndicatorImage->sprite.name, normal);
  EXPECT_EQ(view.handIndicatorLabel->text, "2 Pair");
  EXPECT_FALSE(view.colourPictureLabel->gameObject()->activeSelf());
}

TEST(OmbriskScreenTest, TheReminderAnimatesEveryFourSecondsUntilTheBonusIsPlaced) {
  Table table;
  Engine::Animator& nag = *Table::Screen().betNagAnimator;
  int plays = 0;
  nag.stateEntered.Add([&](const std::string& state) { plays += state == OmbriskPlayScreenInterface::kBetNagState; });
  // Plays fall at 4, 8 and 12 s; the extra 0.05 s lets the third one in without coming near a
  // fourth.
  table.engine.Advance(12.05);
  EXPECT_EQ(plays, 3);
  EXPECT_TRUE(table.engine.Find("Table/BetNag")->activeSelf());
  EXPECT_EQ(table.engine.TextOf("Table/BetNag/Message"), "Play 30 CREDITS");
  EXPECT_TRUE(table.engine.Find("Table/Guides/Bonus/Veil")->activeSelf());
  for (int press = 0; press < 7; ++press) ASSERT_TRUE(table.Press("BetOne"));
  table.engine.Step(1);
  EXPECT_FALSE(table.engine.Find("Table/BetNag")->activeSelf());  // the full bet
  EXPECT_FALSE(table.engine.Find("Table/Guides/Bonus/Veil")->activeSelf());
  EXPECT_TRUE(table.engine.Find("Table/BetMaxActive")->activeSelf());
  EXPECT_EQ(table.engine.TextOf("Table/Bar/Bet"), "BET 30 BONUS");
  plays = 0;
  // Long enough for two plays at the four-second pace, so a count of zero means the reminder has
  // stopped and is not merely between plays.
  table.engine.Advance(8.05);
  EXPECT_EQ(plays, 0);
  // This press wraps the bet back to one coin and drops the bonus, so the reminder has to return.
  ASSERT_TRUE(table.Press("BetOne"));
  table.engine.Step(1);
  EXPECT_TRUE(table.engine.Find("Table/BetNag")->activeSelf());
}

TEST(OmbriskScreenTest, TheFullBetIsTenOnOneHandAndThirtyOnThree) {
  {
    Table table;
    EXPECT_EQ(Table::Screen().maxBet, 30);
  }
  Table table(10000, [](Engine::Scene& scene) {
    // The ordinary design with one hand in place of three. The full bet and the message must
    // follow the number of hands: 1 * 10 here, 3 * 10 above.
    Poker::Table::TableDesign design = OmbriskTableDesign();
    design.hands = 1;
    design.chooserTabs = {{{{1, Poker::GameType::Jacks}}}};
    Poker::Table::BuildPokerTable(scene, design);
  });
  EXPECT_EQ(Table::Screen().maxBet, 10);
  EXPECT_EQ(table.engine.TextOf("Table/BetNag/Message"), "Play 10 CREDITS");
}

TEST(OmbriskScreenTest, JamIsIgnoredWhileAWinClipSounds) {
  Table table;
  // Set by hand so that Jam has a roll-up to end without a round being played.
  Table::Screen().RollingUp = true;
  Table::Audio().PlayWinSoundFromResult(R::RoyalFlush);
  Table::Screen().Jam();
  EXPECT_TRUE(Table::Screen().RollingUp);
  // Long enough for the clip to end, which the next line confirms. The same Jam call then works,
  // so it was the clip that held it back before.
  table.engine.Advance(2.1);
  ASSERT_FALSE(Table::WinSourcePlaying());
  Table::Screen().Jam();
  EXPECT_FALSE(Table::Screen().RollingUp);
}

// ---- the pay window --------------------------------------------------------------------------------------------

TEST(OmbriskSeePaysTest, TheWindowMergesTheColourPairsUnderTheRoyalAndPaysTheFullBetFromTheBonusList) {
  Table table;
  table.engine.Find("Table/Paytables/F0SF1")->GetComponent<Poker::Paytable>()->SetAsActivePaytable();  // with F200SF1
  table.engine.Step(2);
  ASSERT_EQ(Manager::GetActivePaytable()->bonusFamily, Poker::GameFamily::F200SF1);
  auto& window = *table.engine.Find("Table")->GetComponentInChildren<OmbriskSeePaysTable>(true);
  // The evaluation order has 15 rows; here each black row stands for its red twin as well, which
  // takes away three and leaves 12.
  ASSERT_EQ(window.NumCategories, 12);
  // Only the first 12 entries count as rows. The colour rows stand together under the royal here,
  // not behind their own categories as in the evaluation order.
  EXPECT_EQ(std::vector<R>(window.PayList.begin(), window.PayList.begin() + 12),
            (std::vector{R::RoyalFlush, R::Ombrisk_BlackRoyalFlush, R::Ombrisk_BlackStraightFlush, R::Ombrisk_BlackFlush,
                         R::StraightFlush, R::FourOfAKind, R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind,
                         R::TwoPair, R::JacksOrBetter}));
  // The names are filled up with dots, so they are cut at 26 characters. "Black & Red Royal Flush"
  // has 23 and shows three dots, while "Black & Red Straight Flush" fills all 26.
  const auto name = [&](int row) { return window.createdEvalNames.at(static_cast<size_t>(row))->text.substr(0, 26); };
  EXPECT_EQ(name(1), "Black & Red Royal Flush...");
  EXPECT_EQ(name(2), "Black & Red Straight Flush");
  // The front cells lie in one flat list, four to a row: row 4, column 0 is cell 16.
  const auto front = [&](int row, int column) { return window.frontPayColumns.at(static_cast<size_t>(row * 4 + column))->text; };
  const auto full = [&](int row) { return window.createdPayColumns.at(static_cast<size_t>(row))->text; };
  for (int row = 1; row <= 3; ++row)
    for (int column = 0; column < 4; ++column) EXPECT_EQ(front(row, column), "BET UP");
  EXPECT_EQ(full(1), "2000");
  EXPECT_EQ(full(2), "300");
  EXPECT_EQ(full(3), "20");
  EXPECT_EQ(full(0), "4000");

  for (int press = 0; press < 7; ++press) ASSERT_TRUE(table.Press("BetOne"));  // 5 + 5
  window.Open(0);
  EXPECT_EQ(window.Bet, OmbriskSeePaysTable::kFullBetStep);
  EXPECT_EQ(window.betLabel->text, "(BASE+BONUS)BET 10");
  // Of the five column marks only the last, for the full bet, may be lit; the other four belong to
  // the smaller bets.
  for (int mark = 0; mark < 5; ++mark) EXPECT_EQ(window.redColumns[static_cast<size_t>(mark)]->activeSelf(), mark == 4);
  window.Close(false);

  ASSERT_TRUE(table.Press("BetOne"));  // back to 1, then up to 5 without the bonus
  // The wrap leaves 1, 0, 0. Two presses cover the other hands and four more raise all three to 5,
  // so a seventh would add the bonus.
  for (int press = 0; press < 6; ++press) ASSERT_TRUE(table.Press("BetOne"));
  ASSERT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5}));
  window.Open(0);
  EXPECT_EQ(window.betLabel->text, "BET 5");
  EXPECT_EQ(front(0, 0), "500");  // coins 2 to 5
  // Column 3 is five coins. The royal pays 250 a coin below that, as the 500 for two coins shows,
  // but 4000 at five instead of 1250.
  EXPECT_EQ(front(0, 3), "4000");
  // Row 4 is the ordinary straight flush, below the three colour rows: two coins at 50 each.
  EXPECT_EQ(front(4, 0), "100");
}

// ---- a colour win by mouse -------------------------------------------------------------------------------------

TEST(OmbriskRoundTest, AColourWinClickedThroughPaysEveryHandItsBonus) {
  Table table;
  Table::Force(kRedStraightFlush);
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  const int afterBet = Manager::GetCash();
  // Three hands at ten coins each are taken at the press, before any win is paid.
  EXPECT_EQ(afterBet, 10000 - 30);
  table.HoldAll();
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The 300 is a hand's whole pay, so it is multiplied by the three hands only and not by the
  // coins: 9970 + 900 = 10870.
  EXPECT_EQ(Manager::GetCash(), afterBet + 3 * 300);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Table::HandAt(hand).Result, R::Ombrisk_RedStraightFlush);
  EXPECT_EQ(table.engine.TextOf("Table/PersistentWin"), "WIN 900");
}

}  // namespace
